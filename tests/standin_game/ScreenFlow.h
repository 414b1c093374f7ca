// The stand-in's screens and their order: pop-up -> prediction -> running game
// -> end-of-game signal -> results -> (pop-up | prediction) ... It owns the
// current round, reacts to clicks given in content pixels, advances on time
// given by the caller and writes every event of the game to the log. Plain
// logic, no windows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "BingoRound.h"
#include "ContentLayout.h"
#include "EventLog.h"
#include "StandinOptions.h"

namespace standin {

class ScreenFlow {
public:
    ScreenFlow(const StandinOptions& options, EventLog& log);

    void Start(int64_t now);
    void Tick(int64_t now);
    // A primary-button press at content pixel (x, y); (wx, wy) is the same
    // point window-relative, and `sentTick` the press's own time stamp (the
    // tick count when it was sent), for the log.
    void Click(int x, int y, int wx, int wy, unsigned sentTick, int64_t now);
    void MouseMove(int x, int y, int64_t now);
    // Where the view lies in the window and its zoom, for the screen events.
    void SetView(int offsetX, int offsetY, int zoom, int64_t now);

    bool Finished() const { return m_finished; }
    // Grows whenever what the screen shows changes.
    unsigned Version() const { return m_version; }
    ScreenKind Kind() const { return m_kind; }
    int Popup() const { return m_popup; }
    int RoundNumber() const { return m_roundNumber; }
    int GamesFinished() const { return m_gamesFinished; }
    ScreenLook Look() const;
    const BingoRound* Round() const { return m_round.get(); }
    // The figures the results screen shows.
    const Tallies& ResultTallies() const { return m_results; }
    // How many of the three cards have had their bingo mark drawn in this
    // round so far: what a program watching the screen can have seen, which
    // differs from the claims when a lit bingo is left unclaimed.
    int BingoMarksShown() const;
    const StandinOptions& Options() const { return m_options; }

private:
    void StartRound(int64_t now);
    void CallOne(int64_t now);
    void EnterScreen(ScreenKind kind, int64_t now);
    void FinishRound(int64_t now);
    void LeaveResults(bool viaPopup, int64_t now);
    void Changed(int64_t now);
    void LogCards(int64_t now);
    RoundSettings SettingsFor(int roundNumber) const;

    StandinOptions m_options;
    EventLog& m_log;
    ScreenKind m_kind = ScreenKind::Popup;
    int m_popup = 76;
    int m_roundNumber = 1;
    int m_gamesFinished = 0;
    std::unique_ptr<BingoRound> m_round;
    std::array<bool, kCardCount> m_markShown{};
    Tallies m_results;
    size_t m_carelessDone = 0;
    int64_t m_nextCall = 0;
    int64_t m_leaveAt = 0;
    bool m_finished = false;
    bool m_hoverInside = false;
    unsigned m_version = 1;
    std::string m_loggedScreen;
    int m_viewX = 0;
    int m_viewY = 0;
    int m_zoom = 100;
};

} // namespace standin
