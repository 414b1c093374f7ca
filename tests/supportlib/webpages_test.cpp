// The program's fixed web addresses and the one function that opens them:
// the room addresses, the maker's pages, and the rule that nothing but a
// fixed page ever reaches the opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WebPages.h"

namespace {

// Holds every address RecordPage receives, in call order. SetUp clears it, so a test sees only its
// own calls.
std::vector<std::string> g_opened;

void RecordPage(const char* address)
{
    g_opened.push_back(address);
}

// Each test runs with RecordPage as the page opener and puts the earlier opener back in TearDown.
// This way no test opens a real page, and the process-wide setting ends as it began.
class WebPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_opened.clear();
        // SetPageOpener returns the opener it replaces, and keeping that value is what lets
        // TearDown restore it.
        m_previous = vx::SetPageOpener(&RecordPage);
    }
    void TearDown() override { vx::SetPageOpener(m_previous); }

private:
    vx::PageOpener m_previous = nullptr;
};

struct RoomCase {
    vx::Room room;
    const char* address;
};

// These are the expected addresses byte for byte: the first two rooms use a tab query, the other
// three a rule query.
const RoomCase kRoomCases[] = {
    {vx::Room::ThreeCard, "https://bingo.example/play/bingo?tab=3card"},
    {vx::Room::Blackout, "https://bingo.example/play/bingo?tab=3card-blkout"},
    {vx::Room::Regular, "https://bingo.example/play/bingo?rule=regular"},
    {vx::Room::Speedy, "https://bingo.example/play/bingo?rule=speedy"},
    {vx::Room::SuperSpeedy, "https://bingo.example/play/bingo?rule=superspeedy"},
};

const char* const kMakerPages[] = {
    vx::kMakerHomePage, vx::kMakerContactPage, vx::kMakerFeatureRequestPage,
    vx::kMakerReferralPage, vx::kMakerHelpPage, vx::kMakerForumPage,
};

} // namespace

TEST_F(WebPagesTest, RoomAddressesAreTheBingoPageFollowedByTheRoomsQuery)
{
    for (const RoomCase& c : kRoomCases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(vx::RoomAddress(c.room), c.address);
        // The full address must also equal the bingo page plus the room's query, which keeps
        // RoomAddress and RoomQuery in step.
        EXPECT_EQ(std::string(vx::kGameBingoPage) + vx::RoomQuery(c.room), c.address);
    }
}

TEST_F(WebPagesTest, MakerPagesAreDistinctPagesOfTheMakersSite)
{
    EXPECT_STREQ(vx::kMakerHomePage, "https://www.norvenda.example/");
    EXPECT_EQ(std::string(vx::kMakerContactPage),
              std::string(vx::kMakerHomePage) + "contact-support.php");
    for (size_t i = 0; i < std::size(kMakerPages); ++i) {
        SCOPED_TRACE(kMakerPages[i]);
        // rfind starting at position 0 can only match at index 0, which makes this a prefix test:
        // each page begins with the home page.
        EXPECT_EQ(std::string(kMakerPages[i]).rfind(vx::kMakerHomePage, 0), 0u);
        // Each page is compared only with the ones before it, so every pair is checked once,
        // fifteen pairs for six pages.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_STRNE(kMakerPages[i], kMakerPages[j]);
        }
    }
    EXPECT_EQ(std::string(vx::kMakerHomePage).find(vx::kMakerSiteName), 8u); // after "https://"
    EXPECT_STREQ(vx::kGameSocialPage, "https://social.example/bingo.example");
    EXPECT_EQ(std::string(vx::kGameBingoPage).find(vx::kGameSiteName), 8u); // after "https://"
}

TEST_F(WebPagesTest, EveryFixedPageReachesTheOpenerOnceAsItIs)
{
    // There are twelve pages in all: the six maker pages, the social page and the five room
    // addresses.
    std::vector<std::string> pages(std::begin(kMakerPages), std::end(kMakerPages));
    pages.push_back(vx::kGameSocialPage);
    for (const RoomCase& c : kRoomCases) {
        pages.push_back(vx::RoomAddress(c.room));
    }
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        g_opened.clear();
        vx::OpenWebPage(page.c_str());
        // The opener must be called exactly once, with the address unchanged.
        EXPECT_EQ(g_opened, std::vector<std::string>{page});
    }
}

TEST_F(WebPagesTest, AnythingButAFixedPageIsDropped)
{
    const std::string room = vx::RoomAddress(vx::Room::Speedy);
    // Each entry is a near miss of a fixed page: a program or file path, another scheme, a bare
    // site or mail constant, a change of case, a trailing space, path climbing, a cut-short home
    // page, a room address with an extra or missing character, and an unknown tab query.
    const std::string notFixed[] = {
        "",
        "notepad.exe",
        "C:\\Windows\\system32\\calc.exe",
        "file:///C:/Windows/system32/calc.exe",
        "mailto:support@norvenda.example",
        vx::kMakerSiteName,
        vx::kMakerSupportMail,
        vx::kGameSiteName,
        "HTTPS://WWW.NORVENDA.EXAMPLE/",
        std::string(vx::kMakerHomePage) + " ",
        std::string(vx::kMakerHomePage) + "../../",
        std::string(vx::kMakerHomePage).substr(0, 20),
        room + "&then=more",
        room.substr(0, room.size() - 1),
        std::string(vx::kGameBingoPage) + "?tab=other",
    };
    for (const std::string& address : notFixed) {
        SCOPED_TRACE(address);
        vx::OpenWebPage(address.c_str());
    }
    // A null address must also be dropped rather than passed on.
    vx::OpenWebPage(nullptr);
    // g_opened was cleared only in SetUp, so an empty list means none of the sixteen calls reached
    // the opener.
    EXPECT_TRUE(g_opened.empty());
}

TEST_F(WebPagesTest, SettingAnOpenerHandsBackTheOneItReplaces)
{
    // Null puts back the shell's opener: a real one, not ours and not null.
    EXPECT_EQ(vx::SetPageOpener(nullptr), &RecordPage);
    // Setting null put the shell's opener back, so installing RecordPage again hands that opener
    // back here.
    const vx::PageOpener shell = vx::SetPageOpener(&RecordPage);
    EXPECT_NE(shell, nullptr);
    EXPECT_NE(shell, &RecordPage);
    // Swapping back and forth shows that each call returns exactly the opener in place just before
    // it.
    EXPECT_EQ(vx::SetPageOpener(shell), &RecordPage);
    EXPECT_EQ(vx::SetPageOpener(&RecordPage), shell);
}
