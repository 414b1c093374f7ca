/*
 * Builds the main dialog over its skin and icon, routes its messages and paints it while
 * minimised. OnMessage tests the two registered messages first, because their ids are known only
 * at run time, and then switches on the fixed ones. Commands try the play buttons before the
 * general command table. Anything not taken here goes on to CSkinDialog's handling.
 */
#include "app/MainDlg.h"

#include "app/CounterQuery.h"
#include "app/SingleInstance.h"
#include "app/TimerIds.h"
#include "app/TrayIconData.h"
#include "framework/DeviceContext.h"
#include "framework/Resources.h"
#include "resources/AppIds.h"
#include "settings/Settings.h"

CBaseTemplateDlg::CBaseTemplateDlg(HWND parent)
    : CSkinDialog(IDD_MAIN, IDB_SKIN, parent),
      m_icon(LoadIconA(vx::ResourceModule(), MAKEINTRESOURCEA(IDI_MAIN)))
{
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(vx::DataExchange& dx)
{
    CSkinDialog::DoDataExchange(dx);
}

bool CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Registered at run time, so not cases of the switch.
    if (message != 0 && message == CounterQueryMessage()) {
        result = CounterQueryAnswer(wParam);
        return true;
    }
    if (message != 0 && message == ComeToFrontMessage()) {
        result = OnComeToFront();
        return true;
    }
    switch (message) {
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        result = 0;
        return true;
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(OnQueryDragIcon());
        return true;
    case WM_TIMER:
        OnTimer(wParam);
        // The tick's own work runs first, and then the default handling, whose result is the
        // answer.
        result = Default();
        return true;
    case WM_COMMAND:
        // The play buttons first; then the commands of the menus, the tray
        // menu and the other buttons.
        if (OnPlayButton(LOWORD(wParam), HIWORD(wParam)) ||
            (vx::IsCommand(wParam, lParam) && OnCommand(LOWORD(wParam)))) {
            result = 0;
            return true;
        }
        break;
    case kTrayCallbackMessage:
        result = OnTrayNotify(wParam, lParam);
        return true;
    }
    return CSkinDialog::OnMessage(message, wParam, lParam, result);
}

void CBaseTemplateDlg::OnSysCommand(UINT id, LPARAM)
{
    // The window minimises first and goes to the tray a moment later.
    if (id == SC_MINIMIZE && MinimizeToTray) {
        // Only the minimise is acted on; every system command, this one included, still gets its
        // default handling below.
        SetTimer(TIMER_HIDE_TO_TRAY, kHideToTrayDelayMs);
    }
    Default();
}

void CBaseTemplateDlg::OnPaint()
{
    if (!IsIconic()) {
        CSkinDialog::OnPaint();
        return;
    }
    const vx::PaintDc dc(m_hwnd);
    // The background is erased through the icon-erase message before the icon is drawn over it.
    Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()));
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    const RECT client = ClientRect();
    // Centred, with odd leftovers rounded up: a 33-pixel client and a 32-pixel icon give x = (33 -
    // 32 + 1) / 2 = 1.
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, m_icon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon() const
{
    // HICON and HCURSOR are the same handle type underneath, so the cast only relabels the
    // dialog's own icon.
    return static_cast<HCURSOR>(m_icon);
}
