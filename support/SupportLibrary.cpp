// The support library's exported functions. Each one keeps its errors to
// itself: the host imports plain C functions and expects them to return.
#include "support/Support.h"

#include "support/BugReportWindow.h"
#include "support/WebPages.h"

namespace {

template <class Action>
void Guarded(Action action) noexcept
{
    try {
        action();
    } catch (...) {
        // Out of memory while building a text: the command does nothing.
    }
}

} // namespace

void SupportBugReport(const char* source, HWND owner)
{
    Guarded([&] { vx::BugReportWindow::Open(source, owner); });
}

void SupportRequestFeature()
{
    Guarded([] { vx::OpenWebPage(vx::kMakerFeatureRequestPage); });
}

void SupportReferral()
{
    Guarded([] { vx::OpenWebPage(vx::kMakerReferralPage); });
}

void SupportHelpFile()
{
    Guarded([] { vx::OpenWebPage(vx::kMakerHelpPage); });
}

void SupportForum()
{
    Guarded([] { vx::OpenWebPage(vx::kMakerForumPage); });
}

SupportPageOpener SupportSetPageOpener(SupportPageOpener opener)
{
    return vx::SetPageOpener(opener);
}
