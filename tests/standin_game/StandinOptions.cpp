#include "StandinOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace standin {

const char* BrowserName(BrowserKind kind) {
    switch (kind) {
    case BrowserKind::Chrome: return "chrome";
    case BrowserKind::Edge: return "edge";
    case BrowserKind::Firefox: return "firefox";
    case BrowserKind::Ie: return "ie";
    case BrowserKind::Plain: return "plain";
    }
    // Reached only for a value outside the five enumerators, for example one made by a cast.
    return "?";
}

namespace {

// Accepts only text that is wholly one base-10 integer within [low, high], and writes `out` only
// on success; for example "12x" and "99999999999999999999" both fail.
bool ToInt(const std::string& text, long long low, long long high, long long& out) {
    // Needed because strtoll reads "" as 0 and leaves `end` on the terminator, so without this
    // check empty text would pass as zero.
    if (text.empty()) return false;
    // strtoll sets errno only on overflow, so a value left over from an earlier call would
    // otherwise reject good text.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// Splits at the first separator and range-checks both halves: "848x600" with 'x' gives 848 and
// 600, while "800x600x2" fails because "600x2" is not a number. `a` and `b` stay untouched on
// failure.
bool ToPair(const std::string& text, char separator, long long low, long long high, int& a,
            int& b) {
    size_t cut = text.find(separator);
    if (cut == std::string::npos) return false;
    long long first = 0;
    long long second = 0;
    if (!ToInt(text.substr(0, cut), low, high, first) ||
        !ToInt(text.substr(cut + 1), low, high, second)) {
        return false;
    }
    // The ranges callers pass lie within int, so these casts keep the value.
    a = static_cast<int>(first);
    b = static_cast<int>(second);
    return true;
}

// "popup76" to "popup81" also pick the first pop-up, so a later --popup switch overrides that
// number, and the reverse order lets the screen name win.
bool ParseScreen(const std::string& name, StandinOptions& options) {
    for (int p = 76; p <= 81; ++p) {
        if (name == "popup" + std::to_string(p)) {
            options.startScreen = ScreenKind::Popup;
            options.popup = p;
            return true;
        }
    }
    if (name == "predict") options.startScreen = ScreenKind::Predict;
    else if (name == "game") options.startScreen = ScreenKind::Game;
    else if (name == "end") options.startScreen = ScreenKind::End;
    else if (name == "results") options.startScreen = ScreenKind::Results;
    else return false;
    return true;
}

} // namespace

std::string StandinUsage() {
    return "standin_game [--seed N] [--games N] [--call-ms N] [--calls-to-end N] [--end-ms N]\n"
           "  [--results-ms N] [--class chrome|edge|firefox|ie|plain] [--view WxH] [--zoom PCT]\n"
           "  [--alt-art] [--layout2] [--predaub N] [--misdaub N] [--grey N] [--grey-centres]\n"
           "  [--autodaub] [--log FILE] [--sentinel] [--test-clock] [--start-screen NAME]\n"
           "  [--popup 76..81] [--precalled N] [--pos X,Y] [--title T] [--variant 1..3]\n"
           "  [--play-again both|small|bar|none]\n"
           "NAME: popup76..popup81, predict, game, end, results\n";
}

bool ParseStandinOptions(const std::vector<std::string>& args, StandinOptions& options,
                         std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the loop's own index past the consumed value, so the loop never reads that
        // value as a switch.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + arg;
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](long long low, long long high, int& out) {
            std::string text;
            if (!value(text)) return false;
            long long v = 0;
            if (!ToInt(text, low, high, v)) {
                error = "bad value for " + arg + ": " + text;
                return false;
            }
            out = static_cast<int>(v);
            return true;
        };
        std::string text;
        // Read through the signed parser, so seeds run from 0 to 2^63 - 1 and a leading minus sign
        // is rejected.
        if (arg == "--seed") {
            if (!value(text)) return false;
            long long v = 0;
            if (!ToInt(text, 0, 0x7FFFFFFFFFFFFFFFll, v)) {
                error = "bad value for --seed: " + text;
                return false;
            }
            options.seed = static_cast<unsigned long long>(v);
        } else if (arg == "--games") {
            // 0 keeps the game going until its window closes.
            if (!number(0, 100000, options.games)) return false;
        } else if (arg == "--call-ms") {
            if (!number(10, 600000, options.callMs)) return false;
        } else if (arg == "--calls-to-end") {
            if (!number(1, 75, options.callsToEnd)) return false;
        } else if (arg == "--end-ms") {
            if (!number(0, 600000, options.endMs)) return false;
        } else if (arg == "--results-ms") {
            if (!number(0, 600000, options.resultsMs)) return false;
        } else if (arg == "--class") {
            if (!value(text)) return false;
            if (text == "chrome") options.browser = BrowserKind::Chrome;
            else if (text == "edge") options.browser = BrowserKind::Edge;
            else if (text == "firefox") options.browser = BrowserKind::Firefox;
            else if (text == "ie") options.browser = BrowserKind::Ie;
            else if (text == "plain") options.browser = BrowserKind::Plain;
            else {
                error = "unknown class: " + text;
                return false;
            }
        } else if (arg == "--view") {
            if (!value(text)) return false;
            // Both sides must lie in 100..4000, for example "1024x768".
            if (!ToPair(text, 'x', 100, 4000, options.viewWidth, options.viewHeight)) {
                error = "bad value for --view (WxH): " + text;
                return false;
            }
        } else if (arg == "--zoom") {
            if (!number(25, 400, options.zoom)) return false;
        } else if (arg == "--alt-art") {
            options.altArt = true;
        } else if (arg == "--layout2") {
            options.layout2 = true;
        } else if (arg == "--predaub") {
            if (!number(0, 72, options.predaub)) return false;
        } else if (arg == "--misdaub") {
            if (!number(0, 72, options.misdaub)) return false;
        } else if (arg == "--grey") {
            if (!number(0, 72, options.grey)) return false;
        } else if (arg == "--grey-centres") {
            options.greyCentres = true;
        } else if (arg == "--autodaub") {
            options.autodaub = true;
        } else if (arg == "--log") {
            if (!value(options.logPath)) return false;
        } else if (arg == "--sentinel") {
            options.sentinel = true;
        } else if (arg == "--test-clock") {
            options.testClock = true;
        } else if (arg == "--start-screen") {
            if (!value(text)) return false;
            if (!ParseScreen(text, options)) {
                error = "unknown screen: " + text;
                return false;
            }
            // Set only after the name is accepted, so a rejected name leaves the screen timers
            // untouched.
            options.staticScreen = true;
        } else if (arg == "--popup") {
            if (!number(76, 81, options.popup)) return false;
        } else if (arg == "--precalled") {
            // The switch cannot give -1, so the default meaning of -1 is only reached by leaving
            // the switch out.
            if (!number(0, 75, options.precalled)) return false;
        } else if (arg == "--pos") {
            if (!value(text)) return false;
            if (!ToPair(text, ',', -10000, 10000, options.posX, options.posY)) {
                error = "bad value for --pos (X,Y): " + text;
                return false;
            }
            // Marks that the switch was given; the window is placed at posX, posY either way, with
            // 20, 20 when the switch is absent.
            options.hasPos = true;
        } else if (arg == "--title") {
            if (!value(options.title)) return false;
        } else if (arg == "--variant") {
            if (!number(1, 3, options.variant)) return false;
        } else if (arg == "--play-again") {
            if (!value(text)) return false;
            if (text == "both") options.playAgain = PlayAgainForm::Both;
            else if (text == "small") options.playAgain = PlayAgainForm::Small;
            else if (text == "bar") options.playAgain = PlayAgainForm::Bar;
            else if (text == "none") options.playAgain = PlayAgainForm::None;
            else {
                error = "bad value for --play-again: " + text;
                return false;
            }
        } else {
            // Any word not listed above, including a stray value, ends the parse.
            error = "unknown switch: " + arg;
            return false;
        }
    }
    return true;
}

} // namespace standin
