// The application object and the process entry. Built into the program itself
// (not into a library): nothing refers to the application object by name, so
// a linker taking objects from a library only when needed would leave it out.
#include "app/App.h"

#include <windows.h>

#include "app/MainDlg.h"
#include "framework/ErrorReport.h"
#include "game/Engine.h"
#include "screen/Input.h"

CBaseTemplateApp theApp;

bool CBaseTemplateApp::InitInstance()
{
    CBaseTemplateDlg dialog;
    SetMainWindow(&dialog);
    if (dialog.DoModal() == -1) {
        vx::ReportError("the main window cannot be created");
        SetExitCode(kExitNoMainWindow);
    }
    SetMainWindow(nullptr);
    // A decision worker may still be reading the game's global objects: they
    // must not go while it does.
    WaitForEngineIdle(kEngineExitWaitMs);
    return false;
}

namespace {

void WriteToDebugLog(const char* text)
{
    DebugLog("%s", text);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // What the window layer cannot hand back to a caller goes to the debug log.
    vx::SetErrorReporter(&WriteToDebugLog);
    return vx::RunApplication(instance);
}
