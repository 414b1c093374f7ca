// Every fixed web address of the program, and the one function that opens
// them. Nothing else ever reaches the browser: OpenWebPage turns away any
// address that is not one of these, so no text read from a file, a window or
// the user can make the shell open or run something.
#pragma once

#include <string>

namespace vx {

// The maker's site and its pages.
inline constexpr const char kMakerHomePage[] = "https://www.norvenda.example/";
inline constexpr const char kMakerContactPage[] = "https://www.norvenda.example/contact-support.php";
inline constexpr const char kMakerFeatureRequestPage[] = "https://www.norvenda.example/request-feature.php";
inline constexpr const char kMakerReferralPage[] = "https://www.norvenda.example/refer-a-friend.php";
inline constexpr const char kMakerHelpPage[] = "https://www.norvenda.example/instructions.php";
inline constexpr const char kMakerForumPage[] = "https://www.norvenda.example/forum/";

// Texts shown for the maker's links (the site's host name and the support
// mailbox); they are drawn, never opened.
inline constexpr const char kMakerSiteName[] = "www.norvenda.example";
inline constexpr const char kMakerSupportMail[] = "support@norvenda.example";

// The game site's name, as the About box's trademark notice names it; drawn,
// never opened.
inline constexpr const char kGameSiteName[] = "bingo.example";

// The game site: its bingo page, which the rooms' queries follow, and its
// page on a social network.
inline constexpr const char kGameBingoPage[] = "https://bingo.example/play/bingo";
inline constexpr const char kGameSocialPage[] = "https://social.example/bingo.example";

// The rooms of the game's bingo page.
enum class Room { ThreeCard, Blackout, Regular, Speedy, SuperSpeedy };

// The room's query ("?tab=3card" ...), appended to the bingo page.
const char* RoomQuery(Room room);
// The bingo page followed by the room's query.
std::string RoomAddress(Room room);

// True for exactly the addresses above that are pages (the maker's pages, the
// social page, the bingo page and the five room addresses); compared byte for
// byte.
bool IsFixedPage(const char* address);

// Opens the page in the default browser ("open", shown normally) through the
// current page opener; the result is not looked at, as nothing can be done
// about a browser that does not start. An address that is not a fixed page
// is dropped.
void OpenWebPage(const char* address);

// The seam behind OpenWebPage: tests (and hosts of the support library)
// replace it to see the pages instead of starting a browser. Returns the
// opener it replaces; null puts back the shell's.
using PageOpener = void (*)(const char* address);
PageOpener SetPageOpener(PageOpener opener);

} // namespace vx
