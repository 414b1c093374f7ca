// The application object and the process entry. Built into the program itself
// (not into a library): nothing refers to the application object by name, so
// a linker taking objects from a library only when needed would leave it out.
#include "app/App.h"

#include <windows.h>

#include "app/MainDlg.h"
#include "app/SingleInstance.h"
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

// How long a second start waits for the first copy's window when that copy
// has only just started too.
constexpr DWORD kFirstWindowWaitMs = 5000;

void WriteToDebugLog(const char* text)
{
    DebugLog("%s", text);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // What the window layer cannot hand back to a caller goes to the debug log.
    vx::SetErrorReporter(&WriteToDebugLog);
    // A second copy only brings the first to the front. The claim is let go
    // when this returns, before the process's own end, so that a start right
    // after a close is a first copy again.
    const SingleInstance claim = SingleInstance::ClaimOrWakeFirst(kProgramClaimName, kFirstWindowWaitMs);
    if (!claim.Runs()) {
        return 0;
    }
    return vx::RunApplication(instance);
}
