// The support library's bug-report window on the desktop: a real top-level
// window that the host finds by class and title, owned by the window it is
// given, with its own keyboard handling in the host's message loop; Save
// writes the report beside the program, a failed save keeps the window and
// its text, and a second call brings back the window that is open.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "Input.h"
#include "settings/Config.h"
#include "support/BugReportFile.h"
#include "support/Support.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/PumpedWait.h"

namespace {

// The report window is looked up by this class and title together; FindWindowA matches top-level
// windows only.
constexpr char kClass[] = "libBRDlg";
constexpr char kTitle[] = "Send Bug Report";

// Null when no such window is open.
HWND FindReportWindow()
{
    return FindWindowA(kClass, kTitle);
}

std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// Sized for the text plus its terminator, then cut to the count GetWindowTextA copied, so no
// trailing NUL remains and a failed read gives an empty string.
std::string TextOf(HWND window)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Counts every top-level window with this class and title, hidden ones too; FindWindowA returns
// just one, so this count is what proves a second call made no second window.
int CountReportWindows()
{
    int count = 0;
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            if (ClassOf(window) == kClass && TextOf(window) == kTitle) {
                ++*reinterpret_cast<int*>(param);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Handles messages until `done` holds, at most `ms` milliseconds.
template <class Condition>
bool WaitFor(Condition done, DWORD ms = 5000)
{
    // done is tested before any pumping, so a condition already true returns at once; once more
    // than ms have passed it returns false without a last check. Unsigned subtraction keeps the
    // elapsed time right across a GetTickCount wrap.
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) {
            return false;
        }
        vxtest::PumpedWait(10);
    }
    return true;
}

// FindWindowExA with a parent searches direct children only; null when the window has no Edit
// child.
HWND ReportEdit(HWND window)
{
    return FindWindowExA(window, nullptr, "Edit", nullptr);
}

// Up to four events, Shift wrapping the key when asked; each carries the scan code MapVirtualKeyA
// gives for the key as well as the virtual key. Without Shift, 'B', 'U' and 'G' type lowercase
// letters, as the keyboard test expects.
void PressKey(WORD key, bool shift = false)
{
    INPUT keys[4] = {};
    int n = 0;
    auto add = [&](WORD code, bool up) {
        keys[n].type = INPUT_KEYBOARD;
        keys[n].ki.wVk = code;
        keys[n].ki.wScan = static_cast<WORD>(MapVirtualKeyA(code, MAPVK_VK_TO_VSC));
        keys[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++n;
    };
    if (shift) add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift) add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(n), keys, sizeof(INPUT));
}

// A real click in the middle part of a control.
void Click(HWND control)
{
    RECT outer{};
    GetWindowRect(control, &outer);
    // The control's rectangle in its own coordinates, trimmed 3 pixels at the left and top and 4
    // at the right and bottom: a 75 by 23 button gives {3, 3, 71, 19}.
    const RECT inner{3, 3, outer.right - outer.left - 4, outer.bottom - outer.top - 4};
    ClickInRectOnce(control, inner, 0, false, 0, 30);
}

// Watches the test thread for a message box from another thread, reads its
// text and owner, and closes it with OK: the box runs its own modal loop
// inside the handler that showed it, so the test thread cannot.
class MessageBoxWatch {
public:
    // Members are initialized in declaration order, so m_testThread takes the constructing
    // thread's id before m_thread starts Run; m_thread must stay the last member.
    MessageBoxWatch() : m_thread([this] { Run(); }) {}
    ~MessageBoxWatch()
    {
        // Run checks m_stop between 20 ms sleeps, so the join returns soon even when no box
        // appeared.
        m_stop = true;
        m_thread.join();
    }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    // Handles the test thread's messages until a box has been closed.
    bool WaitClosed() { return WaitFor([this] { return m_closed.load(); }, 15000); }
    // Text and Owner are written before m_closed is set, so read them only after WaitClosed has
    // returned true.
    const std::string& Text() const { return m_text; }
    HWND Owner() const { return m_owner; }

private:
    struct Search {
        HWND box = nullptr;
    };

    // Polls for up to 20 s for the first visible window of the dialog class "#32770" among the
    // test thread's top-level windows, joins the text of all its Static children without
    // separators, records its owner and posts IDOK. Posting rather than sending keeps this thread
    // from blocking on a box whose modal loop runs on the test thread. If no box shows, m_closed
    // stays false and WaitClosed, at 15 s, fails first.
    void Run()
    {
        const DWORD start = GetTickCount();
        while (!m_stop && GetTickCount() - start < 20000) {
            Search search;
            EnumThreadWindows(
                m_testThread,
                [](HWND window, LPARAM param) -> BOOL {
                    if (ClassOf(window) == "#32770" && IsWindowVisible(window)) {
                        reinterpret_cast<Search*>(param)->box = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (search.box != nullptr) {
                EnumChildWindows(
                    search.box,
                    [](HWND child, LPARAM param) -> BOOL {
                        if (ClassOf(child) == "Static") {
                            *reinterpret_cast<std::string*>(param) += TextOf(child);
                        }
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&m_text));
                m_owner = GetWindow(search.box, GW_OWNER);
                PostMessageA(search.box, WM_COMMAND, IDOK, 0);
                m_closed = true;
                return;
            }
            Sleep(20);
        }
    }

    // Set on the thread that makes the watch, which must be the test thread whose windows are
    // searched.
    const DWORD m_testThread = GetCurrentThreadId();
    std::string m_text;
    HWND m_owner = nullptr;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Full paths of the report files beside the program; folders with matching names are skipped, so
// the blocker folders do not count. Empty when none match.
std::set<std::string> ReportFiles()
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found{};
    const std::string pattern = GetExeDirectory() + "\\BugReport-*.txt";
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.insert(GetExeDirectory() + "\\" + found.cFileName);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// Binary mode keeps the \r\n pairs that the content checks look for; empty when the file cannot be
// opened.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Local time now plus `seconds`, through FILETIME's 100 ns units, where 1 s is 10,000,000 ticks. A
// negative value wraps in the unsigned add, so -1 subtracts 10,000,000.
SYSTEMTIME LocalTimeIn(int seconds)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME file{};
    SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    ticks.QuadPart += static_cast<ULONGLONG>(static_cast<LONGLONG>(seconds) * 10000000LL);
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    SYSTEMTIME later{};
    FileTimeToSystemTime(&file, &later);
    return later;
}

// Folders made where files are wanted, removed again when the test ends.
struct Blockers {
    // Only folders this object created; a name that already existed is not recorded, so it is
    // never removed.
    std::set<std::string> paths;

    ~Blockers() { RemoveAll(); }
    void Add(const std::string& path)
    {
        // CreateDirectoryA fails when the path already exists.
        if (CreateDirectoryA(path.c_str(), nullptr)) {
            paths.insert(path);
        }
    }
    // RemoveDirectoryA removes a folder only when it is empty.
    void RemoveAll()
    {
        for (const std::string& path : paths) {
            RemoveDirectoryA(path.c_str());
        }
        paths.clear();
    }
};

// exStyle 0 drops the default WS_EX_TOPMOST, so the owner is an ordinary popup; its title is what
// the report's Window line must show.
vxtest::WindowOptions OwnerOptions(const char* title)
{
    vxtest::WindowOptions options;
    options.title = title;
    options.exStyle = 0;
    return options;
}

// SetUp fails when a report window is already open and records the files present; TearDown
// destroys any window left, pumps 50 ms so it goes, and deletes only the files made during the
// test.
class BugReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(FindReportWindow(), nullptr);
        m_filesBefore = ReportFiles();
    }

    void TearDown() override
    {
        if (const HWND left = FindReportWindow()) {
            DestroyWindow(left);
        }
        vxtest::PumpedWait(50);
        for (const std::string& file : NewReportFiles()) {
            DeleteFileA(file.c_str());
        }
    }

    std::set<std::string> NewReportFiles() const
    {
        std::set<std::string> added;
        for (const std::string& file : ReportFiles()) {
            if (m_filesBefore.count(file) == 0) {
                added.insert(file);
            }
        }
        return added;
    }

    // Opens the window and waits until it has the keyboard.
    static HWND OpenInFront(const char* source, HWND owner)
    {
        // The window is looked up right after the call, which relies on it being shown before
        // SupportBugReport returns; the WaitFor result is ignored, so callers check the handle and
        // the focus themselves.
        SupportBugReport(source, owner);
        const HWND window = FindReportWindow();
        WaitFor([&] { return window != nullptr && GetForegroundWindow() == window; });
        vxtest::PumpedWait(100);
        return window;
    }

    std::set<std::string> m_filesBefore;
};

} // namespace

TEST_F(BugReportWindowTest, IsATopLevelWindowOfItsClassAndTitleOwnedByTheWindowGiven)
{
    vxtest::DesktopWindow owner(RECT{10, 10, 210, 110}, {}, OwnerOptions("Owner"));
    HWND gone = nullptr;
    {
        // Destroyed at the end of this block, which leaves gone as the handle of a window that no
        // longer exists.
        vxtest::DesktopWindow vanished(RECT{10, 10, 110, 60}, {}, OwnerOptions("Vanished"));
        gone = vanished.hwnd();
    }
    struct Case {
        const char* name;
        HWND owner;
        HWND expectedOwner;
    };
    const Case cases[] = {
        {"owned", owner.hwnd(), owner.hwnd()},
        {"no owner", nullptr, nullptr},
        {"owner has gone", gone, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupportBugReport("hlpmenu", c.owner);
        // Shown before the call returns, and the call does not wait for it.
        const HWND window = FindReportWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(IsWindowVisible(window));
        // A top-level window: its parent is the desktop, and its owner is checked apart from that.
        EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
        EXPECT_EQ(GetWindow(window, GW_OWNER), c.expectedOwner);
        const HWND edit = ReportEdit(window);
        ASSERT_NE(edit, nullptr);
        EXPECT_NE(GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE, 0);
        EXPECT_EQ(TextOf(GetDlgItem(window, IDOK)), "&Save");
        EXPECT_EQ(TextOf(GetDlgItem(window, IDCANCEL)), "Cancel");

        // BM_CLICK is sent synchronously; each case must close its window before the next call, or
        // that call would bring back the same window.
        SendMessageA(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitFor([] { return FindReportWindow() == nullptr; }));
    }
    // Cancel saves nothing.
    EXPECT_TRUE(NewReportFiles().empty());
}

TEST_F(BugReportWindowTest, EveryTextFitsItsControlInTheFontInUse)
{
    SupportBugReport("hlpmenu", nullptr);
    const HWND window = FindReportWindow();
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = TextOf(child);
        SCOPED_TRACE(ClassOf(child) + " \"" + text + "\"");
        RECT box{};
        GetWindowRect(child, &box);
        // GetWindowRect gives screen coordinates; MapWindowPoints from null turns both corners
        // into the report window's client coordinates.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
        EXPECT_GE(box.left, client.left);
        EXPECT_GE(box.top, client.top);
        EXPECT_LE(box.right, client.right);
        EXPECT_LE(box.bottom, client.bottom);
        // An empty text need only fit inside the client area.
        if (text.empty()) {
            continue;
        }
        // The room the text needs in the control's own font: wrapped at the
        // control's width for a label, on one line for a button.
        const bool button = ClassOf(child) == "Button";
        // Buttons keep 8 pixels of width and 4 of height for their frame: a 75 by 23 button must
        // fit its text in 67 by 19.
        const int margin = button ? 8 : 0;
        const HDC dc = GetDC(child);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
        RECT need{0, 0, box.right - box.left - margin, 0};
        // DT_CALCRECT only measures: with DT_WORDBREAK the width stays fixed and the height grows
        // with the lines.
        DrawTextA(dc, text.c_str(), -1, &need,
                  DT_CALCRECT | (button ? DT_SINGLELINE : DT_WORDBREAK));
        SelectObject(dc, previous);
        ReleaseDC(child, dc);
        EXPECT_LE(need.right - need.left, box.right - box.left - margin);
        EXPECT_LE(need.bottom - need.top, box.bottom - box.top - margin / 2);
    }
}

TEST_F(BugReportWindowTest, SaveWritesTheReportBesideTheProgramTellsWhereAndCloses)
{
    vxtest::DesktopWindow owner(RECT{10, 10, 210, 110}, {}, OwnerOptions("Bingo Game - Test Browser"));
    const HWND window = OpenInFront("hlpmenu", owner.hwnd());
    ASSERT_NE(window, nullptr);
    const std::string report = "The board was read wrong.\r\nIt happened twice.";
    SetWindowTextA(ReportEdit(window), report.c_str());

    // The watch must exist before the click, since the box shows inside the Save handler.
    MessageBoxWatch watch;
    Click(GetDlgItem(window, IDOK));
    ASSERT_TRUE(watch.WaitClosed());
    EXPECT_TRUE(WaitFor([] { return FindReportWindow() == nullptr; }));

    const std::set<std::string> added = NewReportFiles();
    // Exactly one new file, whose full path the message box must name.
    ASSERT_EQ(added.size(), 1u);
    const std::string path = *added.begin();
    EXPECT_TRUE(Contains(watch.Text(), path)) << watch.Text();
    // The message box is owned by the report window.
    EXPECT_EQ(watch.Owner(), window);

    const std::string text = ReadFile(path);
    EXPECT_TRUE(Contains(text, "Source: hlpmenu\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Window: Bingo Game - Test Browser\r\n")) << text;
    // A blank line separates the header lines from the report, which ends with \r\n.
    EXPECT_TRUE(Contains(text, "\r\n\r\n" + report + "\r\n")) << text;
    // The date line and the file name tell the same moment.
    const std::string name = path.substr(path.rfind('\\') + 1); // BugReport-YYYYMMDD-HHMMSS.txt
    // "BugReport-" is 10 characters, then 8 date digits, a dash, 6 time digits and ".txt": 29 in
    // all; the stamp takes the digits at 10, 14, 16, 19, 21 and 23 into the "YYYY-MM-DD HH:MM:SS"
    // form.
    ASSERT_EQ(name.size(), 29u);
    const std::string stamp = name.substr(10, 4) + "-" + name.substr(14, 2) + "-" +
                              name.substr(16, 2) + " " + name.substr(19, 2) + ":" +
                              name.substr(21, 2) + ":" + name.substr(23, 2);
    EXPECT_TRUE(Contains(text, "Date: " + stamp + "\r\n")) << text;
}

TEST_F(BugReportWindowTest, KeyboardTypesMovesBetweenControlsAndEnterStartsANewLine)
{
    const HWND window = OpenInFront("hlpmenu", nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(GetForegroundWindow(), window);
    const HWND edit = ReportEdit(window);
    const HWND save = GetDlgItem(window, IDOK);
    const HWND cancel = GetDlgItem(window, IDCANCEL);
    // The text control has the focus as soon as the window opens.
    EXPECT_EQ(GetFocus(), edit);

    for (WORD key : {'B', 'U', 'G'}) {
        PressKey(key);
    }
    EXPECT_TRUE(WaitFor([&] { return TextOf(edit) == "bug"; })) << TextOf(edit);
    // Enter belongs to the text, not to the default button.
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return TextOf(edit) == "bug\r\n"; })) << TextOf(edit);

    struct Step {
        bool shift;
        HWND focus;
    };
    // The tab order is text, Save, Cancel and round to the text; Shift+Tab goes the other way.
    const Step steps[] = {{false, save}, {false, cancel}, {false, edit}, {true, cancel}, {true, save}};
    for (const Step& step : steps) {
        PressKey(VK_TAB, step.shift);
        EXPECT_TRUE(WaitFor([&] { return GetFocus() == step.focus; }))
            << "focus on " << TextOf(GetFocus());
    }
    // Tabbing left the text as it was and neither saved nor closed the window.
    EXPECT_EQ(TextOf(edit), "bug\r\n");
    EXPECT_EQ(FindReportWindow(), window);
    EXPECT_TRUE(NewReportFiles().empty());
}

TEST_F(BugReportWindowTest, CancelEscAndTheCloseBoxCloseWithoutSaving)
{
    struct Case {
        const char* name;
        // Captureless lambdas convert to this function pointer.
        void (*close)(HWND window);
    };
    const Case cases[] = {
        {"Esc in the text", [](HWND) { PressKey(VK_ESCAPE); }},
        {"Esc on a button",
         [](HWND window) {
             // Tab from the text lands on Save, as the keyboard test shows, so Esc comes with a
             // button focused.
             PressKey(VK_TAB);
             WaitFor([&] { return GetFocus() == GetDlgItem(window, IDOK); });
             PressKey(VK_ESCAPE);
         }},
        {"Cancel clicked", [](HWND window) { Click(GetDlgItem(window, IDCANCEL)); }},
        {"close box", [](HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND window = OpenInFront("hlpmenu", nullptr);
        ASSERT_NE(window, nullptr);
        SetWindowTextA(ReportEdit(window), "Not sent after all.");
        c.close(window);
        EXPECT_TRUE(WaitFor([] { return FindReportWindow() == nullptr; }));
        // A window that failed to close is destroyed, so the next case's lookup does not find it.
        if (const HWND left = FindReportWindow()) {
            DestroyWindow(left);
        }
    }
    EXPECT_TRUE(NewReportFiles().empty());
}

TEST_F(BugReportWindowTest, AFailedSaveNamesTheFileAndKeepsTheWindowAndItsText)
{
    // Folders in the place of every name the save can choose in the next
    // minute: the file cannot be made.
    Blockers blockers;
    // One folder for each second from one before now to 60 after, 62 names, so a save within the
    // next minute finds its name taken; the ASSERT lets up to two be missing.
    for (int second = -1; second <= 60; ++second) {
        blockers.Add(GetExeDirectory() + "\\" + vx::ReportFileName(LocalTimeIn(second)));
    }
    ASSERT_GE(blockers.paths.size(), 60u);

    const HWND window = OpenInFront("hlpmenu", nullptr);
    ASSERT_NE(window, nullptr);
    const std::string report = "Please keep this text.";
    SetWindowTextA(ReportEdit(window), report.c_str());
    {
        MessageBoxWatch watch;
        Click(GetDlgItem(window, IDOK));
        ASSERT_TRUE(watch.WaitClosed());
        // The message must say the save failed and name one of the blocked paths.
        EXPECT_TRUE(Contains(watch.Text(), "could not be saved")) << watch.Text();
        bool namesABlocker = false;
        for (const std::string& path : blockers.paths) {
            namesABlocker = namesABlocker || Contains(watch.Text(), path);
        }
        EXPECT_TRUE(namesABlocker) << watch.Text();
        EXPECT_EQ(watch.Owner(), window);
    }
    // Gives the window time to close if it were going to.
    vxtest::PumpedWait(200);
    EXPECT_EQ(FindReportWindow(), window);
    EXPECT_EQ(TextOf(ReportEdit(window)), report);
    EXPECT_TRUE(NewReportFiles().empty());

    // Once the way is clear, the same window saves.
    blockers.RemoveAll();
    {
        // A new watch for the second box: each watch closes only one.
        MessageBoxWatch watch;
        Click(GetDlgItem(window, IDOK));
        ASSERT_TRUE(watch.WaitClosed());
    }
    EXPECT_TRUE(WaitFor([] { return FindReportWindow() == nullptr; }));
    const std::set<std::string> added = NewReportFiles();
    ASSERT_EQ(added.size(), 1u);
    // The file holds the text kept from the failed attempt.
    EXPECT_TRUE(Contains(ReadFile(*added.begin()), report));
}

TEST_F(BugReportWindowTest, ASecondCallBringsTheOpenWindowBack)
{
    vxtest::DesktopWindow owner(RECT{10, 10, 210, 110}, {}, OwnerOptions("First owner"));
    const HWND window = OpenInFront("hlpmenu", owner.hwnd());
    ASSERT_NE(window, nullptr);
    SetWindowTextA(ReportEdit(window), "draft");
    // Minimized, so the second call has to restore it.
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(WaitFor([&] { return IsIconic(window) != FALSE; }));

    // Another source and no owner: the open window must come back with its first owner and its
    // draft.
    SupportBugReport("again", nullptr);
    EXPECT_EQ(FindReportWindow(), window);
    EXPECT_EQ(CountReportWindows(), 1);
    // Restored and brought to the foreground.
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(window) && GetForegroundWindow() == window; }));
    EXPECT_EQ(GetWindow(window, GW_OWNER), owner.hwnd());
    EXPECT_EQ(TextOf(ReportEdit(window)), "draft");
}
