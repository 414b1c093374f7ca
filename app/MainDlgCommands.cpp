// The main dialog's commands: the menu bar (options, the game's rooms and its
// social page, About, the maker's support functions), the tray menu, the
// Collapse button that folds the dialog down to its buttons, and the ids that
// do nothing.
#include "app/MainDlg.h"

#include <iterator>

#include "app/AboutDlg.h"
#include "game/RunState.h"
#include "resources/AppIds.h"
#include "settings/ProgramOptions.h"
#include "settings/Settings.h"
#include "skin/SkinLayout.h"
#include "support/Support.h"
#include "support/WebPages.h"

namespace {

// How far the Collapse button folds the window and moves the buttons up.
constexpr int kCollapseDelta = 232;

// The report's tag for "asked for from the Help menu".
constexpr char kBugReportSource[] = "hlpmenu";

// The four play buttons, in the order they move.
constexpr int kPlayButtons[] = {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_COLLAPSE};

void OpenRoomPage(vx::Room room)
{
    vx::OpenWebPage(vx::RoomAddress(room).c_str());
}

} // namespace

bool CBaseTemplateDlg::OnCommand(UINT id)
{
    switch (id) {
    case ID_REQUEST_FEATURE: SupportRequestFeature(); return true;
    case ID_REFERRAL: SupportReferral(); return true;
    case ID_PROGRAM_OPTIONS: OnProgramOptions(); return true;
    case ID_INSTRUCTIONS: SupportHelpFile(); return true;
    case ID_WEBSITE: SupportForum(); return true;
    case ID_NO_OP_1: OnNoOp(); return true;
    case ID_BUG_REPORT: OnBugReport(); return true;
    case ID_NO_OP_2: OnNoOp(); return true;
    case ID_ROOM_REGULAR: OnRoomRegular(); return true;
    case ID_ROOM_SPEEDY: OnRoomSpeedy(); return true;
    case ID_ROOM_SUPER_SPEEDY: OnRoomSuperSpeedy(); return true;
    case ID_ROOM_BLACKOUT: OnRoomBlackout(); return true;
    case ID_ROOM_3_CARD: OnRoom3Card(); return true;
    case ID_ABOUT: OnAppAbout(); return true;
    case ID_TRAY_RESTORE: OnTrayRestore(); return true;
    case IDC_COLLAPSE: OnExpandCollapse(); return true;
    case IDC_TEST: OnNoOp(); return true;
    case ID_TRAY_OPTIONS: OnProgramOptions(); return true;
    case ID_SOCIAL_PAGE: OnGameSocialPage(); return true;
    default:
        // Not ours (Exit, for one): it goes on to the application object,
        // which closes this dialog for Exit.
        return false;
    }
}

void CBaseTemplateDlg::OnProgramOptions()
{
    // Owned by the application's main window, this one. While an options
    // dialog is open (the tray menu still offers Options while this window
    // is hidden) nothing happens: a second dialog's save would overwrite the
    // first one's.
    if (!RunProgramOptions(nullptr)) {
        return;
    }
    // The settings are loaded again; of them only always-on-top is applied
    // here, the others are read where they are used.
    SetPos(AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::OnRoom3Card()
{
    OpenRoomPage(vx::Room::ThreeCard);
}

void CBaseTemplateDlg::OnRoomBlackout()
{
    OpenRoomPage(vx::Room::Blackout);
}

void CBaseTemplateDlg::OnRoomRegular()
{
    OpenRoomPage(vx::Room::Regular);
}

void CBaseTemplateDlg::OnRoomSpeedy()
{
    OpenRoomPage(vx::Room::Speedy);
}

void CBaseTemplateDlg::OnRoomSuperSpeedy()
{
    OpenRoomPage(vx::Room::SuperSpeedy);
}

void CBaseTemplateDlg::OnGameSocialPage()
{
    vx::OpenWebPage(vx::kGameSocialPage);
}

void CBaseTemplateDlg::OnAppAbout()
{
    // Owned by this dialog through the application object; its answer says
    // nothing that matters here.
    CAboutDlg about;
    about.DoModal();
}

void CBaseTemplateDlg::OnBugReport()
{
    // The report window is owned by the game's window while one is known, so
    // it comes up over the game the report is about.
    SupportBugReport(kBugReportSource, m_gameScreen.gameWindow);
}

void CBaseTemplateDlg::OnExpandCollapse()
{
    const RECT window = WindowRect();
    RECT buttons[std::size(kPlayButtons)];
    for (size_t i = 0; i < std::size(kPlayButtons); ++i) {
        buttons[i] = ChildRect(Item(kPlayButtons[i]));
    }
    m_collapseDelta = kCollapseDelta;
    const bool collapsing = m_expanded;
    const int shift = collapsing ? -m_collapseDelta : m_collapseDelta;

    m_display.Show(collapsing ? SW_HIDE : SW_SHOW);
    for (size_t i = 0; i < std::size(kPlayButtons); ++i) {
        OffsetRect(&buttons[i], 0, shift);
        Item(kPlayButtons[i]).Move(buttons[i], true);
    }
    Move(window.left, window.top, window.right - window.left, window.bottom - window.top + shift, true);
    m_expanded = !collapsing;
    // Without the display there is no place to show a hint; while auto-play
    // runs, the AutoPlay button keeps it off.
    m_showHintButton.Enable(AutoPlayButtonsFor(g_autoPlay, m_expanded).showHintEnabled);
    SetItemText(IDC_COLLAPSE, collapsing ? "Expand" : "Collapse");
    SetCollapseButton(m_expanded);
}

void CBaseTemplateDlg::OnNoOp()
{
}
