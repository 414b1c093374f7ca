// The skinned test dialog: the program's main-window template (102) and skin
// (156) from the resource library, hosted in the test process. Like the main
// window, it lays the four buttons into their slots and the status display
// at (8, 11), 220 x 180, after the skinned dialog has initialised, and it
// counts the clicks of each button.
#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "framework/MessageLoop.h"
#include "resources/AppIds.h"
#include "screen/Input.h"
#include "skin/KestoDisplay.h"
#include "skin/SkinDialog.h"

namespace vxtest {

struct ButtonSlot {
    int id;
    RECT rect;  // client coordinates, right and bottom excluded
};
inline constexpr int kFaceWidth = 87;
inline constexpr int kFaceHeight = 38;
inline constexpr ButtonSlot kSlots[] = {
    {IDC_SHOW_HINT, {13, 227, 13 + kFaceWidth, 227 + kFaceHeight}},
    {IDC_PLAY_HINT, {13, 265, 13 + kFaceWidth, 265 + kFaceHeight}},
    {IDC_AUTOPLAY, {127, 227, 127 + kFaceWidth, 227 + kFaceHeight}},
    {IDC_COLLAPSE, {127, 265, 127 + kFaceWidth, 265 + kFaceHeight}},
};
inline constexpr RECT kDisplayRect{8, 11, 8 + 220, 11 + 180};

inline RECT SlotOf(int id) {
    for (const ButtonSlot& slot : kSlots)
        if (slot.id == id) return slot.rect;
    return RECT{};
}

class SkinTestDialog : public CSkinDialog {
public:
    SkinTestDialog() : CSkinDialog(IDD_MAIN, IDB_SKIN) {}

    KestoDisplay display;
    std::map<int, int> clicks;  // BN_CLICKED per button id

    CBitmapBtn& Button(int id) {
        switch (id) {
        case IDC_AUTOPLAY: return m_autoPlayButton;
        case IDC_PLAY_HINT: return m_playHintButton;
        case IDC_SHOW_HINT: return m_showHintButton;
        default: return m_collapseButton;
        }
    }
    // What the main window does when it collapses: the flag and the delta
    // first, then the faces.
    void SetCollapsed(bool collapsed, int delta) {
        m_expanded = !collapsed;
        m_collapseDelta = delta;
        SetCollapseButton(!collapsed);
    }
    using CSkinDialog::OnPaint;

    // Made and put at (60, 40) in front, with the pointer parked far from it
    // first so that no button starts out lit.
    bool Open() {
        MoveMouseTo(1200, 1000);
        if (!Create()) return false;
        SetPos(HWND_TOP, 60, 40, 0, 0, SWP_NOSIZE);
        SetForeground();
        return true;
    }

protected:
    bool OnInitDialog() override {
        CSkinDialog::OnInitDialog();
        display.SubclassDlgItem(IDC_STATUS_DISPLAY, Get());
        for (const ButtonSlot& slot : kSlots) Item(slot.id).Move(slot.rect);
        Item(IDC_STATUS_DISPLAY).Move(kDisplayRect);
        return true;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= IDC_AUTOPLAY &&
            LOWORD(wParam) <= IDC_COLLAPSE) {
            ++clicks[LOWORD(wParam)];
            result = 0;
            return true;
        }
        return CSkinDialog::OnMessage(message, wParam, lParam, result);
    }
};

// Handles the thread's messages the way the program's dialog loop does (the
// pre-translate walk included, which feeds the buttons' tooltips) for about
// `ms` milliseconds.
inline void PumpDialog(HWND dialog, DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (vx::PreTranslate(msg, dialog)) continue;
            if (dialog && IsDialogMessageA(dialog, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

// Pumps until `done` answers true; false when it has not after `deadline` ms.
inline bool PumpUntil(HWND dialog, const std::function<bool()>& done, DWORD deadline = 5000) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) return true;
        if (GetTickCount() - start > deadline) return false;
        PumpDialog(dialog, 5);
    }
}

} // namespace vxtest
