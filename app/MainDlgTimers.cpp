// The main dialog's timers and its three play buttons. The dialog has no loop
// of its own: every periodic job runs here, in a tick of one of its window
// timers, on the GUI thread. A tick kills its own timer first and arms it
// again at its end when it is to run again, so a slow tick never piles up
// behind itself; the one-second clock and the two 20 ms waits for the
// engine's worker are periodic instead.
//
// The decisions the ticks take (when to stop, what a status line reads, how
// long a hold lasts) are plain functions in PlayModes.h.
#include "app/MainDlg.h"

#include "app/PlayModes.h"
#include "app/TimerIds.h"
#include "app/TrayIcon.h"
#include "game/ActionTarget.h"
#include "resources/AppIds.h"
#include "screen/Input.h"
#include "settings/Settings.h"

namespace {

constexpr int kClickPoint = 99;
constexpr char kBugReportClass[] = "libBRDlg";
constexpr char kBugReportTitle[] = "Send Bug Report";

bool EngineBusy()
{
    return g_engineBusy.load(std::memory_order_acquire);
}

// While the user fills in a bug report the game is left as it is on the screen.
bool BugReportWindowOpen()
{
    return FindWindowA(kBugReportClass, kBugReportTitle) != nullptr;
}

} // namespace

void CBaseTemplateDlg::OnTimer(UINT_PTR id)
{
    switch (id) {
    case TIMER_HIDE_TO_TRAY: OnHideToTrayTick(); break;
    case TIMER_MONITOR: OnMonitorTick(); break;
    case TIMER_AUTOPLAY: OnAutoPlayTick(); break;
    case TIMER_PLAY_TIME_LIMIT:
        // Auto-play goes on to the end of this game and stops there.
        KillTimer(TIMER_PLAY_TIME_LIMIT);
        AlwaysPlayAgain = false;
        break;
    case TIMER_CLOCK: OnClockTick(); break;
    case TIMER_CLOCK_ENABLE:
        KillTimer(TIMER_CLOCK_ENABLE);
        m_clockEnabled = true;
        break;
    case TIMER_KEEP_GAME_FRONT: OnKeepGameFrontTick(); break;
    case TIMER_WAIT_HINT: OnHintWaitTick(); break;
    case TIMER_WAIT_AUTOPLAY: OnAutoPlayWaitTick(); break;
    default: break;
    }
}

bool CBaseTemplateDlg::OnPlayButton(UINT id, UINT code)
{
    if (code != BN_CLICKED) {
        return false;
    }
    switch (id) {
    case IDC_AUTOPLAY: OnAutoPlay(); return true;
    case IDC_SHOW_HINT: OnShowHint(); return true;
    case IDC_PLAY_HINT: OnPlayHint(); return true;
    default: return false;
    }
}

// --- monitoring ---------------------------------------------------------------

void CBaseTemplateDlg::OnMonitorTick()
{
    KillTimer(TIMER_MONITOR);
    if (!BugReportWindowOpen()) {
        if (m_gameScreen.IsReady() || m_gameScreen.LocateGameArea()) {
            MonitorStep();
        } else {
            SetStatusText(0, SearchLineText(m_gameScreen.HasWindow(), g_newGameWindow), true);
        }
    }
    SetTimer(TIMER_MONITOR, kMonitorPeriodMs);
}

void CBaseTemplateDlg::MonitorStep()
{
    // While auto-play runs its own steps do the reading.
    if (!g_autoPlay) {
        const std::string status = m_gameScreen.Scan();
        UpdateCounters(status);
        m_display.SetStatus(status);
        if (AlwaysHint) {
            m_display.ShowHint(m_engine.NextActions(status));
        }
    }
    SetStatusText(0, MonitorLineText(EngineBusy(), g_autoPlay), true);
}

// --- auto-play -------------------------------------------------------------------

void CBaseTemplateDlg::OnAutoPlay()
{
    const PlayFlags before{g_autoPlay, g_playHintMode};
    // The game area is looked for only when auto-play is to start.
    const bool areaFound = before.autoPlay || m_gameScreen.LocateGameArea();
    const PlayFlags after = AfterToggle(before, areaFound);
    g_playHintMode = after.playHintMode;
    if (after.autoPlay == before.autoPlay) {
        return;  // a start refused: nothing is shown
    }
    g_autoPlay = after.autoPlay;

    if (after.autoPlay) {
        // The pointer leaves the AutoPlay button it has just pressed; a
        // play-hint run leaves the pointer where it is.
        if (!after.playHintMode) {
            POINT pointer{};
            if (GetCursorPos(&pointer)) {
                SetCursorPos(pointer.x, pointer.y - kStartPointerLift);
            }
        }
        SetTimer(TIMER_AUTOPLAY, kFirstAutoPlayStepMs);
        SetPlayTimeTimer();
        m_autoPlayStart = GetTickCount64();
        SetTimer(TIMER_CLOCK, kClockPeriodMs);
    } else {
        KillTimer(TIMER_AUTOPLAY);
        KillTimer(TIMER_PLAY_TIME_LIMIT);
        // Line 1 keeps the time it shows last.
        KillTimer(TIMER_CLOCK);
    }

    // A play-time limit that ended the last game is spent: the next start
    // plays on again until its own limit.
    if (PlayTime < kPlayTimeNeverStop && !AlwaysPlayAgain) {
        AlwaysPlayAgain = true;
    }

    if (after.autoPlay) {
        if (!m_gameScreen.IsGameForeground()) {
            m_gameScreen.ActivateGameWindow();
        }
        SetTimer(TIMER_KEEP_GAME_FRONT, kKeepFrontPeriodMs);
    } else {
        KillTimer(TIMER_KEEP_GAME_FRONT);
    }
    // A stop leaves TIMER_WAIT_HINT and TIMER_WAIT_AUTOPLAY alone: they end by
    // themselves once the worker is done.
    SetAutoPlayButton(after.autoPlay);
}

void CBaseTemplateDlg::SetPlayTimeTimer()
{
    const PlayTimeLimit limit = PlayTimeLimitFor(PlayTime);
    switch (limit.action) {
    case PlayTimeLimit::Action::Arm: SetTimer(TIMER_PLAY_TIME_LIMIT, limit.ms); break;
    case PlayTimeLimit::Action::Kill: KillTimer(TIMER_PLAY_TIME_LIMIT); break;
    case PlayTimeLimit::Action::Leave: break;
    }
}

void CBaseTemplateDlg::OnAutoPlayTick()
{
    KillTimer(TIMER_AUTOPLAY);
    // While a decision still waits for the worker this tick only watches for
    // the loss of the game window and for the emergency stop.
    if (m_ready) {
        AutoPlayStep();
    }
    if (LostWindowStops(g_autoPlay, m_gameScreen.HasWindow())) {
        OnAutoPlay();
    }
    CheckEmergencyStop();
    // Counted from the end of this tick; a stop made during it is honoured.
    if (g_autoPlay) {
        SetTimer(TIMER_AUTOPLAY, AutoPlayPeriodMs(PlaySpeed));
    }
}

void CBaseTemplateDlg::AutoPlayStep()
{
    const std::string status = m_gameScreen.Scan();
    UpdateCounters(status);
    m_display.SetStatus(status);
    if (GameEndStops(AlwaysPlayAgain, status)) {
        OnAutoPlay();
        return;
    }
    m_ready = false;
    const std::vector<int> decision = m_engine.NextActions(status);
    if (EngineBusy()) {
        // The worker is still choosing: its point is clicked by the wait tick.
        SetTimer(TIMER_WAIT_AUTOPLAY, kWorkerPollMs);
        return;
    }
    m_ready = m_gameScreen.PerformActions(decision);
    if (PlayHintRunEnds(g_playHintMode, !decision.empty(), GetTickCount() - g_playHintStartTick)) {
        OnAutoPlay();
    }
}

void CBaseTemplateDlg::OnAutoPlayWaitTick()
{
    if (EngineBusy()) {
        return;
    }
    KillTimer(TIMER_WAIT_AUTOPLAY);
    // The point was chosen on an earlier screen. It is clicked only while this
    // look at the game still shows the cards: a game that has ended meanwhile
    // shows its results where the square was.
    const std::string status = m_gameScreen.Scan();
    if (ClickPointValid(g_clickPoint.load()) && CardsStillShow(status)) {
        const std::vector<int> decision{kClickPoint};
        if (g_autoPlay) {
            m_gameScreen.PerformActions(decision);
        }
        if (PlayHintRunEnds(g_playHintMode, true, GetTickCount() - g_playHintStartTick)) {
            OnAutoPlay();
        }
    }
    m_ready = true;
    // The next step comes one play-speed period after this click.
    if (g_autoPlay) {
        SetTimer(TIMER_AUTOPLAY, AutoPlayPeriodMs(PlaySpeed));
    }
}

void CBaseTemplateDlg::CheckEmergencyStop()
{
    const bool buttonDown = IsMouseButtonDown(false);
    POINT pointer{};
    if (buttonDown && g_autoPlay) {
        GetCursorPos(&pointer);
    }
    const HoldClock clock{g_holdStartTick, g_holdAnchor, g_holdClockStarted};
    if (!SampleHold(clock, buttonDown, g_autoPlay, pointer, GetTickCount())) {
        return;
    }
    // A hold over AutoPlay is the user pressing it, not an emergency.
    POINT now{};
    GetCursorPos(&now);
    if (WindowFromPoint(now) != Item(IDC_AUTOPLAY).Get()) {
        OnAutoPlay();
    }
}

// --- the two hint buttons ------------------------------------------------------------

void CBaseTemplateDlg::OnPlayHint()
{
    if (!PlayHintMayStart(m_gameScreen.IsReady(), g_autoPlay, m_ready)) {
        return;
    }
    g_playHintStartTick = GetTickCount();
    g_playHintMode = true;
    OnAutoPlay();
}

void CBaseTemplateDlg::OnShowHint()
{
    if (!m_gameScreen.IsReady() || g_autoPlay || !m_ready) {
        return;
    }
    const std::string status = m_gameScreen.Scan();
    m_display.SetStatus(status);
    UpdateCounters(status);
    const std::vector<int> decision = m_engine.NextActions(status);
    if (EngineBusy()) {
        SetTimer(TIMER_WAIT_HINT, kWorkerPollMs);
    } else {
        m_display.ShowHint(decision);
    }
}

void CBaseTemplateDlg::OnHintWaitTick()
{
    if (EngineBusy()) {
        return;
    }
    KillTimer(TIMER_WAIT_HINT);
    const std::string status = m_gameScreen.Scan();
    if (ClickPointValid(g_clickPoint.load())) {
        m_display.SetStatus(status);
        m_display.ShowHint({kClickPoint});
    }
}

// --- clock, keeping the game in front, the tray ------------------------------------------

void CBaseTemplateDlg::OnClockTick()
{
    if (m_clockEnabled) {
        SetStatusText(1, ElapsedClockText(GetTickCount64() - m_autoPlayStart).c_str(), true);
    }
}

void CBaseTemplateDlg::OnKeepGameFrontTick()
{
    KillTimer(TIMER_KEEP_GAME_FRONT);
    UINT next = kKeepFrontPeriodMs;
    // Never while the user has the button down: it may be dragging something.
    if (!m_gameScreen.IsGameForeground() && !IsMouseButtonDown(false)) {
        if (g_keepFrontWaited) {
            m_gameScreen.ActivateGameWindow();
            g_keepFrontWaited = false;
        } else {
            // Three seconds in another window before the game comes back.
            g_keepFrontWaited = true;
            next = kKeepFrontWaitMs;
        }
    }
    SetTimer(TIMER_KEEP_GAME_FRONT, next);
}

void CBaseTemplateDlg::OnHideToTrayTick()
{
    KillTimer(TIMER_HIDE_TO_TRAY);
    // The icon first, and the window hidden only once the shell has taken it:
    // hidden with no icon and no taskbar button, the program could no longer
    // be reached. Refused, it stays an ordinary minimised window.
    if (AddTrayIcon()) {
        Show(SW_HIDE);
    }
}
