#include "game/driver/GameEndWatch.h"

#include "game/StatusString.h"

namespace {

constexpr int kPlayAgain = 82;
constexpr int kCardsMarkA = 96;
constexpr int kCardsMarkB = 98;

} // namespace

bool GameEndWatch::Update(const std::string& status)
{
    if (IsShown(status, kCardsMarkA) && IsShown(status, kCardsMarkB)) {
        m_cardsSeen = true;
    }
    if (m_cardsSeen && IsShown(status, kPlayAgain)) {
        m_cardsSeen = false;
        ++m_finished;
        return true;
    }
    return false;
}
