// Colours (0xBBGGRR colour references) and reader settings the stand-in draws
// with: the art's palette, the card and board colours, and the fonts and inks
// that the program's number readers expect.
#pragma once

#include <cstdint>

#include "ContentLayout.h"

namespace standin {

constexpr uint32_t kPage = 0x3A1C14;     // game backdrop, deep navy
constexpr uint32_t kPanel = 0x78462C;    // panel behind prediction buttons and cards
constexpr uint32_t kDialog = 0xECDED8;   // between-games dialogs
constexpr uint32_t kBoard = 0x242C1C;    // called-numbers board
constexpr uint32_t kCard = 0xFFFFFF;     // card squares, white fields
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kFrame = 0x14345C;    // brown frame
constexpr uint32_t kGround = 0x221A18;   // dark ground around the faint corners
constexpr uint32_t kBar = 0x28D6FF;      // play-again bar body
constexpr uint32_t kBarText = 0x212121;  // dark text on the bar
constexpr uint32_t kOrange = 0x0096FF;   // orange patch beside the bar
constexpr uint32_t kBrowserPage = 0xECECEC; // view outside the game content
constexpr uint32_t kToolbar = 0xE6E1DE;
constexpr uint32_t kDaub = 0x7828C8;     // daubed square
constexpr uint32_t kDaubDisc = 0xB478F0;
constexpr uint32_t kStar = 0x1EAAE6;     // star of a free centre
constexpr uint32_t kButtonOff = 0x645A5A; // unlit bingo button
constexpr uint32_t kBoardUncalled = 0x505A46;

// The three colours the board probe accepts; a called number's cell takes
// BoardCalledColour(number).
constexpr uint32_t kBoardCalled[3] = {0x02F566, 0x4DB6F9, 0xA0BCD4};
inline uint32_t BoardCalledColour(int number) { return kBoardCalled[number % 3]; }

struct ReaderInk {
    int font = 0;
    uint32_t ink = 0;
    uint32_t background = 0;
    int tolerance = 0;
};

inline ReaderInk DarkSquareInk(bool alt) {
    return alt ? ReaderInk{2005, 0x000000, 0xFFFFFF, 15} : ReaderInk{2002, 0x040404, 0xFFFFFF, 20};
}
inline ReaderInk GreySquareInk(bool alt) {
    return alt ? ReaderInk{2006, 0x444444, 0xFFFFFF, 1} : ReaderInk{2004, 0x4E4F4F, 0xFFFFFF, 10};
}
inline uint32_t LitCentreColour(bool alt) { return alt ? 0xFFFFFF : 0xE8F3F7; }
inline uint32_t GreyCentreColour(bool alt) { return alt ? 0xD6D6D6 : 0xBBBEC4; }
inline ReaderInk ScoreInk(bool layout2) {
    return layout2 ? ReaderInk{2003, 0xFFFFFF, 0x000000, 25} : ReaderInk{2003, 0xEEFBFD, 0x000000, 20};
}
inline ReaderInk ResultTokensInk(bool layout2) {
    return layout2 ? ReaderInk{2001, 0xFFFFFF, 0x000000, 25} : ReaderInk{2001, 0x061631, 0xFFFFFF, 0};
}
inline ReaderInk TokenCountInk() { return ReaderInk{2001, 0x061631, 0xFFFFFF, 0}; }

// Where a number's ink may go inside a reader's box: clear of its first and
// last column and of its last row (the second layout's score and result-token
// boxes share two rows, which neither number uses).
inline Box DigitArea(const Box& field) { return Box{field.left + 1, field.top, field.right - 1, field.bottom - 1}; }
inline Box ScoreDigitArea(bool layout2) {
    Box area = DigitArea(ScoreField(layout2));
    if (layout2) area.bottom = ResultTokensField(true).top - 1;
    return area;
}
inline Box ResultTokensDigitArea(bool layout2) {
    Box area = DigitArea(ResultTokensField(layout2));
    if (layout2) area.top = ScoreField(true).bottom + 1;
    return area;
}

} // namespace standin
