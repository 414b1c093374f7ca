/*
 * Keeps the application object reachable and drives its life: the constructor registers it as
 * current, and RunApplication sets the instance handle, runs InitInstance, runs the message loop
 * only when that succeeds, and takes the exit code from ExitInstance.
 */
#include "App.h"

#include "ErrorReport.h"
#include "MessageLoop.h"
#include "WindowObject.h"

namespace vx {
namespace {

App* g_app = nullptr;

} // namespace

App::App() {
    g_app = this;
}

App::~App() {
    // Destroying an object that is no longer the current one leaves the newer registration in
    // place.
    if (g_app == this) g_app = nullptr;
}

App* App::Current() {
    return g_app;
}

bool App::InitInstance() {
    return false;
}

int App::ExitInstance() {
    return m_exitCode;
}

bool App::OnCommand(UINT id) {
    if (id != kAppExitCommand) return false;
    if (m_mainWindow && m_mainWindow->IsWindow()) {
        m_mainWindow->Send(WM_CLOSE);
    } else {
        PostQuitMessage(m_exitCode);
    }
    return true;
}

int RunApplication(HINSTANCE instance) {
    App* app = App::Current();
    if (!app) {
        ReportError("no application object");
        return 1;
    }
    app->m_instance = instance ? instance : GetModuleHandleA(nullptr);
    try {
        if (app->InitInstance()) app->SetExitCode(RunMessageLoop());
        return app->ExitInstance();
    } catch (...) {
        ReportCurrentException("exception in the application");
        // A non-zero exit code set before the exception is kept; otherwise the failure gives 1.
        return app->ExitCode() != 0 ? app->ExitCode() : 1;
    }
}

} // namespace vx
