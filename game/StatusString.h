// The status string: 100 characters, 'X' where an element of the game screen
// shows and '.' where it does not, one position per region of the game screen.
#pragma once

#include <string>

inline constexpr int kStatusLength = 100;
inline constexpr char kShown = 'X';
inline constexpr char kNotShown = '.';

// 100 '.' characters once InitBlankStatusString has run; empty before.
extern std::string g_blankStatusString;

void InitBlankStatusString();

inline bool IsShown(const std::string& status, int position)
{
    return position >= 0 && position < static_cast<int>(status.size()) && status[position] == kShown;
}
