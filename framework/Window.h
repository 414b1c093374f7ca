// A window of a class that we register, bound to its object from WM_NCCREATE
// to WM_NCDESTROY (messages before WM_NCCREATE get DefWindowProc). Default
// handling is DefWindowProcA. The object owns its window: destroying the
// object destroys the window (without dispatching its last messages to the
// half-destroyed object).
#pragma once

#include <windows.h>

#include <string>

#include "WindowObject.h"

namespace vx {

class Window : public WindowObject {
public:
    struct CreateOptions {
        // Registered with our window procedure on first use.
        std::string className = "VxWindow";
        UINT classStyle = CS_DBLCLKS;
        HCURSOR cursor = nullptr;          // null: the arrow
        HBRUSH background = nullptr;       // null: the window paints all of it
        DWORD style = WS_OVERLAPPEDWINDOW;
        DWORD exStyle = 0;
        std::string title;
        int x = CW_USEDEFAULT;
        int y = CW_USEDEFAULT;
        int width = CW_USEDEFAULT;
        int height = CW_USEDEFAULT;
        HWND parent = nullptr;             // parent of a child, owner of a popup
        UINT_PTR childId = 0;              // the control id of a child window
    };

    Window() = default;
    ~Window() override;

    // Creates the window; false when this object has a window already, the
    // class cannot be registered or the window cannot be made.
    bool Create(const CreateOptions& options);
    // Destroys the window now (its WM_DESTROY still reaches OnMessage).
    void DestroyNow();

protected:
    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace vx
