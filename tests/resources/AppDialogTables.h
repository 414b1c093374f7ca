// What the program's three dialog templates must hold: every control with its
// id, class, text, style, extended style and place in dialog units, in template
// (tab) order. Shared by the test that reads the templates back and the test
// that creates the dialogs from them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "resources/AppIds.h"

namespace vxtest {

// What a control's row leaves open: the wording of a text that is ours to
// choose, or a left edge and width that follow a rule of the dialog instead of
// a number. Both are checked on their own (what the text must say, the rule).
enum OpenInRow : unsigned {
    kNothingOpen = 0,
    kWordingOpen = 1,
    kLeftAndWidthOpen = 2,
};

struct ExpectedControl {
    int id;
    std::string className;
    std::string text;
    DWORD style;  // the whole style, WS_CHILD included
    DWORD exStyle;
    short x, y, cx, cy;
    unsigned open = kNothingOpen;
};

struct ExpectedDialog {
    int id;
    std::string name;
    DWORD style;  // DS_SETFONT included: every template names its font
    DWORD exStyle;
    short cx, cy;
    std::string menu;  // "#<id>" or empty
    std::string caption;
    std::vector<ExpectedControl> controls;
};

// A visible child control, and a hidden one.
constexpr DWORD Shown(DWORD style) { return WS_CHILD | WS_VISIBLE | style; }
constexpr DWORD Hidden(DWORD style) { return WS_CHILD | style; }

inline const char* const kDialogFont = "MS Sans Serif";
constexpr int kDialogFontPoints = 8;

inline const std::vector<ExpectedDialog>& ExpectedDialogs()
{
    static const std::vector<ExpectedDialog> dialogs = {
        {IDD_MAIN, "main window",
         DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
         WS_EX_APPWINDOW, 151, 202, "#129", "Norvenda 4.7 - bingo.example",
         {
             {IDC_AUTOPLAY, "Button", "AutoPlay", Shown(BS_PUSHBUTTON | WS_TABSTOP), 0, 76, 147, 70, 22},
             {IDC_SHOW_HINT, "Button", "Show Hint", Shown(BS_DEFPUSHBUTTON | WS_TABSTOP), 0, 5, 147, 70, 22},
             {IDC_PLAY_HINT, "Button", "Play Hint", Shown(BS_PUSHBUTTON | WS_TABSTOP), 0, 5, 168, 70, 22},
             {IDC_COLLAPSE, "Button", "Collapse", Shown(BS_PUSHBUTTON | WS_TABSTOP), 0, 76, 168, 70, 22},
             {IDC_STATUS_DISPLAY, "Static", "", Shown(SS_LEFT | WS_GROUP), 0, 5, 7, 141, 109},
             {IDC_SPARE_STATIC, "Static", "", Hidden(SS_LEFT | WS_GROUP), 0, 82, 145, 37, 8},
             {IDC_TEST, "Button", "TEST", Hidden(BS_PUSHBUTTON), 0, 50, 188, 50, 14},
         }},
        {IDD_PROGRAM_OPTIONS, "program options", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, 214, 243,
         "", "Program options",
         {
             {IDOK, "Button", "OK", Shown(BS_DEFPUSHBUTTON | WS_TABSTOP), 0, 23, 222, 50, 14},
             {IDCANCEL, "Button", "Cancel", Shown(BS_PUSHBUTTON | WS_TABSTOP), 0, 143, 222, 50, 14},
             {IDC_PLAY_SOUND_TEST, "Button", "", Shown(BS_PUSHBUTTON | BS_ICON | WS_TABSTOP), 0, 162, 74, 15, 13},
             {IDC_BROWSE_SOUND, "Button", "", Shown(BS_PUSHBUTTON | BS_ICON | WS_TABSTOP), 0, 182, 74, 15, 13},
             {IDC_PLAY_SPEED, "msctls_trackbar32", "Slider1", Shown(TBS_AUTOTICKS | TBS_BOTH | WS_TABSTOP), 0, 37,
              104, 140, 14},
             {IDC_PLAY_SPEED_GROUP, "Button", "Play Speed", Shown(BS_GROUPBOX), 0, 7, 95, 198, 28},
             {IDC_SOUND_FILE, "Edit", "", Shown(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP), 0, 17, 74, 138, 12},
             {IDC_ALWAYS_HINT, "Button", "Always hint", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 13, 27, 66, 10},
             {IDC_ALWAYS_ON_TOP, "Button", "Always on top", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 13, 16, 66, 10},
             {IDC_STATIC, "Button", "Auto play", Shown(BS_GROUPBOX), 0, 93, 7, 112, 43},
             {IDC_STATIC, "Button", "General", Shown(BS_GROUPBOX), 0, 7, 7, 83, 43},
             {IDC_STATIC, "Button", "Sound", Shown(BS_GROUPBOX), WS_EX_TRANSPARENT, 7, 52, 198, 39},
             {IDC_PLAY_TIME, "ComboBox", "", Shown(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), 0, 139, 31, 57, 60},
             {IDC_STATIC, "Static", "Play Time", Shown(SS_LEFT), 0, 100, 33, 33, 10},
             {IDC_ALWAYS_PLAY_AGAIN, "Button", "Always play again", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 99, 18,
              79, 10},
             {IDC_PLAY_SOUND_ON_START, "Button", "Play sound on startup", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 18,
              61, 88, 10},
             {IDC_DEFAULTS, "Button", "Default", Shown(BS_PUSHBUTTON | WS_TABSTOP), 0, 83, 222, 50, 14},
             {IDC_MINIMIZE_TO_TRAY, "Button", "Minimize to tray", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 13, 38, 71,
              8},
             {IDC_STATIC, "Static", "slow", Shown(SS_LEFT), 0, 177, 108, 14, 8},
             {IDC_STATIC, "Static", "fast", Shown(SS_LEFT), 0, 21, 108, 14, 8},
             {IDC_DAUBING_GROUP, "Button", "Daubing options", Shown(BS_GROUPBOX), 0, 8, 154, 86, 35},
             {IDC_ALL_SQUARES, "Button", "All squares", Shown(BS_AUTORADIOBUTTON | WS_GROUP), 0, 13, 164, 50, 10},
             {IDC_BINGO_SQUARES, "Button", "Bingo squares", Shown(BS_AUTORADIOBUTTON), 0, 13, 174, 61, 10},
             {IDC_STATIC, "Button", "Games in progress", Shown(BS_GROUPBOX), 0, 99, 154, 108, 35},
             {IDC_VERIFY_PREDAUBED, "Button", "Verify pre-daubed numbers", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0,
              105, 164, 99, 10},
             {IDC_UNDAUB_MISDAUBS, "Button", "Undaub mis-daubs", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0, 105, 176,
              96, 10},
             {IDC_STATIC, "Button", "Extra options", Shown(BS_GROUPBOX), 0, 7, 192, 200, 26},
             {IDC_SAVE_BINGOS, "Button", "Save bingo's till end of game", Shown(BS_AUTOCHECKBOX | WS_TABSTOP), 0,
              13, 202, 107, 10},
             {IDC_PREDICT_1_15, "Button", "1-15", Shown(BS_AUTORADIOBUTTON | WS_GROUP), 0, 13, 136, 31, 9},
             {IDC_PREDICTION_GROUP, "Button", "B1 Prediction", Shown(BS_GROUPBOX), 0, 7, 125, 198, 25},
             {IDC_PREDICT_16_30, "Button", "16-30", Shown(BS_AUTORADIOBUTTON), 0, 49, 136, 31, 9},
             {IDC_PREDICT_31_45, "Button", "31-45", Shown(BS_AUTORADIOBUTTON), 0, 88, 136, 31, 9},
             {IDC_PREDICT_46_60, "Button", "46-60", Shown(BS_AUTORADIOBUTTON), 0, 127, 136, 31, 9},
             {IDC_PREDICT_61_75, "Button", "61-75", Shown(BS_AUTORADIOBUTTON), 0, 166, 136, 31, 9},
         }},
        // The name line and the ownership notice are ours to word (what they
        // must say is checked on its own). The two link places are as wide as
        // the addresses need in the font the box draws them with, and the
        // "Contact" label stays centred over its link: their left edges and
        // widths follow the rules of the box's links, checked on their own.
        {IDD_ABOUT, "About box", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 237, 140, "",
         "About Norvenda",
         {
             {IDC_STATIC, "Static", "#128", Shown(SS_ICON), 0, 11, 17, 20, 20},
             {IDC_STATIC, "Static", "", Shown(SS_LEFT | SS_NOPREFIX | WS_GROUP), 0, 40, 10, 119, 8, kWordingOpen},
             {IDC_STATIC, "Static", "", Shown(SS_LEFT | WS_GROUP), 0, 40, 25, 181, 25, kWordingOpen},
             {IDOK, "Button", "OK", Shown(BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP), 0, 180, 7, 50, 14},
             {IDC_STATIC, "Static", "Contact", Shown(SS_CENTER), 0, 0, 51, 0, 8, kLeftAndWidthOpen},
             {IDC_STATIC, "Static", "Website", Shown(SS_CENTER), 0, 137, 51, 88, 8},
             {IDC_WEBSITE_LINK, "Static", "", Hidden(SS_LEFT | WS_BORDER), 0, 0, 61, 0, 11, kLeftAndWidthOpen},
             {IDC_CONTACT_LINK, "Static", "", Hidden(SS_LEFT | WS_BORDER), 0, 0, 61, 0, 11, kLeftAndWidthOpen},
             {IDC_PROTECTION_NOTICE, "Static", "", Shown(SS_CENTER | SS_SUNKEN), 0, 7, 74, 223, 24},
             {IDC_TRADEMARK_NOTICE, "Static", "", Shown(SS_CENTER | SS_SUNKEN), 0, 7, 99, 223, 37},
         }},
    };
    return dialogs;
}

} // namespace vxtest
