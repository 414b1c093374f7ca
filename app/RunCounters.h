// The run's counters: games played, the highest score, the tokens won and the
// bingos, kept from the status string of every scan and shown in status lines
// 2 to 5. They live as long as the process and are never saved.
//
// A small state machine decides when to count. How the latest anchor search
// found the game area picks one of three cases:
//   1. by the board art: a game has been seen; count when a game start was
//      seen since the last count, or when the play-again button (82) shows;
//   2. by the second results layout: count when a game was seen;
//   3. otherwise: with 82 showing, count when a game was seen; else, with the
//      game in front and none of the screens 76-78 showing, a game is under
//      way (a start and a game seen).
// A count clears both flags; it adds a game only in case 1, and takes the
// bingos, tokens and score only from a screen that shows 82 or the second
// results layout. Each game is added once: by the board art after its start
// was seen, or else by its end screen, so a game added at its start is not
// added again when the board art and 82 show at its end. An end screen adds
// its totals once, however many scans it stays for and whichever anchor finds
// it first: the ordinary anchor may take the totals and the board art, a scan
// later, the game. Once a scan that found the game shows no end screen, the
// end is over: the next game and its totals are owed.
#pragma once

#include <string>

class GameScreen;

extern int g_gamesCount;   // status line 2, "Games: %d"
extern int g_hiScore;      // status line 3, "HiScore: %d"
extern int g_tokensCount;  // status line 4, "Tokens: %d"
extern int g_bingosCount;  // status line 5, "Bingos: %d"
extern bool g_gameSeen;    // a game was seen since the last count (gates the results screens)
extern bool g_gameStarted; // a game started since the last count (gates the board art)
extern bool g_gameAdded;      // the game under way or ending now has been added
extern bool g_endShowing;     // the last scan that found the game showed an end screen
extern bool g_endTotalsAdded; // the end screen showing now has added its totals

// What the counters read of the game besides the status string.
class CounterReadings {
public:
    virtual ~CounterReadings() = default;
    // How the latest anchor search found the game area (never both).
    virtual bool AnchorByBoardArt() const = 0;
    virtual bool ResultsLayout2() const = 0;
    virtual bool IsGameForeground() const = 0;
    // Cards whose bingo mark was seen since the last reset (0 to 3).
    virtual int CountCardBingos() = 0;
    virtual void ResetCardBingos() = 0;
    // The numbers of the results screen; negative or unreadable counts as 0.
    virtual int ReadResultTokens() = 0;
    virtual int ReadTokenCount() = 0;
    virtual int ReadScore() = 0;
};

// The readings of the real game screen and the anchor search's flags.
class GameScreenCounterReadings : public CounterReadings {
public:
    explicit GameScreenCounterReadings(GameScreen& screen) : m_screen(screen) {}
    bool AnchorByBoardArt() const override;
    bool ResultsLayout2() const override;
    bool IsGameForeground() const override;
    int CountCardBingos() override;
    void ResetCardBingos() override;
    int ReadResultTokens() override;
    int ReadTokenCount() override;
    int ReadScore() override;

private:
    GameScreen& m_screen;
};

// Which status lines one update changed: line 2 (games) and lines 3 to 5.
struct CounterLinesChanged {
    bool games = false;
    bool totals = false;
};

// Runs the state machine on one scan's status string.
CounterLinesChanged UpdateRunCounters(const std::string& status, CounterReadings& readings);

// Back to the start of a run: counters 0, both flags set, no game or end
// screen's totals added, no end screen showing.
void ResetRunCounters();

// The text of counter line 2, 3, 4 or 5 ("Games: 3"); empty for other lines.
std::string CounterLineText(int line);
