#include "ScreenFlow.h"

#include <algorithm>
#include <cstdio>

namespace standin {

namespace {

// Prediction positions 83-87 map to number ranges in descending order. Any other position gives an
// empty string.
const char* RangeName(int position) {
    switch (position) {
    case 83: return "61-75";
    case 84: return "46-60";
    case 85: return "31-45";
    case 86: return "16-30";
    case 87: return "1-15";
    default: return "";
    }
}

std::string Pair(int a, int b) {
    char text[48];
    std::snprintf(text, sizeof(text), "[%d,%d]", a, b);
    return text;
}

// These keys make up the "tallies" object of game_end. The shown-mark count is passed in because
// the flow keeps it, not the round's Tallies.
JsonFields TallyFields(const Tallies& t, int bingoMarksShown) {
    JsonFields f;
    f.Int("numbers_called", t.numbersCalled)
        .Int("called_daubed", t.calledDaubed)
        .Int("called_missed", t.calledMissed)
        .Int("misdaubs_made", t.misdaubsMade)
        .Int("misdaubs_left", t.misdaubsLeft)
        .Int("bingos_available", t.bingosAvailable)
        .Int("bingos_claimed", t.bingosClaimed)
        .Int("bingos_missed", t.bingosMissed)
        .Int("bingo_marks_shown", bingoMarksShown)
        .Int("bad_claims", t.badClaims)
        .Int("score", t.score)
        .Int("result_tokens", t.resultTokens)
        .Int("token_count", t.tokenCount);
    return f;
}

} // namespace

ScreenFlow::ScreenFlow(const StandinOptions& options, EventLog& log)
    : m_options(options), m_log(log), m_popup(std::clamp(options.popup, 76, 81)) {}

RoundSettings ScreenFlow::SettingsFor(int roundNumber) const {
    RoundSettings s;
    // Each round gets its own seed: round 1 uses options.seed and round 3 uses seed + 2.
    s.seed = m_options.seed + static_cast<uint64_t>(roundNumber - 1);
    s.predaub = m_options.predaub;
    s.misdaub = m_options.misdaub;
    s.grey = m_options.grey;
    s.greyCentres = m_options.greyCentres;
    s.callsToEnd = m_options.callsToEnd;
    // A static screen may show more numbers called than a played round would.
    if (m_options.staticScreen) s.callsToEnd = std::max(s.callsToEnd, m_options.precalled);
    return s;
}

ScreenLook ScreenFlow::Look() const {
    ScreenLook look;
    look.kind = m_kind;
    look.popup = m_popup;
    look.alt = m_options.altArt;
    look.layout2 = m_options.layout2;
    look.variant = m_options.variant;
    look.playAgain = m_options.playAgain;
    // Bingo marks appear only on the game and end screens. Elsewhere bingoLit keeps ScreenLook's
    // defaults.
    if (m_round && (m_kind == ScreenKind::Game || m_kind == ScreenKind::End)) {
        for (int card = 0; card < kCardCount; ++card) look.bingoLit[card] = m_round->BingoLit(card);
    }
    return look;
}

int ScreenFlow::BingoMarksShown() const {
    int shown = 0;
    for (bool card : m_markShown) shown += card ? 1 : 0;
    return shown;
}

void ScreenFlow::Start(int64_t now) {
    if (!m_options.staticScreen) {
        EnterScreen(ScreenKind::Popup, now);
        return;
    }
    ScreenKind kind = m_options.startScreen;
    if (kind == ScreenKind::Game || kind == ScreenKind::End || kind == ScreenKind::Results) {
        m_round = std::make_unique<BingoRound>(SettingsFor(m_roundNumber));
        // Calls made up front: precalled when it is 0 or more. Otherwise a game screen gets at
        // most 20 (callsToEnd 30 gives 20), and end and results screens get the full callsToEnd.
        int calls = m_options.precalled >= 0 ? m_options.precalled
                    : kind == ScreenKind::Game ? std::min(20, m_options.callsToEnd)
                                               : m_options.callsToEnd;
        for (int i = 0; i < calls; ++i) {
            int number = m_round->CallNext();
            // CallNext returns 0 once no number is left, which ends the loop early.
            if (number == 0) break;
            if (m_options.autodaub || kind == ScreenKind::Results) {
                for (int s = 0; s < kSquareCount; ++s) {
                    if (m_round->Squares()[s].number == number && !m_round->Squares()[s].daubed) {
                        m_round->ClickSquare(s);
                    }
                }
            }
        }
        if (m_options.autodaub || kind == ScreenKind::Results) {
            for (int centre : kCentreIndices) {
                if (!m_round->Squares()[centre].daubed) m_round->ClickSquare(centre);
            }
        }
        // Lit bingos are claimed before Tally, so the results figures include those claims.
        if (kind == ScreenKind::Results) {
            for (int card = 0; card < kCardCount; ++card) {
                if (m_round->BingoLit(card)) m_round->ClickBingo(card);
            }
            m_results = m_round->Tally();
        }
    }
    EnterScreen(kind, now);
    // Only the game and end screens log their cards; the results screen logs just the screen
    // event.
    if (m_round && kind != ScreenKind::Results) LogCards(now);
}

void ScreenFlow::EnterScreen(ScreenKind kind, int64_t now) {
    m_kind = kind;
    m_hoverInside = false;
    // Only the end and results screens set the deadline that Tick checks.
    if (kind == ScreenKind::End) m_leaveAt = now + m_options.endMs;
    if (kind == ScreenKind::Results) m_leaveAt = now + m_options.resultsMs;
    Changed(now);
}

void ScreenFlow::Changed(int64_t now) {
    ++m_version;
    ScreenLook look = Look();
    // Every look the painter draws passes here first: a mark is noted as
    // soon as it is drawn, even when it goes again (an undaub, a claim).
    for (int card = 0; card < kCardCount; ++card) m_markShown[card] = m_markShown[card] || look.bingoLit[card];
    std::string status = ExpectedStatus(look);
    // The dedupe key joins screen name, expected status, view offset, zoom and round. If a call's
    // key equals the last one logged, no event is written, but m_version still grows.
    std::string key = std::string(ScreenName(look.kind, look.popup)) + "|" + status + "|" +
                      std::to_string(m_viewX) + "," + std::to_string(m_viewY) + "," +
                      std::to_string(m_zoom) + "|" + std::to_string(m_roundNumber);
    if (key == m_loggedScreen) return;
    m_loggedScreen = key;
    JsonFields f;
    f.Str("name", ScreenName(look.kind, look.popup))
        .Int("round", m_roundNumber)
        .Str("expected_status", status)
        .Raw("anchor", Pair(kAnchorX, kAnchorY))
        .Raw("anchor_window", Pair(m_viewX + kAnchorX * m_zoom / 100, m_viewY + kAnchorY * m_zoom / 100))
        .Raw("view_offset", Pair(m_viewX, m_viewY))
        .Int("zoom", m_zoom)
        .Bool("alt", look.alt)
        .Bool("layout2", look.layout2)
        .Int("variant", look.variant)
        .Bool("static", m_options.staticScreen);
    if (look.kind == ScreenKind::Results) {
        f.Int("score", m_results.score)
            .Int("result_tokens", m_results.resultTokens)
            .Int("token_count", m_results.tokenCount);
    }
    m_log.Write(now, "screen", f);
}

void ScreenFlow::LogCards(int64_t now) {
    if (!m_round) return;
    std::string squares = "[";
    for (int i = 0; i < kSquareCount; ++i) {
        const Square& s = m_round->Squares()[i];
        if (i) squares += ',';
        JsonFields f;
        f.Int("i", i)
            .Int("n", s.number)
            .Str("ink", s.ink == Ink::Dark ? "dark" : "grey")
            .Bool("daubed", s.daubed)
            .Bool("centre", s.centre)
            .Bool("lit", s.centre && !s.daubed && !s.greyCentre)
            .Bool("grey_centre", s.centre && !s.daubed && s.greyCentre)
            .Bool("called", m_round->IsSquareCalled(i))
            .Int("x", SquareCentreX(i))
            .Int("y", SquareCentreY(i));
        squares += "{" + f.Text() + "}";
    }
    squares += "]";
    JsonFields f;
    f.Int("round", m_roundNumber).Raw("squares", squares).IntArray("called", m_round->Called());
    std::vector<int> lit;
    for (int card = 0; card < kCardCount; ++card) lit.push_back(m_round->BingoLit(card) ? 1 : 0);
    f.IntArray("bingo_lit", lit);
    m_log.Write(now, "cards", f);
}

void ScreenFlow::SetView(int offsetX, int offsetY, int zoom, int64_t now) {
    if (offsetX == m_viewX && offsetY == m_viewY && zoom == m_zoom) return;
    m_viewX = offsetX;
    m_viewY = offsetY;
    m_zoom = zoom;
    // Before the first screen event the view is only stored. After it, a view change logs the
    // screen again, since offset and zoom are part of the key.
    if (!m_loggedScreen.empty()) Changed(now);
}

void ScreenFlow::StartRound(int64_t now) {
    m_round = std::make_unique<BingoRound>(SettingsFor(m_roundNumber));
    m_markShown = {};
    m_carelessDone = 0;
    // The first call comes one interval after the round starts, not at once.
    m_nextCall = now + m_options.callMs;
    EnterScreen(ScreenKind::Game, now);
    LogCards(now);
}

void ScreenFlow::CallOne(int64_t now) {
    int number = m_round->CallNext();
    if (number == 0) return;
    m_log.Write(now, "call", JsonFields().Int("n", number).Int("count", m_round->CallsMade()));
    if (m_options.autodaub) {
        for (int s = 0; s < kSquareCount; ++s) {
            if (m_round->Squares()[s].number == number && !m_round->Squares()[s].daubed) {
                m_round->ClickSquare(s);
            }
        }
    }
    const std::vector<int>& careless = m_round->CarelessDaubCalls();
    // Careless daubs are scheduled by call count, and every entry up to the current count is used
    // up. An entry whose CarelessDaub returns a negative index is used up without a log line.
    while (m_carelessDone < careless.size() && careless[m_carelessDone] <= m_round->CallsMade()) {
        ++m_carelessDone;
        int index = m_round->CarelessDaub();
        if (index >= 0) {
            m_log.Write(now, "careless_daub",
                        JsonFields().Int("square", index).Int("number", m_round->Squares()[index].number));
        }
    }
    LogCards(now);
    Changed(now);
    // The end screen is entered only after the last call's cards and screen have been logged.
    if (m_round->CallsDone()) EnterScreen(ScreenKind::End, now);
}

void ScreenFlow::Tick(int64_t now) {
    if (m_finished || m_options.staticScreen) return;
    switch (m_kind) {
    case ScreenKind::Game:
        // A late Tick makes every overdue call. m_nextCall advances by callMs from its own value,
        // so the schedule does not drift. The loop stops once a call moves the flow to End.
        while (m_kind == ScreenKind::Game && m_round && now >= m_nextCall) {
            m_nextCall += m_options.callMs;
            CallOne(now);
        }
        break;
    case ScreenKind::End:
        if (now >= m_leaveAt) FinishRound(now);
        break;
    case ScreenKind::Results:
        if (now >= m_leaveAt) LeaveResults(true, now);
        break;
    default:
        break;
    }
}

void ScreenFlow::FinishRound(int64_t now) {
    // Without a round, the tallies are all default values.
    m_results = m_round ? m_round->Tally() : Tallies{};
    ++m_gamesFinished;
    JsonFields f = TallyFields(m_results, BingoMarksShown());
    m_log.Write(now, "game_end", JsonFields().Int("round", m_roundNumber).Raw("tallies", "{" + f.Text() + "}"));
    EnterScreen(ScreenKind::Results, now);
}

void ScreenFlow::LeaveResults(bool viaPopup, int64_t now) {
    // A games option of 0 or less means no limit. At the limit the flow stays on results, writes
    // "exit" and bumps m_version without a screen event.
    if (m_options.games > 0 && m_gamesFinished >= m_options.games) {
        m_finished = true;
        m_log.Write(now, "exit", JsonFields().Int("games", m_gamesFinished));
        ++m_version;
        return;
    }
    ++m_roundNumber;
    // The pop-up position cycles through 76..81, so after 81 comes 76.
    m_popup = m_popup >= 81 ? 76 : m_popup + 1;
    // The timed exit from Tick returns through the pop-up, while a play-again click goes straight
    // to prediction.
    EnterScreen(viaPopup ? ScreenKind::Popup : ScreenKind::Predict, now);
}

void ScreenFlow::MouseMove(int x, int y, int64_t now) {
    bool inside = HoverBox().Contains(x, y);
    // Logs only on entering the hover box, not on each move inside it. EnterScreen clears the
    // flag, so each new screen can log one hover.
    if (inside && !m_hoverInside) {
        m_log.Write(now, "hover", JsonFields().Int("x", x).Int("y", y).Str("screen", ScreenName(m_kind, m_popup)));
    }
    m_hoverInside = inside;
}

void ScreenFlow::Click(int x, int y, int wx, int wy, unsigned sentTick, int64_t now) {
    // After the exit, presses are neither handled nor logged.
    if (m_finished) return;
    JsonFields f;
    f.Int("x", x).Int("y", y).Int("wx", wx).Int("wy", wy).Int("sent_tick", sentTick)
        .Str("screen", ScreenName(m_kind, m_popup));
    bool statics = m_options.staticScreen;
    ScreenLook look = Look();

    // Squares are tested before bingo buttons, so a point inside both counts as a square.
    if ((m_kind == ScreenKind::Game || m_kind == ScreenKind::End) && m_round) {
        int square = SquareAt(x, y);
        if (square >= 0) {
            SquareEffect effect = m_round->ClickSquare(square);
            f.Str("target", "square").Int("square", square).Int("number", m_round->Squares()[square].number)
                .Str("effect", EffectName(effect));
            m_log.Write(now, "click", f);
            LogCards(now);
            Changed(now);
            return;
        }
        int card = BingoButtonAt(x, y);
        if (card >= 0) {
            ClaimEffect effect = m_round->ClickBingo(card);
            f.Str("target", "bingo").Int("card", card).Int("button", BingoButtonPosition(card))
                .Str("effect", EffectName(effect));
            m_log.Write(now, "click", f);
            LogCards(now);
            Changed(now);
            return;
        }
    } else if (m_kind == ScreenKind::Popup) {
        if (RegionBox(m_popup).Contains(x, y)) {
            f.Str("target", "dismiss").Int("button", m_popup).Str("effect", "dismiss").Bool("static", statics);
            m_log.Write(now, "click", f);
            // On a static screen the dismiss is logged but the pop-up stays.
            if (!statics) EnterScreen(ScreenKind::Predict, now);
            return;
        }
    } else if (m_kind == ScreenKind::Predict) {
        for (int p = 83; p <= 87; ++p) {
            if (!RegionBox(p).Contains(x, y)) continue;
            f.Str("target", "predict").Int("button", p).Str("range", RangeName(p)).Str("effect", "predict")
                .Bool("static", statics);
            m_log.Write(now, "click", f);
            if (!statics) StartRound(now);
            return;
        }
    } else if (m_kind == ScreenKind::Results) {
        for (const Box& box : PlayAgainClickBoxes(look)) {
            if (!box.Contains(x, y)) continue;
            f.Str("target", "play_again").Int("button", 82).Str("effect", "play_again").Bool("static", statics);
            m_log.Write(now, "click", f);
            if (!statics) LeaveResults(false, now);
            return;
        }
    }
    // A press that hits nothing on the current screen still gets a click event, with target and
    // effect "none".
    f.Str("target", "none").Str("effect", "none");
    m_log.Write(now, "click", f);
}

} // namespace standin
