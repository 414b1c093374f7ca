// The skinned dialog and its bitmap buttons on a real window under the real
// skin and faces: the client area, the pictures read back from the window,
// the status lines, the AutoPlay switch, and the buttons under real mouse
// input.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "framework/GdiObject.h"
#include "resources/AppIds.h"
#include "screen/Input.h"
#include "skin/SkinLayout.h"
#include "tests/skin/Canvas.h"
#include "tests/skin/SkinPixels.h"
#include "tests/skin/SkinTestDialog.h"

using vxtest::BitmapPixels;
using vxtest::ClientPixels;
using vxtest::Describe;
using vxtest::Hex;
using vxtest::kSlots;
using vxtest::Mismatches;
using vxtest::Pixels;
using vxtest::PumpDialog;
using vxtest::PumpUntil;
using vxtest::SlotOf;

namespace {

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;
const RECT kWholeSkin{0, 0, kSkinWidth, kSkinHeight};

void SendButton(DWORD flag) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof(input));
}

// The tooltip windows of this thread: how many, and how many show.
struct ToolTips {
    int made = 0;
    int shown = 0;
};
ToolTips ThreadToolTips() {
    ToolTips tips;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            char name[64] = {};
            GetClassNameA(window, name, sizeof(name));
            if (lstrcmpiA(name, "tooltips_class32") == 0) {
                auto& found = *reinterpret_cast<ToolTips*>(data);
                ++found.made;
                found.shown += IsWindowVisible(window) ? 1 : 0;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    return tips;
}

bool Inside(const RECT& r, int x, int y) {
    return x >= r.left && y >= r.top && x < r.right && y < r.bottom;
}

bool OnAButton(int x, int y) {
    for (const auto& slot : kSlots)
        if (Inside(slot.rect, x, y)) return true;
    return false;
}

// The six status lines of a client area of the skin's size: where each is
// drawn (right and bottom outside) and in what colour.
constexpr COLORREF kGold = RGB(227, 165, 42);
constexpr COLORREF kBlack = RGB(0, 0, 0);
struct Line {
    RECT rect;
    COLORREF colour;
};
constexpr Line kLines[kStatusLineCount] = {
    {{9, 309, 152, 326}, kGold},  {{168, 309, 227, 324}, kGold}, {{9, 194, 111, 207}, kBlack},
    {{122, 194, 222, 207}, kBlack}, {{9, 207, 111, 222}, kBlack}, {{122, 207, 222, 222}, kBlack},
};

// Texts longer than their lines, with letters that reach below the baseline:
// each line shows only the part its rectangle holds, so every edge of it
// shows in the pixels.
using LineTexts = std::array<const char*, kStatusLineCount>;
constexpr LineTexts kLongTexts = {"Monitoring game... quietly, patiently", "102:03:04 gjpq",
                                  "Games: 2147483647 gjpq",                 "HiScore: 2147483647 gjpq",
                                  "Tokens: 2147483647 gjpq",                "Bingos: 2147483647 gjpq"};

class SkinDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Open());
        PaintAll();
    }
    void TearDown() override {
        if (GetCapture()) ReleaseCapture();
        dialog.Destroy();
        PumpDialog(nullptr, 20);
    }

    // Everything painted again now, the buttons and the display included.
    void PaintAll() {
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpDialog(dialog, 30);
    }
    Pixels Client(const RECT& rect) { return ClientPixels(dialog, rect); }
    // Pixels of the button in slot `id` that differ from face `faceId`.
    int FaceMismatches(int id, WORD faceId) {
        return Mismatches(Client(SlotOf(id)), vxtest::ResourcePixels(faceId));
    }
    void PointAt(int x, int y) {
        const POINT screen = dialog.ClientToScreen(POINT{x, y});
        MoveMouseTo(screen.x, screen.y);
    }
    bool WaitFor(const std::function<bool()>& done) { return PumpUntil(dialog, done); }
    bool Pushed(int id) { return (dialog.Button(id).Send(BM_GETSTATE) & BST_PUSHED) != 0; }

    // The client area as it must look with `texts` on the six lines: the
    // skin, and each text over it in its line's colour, cut to its line's
    // rectangle, in the dialog's text font.
    Pixels SkinWithLines(const LineTexts& texts) {
        Canvas picture(kSkinWidth, kSkinHeight, RGB(0, 0, 0));
        {
            vx::MemoryDc memory(nullptr);
            vx::SelectGuard selected(memory, dialog.SkinBitmap());
            BitBlt(picture.Dc(), 0, 0, kSkinWidth, kSkinHeight, memory, 0, 0, SRCCOPY);
        }
        vx::SelectGuard font(picture.Dc(), dialog.TextFont());
        SetBkMode(picture.Dc(), TRANSPARENT);
        for (int line = 0; line < kStatusLineCount; ++line) {
            SetTextColor(picture.Dc(), kLines[line].colour);
            RECT rect = kLines[line].rect;
            DrawTextA(picture.Dc(), texts[line], -1, &rect, DT_SINGLELINE);
        }
        return Pixels{kWholeSkin, vxtest::CapturePixels(picture.Dc(), 0, 0, kSkinWidth, kSkinHeight)};
    }
    // Pixels of the client area, the buttons left aside, that differ from
    // SkinWithLines(texts); the first few are reported.
    int DifferencesFromSkinWithLines(const LineTexts& texts, bool report) {
        const Pixels want = SkinWithLines(texts);
        const Pixels shown = Client(kWholeSkin);
        int differences = 0;
        for (int y = 0; y < kSkinHeight; ++y) {
            for (int x = 0; x < kSkinWidth; ++x) {
                if (OnAButton(x, y) || shown.At(x, y) == want.At(x, y)) continue;
                if (report && differences < 5)
                    ADD_FAILURE() << "(" << x << ", " << y << ") " << Hex(shown.At(x, y)) << " instead of "
                                  << Hex(want.At(x, y));
                ++differences;
            }
        }
        return differences;
    }

    vxtest::SkinTestDialog dialog;
    const Pixels skin = vxtest::ResourcePixels(IDB_SKIN);
};

} // namespace

TEST_F(SkinDialogTest, ClientAreaIsTheSkinsSizeAndTheLinesLieAtTheirPlaces) {
    const RECT client = dialog.ClientRect();
    EXPECT_EQ(client.right - client.left, kSkinWidth);
    EXPECT_EQ(client.bottom - client.top, kSkinHeight);
    for (int line = 0; line < kStatusLineCount; ++line) {
        const RECT got = dialog.StatusRect(line);
        EXPECT_TRUE(EqualRect(&got, &kLines[line].rect)) << "line " << line << ": " << Describe(got);
    }
    // The skinned buttons left the Tab order and draw themselves.
    for (const auto& slot : kSlots) {
        const vx::WindowRef button = dialog.Item(slot.id);
        EXPECT_EQ(button.Style() & WS_TABSTOP, 0u) << slot.id;
        EXPECT_EQ(button.Style() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW)) << slot.id;
    }
}

TEST_F(SkinDialogTest, SkinFillsTheClientAreaTheLinesShowInTheirPlacesAndColoursTheFacesInTheirSlots) {
    for (UINT line = 0; line < kStatusLineCount; ++line)
        EXPECT_TRUE(dialog.SetStatusText(line, kLongTexts[line], true));
    PaintAll();

    // Each line shows some of its text; a line whose text did not show
    // would match a picture without it.
    const Pixels want = SkinWithLines(kLongTexts);
    for (int line = 0; line < kStatusLineCount; ++line) {
        const RECT r = kLines[line].rect;
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ink += want.At(x, y) == kLines[line].colour;
        ASSERT_GT(ink, 20) << "line " << line;
    }
    // The lines, around them, the display (its status is empty) and
    // everywhere else: the skin with the texts over it, pixel for pixel.
    EXPECT_EQ(DifferencesFromSkinWithLines(kLongTexts, true), 0);

    const WORD normalFaces[] = {IDB_SHOW_HINT_NORMAL, IDB_PLAY_HINT_NORMAL, IDB_AUTOPLAY_NORMAL,
                                IDB_COLLAPSE_NORMAL};
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        EXPECT_EQ(FaceMismatches(kSlots[i].id, normalFaces[i]), 0) << "button " << kSlots[i].id;
    }
}

TEST_F(SkinDialogTest, DefaultTextFontIsThirteenPixelsHigh) {
    ASSERT_NE(dialog.TextFont(), nullptr) << "the first paint makes the font";
    LOGFONTA font{};
    ASSERT_EQ(GetObjectA(dialog.TextFont(), sizeof(font), &font), static_cast<int>(sizeof(font)));
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_STREQ(font.lfFaceName, "Arial");

    dialog.SetTextFont("Arial", 12, true, true);
    ASSERT_EQ(GetObjectA(dialog.TextFont(), sizeof(font), &font), static_cast<int>(sizeof(font)));
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
}

TEST_F(SkinDialogTest, StatusLineSevenIsRefusedAndANullTextEmptiesALineQuietly) {
    ASSERT_TRUE(dialog.SetStatusText(2, "Games: 3", true));
    PaintAll();
    const RECT line2 = dialog.StatusRect(2);
    ASSERT_GT(vxtest::CountPixels(Client(line2).values, RGB(0, 0, 0)), 0);

    ValidateRect(dialog, nullptr);
    EXPECT_FALSE(dialog.SetStatusText(6, "six", true));
    EXPECT_FALSE(dialog.SetStatusText(UINT(-1), "huge", true));
    EXPECT_FALSE(GetUpdateRect(dialog, nullptr, FALSE)) << "a refused line invalidated the window";
    EXPECT_EQ(dialog.StatusText(2), "Games: 3");

    EXPECT_TRUE(dialog.SetStatusText(2, nullptr, false));
    EXPECT_EQ(dialog.StatusText(2), "");
    EXPECT_FALSE(GetUpdateRect(dialog, nullptr, FALSE)) << "no repaint without redraw";
    PumpDialog(dialog, 30);
    EXPECT_GT(vxtest::CountPixels(Client(line2).values, RGB(0, 0, 0)), 0) << "the old text stays until a paint";

    dialog.Invalidate(line2, true);
    dialog.Update();
    EXPECT_EQ(Mismatches(Client(line2), BitmapPixels(dialog.SkinBitmap(), line2)), 0);
}

TEST_F(SkinDialogTest, AMinimisedWindowKeepsItsLinesAndShowsThemWhenRestored) {
    struct Case {
        const char* what;
        std::function<void()> minimise;
        std::function<void()> restore;
    };
    const Case cases[] = {
        {"shown minimised and restored", [&] { dialog.Show(SW_MINIMIZE); }, [&] { dialog.Show(SW_RESTORE); }},
        {"the system menu's commands", [&] { dialog.Send(WM_SYSCOMMAND, SC_MINIMIZE); },
         [&] { dialog.Send(WM_SYSCOMMAND, SC_RESTORE); }},
    };
    LineTexts texts = kLongTexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.minimise();
        PumpDialog(dialog, 50);
        ASSERT_TRUE(IsIconic(dialog));
        ASSERT_EQ(dialog.ClientRect().bottom, 0) << "no client area while minimised";
        // The counters and the clock go on while the window is minimised.
        std::reverse(texts.begin(), texts.end());
        for (UINT line = 0; line < kStatusLineCount; ++line) dialog.SetStatusText(line, texts[line], true);
        for (int line = 0; line < kStatusLineCount; ++line) {
            const RECT got = dialog.StatusRect(line);
            EXPECT_TRUE(EqualRect(&got, &kLines[line].rect)) << "line " << line << ": " << Describe(got);
        }

        c.restore();
        ASSERT_TRUE(WaitFor([&] { return !IsIconic(dialog) && DifferencesFromSkinWithLines(texts, false) == 0; }));
        EXPECT_EQ(DifferencesFromSkinWithLines(texts, true), 0);
    }
}

TEST_F(SkinDialogTest, ACollapsedClientAreaKeepsLinesZeroAndOneAtItsBottom) {
    // The collapsed main window: 96 rows of client area.
    const RECT outer = dialog.WindowRect();
    dialog.SetPos(nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top - (kSkinHeight - 96),
                  SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(dialog.ClientRect().bottom, 96);
    struct Case {
        int line;
        RECT rect;
    };
    for (const Case& c : {Case{0, {9, 77, 152, 94}}, Case{1, {168, 77, 227, 92}}, Case{2, {9, -38, 111, -25}},
                          Case{5, {122, -25, 222, -10}}}) {
        const RECT got = dialog.StatusRect(c.line);
        EXPECT_TRUE(EqualRect(&got, &c.rect)) << "line " << c.line << ": " << Describe(got);
    }
}

TEST_F(SkinDialogTest, CollapsedWindowShowsTheSkinFromTheDeltaAndTheExpandFaces) {
    dialog.display.Show(SW_HIDE);
    const int delta = 232;
    const RECT outer = dialog.WindowRect();
    dialog.SetPos(nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top - delta,
                  SWP_NOMOVE | SWP_NOZORDER);
    // As the main window does: the buttons move up with the skin.
    for (const auto& slot : kSlots) {
        RECT moved = slot.rect;
        OffsetRect(&moved, 0, -delta);
        dialog.Item(slot.id).Move(moved);
    }
    dialog.SetCollapsed(true, delta);
    PaintAll();

    const RECT client = dialog.ClientRect();
    ASSERT_EQ(client.bottom, kSkinHeight - delta);
    const Pixels shown = Client(client);
    int otherThanSkin = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            bool onButton = false;
            for (const auto& slot : kSlots) onButton = onButton || Inside(slot.rect, x, y + delta);
            if (!onButton) otherThanSkin += shown.At(x, y) != skin.At(x, y + delta);
        }
    }
    EXPECT_EQ(otherThanSkin, 0);
    RECT collapseSlot = SlotOf(IDC_COLLAPSE);
    OffsetRect(&collapseSlot, 0, -delta);
    EXPECT_EQ(Mismatches(Client(collapseSlot), vxtest::ResourcePixels(IDB_EXPAND_NORMAL)), 0);
}

TEST_F(SkinDialogTest, AutoPlaySwitchOnTheWindow) {
    struct Case {
        const char* what;
        bool playing;
        bool expanded;
        WORD autoPlayFace;
        bool showHint;
        bool playHint;
    };
    const Case cases[] = {
        {"playing", true, true, IDB_STOP_NORMAL, false, false},
        {"idle, expanded", false, true, IDB_AUTOPLAY_NORMAL, true, true},
        {"idle, collapsed", false, false, IDB_AUTOPLAY_NORMAL, false, true},
        {"playing, collapsed", true, false, IDB_STOP_NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.SetCollapsed(!c.expanded, 0);
        dialog.SetAutoPlayButton(c.playing);
        PumpDialog(dialog, 30);
        EXPECT_EQ(dialog.Item(IDC_SHOW_HINT).IsEnabled(), c.showHint);
        EXPECT_EQ(dialog.Item(IDC_PLAY_HINT).IsEnabled(), c.playHint);
        EXPECT_TRUE(dialog.Item(IDC_AUTOPLAY).IsEnabled());
        EXPECT_EQ(FaceMismatches(IDC_AUTOPLAY, c.autoPlayFace), 0);
        EXPECT_EQ(FaceMismatches(IDC_SHOW_HINT, c.showHint ? IDB_SHOW_HINT_NORMAL : IDB_SHOW_HINT_DISABLED), 0);
        EXPECT_EQ(FaceMismatches(IDC_PLAY_HINT, c.playHint ? IDB_PLAY_HINT_NORMAL : IDB_PLAY_HINT_DISABLED), 0);
    }
}

TEST_F(SkinDialogTest, ClickOnAHoveredButtonGivesOneClick) {
    const RECT slot = SlotOf(IDC_PLAY_HINT);
    CBitmapBtn& button = dialog.Button(IDC_PLAY_HINT);
    PointAt(slot.left + 40, slot.top + 19);
    ASSERT_TRUE(WaitFor([&] { return button.IsHovering() && GetCapture() == button.Get(); }));
    ASSERT_TRUE(WaitFor([&] { return FaceMismatches(IDC_PLAY_HINT, IDB_PLAY_HINT_HOVER) == 0; }));

    SendButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(WaitFor([&] { return Pushed(IDC_PLAY_HINT); }));
    EXPECT_TRUE(WaitFor([&] { return FaceMismatches(IDC_PLAY_HINT, IDB_PLAY_HINT_PRESSED) == 0; }));
    SendButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitFor([&] { return dialog.clicks[IDC_PLAY_HINT] > 0; }));
    PumpDialog(dialog, 300);
    EXPECT_EQ(dialog.clicks[IDC_PLAY_HINT], 1);
    EXPECT_EQ(dialog.clicks.size(), 1u) << "another button was clicked";
    // With the pointer still on it, the button keeps its hover face.
    EXPECT_TRUE(button.IsHovering());
    EXPECT_TRUE(WaitFor([&] { return FaceMismatches(IDC_PLAY_HINT, IDB_PLAY_HINT_HOVER) == 0; }));
    // The button's mouse messages went through its tooltip, which has no
    // tool and never shows.
    const ToolTips tips = ThreadToolTips();
    EXPECT_GE(tips.made, 1);
    EXPECT_EQ(tips.shown, 0);

    // Leaving puts the normal face back and lets go of the mouse.
    PointAt(113, 240);
    ASSERT_TRUE(WaitFor([&] { return !button.IsHovering(); }));
    EXPECT_NE(GetCapture(), button.Get());
    EXPECT_TRUE(WaitFor([&] { return FaceMismatches(IDC_PLAY_HINT, IDB_PLAY_HINT_NORMAL) == 0; }));
}

TEST_F(SkinDialogTest, PressDragOutAndReleaseGivesNoClickAndTheNormalFace) {
    struct Case {
        const char* what;
        bool pressSeenFirst;  // the button has taken the press before the pointer leaves
        int x;                // where it is pressed: apart, so two presses are no double click
    };
    const Case cases[] = {
        {"a slow drag", true, 20},
        // The press and the way out queued before the button handles either:
        // the button must keep the capture it takes for the press, or the
        // move out passes it by and it stays pushed.
        {"a quick flick", false, 60},
    };
    const RECT slot = SlotOf(IDC_AUTOPLAY);
    CBitmapBtn& button = dialog.Button(IDC_AUTOPLAY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(slot.left + c.x, slot.top + 19);
        ASSERT_TRUE(WaitFor([&] { return button.IsHovering() && GetCapture() == button.Get(); }));
        SendButton(MOUSEEVENTF_LEFTDOWN);
        if (c.pressSeenFirst) {
            ASSERT_TRUE(WaitFor([&] { return Pushed(IDC_AUTOPLAY); }));
            PumpDialog(dialog, 100);
            EXPECT_EQ(GetCapture(), button.Get());
        }
        PointAt(113, 240);
        ASSERT_TRUE(WaitFor([&] { return !button.IsHovering(); }));
        PumpDialog(dialog, 100);
        EXPECT_EQ(GetCapture(), button.Get()) << "the button must still see the release";
        EXPECT_FALSE(Pushed(IDC_AUTOPLAY));
        EXPECT_TRUE(WaitFor([&] { return FaceMismatches(IDC_AUTOPLAY, IDB_AUTOPLAY_NORMAL) == 0; }));

        SendButton(MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(WaitFor([&] { return GetCapture() != button.Get(); }));
        PumpDialog(dialog, 200);
        EXPECT_TRUE(dialog.clicks.empty());
        EXPECT_FALSE(Pushed(IDC_AUTOPLAY));
        EXPECT_EQ(FaceMismatches(IDC_AUTOPLAY, IDB_AUTOPLAY_NORMAL), 0);
    }
}

TEST_F(SkinDialogTest, ADragThatEntersWithTheButtonDownDoesNotLightIt) {
    const RECT slot = SlotOf(IDC_SHOW_HINT);
    CBitmapBtn& button = dialog.Button(IDC_SHOW_HINT);
    PointAt(113, 240);
    PumpDialog(dialog, 50);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    PumpDialog(dialog, 50);
    PointAt(slot.left + 30, slot.top + 10);
    PointAt(slot.left + 40, slot.top + 19);
    ASSERT_TRUE(WaitFor([&] { return WindowFromPoint(dialog.ClientToScreen(POINT{slot.left + 40, slot.top + 19})) == button.Get(); }));
    PumpDialog(dialog, 150);
    EXPECT_FALSE(button.IsHovering());
    EXPECT_EQ(FaceMismatches(IDC_SHOW_HINT, IDB_SHOW_HINT_NORMAL), 0);
    SendButton(MOUSEEVENTF_LEFTUP);
    PumpDialog(dialog, 100);
    EXPECT_TRUE(dialog.clicks.empty());
}

TEST_F(SkinDialogTest, NewFacesAndTheLossOfTheFocusDropTheHover) {
    const RECT slot = SlotOf(IDC_COLLAPSE);
    CBitmapBtn& button = dialog.Button(IDC_COLLAPSE);

    PointAt(slot.left + 40, slot.top + 19);
    ASSERT_TRUE(WaitFor([&] { return button.IsHovering() && GetCapture() == button.Get(); }));
    ASSERT_TRUE(WaitFor([&] { return FaceMismatches(IDC_COLLAPSE, IDB_COLLAPSE_HOVER) == 0; }));
    dialog.SetCollapseButton(true);  // loads the faces again
    EXPECT_FALSE(button.IsHovering());
    EXPECT_NE(GetCapture(), button.Get());
    // The paint that follows, before any other message: the normal face.
    button.Update();
    EXPECT_EQ(FaceMismatches(IDC_COLLAPSE, IDB_COLLAPSE_NORMAL), 0);

    // The pointer still rests on it: the next move lights it again.
    PointAt(slot.left + 42, slot.top + 20);
    ASSERT_TRUE(WaitFor([&] { return button.IsHovering() && GetCapture() == button.Get(); }));
    button.SetFocus();
    dialog.Item(IDC_AUTOPLAY).SetFocus();
    EXPECT_FALSE(button.IsHovering());
    button.Update();
    EXPECT_EQ(FaceMismatches(IDC_COLLAPSE, IDB_COLLAPSE_NORMAL), 0);
}

