/*
 * Runs dialogs from templates of the resource module. CreateFromTemplate passes the object to
 * CreateDialogParamA, and Procedure binds it at WM_INITDIALOG and routes every later message
 * through Dispatch to OnMessage. OnMessage sends WM_INITDIALOG, WM_CLOSE, IDOK and IDCANCEL to the
 * virtual handlers and offers other commands to the App object. DoModal pumps until EndDialog sets
 * m_ended or the window is gone; m_modal, m_ended and m_result are shared by the loop, EndDialog
 * and the handlers. m_defaultCall links DefaultProcedure and Procedure so that the system's
 * default handling does not re-enter the handlers.
 */
#include "Dialog.h"

#include <string>

#include "App.h"
#include "CommonControls.h"
#include "DataExchange.h"
#include "ErrorReport.h"
#include "MessageLoop.h"
#include "Resources.h"

namespace vx {
namespace {

// The messages whose answer a dialog procedure returns itself instead of
// leaving it in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    switch (message) {
    case WM_INITDIALOG:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsCommand(WPARAM wParam, LPARAM lParam) {
    const WORD code = HIWORD(wParam);
    // BN_CLICKED is code 0, which a menu item also sends. Code 1 counts only with a null lParam
    // (an accelerator), because a control's notification 1 carries its window handle.
    return code == BN_CLICKED || (code == 1 && lParam == 0);
}

Dialog::Dialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent) {}

Dialog::~Dialog() {
    // Unbinds before DestroyWindow, so the messages sent during destruction are not routed to an
    // object whose derived part is already gone.
    if (!IsBound()) return;
    const HWND window = m_hwnd;
    Unbind();
    ::DestroyWindow(window);
}

INT_PTR Dialog::DoModal() {
    // While the dialog is bound (after Create, or inside a running DoModal), a call answers -1 at
    // once.
    if (IsBound() || m_modal) return -1;
    const HWND owner = ModalOwner();
    m_modal = true;
    m_ended = false;
    // IDCANCEL is the answer when the window is destroyed, or a WM_QUIT arrives, without an
    // EndDialog.
    m_result = IDCANCEL;
    if (!CreateFromTemplate(owner)) {
        m_modal = false;
        return -1;
    }
    const HWND dialog = m_hwnd;

    bool ownerDisabled = false;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }
    // OnInitDialog may already have ended or destroyed the dialog, so only a live, hidden dialog
    // is shown.
    if (!m_ended && ::IsWindow(dialog) && !IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);

    bool quit = false;
    WPARAM quitCode = 0;
    // Both tests are needed: EndDialog sets m_ended, but the window can also be destroyed without
    // it.
    while (!m_ended && ::IsWindow(dialog)) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // GetMessage answers 0 for WM_QUIT. Its exit code is kept and posted again after cleanup,
        // so the outer loop ends too.
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        // A GetMessage failure (-1) ends the loop instead of spinning on it.
        if (got == -1) break;
        if (PreTranslate(msg, dialog)) continue;
        if (IsDialogMessageA(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    // Enabled before the dialog goes, so that the system activates the owner
    // again instead of some other window.
    if (ownerDisabled) EnableWindow(owner, TRUE);
    if (::IsWindow(dialog)) ::DestroyWindow(dialog);
    m_modal = false;
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
    return m_result;
}

bool Dialog::Create(HWND owner) {
    if (IsBound() || m_modal) return false;
    m_ended = false;
    m_result = IDCANCEL;
    // Without an owner argument, the parent given at construction is used.
    return CreateFromTemplate(owner ? owner : m_parent);
}

bool Dialog::CreateFromTemplate(HWND owner) {
    EnsureCommonControls();
    // `this` travels as the init parameter for Procedure to bind at WM_INITDIALOG. Messages that
    // arrive before WM_INITDIALOG find no object and get FALSE.
    const HWND window = CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(m_templateId), owner,
                                           &Dialog::Procedure, reinterpret_cast<LPARAM>(this));
    if (!window) {
        ReportError("dialog " + std::to_string(m_templateId) + " cannot be created");
        return false;
    }
    return true;
}

HWND Dialog::ModalOwner() const {
    // Falls back to the application's main window unless that window is this dialog.
    // GetAncestor(GA_ROOT) then turns a child handle into its top-level window, which is the one
    // disabled.
    HWND owner = m_parent;
    if (!owner) {
        const App* app = App::Current();
        const WindowObject* main = app ? app->MainWindow() : nullptr;
        if (main && main != this) owner = main->Get();
    }
    if (!owner || !::IsWindow(owner)) return nullptr;
    return GetAncestor(owner, GA_ROOT);
}

void Dialog::EndDialog(INT_PTR result) {
    m_result = result;
    m_ended = true;
    // Before binding or after destruction, only the result is recorded.
    if (!IsBound()) return;
    if (m_modal) {
        Post(WM_NULL);  // wakes the loop should it be waiting
    } else {
        ::DestroyWindow(m_hwnd);
    }
}

bool Dialog::UpdateData(bool save) {
    if (!IsBound()) return false;
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    return true;
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
    // UpdateData fails only when the dialog is not bound; the dialog then stays open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void Dialog::OnClose() {
    OnCancel();
}

bool Dialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_INITDIALOG:
        result = OnInitDialog() ? TRUE : FALSE;
        return true;
    case WM_CLOSE:
        OnClose();
        result = 0;
        return true;
    case WM_COMMAND:
        if (!IsCommand(wParam, lParam)) break;
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            result = 0;
            return true;
        case IDCANCEL:
            OnCancel();
            result = 0;
            return true;
        default:
            // Commands other than IDOK and IDCANCEL go to App::OnCommand, and an unclaimed one
            // falls through to WindowObject.
            if (App* app = App::Current(); app && app->OnCommand(LOWORD(wParam))) {
                result = 0;
                return true;
            }
            break;
        }
        break;
    }
    return WindowObject::OnMessage(message, wParam, lParam, result);
}

LRESULT Dialog::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    // The previous marker is restored afterwards, so a nested Default call, made while another is
    // running, does not clear the outer one's marker.
    const DefaultCall saved = m_defaultCall;
    m_defaultCall = DefaultCall{true, message, wParam, lParam};
    const LRESULT result = DefDlgProcA(m_hwnd, message, wParam, lParam);
    m_defaultCall = saved;
    return result;
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // For WM_INITDIALOG, lParam is the object that CreateFromTemplate passed.
        auto* self = reinterpret_cast<Dialog*>(lParam);
        if (self) self->Bind(window);
    }
    auto* self = dynamic_cast<Dialog*>(FromHandle(window));
    if (!self) return FALSE;

    DefaultCall& call = self->m_defaultCall;
    // DefDlgProc first calls this procedure with the very message being defaulted. Answering FALSE
    // to that one call lets the system do its own work instead of re-entering the handlers, and
    // the marker is consumed. All four values must match.
    if (call.pending && call.message == message && call.wParam == wParam && call.lParam == lParam) {
        call.pending = false;
        return FALSE;
    }

    if (message == WM_NCDESTROY) {
        // Unbinds before OnFinalMessage so that nothing is routed to the object afterwards. The
        // catch keeps any exception out of user32.
        self->Unbind();
        try {
            self->OnFinalMessage();
        } catch (...) {
            ReportCurrentException("exception in OnFinalMessage");
        }
        return FALSE;
    }

    const Outcome outcome = self->Dispatch(message, wParam, lParam);
    if (!outcome.answered) return FALSE;
    // Messages in AnswersDirectly return their value as the procedure's result; WM_CTLCOLORDLG,
    // for example, returns the brush itself. For all other messages, TRUE means handled and the
    // value goes in DWLP_MSGRESULT.
    if (AnswersDirectly(message)) return static_cast<INT_PTR>(outcome.result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, outcome.result);
    return TRUE;
}

} // namespace vx
