/*
 * Registers a window class whose procedure binds each new window, at WM_NCCREATE, to the object
 * Create passes as the creation parameter, routes later messages through the object's Dispatch
 * with DefWindowProcA as fallback, and at WM_NCDESTROY unbinds it and calls OnFinalMessage.
 */
#include "Window.h"

#include "ErrorReport.h"

namespace vx {
namespace {

// Registers `options.className` with `procedure` unless this module has it.
bool EnsureClass(const Window::CreateOptions& options, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExA(instance, options.className.c_str(), &existing)) {
        // A class this module registered already is usable only when it has our procedure; with
        // another procedure the object would never be bound, so Create fails.
        return existing.lpfnWndProc == procedure;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = options.classStyle;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = options.cursor ? options.cursor : LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = options.background;
    wc.lpszClassName = options.className.c_str();
    return RegisterClassExA(&wc) != 0;
}

} // namespace

Window::~Window() {
    if (!IsBound()) return;
    const HWND window = m_hwnd;
    Unbind();
    ::DestroyWindow(window);
}

bool Window::Create(const CreateOptions& options) {
    if (IsBound()) return false;
    if (!EnsureClass(options, &Window::Procedure)) {
        ReportError("window class cannot be registered: " + options.className);
        return false;
    }
    // For a child the menu argument carries the control id; a top-level window gets no menu.
    const HMENU menuOrId = (options.style & WS_CHILD) ? reinterpret_cast<HMENU>(options.childId) : nullptr;
    const HWND window = CreateWindowExA(options.exStyle, options.className.c_str(), options.title.c_str(),
                                        options.style, options.x, options.y, options.width, options.height,
                                        options.parent, menuOrId, GetModuleHandleA(nullptr), this);
    // Success also needs WM_NCCREATE to have bound this very window to this object.
    return window != nullptr && m_hwnd == window;
}

void Window::DestroyNow() {
    if (IsBound()) ::DestroyWindow(m_hwnd);
}

LRESULT Window::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* self = static_cast<Window*>(create->lpCreateParams);
        // Answering FALSE to WM_NCCREATE makes CreateWindowExA fail and destroy the window.
        if (self && !self->Bind(window)) return FALSE;
    }
    // The dynamic_cast passes over an object of another kind found through the same property,
    // leaving the message to DefWindowProcA.
    auto* self = dynamic_cast<Window*>(FromHandle(window));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);

    if (message == WM_NCDESTROY) {
        // The default handling runs while the object is still bound; only then is it unbound and
        // told, and nothing touches self after OnFinalMessage.
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        self->Unbind();
        try {
            self->OnFinalMessage();
        } catch (...) {
            ReportCurrentException("exception in OnFinalMessage");
        }
        return result;
    }

    const Outcome outcome = self->Dispatch(message, wParam, lParam);
    if (outcome.answered) return outcome.result;
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace vx
