// One card square and the card list: three cards of 5 x 5 side by side, read
// as 5 rows x 15 columns (square index 15 * row + column).
#pragma once

#include <cstdint>
#include <vector>

class cardnum {
public:
    virtual ~cardnum() = default;

    uint8_t mark = 0;        // to be clicked again by the daubing options
    uint8_t called = 0;      // number called (board), or a lit centre, or a grey centre with allsquares
    uint8_t unreadable = 0;  // no number could be read (number is 0)
    int32_t number = 0;      // the number read; 0 when none
    uint8_t centre = 0;      // the centre square of its card
    uint8_t bingoInk = 0;    // read in the dark-ink font set, or a lit centre
    int32_t x = -1;          // window-relative centre (the click target)
    int32_t y = -1;
};

inline constexpr int kCardRows = 5;
inline constexpr int kCardColumns = 15;
inline constexpr int kCardSquares = kCardRows * kCardColumns;

extern std::vector<cardnum> g_cards;
