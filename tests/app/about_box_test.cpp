// The About box hosted in the test process and run modally as the program
// runs it: the links drawn in blue where the template marks them, real clicks
// on them reaching the page opener, the pointer turning into a hand over them
// only, the notices' font over many repaints, and the ways the box ends.
//
// With VX_SCREENSHOT_DIR set, the drawing test also saves the box as
// about_box.bmp there.
#include <gtest/gtest.h>

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Capture.h"
#include "Input.h"
#include "app/AboutDlg.h"
#include "framework/DeviceContext.h"
#include "framework/GdiCounters.h"
#include "framework/SelectGuard.h"
#include "resources/AppIds.h"
#include "support/WebPages.h"
#include "tests/support/Dib32.h"
#include "tests/support/PumpedWait.h"

namespace {

// ---------------------------------------------------------------------------
// The page seam: pages are noted instead of opened.
// ---------------------------------------------------------------------------
std::vector<std::string> g_opened;

void NotePage(const char* address) { g_opened.push_back(address); }

class PageSeam {
public:
    PageSeam() {
        g_opened.clear();
        m_previous = vx::SetPageOpener(&NotePage);
    }
    ~PageSeam() { vx::SetPageOpener(m_previous); }
    PageSeam(const PageSeam&) = delete;
    PageSeam& operator=(const PageSeam&) = delete;

private:
    vx::PageOpener m_previous = nullptr;
};

// ---------------------------------------------------------------------------
// The box with a script that runs once its modal loop is going, and a note of
// the mouse messages and paints it gets. A safety timer ends it with kGaveUp
// should an awaited event never come, so a fault fails instead of hanging.
// ---------------------------------------------------------------------------
constexpr UINT kRunScript = WM_APP + 60;
constexpr UINT_PTR kSafetyTimer = 0x5AFE;
constexpr INT_PTR kGaveUp = -77;

class HostedAbout : public CAboutDlg {
public:
    std::function<void(HostedAbout&)> script;
    int buttonDowns = 0;
    int mouseMoves = 0;
    POINT lastMove{-1, -1};  // client coordinates
    int paints = 0;

protected:
    bool OnInitDialog() override {
        const bool focus = CAboutDlg::OnInitDialog();
        SetTimer(kSafetyTimer, 60000);
        Post(kRunScript);
        return focus;
    }

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case kRunScript:
            if (script) script(*this);
            return true;
        case WM_TIMER:
            if (wParam == kSafetyTimer) {
                EndDialog(kGaveUp);
                return true;
            }
            break;
        case WM_LBUTTONDOWN:
            ++buttonDowns;
            break;
        case WM_MOUSEMOVE:
            ++mouseMoves;
            lastMove = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            break;
        case WM_PAINT:
            ++paints;
            break;
        }
        return CAboutDlg::OnMessage(message, wParam, lParam, result);
    }
};

// Handles messages until `done` holds, at most `ms` milliseconds.
bool WaitUntil(const std::function<bool()>& done, DWORD ms = 5000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) return false;
        vxtest::PumpedWait(5);
    }
    return true;
}

// Paints the box now and gives Wine the time to put it on the screen.
void ShowPainted(HostedAbout& box) {
    SetForegroundWindow(box.Get());
    box.Update();
    vxtest::PumpedWait(300);
}

// The screen rectangle of the box's control number `order` (0 first) in
// template order, which is the order of its child windows.
RECT ControlOnScreen(HWND box, int order) {
    HWND child = GetWindow(box, GW_CHILD);
    for (int i = 0; i < order && child; ++i) child = GetWindow(child, GW_HWNDNEXT);
    RECT rect{};
    if (child) GetWindowRect(child, &rect);
    return rect;
}

POINT Centre(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// The bounding box of the link-blue pixels of a screen rectangle (right and
// bottom outside), empty when there are none.
RECT BlueInk(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    vx::WindowDc screen(nullptr);
    const std::vector<COLORREF> pixels = vxtest::CapturePixels(screen, area.left, area.top, width, height);
    RECT ink{area.right, area.bottom, area.left, area.top};
    bool any = false;
    for (int y = 0; y < height && !pixels.empty(); ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[static_cast<size_t>(y) * width + x];
            const bool blue = GetBValue(c) >= 160 && GetRValue(c) + 100 < GetBValue(c) &&
                              GetGValue(c) + 100 < GetBValue(c);
            if (!blue) continue;
            any = true;
            ink.left = std::min<LONG>(ink.left, area.left + x);
            ink.top = std::min<LONG>(ink.top, area.top + y);
            ink.right = std::max<LONG>(ink.right, area.left + x + 1);
            ink.bottom = std::max<LONG>(ink.bottom, area.top + y + 1);
        }
    }
    return any ? ink : RECT{};
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// A real press and release of the primary button at a screen point.
void ClickAt(HWND window, POINT screenPoint) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT pixel{screenPoint.x - outer.left, screenPoint.y - outer.top, screenPoint.x - outer.left + 1,
                     screenPoint.y - outer.top + 1};
    ClickInRectOnce(window, pixel, 0, false, 0, 20);
}

void PressKey(WORD key) {
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Places of the box that are neither link, by their template order.
struct Place {
    const char* what;
    int order;
};
const Place kElsewhere[] = {
    {"the \"Website\" label", 5},
    {"the \"Contact\" label", 4},
    {"the ownership notice", 2},
    {"the protection notice", 8},
    {"the trademark notice", 9},
    {"the icon", 0},
};

struct Link {
    const char* what;
    int id;
    const char* page;
};
const Link kLinks[] = {
    {"web site", IDC_WEBSITE_LINK, vx::kMakerHomePage},
    {"contact", IDC_CONTACT_LINK, vx::kMakerContactPage},
};

} // namespace

TEST(AboutBoxTest, TheLinksAreDrawnInBlueCentredAtTheTopOfTheirPlacesWithoutBeingCut) {
    HostedAbout box;
    struct Drawn {
        RECT place{};
        RECT ink{};
    };
    std::vector<Drawn> drawn;
    RECT elsewhereInk{};
    box.script = [&](HostedAbout& self) {
        ShowPainted(self);
        for (const Link& link : kLinks) drawn.push_back({self.Item(link.id).WindowRect(), {}});
        for (Drawn& d : drawn) d.ink = BlueInk(d.place);
        // The notices below the links stay black: only the links are blue.
        const RECT client = self.ClientRect();
        RECT below = self.ChildRect(self.Item(IDC_PROTECTION_NOTICE));
        below.bottom = client.bottom;
        MapWindowPoints(self.Get(), HWND_DESKTOP, reinterpret_cast<POINT*>(&below), 2);
        elsewhereInk = BlueInk(below);
        if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
            HBITMAP shot = nullptr;
            if (CaptureWindowScreenshot(self.Get(), shot)) {
                SaveBitmapAsBmp(shot, (std::string(folder) + "\\about_box.bmp").c_str());
            }
            if (shot) DeleteObject(shot);
        }
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(box.DoModal(), IDOK);
    ASSERT_EQ(drawn.size(), std::size(kLinks));

    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(kLinks[i].what);
        const RECT& place = drawn[i].place;
        const RECT& ink = drawn[i].ink;
        ASSERT_FALSE(IsEmpty(ink)) << "no blue text";
        // Centred: the margins left and right of the ink differ by a pixel or two.
        const int leftMargin = ink.left - place.left;
        const int rightMargin = place.right - ink.right;
        EXPECT_LE(std::abs(leftMargin - rightMargin), 2) << leftMargin << " / " << rightMargin;
        // At the top, and all of it inside: the text is not cut on any side.
        EXPECT_LE(ink.top - place.top, 5);
        EXPECT_GE(leftMargin, 2);
        EXPECT_GE(rightMargin, 2);
        EXPECT_LE(ink.bottom, place.bottom - 1);
    }
    EXPECT_TRUE(IsEmpty(elsewhereInk));
}

TEST(AboutBoxTest, ClicksOnTheBlueTextsOpenTheirPagesAndAClickElsewhereOpensNothing) {
    PageSeam seam;
    HostedAbout box;
    struct Outcome {
        std::string what;
        bool clickArrived = false;
        std::vector<std::string> opened;
        bool stillOpen = false;
    };
    std::vector<Outcome> outcomes;
    std::vector<std::string> expected;

    auto clickAndSee = [&](HostedAbout& self, const std::string& what, POINT point) {
        Outcome outcome;
        outcome.what = what;
        g_opened.clear();
        const int before = self.buttonDowns;
        ClickAt(self.Get(), point);
        outcome.clickArrived = WaitUntil([&] { return self.buttonDowns > before; });
        vxtest::PumpedWait(50);
        outcome.opened = g_opened;
        outcome.stillOpen = self.IsWindow() && self.IsVisible();
        outcomes.push_back(outcome);
    };

    box.script = [&](HostedAbout& self) {
        ShowPainted(self);
        for (const Link& link : kLinks) {
            const RECT ink = BlueInk(self.Item(link.id).WindowRect());
            if (IsEmpty(ink)) continue;  // seen below as a missing outcome
            clickAndSee(self, link.what, Centre(ink));
            expected.push_back(link.page);
        }
        for (const Place& place : kElsewhere) {
            clickAndSee(self, place.what, Centre(ControlOnScreen(self.Get(), place.order)));
        }
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(box.DoModal(), IDOK);
    ASSERT_EQ(outcomes.size(), std::size(kLinks) + std::size(kElsewhere));

    for (size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        SCOPED_TRACE(outcome.what);
        EXPECT_TRUE(outcome.clickArrived);
        const std::vector<std::string> pages =
            i < expected.size() ? std::vector<std::string>{expected[i]} : std::vector<std::string>{};
        EXPECT_EQ(outcome.opened, pages);
        EXPECT_TRUE(outcome.stillOpen);
    }
}

TEST(AboutBoxTest, ThePointerIsTheHandOverTheLinksOnlyAndTheArrowElsewhere) {
    HostedAbout box;
    struct Stop {
        std::string what;
        POINT point{};
        bool hand = false;
    };
    struct Seen {
        std::string what;
        bool moveArrived = false;
        HCURSOR cursor = nullptr;
        bool hand = false;
    };
    std::vector<Seen> seen;
    const HCURSOR handCursor = LoadCursorA(nullptr, IDC_HAND);
    const HCURSOR arrowCursor = LoadCursorA(nullptr, IDC_ARROW);

    box.script = [&](HostedAbout& self) {
        ShowPainted(self);
        const RECT site = self.Item(IDC_WEBSITE_LINK).WindowRect();
        const RECT contact = self.Item(IDC_CONTACT_LINK).WindowRect();
        const RECT siteInk = BlueInk(site);
        const RECT contactInk = BlueInk(contact);
        auto place = [&](const Place& p) {
            return Centre(ControlOnScreen(self.Get(), p.order));
        };
        // Each stop comes from a place of the other kind, so every change of
        // cursor is seen.
        const std::vector<Stop> stops = {
            {"the web-site text", Centre(siteInk), true},
            {"the \"Website\" label", place(kElsewhere[0]), false},
            {"the contact text", Centre(contactInk), true},
            {"the ownership notice", place(kElsewhere[2]), false},
            {"the web-site place left of its text", POINT{site.left + 2, site.bottom - 2}, true},
            {"the protection notice", place(kElsewhere[3]), false},
            {"the contact place right of its text", POINT{contact.right - 2, contact.top + 1}, true},
            {"the trademark notice", place(kElsewhere[4]), false},
            {"the icon", place(kElsewhere[5]), false},
            {"the contact text again", Centre(contactInk), true},
        };
        for (const Stop& stop : stops) {
            Seen s;
            s.what = stop.what;
            s.hand = stop.hand;
            const POINT client = self.ScreenToClient(stop.point);
            const int before = self.mouseMoves;
            MoveMouseTo(stop.point.x, stop.point.y);
            // The absolute input may land a pixel off the point asked for.
            s.moveArrived = WaitUntil([&] {
                return self.mouseMoves > before && std::abs(self.lastMove.x - client.x) <= 1 &&
                       std::abs(self.lastMove.y - client.y) <= 1;
            });
            vxtest::PumpedWait(30);
            CURSORINFO info{};
            info.cbSize = sizeof(info);
            GetCursorInfo(&info);
            s.cursor = info.hCursor;
            seen.push_back(s);
        }
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(box.DoModal(), IDOK);
    ASSERT_FALSE(seen.empty());
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.what);
        EXPECT_TRUE(s.moveArrived);
        EXPECT_EQ(s.cursor, s.hand ? handCursor : arrowCursor);
    }
}

namespace {

// Watches, through a hook on the messages sent on this thread, that the two
// notice statics hold a live font (or none) whenever one of them is told
// anything: a font released before both have the next one shows up here.
class NoticeFontWatch {
public:
    explicit NoticeFontWatch(HWND box) {
        s_protection = GetDlgItem(box, IDC_PROTECTION_NOTICE);
        s_trademark = GetDlgItem(box, IDC_TRADEMARK_NOTICE);
        s_checks = 0;
        s_deadFonts = 0;
        m_hook = SetWindowsHookExA(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId());
    }
    ~NoticeFontWatch() {
        if (m_hook) UnhookWindowsHookEx(m_hook);
    }
    NoticeFontWatch(const NoticeFontWatch&) = delete;
    NoticeFontWatch& operator=(const NoticeFontWatch&) = delete;

    bool Hooked() const { return m_hook != nullptr; }
    static int Checks() { return s_checks; }
    static int DeadFonts() { return s_deadFonts; }

private:
    static bool HoldsLiveFont(HWND control) {
        const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
        return font == nullptr || GetObjectType(font) == OBJ_FONT;
    }

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent && (sent->message == WM_SETFONT || sent->message == WM_SETTEXT) &&
            (sent->hwnd == s_protection || sent->hwnd == s_trademark)) {
            ++s_checks;
            if (!HoldsLiveFont(s_protection) || !HoldsLiveFont(s_trademark)) ++s_deadFonts;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK m_hook = nullptr;
    static inline HWND s_protection = nullptr;
    static inline HWND s_trademark = nullptr;
    static inline int s_checks = 0;
    static inline int s_deadFonts = 0;
};

} // namespace

TEST(AboutBoxTest, RepaintsKeepOneLiveNoticeFontWhichTheStaticsHoldAndNoneOnceTheBoxHasGone) {
    const long fontsBefore = vx::LiveGdiCount(vx::GdiKind::Font);
    HostedAbout box;
    constexpr int kRepaints = 100;
    struct AfterPaint {
        long extraFonts = 0;
        HFONT protectionFont = nullptr;
        HFONT trademarkFont = nullptr;
        HFONT noticeFont = nullptr;
        bool live = false;
    };
    std::vector<AfterPaint> after;
    bool hooked = false;
    int paints = 0;
    LOGFONTA made{};

    box.script = [&](HostedAbout& self) {
        NoticeFontWatch watch(self.Get());
        hooked = watch.Hooked();
        const int paintsBefore = self.paints;
        for (int i = 0; i < kRepaints; ++i) {
            self.Invalidate(true);
            self.Update();
            AfterPaint a;
            a.extraFonts = vx::LiveGdiCount(vx::GdiKind::Font) - fontsBefore;
            a.protectionFont = reinterpret_cast<HFONT>(self.Item(IDC_PROTECTION_NOTICE).Send(WM_GETFONT));
            a.trademarkFont = reinterpret_cast<HFONT>(self.Item(IDC_TRADEMARK_NOTICE).Send(WM_GETFONT));
            a.noticeFont = self.NoticeFont();
            a.live = GetObjectType(a.noticeFont) == OBJ_FONT;
            after.push_back(a);
        }
        paints = self.paints - paintsBefore;
        GetObjectA(self.NoticeFont(), sizeof(made), &made);
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(box.DoModal(), IDOK);
    ASSERT_TRUE(hooked);
    EXPECT_GE(paints, kRepaints);
    ASSERT_EQ(after.size(), static_cast<size_t>(kRepaints));

    for (int i = 0; i < kRepaints; ++i) {
        SCOPED_TRACE("after repaint " + std::to_string(i + 1));
        const AfterPaint& a = after[static_cast<size_t>(i)];
        EXPECT_EQ(a.extraFonts, 1);
        EXPECT_TRUE(a.live);
        EXPECT_EQ(a.protectionFont, a.noticeFont);
        EXPECT_EQ(a.trademarkFont, a.noticeFont);
    }
    // Every font and text handed to the statics met only live fonts there.
    EXPECT_GE(NoticeFontWatch::Checks(), 4 * kRepaints);
    EXPECT_EQ(NoticeFontWatch::DeadFonts(), 0);

    // The small font, made as the notices need it.
    EXPECT_EQ(made.lfHeight, 11);
    EXPECT_EQ(made.lfWidth, 5);
    EXPECT_EQ(made.lfEscapement, 0);
    EXPECT_EQ(made.lfOrientation, 0);
    EXPECT_EQ(made.lfWeight, 200);
    EXPECT_EQ(made.lfItalic, 0);
    EXPECT_EQ(made.lfUnderline, 0);
    EXPECT_EQ(made.lfStrikeOut, 0);
    EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(made.lfOutPrecision, 0);
    EXPECT_EQ(made.lfClipPrecision, 0);
    EXPECT_EQ(made.lfQuality, 0);
    EXPECT_EQ(made.lfPitchAndFamily, 0);
    EXPECT_STREQ(made.lfFaceName, "");

    // The last one went with the box.
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Font), fontsBefore);
    EXPECT_EQ(box.NoticeFont(), nullptr);
}

TEST(AboutBoxTest, ABoxThatGoesWithItsObjectTakesItsNoticeFontAlong) {
    const long fontsBefore = vx::LiveGdiCount(vx::GdiKind::Font);
    HWND window = nullptr;
    {
        CAboutDlg box;
        ASSERT_TRUE(box.Create());
        window = box.Get();
        box.Show(SW_SHOWNOACTIVATE);
        box.Update();
        EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Font), fontsBefore + 1);
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Font), fontsBefore);
}

TEST(AboutBoxTest, EveryTextOfTheBoxIsShownWholeTheNoticesInTheirSmallFont) {
    HostedAbout box;
    struct Text {
        int id = 0;
        std::string text;
        bool inNoticeFont = false;
        SIZE space{};   // the static's client area
        SIZE needed{};  // what its text takes, broken into lines as the static breaks it
    };
    std::vector<Text> texts;
    box.script = [&](HostedAbout& self) {
        ShowPainted(self);
        for (HWND child = GetWindow(self.Get(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char className[32] = {};
            GetClassNameA(child, className, sizeof(className));
            const vx::WindowRef control(child);
            const DWORD kind = control.Style() & SS_TYPEMASK;
            if (std::string(className) != "Static" || !control.IsVisible() ||
                (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT)) {
                continue;
            }
            Text t;
            t.id = control.Id();
            t.text = control.Text();
            const auto font = reinterpret_cast<HFONT>(control.Send(WM_GETFONT));
            t.inNoticeFont = font != nullptr && font == self.NoticeFont();
            const RECT client = control.ClientRect();
            t.space = SIZE{client.right, client.bottom};
            vx::WindowDc dc(child);
            vx::SelectGuard selected(dc, font);
            RECT calc{0, 0, client.right, 0};
            const UINT prefix = (control.Style() & SS_NOPREFIX) ? DT_NOPREFIX : 0;
            DrawTextA(dc, t.text.c_str(), -1, &calc, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
            t.needed = SIZE{calc.right - calc.left, calc.bottom - calc.top};
            texts.push_back(t);
        }
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(box.DoModal(), IDOK);

    // The name, the ownership notice, the two labels and the two notices.
    ASSERT_EQ(texts.size(), 6u);
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_GT(t.needed.cy, 0);
        EXPECT_LE(t.needed.cx, t.space.cx);
        EXPECT_LE(t.needed.cy, t.space.cy);
        const bool notice = t.id == IDC_PROTECTION_NOTICE || t.id == IDC_TRADEMARK_NOTICE;
        EXPECT_EQ(t.inNoticeFont, notice);
        if (notice) {
            EXPECT_GT(t.text.size(), 60u);
        }
        if (t.id == IDC_TRADEMARK_NOTICE) {
            EXPECT_NE(t.text.find(vx::kGameSiteName), std::string::npos);
        }
    }
}

TEST(AboutBoxTest, OkEnterEscAndTheCloseBoxEndTheBox) {
    enum class Way { OkButton, Enter, Esc, CloseBox };
    struct Case {
        const char* what;
        Way way;
        INT_PTR answer;
    };
    const Case cases[] = {
        {"a click on OK", Way::OkButton, IDOK},
        {"Enter", Way::Enter, IDOK},
        {"Esc", Way::Esc, IDCANCEL},
        {"the close box", Way::CloseBox, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageSeam seam;
        HostedAbout box;
        box.script = [&](HostedAbout& self) {
            ShowPainted(self);
            switch (c.way) {
            case Way::OkButton:
                ClickAt(self.Get(), Centre(self.Item(IDOK).WindowRect()));
                break;
            case Way::Enter:
                PressKey(VK_RETURN);
                break;
            case Way::Esc:
                PressKey(VK_ESCAPE);
                break;
            case Way::CloseBox:
                self.Post(WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            }
            // The box's own loop takes it from here.
        };
        EXPECT_EQ(box.DoModal(), c.answer);
        EXPECT_EQ(box.Get(), nullptr);
        EXPECT_TRUE(g_opened.empty());
    }
}
