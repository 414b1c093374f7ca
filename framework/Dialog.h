// A dialog from a dialog template of the resource module, bound to its object
// from WM_INITDIALOG to WM_NCDESTROY.
//
// DoModal runs it with a message loop of our own, so that the rest of the
// thread goes on living behind it: every other window's messages, timers
// included, are dispatched as usual. Each message is first offered to the
// PreTranslateMessage of the objects from its window up to the dialog, then
// to IsDialogMessage (Tab, Enter, Esc), then translated and dispatched. The
// owner (the parent given, else the application's main window) is disabled
// while the dialog runs and enabled again before the dialog window is
// destroyed, so that activation goes back to it. A WM_QUIT ends the loop and
// is posted again for the loop outside.
//
// Commands: IDOK reaches OnOK, IDCANCEL (the Cancel button, Esc) reaches
// OnCancel, WM_CLOSE (the close box) reaches OnClose, which cancels. A
// command that no class handles goes on to the application object (the
// standard exit command, for one).
//
// Default handling (Default(), and every message a handler leaves) is the
// system's dialog handling.
#pragma once

#include <windows.h>

#include "WindowObject.h"

namespace vx {

class DataExchange;

// Whether a WM_COMMAND is a command: a button click or a menu item (code 0)
// or an accelerator (code 1, no control); not the other notifications of
// controls (EN_CHANGE, CBN_SELCHANGE...), which share WM_COMMAND.
bool IsCommand(WPARAM wParam, LPARAM lParam);

class Dialog : public WindowObject {
public:
    explicit Dialog(UINT templateId, HWND parent = nullptr);
    ~Dialog() override;

    // Runs the dialog; answers the value given to EndDialog, IDCANCEL when
    // the dialog went without one (destroyed, or a WM_QUIT), and -1 when it
    // cannot be created (no such template, say) or is running already.
    INT_PTR DoModal();

    // Creates the dialog without a loop of its own (shown when its template
    // says visible). EndDialog then destroys it.
    bool Create(HWND owner = nullptr);

    // Ends the dialog with `result` (DoModal's answer).
    void EndDialog(INT_PTR result);

    // Runs DoDataExchange: `save` true reads the controls into the members,
    // false puts the members into the controls.
    bool UpdateData(bool save);

    UINT TemplateId() const { return m_templateId; }
    HWND ParentWindow() const { return m_parent; }
    bool IsModalRunning() const { return m_modal; }
    INT_PTR Result() const { return m_result; }

protected:
    // WM_INITDIALOG: UpdateData(false). Answer true to let the system put the
    // focus on the first control.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    // UpdateData(true), then EndDialog(IDOK).
    virtual void OnOK();
    // EndDialog(IDCANCEL).
    virtual void OnCancel();
    // WM_CLOSE: OnCancel.
    virtual void OnClose();

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateFromTemplate(HWND owner);
    HWND ModalOwner() const;

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = IDCANCEL;

    // While Default() runs the system's dialog handling, that handling calls
    // our procedure first with the same message: the call that must answer
    // "not handled" so the system goes on with its own work.
    struct DefaultCall {
        bool pending = false;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    DefaultCall m_defaultCall;
};

} // namespace vx
