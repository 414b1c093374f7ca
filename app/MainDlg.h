// The program's main window: the skinned dialog (template 102, skin 156) that
// the application runs modally, so the program lives exactly as long as it.
// It owns the game reader, the decision maker and the status display, and all
// of the program's work runs in its message handlers on the GUI thread.
//
// Its handlers live in files by topic: construction, painting and the message
// switch here (MainDlg.cpp), the start in MainDlgInit.cpp, the counters in
// RunCounters.cpp, the timers and the three play buttons in MainDlgTimers.cpp,
// the menus' and buttons' commands and the folding of the window in
// MainDlgCommands.cpp, the tray icon and the close in MainDlgTray.cpp. A new
// handler joins the switch in OnMessage.
#pragma once

#include <windows.h>

#include <string>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "skin/KestoDisplay.h"
#include "skin/SkinDialog.h"

class CBaseTemplateDlg : public CSkinDialog {
public:
    explicit CBaseTemplateDlg(HWND parent = nullptr);
    ~CBaseTemplateDlg() override;
    CBaseTemplateDlg(const CBaseTemplateDlg&) = delete;
    CBaseTemplateDlg& operator=(const CBaseTemplateDlg&) = delete;

    // Counts from one scan's status string (the run counters' state table)
    // and rewrites the counter lines that the count changed.
    void UpdateCounters(std::string status);

    KestoDisplay& Display() { return m_display; }
    GameScreen& Screen() { return m_gameScreen; }
    HICON Icon() const { return m_icon; }

protected:
    void DoDataExchange(vx::DataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    void OnSysCommand(UINT id, LPARAM param);
    void OnPaint();
    HCURSOR OnQueryDragIcon() const;
    void OnTimer(UINT_PTR id);

    // The play buttons (MainDlgTimers.cpp). OnAutoPlay is also the toggle for
    // every start and stop of auto-play.
    void OnAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    // BN_CLICKED of one of the three play buttons; false for other commands.
    bool OnPlayButton(UINT id, UINT code);

    // Commands of the menus, the tray menu and the Collapse and hidden TEST
    // buttons; false for an id that is not among them.
    bool OnCommand(UINT id);
    void OnProgramOptions();
    void OnRoom3Card();
    void OnRoomBlackout();
    void OnRoomRegular();
    void OnRoomSpeedy();
    void OnRoomSuperSpeedy();
    void OnGameSocialPage();
    void OnAppAbout();
    void OnBugReport();
    void OnExpandCollapse();
    void OnNoOp();

    // The tray icon (the tick that hides the minimised window into the tray
    // is among the timers'): its notifications (answered with 0) and the
    // tray menu's Restore.
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    void OnTrayRestore();
    // A second start of the program asks this window to come back (out of
    // the tray or the taskbar) and to the front; answered with
    // kComeToFrontAnswer (app/SingleInstance.h).
    LRESULT OnComeToFront();
    // Removes the tray icon, then closes the dialog as cancelled.
    void OnClose() override;

private:
    // Steps of OnInitDialog.
    void LoadSmallIcons();
    void ApplyAlwaysOnTop();
    void PlayStartSound();
    void ShowCountersAtStart();
    void LayOutControls();
    void ScaleForScreenResolution();
    void PlaceInWorkAreaCorner();

    // The timers' ticks and the steps they run (MainDlgTimers.cpp).
    void SetPlayTimeTimer();
    void AutoPlayStep();
    void MonitorStep();
    void OnMonitorTick();
    void OnAutoPlayTick();
    void OnAutoPlayWaitTick();
    void OnHintWaitTick();
    void OnClockTick();
    void OnKeepGameFrontTick();
    void OnHideToTrayTick();
    void CheckEmergencyStop();

    void ShowTrayMenu();

    Engine m_engine;
    GameScreen m_gameScreen;
    KestoDisplay m_display;
    HICON m_icon = nullptr;        // icon 128 at the large size; shared, never destroyed
    bool m_clockEnabled = false;   // the elapsed-time clock may write status line 1
    bool m_ready = false;          // no auto-play decision waits to be performed
    ULONGLONG m_autoPlayStart = 0; // GetTickCount64 at the latest start of auto-play
};
