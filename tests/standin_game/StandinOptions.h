// Command-line switches of the stand-in game.
#pragma once

#include <string>
#include <vector>

#include "ContentLayout.h"

namespace standin {

enum class BrowserKind { Chrome, Edge, Firefox, Ie, Plain };
const char* BrowserName(BrowserKind kind);

struct StandinOptions {
    unsigned long long seed = 1;
    int games = 0;          // 0: play on until closed
    int callMs = 1500;
    int callsToEnd = 40;
    int endMs = 4000;       // how long the end-of-game signal shows before the results
    int resultsMs = 4000;   // how long the results show before the next pop-up
    BrowserKind browser = BrowserKind::Chrome;
    int viewWidth = 848;
    int viewHeight = 600;
    int zoom = 100;         // percent, 25..400
    bool altArt = false;
    bool layout2 = false;
    int predaub = 0;
    int misdaub = 0;
    int grey = 0;
    bool greyCentres = false;
    bool autodaub = false;  // daub every called number as it is called
    std::string logPath;
    bool sentinel = false;
    bool testClock = false;     // the game's time moves only when the test moves it
    bool staticScreen = false;  // --start-screen given: that screen, no timers
    ScreenKind startScreen = ScreenKind::Popup;
    int popup = 76;             // first pop-up (later rounds take the next one)
    int precalled = -1;         // numbers called before a static game shows (-1: default)
    bool hasPos = false;
    int posX = 20;
    int posY = 20;
    std::string title;
    int variant = 1;
    PlayAgainForm playAgain = PlayAgainForm::Both;
};

// False with a message for an unknown switch or a broken value.
bool ParseStandinOptions(const std::vector<std::string>& args, StandinOptions& options,
                         std::string& error);
std::string StandinUsage();

} // namespace standin
