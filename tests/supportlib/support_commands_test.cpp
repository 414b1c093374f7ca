// The support library as the program meets it: a DLL beside the executable
// that exports its functions by name, whose page commands open the maker's
// fixed pages through the opener a host can set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Support.h"
#include "support/WebPages.h"

namespace {

std::vector<std::string> g_opened;

void RecordPage(const char* address)
{
    g_opened.push_back(address);
}

std::string FolderOf(HMODULE module)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    std::string text = path;
    return text.substr(0, text.rfind('\\'));
}

} // namespace

TEST(SupportLibrary, LiesBesideTheExecutableAndExportsItsFunctionsByName)
{
    const HMODULE library = GetModuleHandleA("VandrelixSupport.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(FolderOf(library), FolderOf(nullptr));
    for (const char* name : {"SupportBugReport", "SupportRequestFeature", "SupportReferral",
                             "SupportHelpFile", "SupportForum", "SupportSetPageOpener"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(library, name)), nullptr);
    }
}

TEST(SupportLibrary, EachPageCommandOpensItsOwnFixedPage)
{
    struct Case {
        const char* name;
        void (*command)();
        const char* page;
    };
    const Case cases[] = {
        {"SupportRequestFeature", &SupportRequestFeature, vx::kMakerFeatureRequestPage},
        {"SupportReferral", &SupportReferral, vx::kMakerReferralPage},
        {"SupportHelpFile", &SupportHelpFile, vx::kMakerHelpPage},
        {"SupportForum", &SupportForum, vx::kMakerForumPage},
    };
    const SupportPageOpener previous = SupportSetPageOpener(&RecordPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_opened.clear();
        c.command();
        EXPECT_EQ(g_opened, std::vector<std::string>{c.page});
    }
    SupportSetPageOpener(previous);
}

TEST(SupportLibrary, SettingTheOpenerHandsBackTheOneItReplaces)
{
    const SupportPageOpener original = SupportSetPageOpener(&RecordPage);
    EXPECT_NE(original, nullptr);
    EXPECT_NE(original, &RecordPage);
    // Null puts the library's own opener back.
    EXPECT_EQ(SupportSetPageOpener(nullptr), &RecordPage);
    EXPECT_EQ(SupportSetPageOpener(original), original);
}
