// The main dialog's start: the skin, the display, the values other windows
// read, the settings, the counters at zero, the layout of the controls in
// pixels, the size on high-resolution screens, the place in the work area's
// top-right corner and the two timers with which the run begins. Nothing here
// can stop the start: a missing icon, sound or picture is left out and the
// dialog runs on.
#include "app/MainDlg.h"

#include <cstdlib>
#include <ctime>

#include "app/DpiScaling.h"
#include "app/MainDlgLayout.h"
#include "app/MainWindowPlace.h"
#include "app/ProgramGlobals.h"
#include "app/RunCounters.h"
#include "app/TimerIds.h"
#include "app/TrayIconData.h"
#include "framework/Bitmap.h"
#include "framework/Icon.h"
#include "framework/Resources.h"
#include "game/StatusString.h"
#include "resources/AppIds.h"
#include "settings/Settings.h"
#include "settings/SoundPlayer.h"

bool CBaseTemplateDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    SetIcon(m_icon, true);
    SetIcon(m_icon, false);
    m_display.SubclassDlgItem(IDC_STATUS_DISPLAY, m_hwnd);
    LoadSmallIcons();
    InitBlankStatusString();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    LoadSettings();
    ApplyAlwaysOnTop();
    PlayStartSound();
    m_clockEnabled = false;
    m_ready = true;
    ShowCountersAtStart();
    g_mainWnd = m_hwnd;
    g_trayIconData = MakeTrayIconData(m_hwnd, LoadIconA(vx::ResourceModule(), MAKEINTRESOURCEA(IDI_MAIN)));
    LayOutControls();
    ScaleForScreenResolution();
    PlaceInWorkAreaCorner();
    SetTimer(TIMER_MONITOR, kMonitorPeriodMs);
    SetTimer(TIMER_CLOCK_ENABLE, kClockEnableDelayMs);
    return true;
}

void CBaseTemplateDlg::LoadSmallIcons()
{
    // Loaded once for the process, which they outlive: the options dialog
    // shows them whenever it opens.
    if (g_iconBrowse == nullptr) {
        g_iconBrowse = vx::LoadIconResource(IDI_BROWSE, 16, 16).Detach();
    }
    if (g_iconPlay == nullptr) {
        g_iconPlay = vx::LoadIconResource(IDI_PLAY, 16, 16).Detach();
    }
}

void CBaseTemplateDlg::ApplyAlwaysOnTop()
{
    constexpr UINT kKeepPlaceAndSize = SWP_NOMOVE | SWP_NOSIZE;
    if (AlwaysOnTop) {
        SetForeground();
        SetPos(HWND_TOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    } else {
        SetPos(HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    }
}

void CBaseTemplateDlg::PlayStartSound()
{
    if (PlaySoundOnStart2 && !SoundFile.empty()) {
        PlaySoundFile(SoundFilePath(SoundFile));
    }
}

void CBaseTemplateDlg::ShowCountersAtStart()
{
    // Lines 0 and 1 stay empty until the first monitor tick and the clock.
    for (int line = 2; line <= 5; ++line) {
        SetStatusText(line, CounterLineText(line).c_str(), true);
    }
}

void CBaseTemplateDlg::LayOutControls()
{
    const RECT client = ClientRect();
    for (const ControlPlace& place : MainControlPlaces(client.right - client.left, client.bottom - client.top)) {
        Item(place.id).Move(place.rect, place.repaint);
    }
}

void CBaseTemplateDlg::ScaleForScreenResolution()
{
    const SIZE skin = vx::BitmapSize(SkinBitmap());
    const std::optional<SIZE> size = ScaledWindowSize(AverageDpi(ReadScreenDpi()), skin);
    // Without a skin picture there is nothing to stretch the window for.
    if (!size || skin.cx <= 0 || skin.cy <= 0) {
        return;
    }
    m_display.Move(kScaledDisplayRect, true);
    SetPos(nullptr, 0, 0, size->cx, size->cy, SWP_NOMOVE);
}

void CBaseTemplateDlg::PlaceInWorkAreaCorner()
{
    // Placed last, with the window at its final size. The game's browser
    // usually sits at the left: a window over its board hides the squares
    // and marks the program must read.
    const RECT outer = WindowRect();
    const POINT place = TopRightPlace(PrimaryWorkArea(), SIZE{outer.right - outer.left, outer.bottom - outer.top});
    SetPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
