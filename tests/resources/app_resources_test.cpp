// The program's resources as the executable carries them: the skin, the button
// faces, the marker and the icons (sizes, and the pixels the skinned controls
// rely on), the menus, the version information and the dialog templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "resources/AppIds.h"
#include "support/WebPages.h"
#include "tests/resources/AppDialogTables.h"
#include "tests/resources/DialogTemplate.h"
#include "tests/resources/ResourceReading.h"

namespace {

using vxtest::Picture;

// Colours the skin promises (resources/ui/README.md).
constexpr COLORREF kLightBand = RGB(226, 231, 238);  // under status lines 2-5 and the display
constexpr COLORREF kDarkBand = RGB(20, 22, 29);      // under status lines 0-1
constexpr COLORREF kSocket = RGB(26, 29, 37);        // button slots and the corners of every face
constexpr COLORREF kOrangeText = RGB(227, 165, 42);
constexpr COLORREF kBlackText = RGB(0, 0, 0);
// The marker test expects exactly this colour on the marker's whole border.
constexpr COLORREF kTransparent = RGB(255, 255, 255);

// The skin's size also serves as the expanded client area that StatusRects measures from.
constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;
// Collapsed, the client area is 328 - 232 = 96 rows high.
constexpr int kCollapseDelta = 232;

// A rectangle, right and bottom edges excluded.
struct Box {
    int left, top, right, bottom;
};

// The colours found in `box` of `picture` (clipped to it).
std::vector<COLORREF> ColoursIn(const Picture& picture, Box box)
{
    std::vector<COLORREF> colours;
    // Clamping keeps At in range. A box partly outside the picture yields the colours inside it; a
    // box wholly outside yields none.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture.width); ++x) {
            // Distinct colours are kept in first-seen order, found by a linear search.
            if (std::find(colours.begin(), colours.end(), picture.At(x, y)) == colours.end()) {
                colours.push_back(picture.At(x, y));
            }
        }
    }
    return colours;
}

// The status lines' rectangles for a client area of w x h.
std::vector<Box> StatusRects(int w, int h)
{
    // All edges are measured from the right and bottom, so one function serves both views. For 227
    // x 328 the first line is {9, 309, 152, 326}.
    return {{9, h - 19, w - 75, h - 2},           {w - 59, h - 19, w, h - 4},
            {w - 218, h - 134, w - 116, h - 121}, {w - 105, h - 134, w - 5, h - 121},
            {w - 218, h - 121, w - 116, h - 106}, {w - 105, h - 121, w - 5, h - 106}};
}

struct FaceSet {
    const char* button;
    // Ids come in groups of four in this order. FaceStatesReadAsHoverPressedAndDisabled steps by 4
    // and relies on it.
    std::vector<int> ids;  // normal, hover, pressed, disabled (of each situation)
};

const std::vector<FaceSet>& FaceSets()
{
    // Built once on first use. The two sets with two situations hold eight ids each.
    static const std::vector<FaceSet> sets = {
        {"AutoPlay (idle, playing)",
         {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED, IDB_STOP_NORMAL,
          IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED}},
        {"Play Hint", {IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED, IDB_PLAY_HINT_DISABLED}},
        {"Show Hint", {IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED, IDB_SHOW_HINT_DISABLED}},
        {"Collapse (expanded, collapsed)",
         {IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED, IDB_EXPAND_NORMAL,
          IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_DISABLED}},
    };
    return sets;
}

TEST(AppPictures, EveryBitmapHasItsSizeAndIs24Bit)
{
    struct Case {
        int id;
        int width, height;
    };
    std::vector<Case> cases = {{IDB_SKIN, kSkinWidth, kSkinHeight}, {IDB_MARKER, 23, 23}};
    for (const FaceSet& set : FaceSets()) {
        for (int id : set.ids) {
            // Each face is 87 x 38, the size of a button slot in the skin.
            cases.push_back({id, 87, 38});
        }
    }
    // 2 + 8 + 4 + 4 + 8 = 26, so a face set that gains or loses an id is noticed here.
    ASSERT_EQ(cases.size(), 26u);
    for (const Case& c : cases) {
        SCOPED_TRACE("bitmap " + std::to_string(c.id));
        const Picture picture = vxtest::ReadBitmapResource(c.id);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // ReadBitmapResource keeps the stored format, so this checks the depth the resource really
        // has.
        EXPECT_EQ(picture.bitsPerPixel, 24);
        // This also catches a failed GetDIBits, which leaves pixels empty.
        EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(c.width) * c.height);
    }
}

TEST(AppPictures, StatusLinesLieOnPlainBandsTheirTextReadsOn)
{
    const Picture skin = vxtest::ReadBitmapResource(IDB_SKIN);
    ASSERT_EQ(skin.width, kSkinWidth);
    const std::vector<Box> expanded = StatusRects(kSkinWidth, kSkinHeight);
    // Collapsed, the client area is 96 rows high and shows the skin from row 232.
    std::vector<Box> collapsed = StatusRects(kSkinWidth, kSkinHeight - kCollapseDelta);
    for (Box& box : collapsed) {
        box.top += kCollapseDelta;
        box.bottom += kCollapseDelta;
    }
    struct Case {
        const char* view;
        int line;
        Box box;
        COLORREF band, text;
    };
    std::vector<Case> cases;
    for (int line = 0; line < 6; ++line) {
        const bool orange = line < 2;
        cases.push_back({"expanded", line, expanded[line], orange ? kDarkBand : kLightBand,
                         orange ? kOrangeText : kBlackText});
    }
    cases.push_back({"collapsed", 0, collapsed[0], kDarkBand, kOrangeText});
    cases.push_back({"collapsed", 1, collapsed[1], kDarkBand, kOrangeText});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " line " + std::to_string(c.line));
        const std::vector<COLORREF> colours = ColoursIn(skin, c.box);
        // A single colour is required, so any texture or anti-aliasing under a line fails here.
        ASSERT_EQ(colours.size(), 1u) << "the band under the line is not plain";
        EXPECT_EQ(colours[0], c.band);
        // 4.5 is the usual minimum contrast for normal-size text.
        EXPECT_GE(vxtest::ContrastRatio(colours[0], c.text), 4.5);
    }
}

TEST(AppPictures, ButtonSlotsAreEmptySocketsTheFacesBlendInto)
{
    const Picture skin = vxtest::ReadBitmapResource(IDB_SKIN);
    ASSERT_EQ(skin.width, kSkinWidth);
    // Where the main dialog puts Show Hint, Play Hint, AutoPlay and Collapse.
    for (POINT slot : {POINT{13, 227}, POINT{13, 265}, POINT{127, 227}, POINT{127, 265}}) {
        SCOPED_TRACE("slot at " + std::to_string(slot.x) + ", " + std::to_string(slot.y));
        // The whole 87 x 38 slot must be the socket colour alone.
        EXPECT_EQ(ColoursIn(skin, {slot.x, slot.y, slot.x + 87, slot.y + 38}), std::vector<COLORREF>{kSocket});
        EXPECT_NE(skin.At(slot.x - 1, slot.y + 10), kSocket) << "slot wider than the button";
    }
    for (const FaceSet& set : FaceSets()) {
        for (int id : set.ids) {
            SCOPED_TRACE("face " + std::to_string(id));
            const Picture face = vxtest::ReadBitmapResource(id);
            ASSERT_EQ(face.width, 87);
            for (POINT corner : {POINT{0, 0}, POINT{86, 0}, POINT{0, 37}, POINT{86, 37}}) {
                // All four corners must match the socket, so a face drawn into its slot shows no
                // seam there.
                EXPECT_EQ(face.At(corner.x, corner.y), kSocket);
            }
            // The button itself is no empty slot: most of the face is body.
            const auto body = std::count_if(face.pixels.begin(), face.pixels.end(),
                                            [](COLORREF p) { return p != kSocket; });
            // 87 * 38 = 3306 pixels, so more than 2479 of them must differ from the socket.
            EXPECT_GT(body, static_cast<long>(face.pixels.size() * 3 / 4));
        }
    }
}

// Pixels whose colours differ by at least `level` in some channel.
int DifferingPixels(const Picture& a, const Picture& b, int level)
{
    int n = 0;
    // Pixels are compared by index over the shorter of the two vectors.
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const COLORREF p = a.pixels[i];
        const COLORREF q = b.pixels[i];
        const int d = std::max({std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                                std::abs(GetBValue(p) - GetBValue(q))});
        // A pixel counts when its largest channel difference reaches level. (100,100,100) against
        // (130,100,140) differs by 40.
        n += d >= level;
    }
    return n;
}

TEST(AppPictures, EveryFaceOfAButtonLooksDifferent)
{
    for (const FaceSet& set : FaceSets()) {
        std::vector<Picture> faces;
        for (int id : set.ids) {
            faces.push_back(vxtest::ReadBitmapResource(id));
        }
        for (size_t i = 0; i < faces.size(); ++i) {
            for (size_t j = i + 1; j < faces.size(); ++j) {
                // Every pair within a set is compared, across situations too. Each pair needs at
                // least 60 pixels that differ by 32 or more in some channel.
                EXPECT_GE(DifferingPixels(faces[i], faces[j], 32), 60)
                    << set.button << ": faces " << set.ids[i] << " and " << set.ids[j];
            }
        }
    }
}

// Mean brightness (0-255) and colourfulness (largest minus smallest channel)
// of a face's button body.
struct Tone {
    double brightness = 0, colourfulness = 0;
};

Tone ToneOf(const Picture& face)
{
    Tone tone;
    int n = 0;
    for (COLORREF p : face.pixels) {
        // Socket pixels are left out, so only the button body's tone counts.
        if (p == kSocket) {
            continue;
        }
        const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
        // The classic luma weights; pure white gives 255.
        tone.brightness += 0.299 * r + 0.587 * g + 0.114 * b;
        tone.colourfulness += std::max({r, g, b}) - std::min({r, g, b});
        ++n;
    }
    // A face made only of socket pixels keeps zeros instead of dividing by zero.
    if (n > 0) {
        tone.brightness /= n;
        tone.colourfulness /= n;
    }
    return tone;
}

TEST(AppPictures, FaceStatesReadAsHoverPressedAndDisabled)
{
    for (const FaceSet& set : FaceSets()) {
        // Steps through each situation's four faces in the order normal, hover, pressed, disabled.
        for (size_t first = 0; first < set.ids.size(); first += 4) {
            SCOPED_TRACE(std::string(set.button) + ", faces from " + std::to_string(set.ids[first]));
            const Tone normal = ToneOf(vxtest::ReadBitmapResource(set.ids[first]));
            const Tone hover = ToneOf(vxtest::ReadBitmapResource(set.ids[first + 1]));
            const Tone pressed = ToneOf(vxtest::ReadBitmapResource(set.ids[first + 2]));
            const Tone disabled = ToneOf(vxtest::ReadBitmapResource(set.ids[first + 3]));
            EXPECT_GT(hover.brightness, normal.brightness + 15) << "hover is lighter";
            EXPECT_LT(pressed.brightness, normal.brightness - 10) << "pressed is darker";
            // Disabled must keep less than 60% of the normal colourfulness. When normal averages
            // 50, disabled must stay under 30.
            EXPECT_LT(disabled.colourfulness, normal.colourfulness * 0.6) << "disabled is greyed";
            EXPECT_LT(disabled.brightness, normal.brightness) << "disabled is dimmed";
        }
    }
}

TEST(AppPictures, MarkerIsAMarkOnItsTransparentWhite)
{
    const Picture marker = vxtest::ReadBitmapResource(IDB_MARKER);
    ASSERT_EQ(marker.width, 23);
    ASSERT_EQ(marker.height, 23);
    // 11, 11 is the middle pixel of 23 x 23.
    EXPECT_NE(marker.At(11, 11), kTransparent) << "the centre of the mark shows";
    int visible = 0;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x) {
            const COLORREF p = marker.At(x, y);
            // The outermost ring must be fully transparent, so the mark never touches the bitmap's
            // edge.
            if (x == 0 || y == 0 || x == 22 || y == 22) {
                EXPECT_EQ(p, kTransparent) << "border pixel " << x << ", " << y;
            }
            if (p == kTransparent) {
                continue;
            }
            ++visible;
            // Near-white would show as a pale fringe around the mark.
            EXPECT_LT(std::min({GetRValue(p), GetGValue(p), GetBValue(p)}), 230) << "pixel " << x << ", " << y;
        }
    }
    // There must be between 81 and 263 visible pixels (23 * 23 / 2 = 264): a mark, neither a speck
    // nor a filled square.
    EXPECT_GT(visible, 80);
    EXPECT_LT(visible, 23 * 23 / 2);
}

TEST(AppIcons, EachHoldsItsSizesAndHidesItsCorners)
{
    struct Case {
        int id;
        std::vector<int> sizes;
    };
    // Sizes are listed in directory order, and the first icon stores 32 before 16.
    const Case cases[] = {{IDI_MAIN, {32, 16}}, {IDI_PLAY, {16}}, {IDI_BROWSE, {16}}};
    // Magenta is chosen so that a corner equal to it shows the mask let the background through.
    constexpr COLORREF kBackground = RGB(255, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE("icon " + std::to_string(c.id));
        std::vector<int> stored;
        for (const vxtest::IconImageEntry& image : vxtest::IconResourceImages(c.id)) {
            // Icons must be square, so only widths are compared with the expected list.
            EXPECT_EQ(image.width, image.height);
            stored.push_back(image.width);
        }
        EXPECT_EQ(stored, c.sizes);
        for (int size : c.sizes) {
            const Picture icon = vxtest::DrawIconResource(c.id, size, kBackground);
            ASSERT_EQ(icon.width, size);
            const int last = size - 1;
            for (POINT corner : {POINT{0, 0}, POINT{last, 0}, POINT{0, last}, POINT{last, last}}) {
                EXPECT_EQ(icon.At(corner.x, corner.y), kBackground) << size << " px, corner " << corner.x << ", "
                                                                    << corner.y;
            }
            EXPECT_NE(icon.At(size / 2, size / 2), kBackground) << size << " px, centre";
        }
    }
}

TEST(AppIcons, PlayIsARedTrianglePointingRightAndBrowseAYellowFolder)
{
    constexpr COLORREF kBackground = RGB(0, 0, 255);
    const Picture play = vxtest::DrawIconResource(IDI_PLAY, 16, kBackground);
    ASSERT_EQ(play.width, 16);
    // The centre pixel must be clearly red.
    const COLORREF centre = play.At(7, 7);
    EXPECT_GT(GetRValue(centre), 180);
    EXPECT_LT(GetGValue(centre), 80);
    EXPECT_LT(GetBValue(centre), 80);
    // Pointing right: the visible columns grow shorter from left to right.
    auto columnHeight = [&](int x) {
        int n = 0;
        for (int y = 0; y < 16; ++y) {
            n += play.At(x, y) != kBackground;
        }
        return n;
    };
    int left = 0;
    // These loops find the first and last columns with any drawn pixel. The bounds stop at the
    // icon's edges.
    while (left < 16 && columnHeight(left) == 0) {
        ++left;
    }
    int right = 15;
    while (right > 0 && columnHeight(right) == 0) {
        --right;
    }
    ASSERT_LT(left, right);
    // Pointing right means tall at the left edge (10 or more of 16 rows) and a thin tip at the
    // right (3 or fewer).
    EXPECT_GE(columnHeight(left), 10);
    EXPECT_LE(columnHeight(right), 3);

    const Picture folder = vxtest::DrawIconResource(IDI_BROWSE, 16, kBackground);
    ASSERT_EQ(folder.width, 16);
    int yellow = 0;
    for (COLORREF p : folder.pixels) {
        // A loose yellow test: strong red, fairly strong green, little blue. The blue background
        // never matches.
        yellow += GetRValue(p) > 180 && GetGValue(p) > 130 && GetBValue(p) < 100;
    }
    EXPECT_GT(yellow, 40);
}

TEST(AppMenus, HoldTheirEntriesInOrder)
{
    struct Case {
        int id;
        std::vector<std::string> lines;
    };
    // Lines are written as ReadMenuResource writes them. Popups have no indent, and items are
    // indented two spaces with their command ids. An "&" stays in the text as stored.
    const Case cases[] = {
        {IDR_MAIN_MENU,
         {"Options", "  Program options = 32771", "  -", "  Request a feature = 32772", "Rooms", "  3 Card = 32778",
          "  Blackout = 32779", "  Regular = 32782", "  Speedy = 32783", "  Super speedy = 32784", "  -",
          "  Bingo on Social = 32792", "Help", "  About Norvenda = 32774", "  -", "  Website = 32775",
          "  Instructions = 32781", "  -", "  &Submit a bug report = 32777"}},
        {IDR_TRAY_MENU, {"Tray", "  Restore = 32789", "  -", "  Options = 32791", "  -", "  Exit = 57665"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxtest::ReadMenuResource(c.id), c.lines) << "menu " << c.id;
    }
}

TEST(AppVersion, NamesTheProductAndItsVersion)
{
    // The fixed block and the string table are separate parts of the version data, so each is
    // checked on its own.
    EXPECT_EQ(vxtest::FixedFileVersion(), "4.7.0.0");
    const std::pair<const char*, const char*> strings[] = {
        {"ProductName", "Norvenda"},
        {"ProductVersion", "4.7"},
        {"FileVersion", "4.7.0.0"},
        {"OriginalFilename", "Vandrelix.exe"},
        {"FileDescription", "Norvenda bingo assistant for bingo.example"},
    };
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(vxtest::VersionString(key), value) << key;
    }
}

TEST(AppDialogTemplates, HoldExactlyTheirControls)
{
    for (const vxtest::ExpectedDialog& want : vxtest::ExpectedDialogs()) {
        SCOPED_TRACE(want.name);
        const std::optional<vxtest::DialogTemplate> got = vxtest::ReadDialogTemplate(want.id);
        ASSERT_TRUE(got.has_value());
        // The templates are checked against the same table that the live-dialog test uses.
        EXPECT_EQ(got->style, want.style);
        EXPECT_EQ(got->exStyle, want.exStyle);
        EXPECT_EQ(got->cx, want.cx);
        EXPECT_EQ(got->cy, want.cy);
        EXPECT_EQ(got->menu, want.menu);
        EXPECT_EQ(got->caption, want.caption);
        // Every dialog must use the one shared font face and point size.
        EXPECT_EQ(got->fontPoints, vxtest::kDialogFontPoints);
        EXPECT_EQ(got->fontFace, vxtest::kDialogFont);
        ASSERT_EQ(got->controls.size(), want.controls.size());
        for (size_t i = 0; i < want.controls.size(); ++i) {
            const vxtest::TemplateControl& g = got->controls[i];
            const vxtest::ExpectedControl& w = want.controls[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(w.id) + " \"" + w.text + "\")");
            EXPECT_EQ(g.id, w.id);
            // Class names compare without regard to case.
            EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, g.className.c_str(), -1,
                                     w.className.c_str(), -1),
                      CSTR_EQUAL)
                << g.className;
            // A control marked kWordingOpen may change its text without failing here.
            if (!(w.open & vxtest::kWordingOpen)) {
                EXPECT_EQ(g.text, w.text);
            }
            EXPECT_EQ(g.style, w.style) << std::hex << "0x" << g.style << " instead of 0x" << w.style;
            EXPECT_EQ(g.exStyle, w.exStyle);
            // With kLeftAndWidthOpen set, only the vertical placement and height are fixed.
            if (w.open & vxtest::kLeftAndWidthOpen) {
                EXPECT_EQ((std::vector<short>{g.y, g.cy}), (std::vector<short>{w.y, w.cy}));
            } else {
                EXPECT_EQ((std::vector<short>{g.x, g.y, g.cx, g.cy}), (std::vector<short>{w.x, w.y, w.cx, w.cy}));
            }
        }
    }
}

// What the About box's own words must say, and where its links lie: each
// under its label, above the notices, apart from the other, all inside the box.
TEST(AppDialogTemplates, AboutBoxNamesItselfAndPutsEachLinkUnderItsLabel)
{
    const std::optional<vxtest::DialogTemplate> about = vxtest::ReadDialogTemplate(IDD_ABOUT);
    ASSERT_TRUE(about.has_value());
    // Ten controls are required. Below, index 1 is taken as the name line and index 2 as the
    // ownership line.
    ASSERT_EQ(about->controls.size(), 10u);
    // Finds a control by id, and also by text when text is non-empty. With no match it records a
    // failure and returns the first control, so the test goes on.
    auto control = [&](int id, const std::string& text) -> const vxtest::TemplateControl& {
        for (const vxtest::TemplateControl& c : about->controls) {
            if (c.id == id && (text.empty() || c.text == text)) {
                return c;
            }
        }
        ADD_FAILURE() << "no control " << id << " \"" << text << "\"";
        return about->controls.front();
    };

    const std::string& name = about->controls[1].text;
    for (const char* part : {"Norvenda", "4.7", vx::kGameSiteName}) {
        EXPECT_NE(name.find(part), std::string::npos) << "the name line \"" << name << "\" lacks " << part;
    }
    const std::string& ownership = about->controls[2].text;
    // Exactly one line break, so the text has two lines.
    EXPECT_EQ(std::count(ownership.begin(), ownership.end(), '\n'), 1) << ownership;
    // Requires a four-digit year from 1900 to 2099.
    EXPECT_TRUE(std::regex_search(ownership, std::regex("(19|20)[0-9][0-9]"))) << ownership;

    for (const vxtest::TemplateControl& c : about->controls) {
        SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
        // Every control must lie within the dialog's template size, in dialog units.
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.cx, about->cx);
        EXPECT_LE(c.y + c.cy, about->cy);
    }

    const vxtest::TemplateControl& notices = control(IDC_PROTECTION_NOTICE, "");
    struct Case {
        const char* label;
        int link;
        int otherLink;
    };
    const Case cases[] = {
        {"Contact", IDC_CONTACT_LINK, IDC_WEBSITE_LINK},
        {"Website", IDC_WEBSITE_LINK, IDC_CONTACT_LINK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const vxtest::TemplateControl& label = control(IDC_STATIC, c.label);
        const vxtest::TemplateControl& link = control(c.link, "");
        const vxtest::TemplateControl& other = control(c.otherLink, "");
        // Twice the label's middle, so that odd widths stay whole numbers.
        const int labelMiddle2 = 2 * label.x + label.cx;
        EXPECT_LE(2 * link.x, labelMiddle2);
        EXPECT_GE(2 * (link.x + link.cx), labelMiddle2);
        EXPECT_FALSE(2 * other.x <= labelMiddle2 && labelMiddle2 <= 2 * (other.x + other.cx))
            << "the other link lies under this label too";
        // Vertically, the link lies below its label and ends above the notices.
        EXPECT_GE(link.y, label.y + label.cy);
        EXPECT_LE(link.y + link.cy, notices.y);
    }
    const vxtest::TemplateControl& contact = control(IDC_CONTACT_LINK, "");
    const vxtest::TemplateControl& website = control(IDC_WEBSITE_LINK, "");
    // Contact must end where Website starts or earlier, so their horizontal spans never overlap.
    EXPECT_LE(contact.x + contact.cx, website.x) << "a click on one link place must not count for the other";
}

} // namespace
