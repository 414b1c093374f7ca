/*
 * Opens only the program's fixed web addresses. OpenWebPage accepts an address that matches a
 * fixed page, or the bingo page followed by a room query. It then hands the address to the current
 * opener, which is the shell's unless SetPageOpener has replaced it.
 */
#include "support/WebPages.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>

namespace vx {
namespace {

void OpenWithShell(const char* address)
{
    ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOW);
}

// Shared by OpenWebPage and SetPageOpener; it is never null.
PageOpener g_pageOpener = &OpenWithShell;

constexpr Room kRooms[] = {Room::ThreeCard, Room::Blackout, Room::Regular, Room::Speedy,
                           Room::SuperSpeedy};

const char* const kFixedPages[] = {
    kMakerHomePage,  kMakerContactPage, kMakerFeatureRequestPage, kMakerReferralPage,
    kMakerHelpPage,  kMakerForumPage,   kGameBingoPage,           kGameSocialPage,
};

} // namespace

const char* RoomQuery(Room room)
{
    switch (room) {
    case Room::ThreeCard: return "?tab=3card";
    case Room::Blackout: return "?tab=3card-blkout";
    case Room::Regular: return "?rule=regular";
    case Room::Speedy: return "?rule=speedy";
    case Room::SuperSpeedy: return "?rule=superspeedy";
    }
    // A value outside the enum gives "", so RoomAddress gives the bare bingo page.
    return "";
}

std::string RoomAddress(Room room)
{
    return std::string(kGameBingoPage) + RoomQuery(room);
}

bool IsFixedPage(const char* address)
{
    if (address == nullptr) {
        return false;
    }
    for (const char* page : kFixedPages) {
        if (std::strcmp(address, page) == 0) {
            return true;
        }
    }
    // Room addresses are built on each call and compared as whole strings, for example the bingo
    // page followed by "?rule=speedy".
    for (Room room : kRooms) {
        if (RoomAddress(room) == address) {
            return true;
        }
    }
    return false;
}

void OpenWebPage(const char* address)
{
    if (IsFixedPage(address)) {
        g_pageOpener(address);
    }
}

PageOpener SetPageOpener(PageOpener opener)
{
    const PageOpener previous = g_pageOpener;
    // A null opener puts back the shell's, so g_pageOpener stays callable.
    g_pageOpener = opener != nullptr ? opener : &OpenWithShell;
    return previous;
}

} // namespace vx
