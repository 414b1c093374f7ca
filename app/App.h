// The application object: it runs the main dialog modally inside its start
// and then lets the process end, so the program lives exactly as long as the
// main dialog.
#pragma once

#include "framework/App.h"

// The exit code of a run whose main dialog could not be created.
inline constexpr int kExitNoMainWindow = 1;

class CBaseTemplateApp : public vx::App {
public:
    CBaseTemplateApp() = default;

    // Runs the main dialog until it closes, waits (a little) for a decision
    // worker still running, and answers false: there is no message loop
    // after the dialog's own.
    bool InitInstance() override;
};

extern CBaseTemplateApp theApp;
