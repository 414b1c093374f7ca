#include "app/SingleInstance.h"

#include <vector>

namespace {

// Room for the holder's process id.
constexpr DWORD kClaimSize = sizeof(LONG);
// Between two looks for the first copy's window.
constexpr DWORD kPollMs = 50;
// How long one window may take to answer; a hung one is skipped at once.
constexpr UINT kAnswerWaitMs = 3000;

// The top-level windows of `processId` that no other window owns, hidden
// ones too: the main dialog hides while it is in the tray, and the boxes it
// opens (options, About, message boxes) are owned by it.
std::vector<HWND> UnownedTopLevelWindowsOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && GetWindow(window, GW_OWNER) == nullptr) {
                s.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Asks the main window of process `processId` to come to the front; whether
// it answered.
bool WakeMainWindowOf(DWORD processId)
{
    // This start has just been made by the user, so it may hand the
    // foreground on.
    AllowSetForegroundWindow(processId);
    for (HWND window : UnownedTopLevelWindowsOf(processId)) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutA(window, ComeToFrontMessage(), 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer) != 0 &&
            static_cast<LRESULT>(answer) == kComeToFrontAnswer) {
            return true;
        }
    }
    return false;
}

} // namespace

UINT ComeToFrontMessage()
{
    static const UINT message = RegisterWindowMessageA(kComeToFrontName);
    return message;
}

SingleInstance SingleInstance::Claim(const char* name)
{
    SingleInstance claim;
    const HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kClaimSize, name);
    // Read before anything else can change the thread's last error.
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    claim.m_mapping.Attach(mapping);
    if (claim.m_mapping.IsNull()) {
        return claim;
    }
    claim.m_view.Attach(MapViewOfFile(claim.m_mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kClaimSize));
    if (existed) {
        claim.m_state = State::Taken;
        return claim;
    }
    // Without the view the claim holds all the same: a later start then waits
    // in vain for the process id, and ends.
    if (!claim.m_view.IsNull()) {
        InterlockedExchange(static_cast<LONG*>(claim.m_view.Get()), static_cast<LONG>(GetCurrentProcessId()));
    }
    claim.m_state = State::First;
    return claim;
}

DWORD SingleInstance::HolderId() const
{
    if (m_view.IsNull()) {
        return 0;
    }
    return static_cast<DWORD>(InterlockedCompareExchange(static_cast<LONG*>(m_view.Get()), 0, 0));
}

SingleInstance SingleInstance::ClaimOrWakeFirst(const char* name, DWORD waitMs)
{
    const ULONGLONG end = GetTickCount64() + waitMs;
    for (;;) {
        {
            SingleInstance claim = Claim(name);
            if (claim.Runs()) {
                return claim;
            }
            const DWORD holder = claim.HolderId();
            if ((holder != 0 && WakeMainWindowOf(holder)) || GetTickCount64() >= end) {
                return claim;
            }
        }
        // The look above has let go of the claim: held through the wait, it
        // would keep the claim alive after the first copy had let go of it.
        Sleep(kPollMs);
    }
}
