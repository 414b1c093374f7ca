// Resource and command ids of the program: dialogs and their controls, menus and
// their commands, bitmaps and icons. Plain #defines so that the resource scripts
// (windres) and the C++ code share one list; the bitmap and icon ids are also
// checked by tools/gen_ui_art.py, which draws those pictures (ui/README.md).
#ifndef VX_RESOURCES_APP_IDS_H
#define VX_RESOURCES_APP_IDS_H

// Controls without an id of their own (labels, group boxes, the About icon).
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// ---------------------------------------------------------------------------
// Dialog templates
// ---------------------------------------------------------------------------
#define IDD_ABOUT 100
#define IDD_MAIN 102
#define IDD_PROGRAM_OPTIONS 130

// Main dialog (IDD_MAIN)
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_STATUS_DISPLAY 1009
#define IDC_SPARE_STATIC 1010  // hidden; only moved by the dialog's layout
#define IDC_TEST 1011          // hidden "TEST" button, bound to a command that does nothing

// Program options dialog (IDD_PROGRAM_OPTIONS); OK and Cancel are IDOK and IDCANCEL.
#define IDC_PLAY_SPEED_GROUP 1001  // its caption shows the play speed
#define IDC_VERIFY_PREDAUBED 1013
#define IDC_UNDAUB_MISDAUBS 1014
#define IDC_SAVE_BINGOS 1015
#define IDC_PREDICT_1_15 1016
#define IDC_PREDICT_16_30 1017
#define IDC_PREDICT_31_45 1018
#define IDC_PREDICT_46_60 1019
#define IDC_PREDICT_61_75 1020
#define IDC_PREDICTION_GROUP 1021
#define IDC_DAUBING_GROUP 1022
#define IDC_ALL_SQUARES 1032
#define IDC_BINGO_SQUARES 1033
#define IDC_PLAY_SOUND_TEST 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_PLAY_SPEED 1045
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULTS 1161
#define IDC_MINIMIZE_TO_TRAY 1263

// About box (IDD_ABOUT); its OK button is IDOK.
#define IDC_TRADEMARK_NOTICE 999
#define IDC_PROTECTION_NOTICE 1000
#define IDC_WEBSITE_LINK 1062
#define IDC_CONTACT_LINK 1063

// ---------------------------------------------------------------------------
// Menus and their commands
// ---------------------------------------------------------------------------
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_REFERRAL 32773  // no menu entry
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_3_CARD 32778
#define ID_ROOM_BLACKOUT 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_REGULAR 32782
#define ID_ROOM_SPEEDY 32783
#define ID_ROOM_SUPER_SPEEDY 32784
#define ID_NO_OP_1 32786  // no menu entry; does nothing
#define ID_NO_OP_2 32787  // no menu entry; does nothing
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_SOCIAL_PAGE 32792
#define ID_EXIT 57665  // the usual application-exit command id

// ---------------------------------------------------------------------------
// Bitmaps: the main window's skin, its button faces (87 x 38, in the order
// normal, hover, pressed, disabled) and the hint marker
// ---------------------------------------------------------------------------
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_PRESSED 140
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_PRESSED 143
#define IDB_PLAY_HINT_NORMAL 144
#define IDB_PLAY_HINT_HOVER 145
#define IDB_PLAY_HINT_PRESSED 146
#define IDB_SHOW_HINT_NORMAL 147
#define IDB_SHOW_HINT_HOVER 148
#define IDB_SHOW_HINT_PRESSED 149
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_PRESSED 152
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_PRESSED 155
#define IDB_SKIN 156    // 227 x 328, the main window's background
#define IDB_MARKER 158  // 23 x 23, hint marker; white is transparent
#define IDB_STOP_DISABLED 159
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_DISABLED 161
#define IDB_PLAY_HINT_DISABLED 162
#define IDB_SHOW_HINT_DISABLED 163
#define IDB_AUTOPLAY_DISABLED 164

// ---------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------
#define IDI_MAIN 128    // the program's icon, 32 x 32 and 16 x 16
#define IDI_PLAY 133    // 16 x 16, red play triangle (sound test button)
#define IDI_BROWSE 134  // 16 x 16, yellow open folder (browse button)

#endif // VX_RESOURCES_APP_IDS_H
