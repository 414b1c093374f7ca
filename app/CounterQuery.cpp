/*
 * Registers the counter query message once and answers it by reading the run counter that wParam
 * names, or -1 for any other value.
 */
#include "app/CounterQuery.h"

#include "app/RunCounters.h"

UINT CounterQueryMessage()
{
    static const UINT message = RegisterWindowMessageA(kCounterQueryName);
    return message;
}

LRESULT CounterQueryAnswer(WPARAM which)
{
    switch (which) {
    case kCounterGames: return g_gamesCount;
    case kCounterHiScore: return g_hiScore;
    case kCounterTokens: return g_tokensCount;
    case kCounterBingos: return g_bingosCount;
    default: return -1;
    }
}
