// The decisions and the arithmetic of the bitmap button and the skinned
// dialog, and the hand cursor's loading.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resources/AppIds.h"
#include "skin/BitmapBtnLogic.h"
#include "skin/HandCursor.h"
#include "skin/SkinLayout.h"
#include "tests/skin/SkinPixels.h"
#include "tests/skin/skin_test_resources.h"

using vxtest::Describe;

namespace {

// Gives the full path of the running test executable, taken from GetModuleFileNameA with no module
// handle; the cursor cases below load IDC_TEST_CURSOR from it and expect it to be found.
std::string ThisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

} // namespace

// ChooseButtonFace picks one face with a fixed precedence: ODS_SELECTED gives Pressed whatever
// else is set, then hover gives Hover even on a disabled button, then ODS_DISABLED gives Disabled,
// and anything else is Normal; for example ODS_SELECTED | ODS_DISABLED without hover is Pressed,
// and ODS_DISABLED with hover is Hover.
TEST(ButtonFaceTest, PressedThenHoverThenDisabledThenNormal) {
    struct Case {
        UINT state;
        bool hover;
        ButtonFace face;
    };
    const Case cases[] = {
        {0, false, ButtonFace::Normal},
        {0, true, ButtonFace::Hover},
        {ODS_SELECTED, false, ButtonFace::Pressed},
        {ODS_SELECTED, true, ButtonFace::Pressed},
        {ODS_DISABLED, false, ButtonFace::Disabled},
        // A disabled button that still hovers shows its hover face.
        {ODS_DISABLED, true, ButtonFace::Hover},
        {ODS_SELECTED | ODS_DISABLED, false, ButtonFace::Pressed},
        // Focus and default-button bits change nothing.
        {ODS_FOCUS, false, ButtonFace::Normal},
        {ODS_FOCUS | ODS_DEFAULT, true, ButtonFace::Hover},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseButtonFace(c.state, c.hover), c.face) << "state 0x" << std::hex << c.state << " hover " << c.hover;
    }
}

// DecidePointerMove turns the facts of one mouse move into steps; a button lights (hover, capture,
// repaint) only when the pointer is over it, a window of the application is active, it has an
// owner, the primary button is up and it does not already hold the capture.
TEST(PointerMoveTest, HoverAndCaptureFollowThePointer) {
    struct Case {
        const char* what;
        PointerFacts facts;
        PointerSteps steps;
    };
    // The three steps of entering; leaving drops the hover and repaints, and it keeps the capture
    // only while the primary button is held, so the release still reaches the button.
    const PointerSteps light{.setHover = true, .capture = true, .invalidate = true};
    const PointerSteps nothing{};
    const Case cases[] = {
        {"entering with the application active",
         {.activeWindow = true, .hasOwner = true, .pointerOverButton = true}, light},
        {"entering again after a click lost the capture (hover kept)",
         {.hover = true, .activeWindow = true, .hasOwner = true, .pointerOverButton = true}, light},
        {"entering while no window of the application is active",
         {.activeWindow = false, .hasOwner = true, .pointerOverButton = true}, nothing},
        {"entering with the primary button already down",
         {.primaryDown = true, .activeWindow = true, .hasOwner = true, .pointerOverButton = true}, nothing},
        {"moving on over the button while holding the capture",
         {.hover = true, .captureIsButton = true, .activeWindow = true, .hasOwner = true, .pointerOverButton = true},
         nothing},
        {"leaving with the button up",
         {.hover = true, .captureIsButton = true, .activeWindow = true, .hasOwner = true},
         {.clearHover = true, .releaseCapture = true, .invalidate = true}},
        {"leaving with the primary button held: the capture stays for the release",
         {.primaryDown = true, .hover = true, .captureIsButton = true, .activeWindow = true, .hasOwner = true},
         {.clearHover = true, .invalidate = true}},
        {"moving outside again after the hover went, button held",
         {.primaryDown = true, .captureIsButton = true, .activeWindow = true, .hasOwner = true}, nothing},
        {"a move seen through the capture while the application went inactive",
         {.hover = true, .captureIsButton = true, .activeWindow = false, .hasOwner = true},
         {.clearHover = true, .releaseCapture = true, .invalidate = true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecidePointerMove(c.facts), c.steps) << c.what;
    }
}

// ReleaseOnCaptureChanged answers true only for a hovering button whose capture passes to a window
// other than itself; with hover, a new owner 0x5678 gives true, and 0x1234, the button itself,
// gives false.
TEST(CaptureChangeTest, OnlyAHoveringButtonLetsGoAndNeverOfItsOwnCapture) {
    // Two distinct handle values; no window is made for either of them.
    const HWND button = reinterpret_cast<HWND>(0x1234);
    const HWND other = reinterpret_cast<HWND>(0x5678);
    struct Case {
        bool hover;
        HWND newOwner;
        bool release;
    };
    const Case cases[] = {
        {true, nullptr, true},
        {true, other, true},
        // Pressing a hovered button captures the mouse for the button again.
        {true, button, false},
        {false, nullptr, false},
        {false, other, false},
        {false, button, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReleaseOnCaptureChanged(c.hover, c.newOwner, button), c.release)
            << "hover " << c.hover << " new owner " << c.newOwner;
    }
}

TEST(StatusLineTest, RectanglesFollowTheEdgesOfTheClientArea) {
    struct Case {
        int w;
        int h;
        int line;
        RECT rect;
    };
    const Case cases[] = {
        // The skin's own size.
        {227, 328, 0, {9, 309, 152, 326}},
        {227, 328, 1, {168, 309, 227, 324}},
        {227, 328, 2, {9, 194, 111, 207}},
        {227, 328, 3, {122, 194, 222, 207}},
        {227, 328, 4, {9, 207, 111, 222}},
        {227, 328, 5, {122, 207, 222, 222}},
        // Collapsed to 96 rows: lines 0 and 1 stay at the bottom, 2 to 5 lie
        // above the client area.
        {227, 96, 0, {9, 77, 152, 94}},
        {227, 96, 1, {168, 77, 227, 92}},
        {227, 96, 2, {9, -38, 111, -25}},
        {227, 96, 5, {122, -25, 222, -10}},
        // Any other line has no place.
        {227, 328, 6, {0, 0, 0, 0}},
        {227, 328, -1, {0, 0, 0, 0}},
    };
    // Every case uses a width of 227, so only the vertical placement is checked here.
    for (const Case& c : cases) {
        const RECT got = StatusLineRect(c.line, c.w, c.h);
        EXPECT_TRUE(EqualRect(&got, &c.rect)) << "line " << c.line << " at " << c.w << " x " << c.h << ": "
                                               << Describe(got) << " instead of " << Describe(c.rect);
    }
    for (int line = 0; line < kStatusLineCount; ++line) {
        EXPECT_EQ(StatusLineColour(line), line < 2 ? RGB(227, 165, 42) : RGB(0, 0, 0)) << line;
    }
}

// The expected heights are points × 96 / 72 rounded to the nearest whole pixel and negated, so
// they are the same whatever the display's resolution: 10 points gives 13.33, hence -13, and 8
// points gives 10.67, hence -11; 0 points stays 0.
TEST(TextFontTest, PointsBecomeTheSamePixelHeightOnEveryDisplay) {
    struct Case {
        int points;
        int height;
    };
    for (const Case& c : {Case{10, -13}, Case{8, -11}, Case{9, -12}, Case{12, -16}, Case{0, 0}}) {
        EXPECT_EQ(FontHeightForPoints(c.points), c.height) << c.points << " points";
    }
}

// While playing, the switch shows the stop faces and both hint buttons are off; while idle it
// shows the AutoPlay faces, Play Hint is on, and Show Hint is on only in the expanded window.
TEST(SkinDialogStateTest, AutoPlaySwitchTable) {
    struct Case {
        const char* what;
        bool playing;
        bool expanded;
        AutoPlayButtonState state;
    };
    const Case cases[] = {
        {"playing", true, true, {kStopFaces, false, false}},
        {"playing, collapsed", true, false, {kStopFaces, false, false}},
        {"idle, expanded", false, true, {kAutoPlayFaces, true, true}},
        {"idle, collapsed: Show Hint stays off", false, false, {kAutoPlayFaces, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoPlayButtonsFor(c.playing, c.expanded), c.state) << c.what;
    }
    // Fixes the resource ids of each set of faces as plain numbers, so a change to any of them
    // fails here.
    EXPECT_EQ(kStopFaces, (ButtonFaceIds{153, 154, 155, 159}));
    EXPECT_EQ(kAutoPlayFaces, (ButtonFaceIds{150, 151, 152, 164}));
}

TEST(SkinDialogStateTest, FacesOfEveryButtonAndSituation) {
    EXPECT_EQ(kPlayHintFaces, (ButtonFaceIds{144, 145, 146, 162}));
    EXPECT_EQ(kShowHintFaces, (ButtonFaceIds{147, 148, 149, 163}));
    EXPECT_EQ(CollapseFacesFor(true), (ButtonFaceIds{138, 139, 140, 160}));
    EXPECT_EQ(CollapseFacesFor(false), (ButtonFaceIds{141, 142, 143, 161}));
    // Expanded, the skin is drawn from its row 0; collapsed, from row delta, so client row y shows
    // skin row y + 232, as the collapsed window test reads back from the screen.
    EXPECT_EQ(SkinSourceRow(true, 232), 0);
    EXPECT_EQ(SkinSourceRow(false, 232), 232);
}

// WindowSizeForClient keeps the frame, window minus client, and adds the wanted client size: 270 -
// 264 = 6 and 373 - 328 = 45 give 6 + 227 = 233 by 45 + 328 = 373.
TEST(SkinDialogStateTest, WindowSizeKeepsTheFrameAndGivesTheWantedClientArea) {
    struct Case {
        SIZE window;
        SIZE client;
        SIZE wanted;
        SIZE result;
    };
    const Case cases[] = {
        // Fonts with 7 x 13 dialog base units: too wide.
        {{270, 373}, {264, 328}, {227, 328}, {233, 373}},
        // 6 x 12: too small both ways.
        {{233, 348}, {227, 303}, {227, 328}, {233, 373}},
        // Already right: nothing changes.
        {{233, 373}, {227, 328}, {227, 328}, {233, 373}},
    };
    for (const Case& c : cases) {
        const SIZE got = WindowSizeForClient(c.window, c.client, c.wanted);
        EXPECT_EQ(got.cx, c.result.cx);
        EXPECT_EQ(got.cy, c.result.cy);
    }
}

// The help program is expected as winhlp32.exe directly in the folder that GetWindowsDirectoryA
// reports.
TEST(HandCursorTest, HelpProgramLiesInTheWindowsFolder) {
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryA(folder, MAX_PATH), 0u);
    EXPECT_EQ(HelpProgramPath(), std::string(folder) + "\\winhlp32.exe");
}

// LoadCursorFromProgram gives a null cursor for a missing resource id, a missing file, an empty
// path and a folder, and a real cursor only when the program holds that id.
TEST(HandCursorTest, CursorComesFromAProgramThatHasItAndNoneOtherwise) {
    struct Case {
        const char* what;
        std::string path;
        int id;
        bool found;
    };
    const std::string self = ThisProgram();
    const Case cases[] = {
        {"a program with the cursor", self, IDC_TEST_CURSOR, true},
        {"a program without that cursor", self, IDC_TEST_CURSOR + 1, false},
        {"a missing file", self + ".missing.exe", IDC_TEST_CURSOR, false},
        {"no path", "", IDC_TEST_CURSOR, false},
        {"a folder", "C:\\windows", IDC_TEST_CURSOR, false},
    };
    for (const Case& c : cases) {
        const vx::Cursor cursor = LoadCursorFromProgram(c.path, c.id);
        EXPECT_EQ(!cursor.IsNull(), c.found) << c.what;
        // The cursor's boolean conversion is true when it holds a handle, the opposite of IsNull.
        if (cursor) {
            // Our own copy: it outlives the module it came from.
            ICONINFO info{};
            // GetIconInfo hands back bitmaps that the caller owns, which is why both are deleted
            // below; fIcon false and the hotspot (5, 1) show that the result is a cursor with its
            // own hotspot.
            ASSERT_TRUE(GetIconInfo(cursor.Get(), &info)) << c.what;
            EXPECT_FALSE(info.fIcon);
            EXPECT_EQ(info.xHotspot, 5u);
            EXPECT_EQ(info.yHotspot, 1u);
            if (info.hbmMask) DeleteObject(info.hbmMask);
            if (info.hbmColor) DeleteObject(info.hbmColor);
        }
    }
}

// The result depends on the machine, so it is only printed; the one firm rule is that without the
// help program on disk the hand cursor must be null.
TEST(HandCursorTest, HelpProgramOfThisSystem) {
    // Whatever this system offers, the loading ends in a cursor or in none;
    // without the help program there is surely none.
    const bool present = GetFileAttributesA(HelpProgramPath().c_str()) != INVALID_FILE_ATTRIBUTES;
    const vx::Cursor hand = LoadHandCursor();
    std::printf("help program %s: %s, hand cursor %s\n", HelpProgramPath().c_str(), present ? "present" : "missing",
                hand ? "found" : "not found");
    if (!present) {
        EXPECT_TRUE(hand.IsNull());
    }
}
