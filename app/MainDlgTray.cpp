// The main dialog in the notification area (it hides there a moment after a
// minimise, in a tick of its timers): coming back from it by a double click,
// the tray menu's Restore or a second start of the program, the tray menu
// itself, and the close, which never leaves an icon behind.
#include "app/MainDlg.h"

#include "app/SingleInstance.h"
#include "app/TimerIds.h"
#include "app/TrayIcon.h"
#include "framework/Menu.h"
#include "resources/AppIds.h"

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage)
{
    switch (TrayActionFor(iconId, mouseMessage)) {
    case TrayAction::Restore:
        Show(SW_RESTORE);
        RemoveTrayIcon();
        SetForeground();
        break;
    case TrayAction::ShowMenu:
        ShowTrayMenu();
        break;
    case TrayAction::None:
        break;
    }
    return 0;
}

void CBaseTemplateDlg::ShowTrayMenu()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    // In front, so that a click anywhere else closes the menu.
    SetForeground();
    const vx::Menu menu = vx::LoadMenuResource(IDR_TRAY_MENU);
    // Opens up and to the left of the pointer, as the menus of the
    // notification area do; the chosen entry arrives later as a command.
    menu.SubMenu(0).TrackPopup(TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x, cursor.y, m_hwnd);
    // Without a message after the menu, the next click on the icon can leave
    // the menu showing only to vanish at once.
    Post(WM_NULL);
}

void CBaseTemplateDlg::OnTrayRestore()
{
    Show(SW_RESTORE);
    RemoveTrayIcon();
}

LRESULT CBaseTemplateDlg::OnComeToFront()
{
    // A minimise still on its way into the tray would hide the window again.
    KillTimer(TIMER_HIDE_TO_TRAY);
    if (!IsVisible() || IsIconic()) {
        OnTrayRestore();
    }
    // The options dialog or the About box, when one is open over the window:
    // it has to be answered first.
    SetForegroundWindow(GetLastActivePopup(m_hwnd));
    return kComeToFrontAnswer;
}

void CBaseTemplateDlg::OnClose()
{
    // Whether or not the icon shows: an icon left behind would outlive the
    // program until the pointer passed over it.
    RemoveTrayIcon();
    CSkinDialog::OnClose();
}
