// Where the stand-in draws every element of the game content (an 848 x 600
// picture; the anchor point is the content point (500, 200)), in content
// pixels. Boxes are inclusive: (l, t, r, b) covers r - l + 1 by b - t + 1.
// Each detector template is placed wholly inside its detector's region; each
// screen carries one anchor template at the point that yields the anchor.
#pragma once

#include <string>
#include <vector>

namespace standin {

constexpr int kContentWidth = 848;
constexpr int kContentHeight = 600;
constexpr int kAnchorX = 500;
constexpr int kAnchorY = 200;

struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool Contains(const Box& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    bool Overlaps(const Box& o) const {
        return o.left <= right && o.right >= left && o.top <= bottom && o.bottom >= top;
    }
    int CentreX() const { return left + Width() / 2; }
    int CentreY() const { return top + Height() / 2; }
};

// A box given by offsets from the anchor point.
Box FromAnchor(int left, int top, int right, int bottom);

// Detector regions 76-91 and 93-98 as laid out from the anchor (93-95 grown by
// one pixel on every side); region 82 is the small one. Empty box otherwise.
Box RegionBox(int position);
// The wide rectangle of the play-again bar search.
Box PlayAgainWideBox();
// Where the second end-of-game template (211, alt 226) is searched.
Box EndSignalAltBox();
Box HoverBox();

int SquareCentreX(int index);
int SquareCentreY(int index);
Box SquareReadBox(int index);
Box SquareCell(int index);     // the drawn square, read box inside it
int BoardProbeX(int number);   // number 1..75
int BoardProbeY(int number);
Box BoardProbeBox(int number);
Box BoardCell(int number);     // the drawn board cell, probe box inside it

Box ScoreField(bool layout2);
Box ResultTokensField(bool layout2);
Box TokenCountField();

// Hit tests in content pixels: the square index or the card, else -1.
int SquareAt(int x, int y);
int BingoButtonAt(int x, int y);   // card 0, 1, 2 (regions 88, 90, 89)
int BingoButtonPosition(int card); // 88, 90, 89
int BingoMarkPosition(int card);   // 93, 95, 94

struct TemplateSpec {
    int id = 0;
    int width = 0;
    int height = 0;
};

struct DetectorSpec {
    int position = 0;
    std::vector<TemplateSpec> normal;
    std::vector<TemplateSpec> alt; // same ids as normal where the art does not change
    int tolerance = 0;
};

// The detector table of positions 76-81, 83-91, 93-98 (82 and the second
// template of 97 are handled by their own rules).
const std::vector<DetectorSpec>& DetectorTable();
const DetectorSpec* FindDetector(int position);
TemplateSpec PlayAgainSmallTemplate();                 // 168
const std::vector<TemplateSpec>& PlayAgainBarTemplates(); // 998, 997, 996
TemplateSpec EndSignalSecondTemplate(bool alt);        // 211 / 226
TemplateSpec ResizeMarkTemplate();                     // 988

enum class AnchorGroup { None, A, B, C, D, E, F, G };
char GroupLetter(AnchorGroup group);

struct AnchorSpec {
    AnchorGroup group = AnchorGroup::None;
    TemplateSpec art;
    int dx = 0; // anchor = hit centre + (dx, dy)
    int dy = 0;
    int tolerance = 0;
};
// Anchor templates of a group in search order.
std::vector<AnchorSpec> AnchorTemplates(AnchorGroup group);

enum class ScreenKind { Popup, Predict, Game, End, Results };
const char* ScreenName(ScreenKind kind, int popup);

enum class PlayAgainForm { Both, Small, Bar, None };

struct ScreenLook {
    ScreenKind kind = ScreenKind::Popup;
    int popup = 76;          // dismiss button 76..81 of a pop-up
    bool alt = false;        // the alternative art
    bool layout2 = false;    // the second results layout
    int variant = 1;         // which template of a detector or anchor group (1-based, clamped)
    PlayAgainForm playAgain = PlayAgainForm::Both;
    bool bingoLit[3] = {false, false, false};
};

struct PlacedTemplate {
    int position = 0;      // status position it answers; 0 for an anchor template
    AnchorGroup group = AnchorGroup::None;
    int id = 0;
    Box box;               // where its pixels go
    int hitX() const { return box.left + box.Width() / 2; }
    int hitY() const { return box.top + box.Height() / 2; }
};

// Every template bitmap of a screen, in drawing order.
std::vector<PlacedTemplate> PlaceTemplates(const ScreenLook& look);
// 100 characters: 'X' at each position whose element is drawn.
std::string ExpectedStatus(const ScreenLook& look);
// The rectangle a click must hit to press the play-again button (both forms).
std::vector<Box> PlayAgainClickBoxes(const ScreenLook& look);

} // namespace standin
