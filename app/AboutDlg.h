// The About box (dialog template 100): the program's icon, name and version,
// the maker's notice, two links drawn in blue over the hidden statics that
// mark their places (the maker's site and its support mailbox) and two
// notices in a small font.
//
// The main window runs it modally and ignores the answer:
//
//     CAboutDlg about;
//     about.DoModal();
//
// Without a parent it is owned by the application's main window. OK, Esc and
// the close box end it; a click on a link opens the page and leaves it open.
#pragma once

#include <windows.h>

#include "framework/Dialog.h"
#include "framework/GdiObject.h"

class CAboutDlg : public vx::Dialog {
public:
    explicit CAboutDlg(HWND parent = nullptr);
    ~CAboutDlg() override;

    // The font the two notices are shown in now; null before the first paint
    // and once the box has gone.
    HFONT NoticeFont() const { return m_noticeFont.Get(); }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnFinalMessage() override;

private:
    void OnPaint();
    void OnMouseMove();
    void OnLButtonDown();
    // The page of the link under the pointer, or null.
    const char* LinkPageUnderPointer() const;

    // Made again on every paint; the statics hold it, so it is released only
    // once both have the next one, and the last one after they are gone.
    vx::Font m_noticeFont;
};
