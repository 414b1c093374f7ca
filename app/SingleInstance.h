// One copy of the program per session: two copies on one game would undo
// each other's clicks. The first start claims a named file mapping of the
// session and writes its process id into it; a later start finds the claim,
// asks that process's main window to come to the front (out of the tray or
// the taskbar if need be) and ends.
//
// The claim is held by the program's entry, around the application's run:
// the tests that host the main dialog in their own process never make one.
#pragma once

#include <windows.h>

#include "framework/KernelObject.h"

// The claim's name in the session's namespace.
inline constexpr char kProgramClaimName[] = "Local\\Vandrelix.Running";

// The message a later start sends to the first copy's top-level windows; the
// main dialog answers it with kComeToFrontAnswer once it is in front, every
// other window with 0.
inline constexpr char kComeToFrontName[] = "Vandrelix.ComeToFront";
inline constexpr LRESULT kComeToFrontAnswer = 0x5658;

// The message's id in this session (registered once, on first use).
UINT ComeToFrontMessage();

class SingleInstance {
public:
    enum class State {
        First,        // this process holds the claim
        Taken,        // another process holds it
        Unavailable,  // the system made no claim at all: the program runs alone
    };

    // Tries to claim `name` for this process.
    static SingleInstance Claim(const char* name);

    // Claims `name`, or, when another copy holds it, brings that copy's main
    // window to the front and answers Taken. A copy without a window yet (two
    // starts at once) is waited for, at most `waitMs`; a copy that lets go of
    // the claim meanwhile (it is closing) leaves it to this one.
    static SingleInstance ClaimOrWakeFirst(const char* name, DWORD waitMs);

    State GetState() const { return m_state; }
    // Whether this process runs the program: it holds the claim, or there
    // is none to hold.
    bool Runs() const { return m_state != State::Taken; }
    // The id of the process that holds the claim; 0 while it has not written
    // it yet, or when there is no claim.
    DWORD HolderId() const;

private:
    SingleInstance() = default;

    State m_state = State::Unavailable;
    vx::KernelObject m_mapping;
    vx::MappedView m_view;
};
