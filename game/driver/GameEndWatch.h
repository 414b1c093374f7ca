// Counts finished games from the status strings of consecutive scans: a game
// has finished when the play-again button shows after the cards had shown.
#pragma once

#include <string>

class GameEndWatch {
public:
    // True when this status string finishes a game.
    bool Update(const std::string& status);
    int GamesFinished() const { return m_finished; }
    bool CardsSeen() const { return m_cardsSeen; }

private:
    bool m_cardsSeen = false;
    int m_finished = 0;
};
