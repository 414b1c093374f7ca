// The application object: one per program, made as a global. The program's
// WinMain calls RunApplication, which runs InitInstance; when that answers
// false (a program that runs its main dialog inside InitInstance), the
// application ends at once with ExitInstance's answer as the exit code;
// otherwise a message loop runs until WM_QUIT first.
#pragma once

#include <windows.h>

namespace vx {

class WindowObject;

// The standard application-exit command (the "Exit" of menus).
constexpr UINT kAppExitCommand = 57665;

class App {
public:
    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application object of the process (the latest made), or null.
    static App* Current();

    // Default: false (nothing to run).
    virtual bool InitInstance();
    // Answers the process exit code; default: ExitCode().
    virtual int ExitInstance();
    // Commands that no window handled. kAppExitCommand sends WM_CLOSE to the
    // main window (or ends the message loop when there is none). Answer true
    // when handled.
    virtual bool OnCommand(UINT id);

    HINSTANCE Instance() const { return m_instance; }
    // The main window: owner of dialogs run without a parent, target of the
    // exit command. A window object forgets itself here when it is destroyed.
    WindowObject* MainWindow() const { return m_mainWindow; }
    void SetMainWindow(WindowObject* window) { m_mainWindow = window; }
    int ExitCode() const { return m_exitCode; }
    void SetExitCode(int code) { m_exitCode = code; }

private:
    friend int RunApplication(HINSTANCE instance);

    HINSTANCE m_instance = nullptr;
    WindowObject* m_mainWindow = nullptr;
    int m_exitCode = 0;
};

// Runs the application object; answers the process exit code. No
// application object, or an exception out of it (reported), gives a
// non-zero code.
int RunApplication(HINSTANCE instance);

} // namespace vx
