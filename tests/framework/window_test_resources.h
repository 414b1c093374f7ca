// Resource ids of the window-layer test programs (window_test.rc).
#pragma once

#define IDD_WINDOW_TEST 100
#define IDD_NO_SUCH_DIALOG 199

#define IDC_TEXT 1001
#define IDC_CHECK 1002
#define IDC_CHILD_BUTTON 1003
#define IDC_DRAWN_BUTTON 1004
#define IDC_LIST 1005
#define IDC_SLIDER 1006

#define IDM_TEST_MENU 300
#define IDM_FIRST 32801
#define IDM_SECOND 32802
#define IDM_INNER 32803

#define IDI_TWO_SIZES 400
