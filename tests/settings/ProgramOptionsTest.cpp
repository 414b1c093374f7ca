// The options dialog on the desktop, made from the program's template 130 and
// hosted in this process. The test thread runs the dialog as the main window
// would; a second thread works it the way a person does (clicks with
// SendInput, keys, what the controls show) and closes the message boxes it
// raises. The settings file is the real one beside this test's executable.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Input.h"
#include "TempFolder.h"
#include "app/ProgramGlobals.h"
#include "framework/Icon.h"
#include "resources/AppIds.h"
#include "settings/Config.h"
#include "settings/ProgramOptions.h"
#include "settings/Settings.h"
#include "settings/SoundFileDialog.h"
#include "settings/SoundPlayer.h"
#include "tests/support/DesktopWindow.h"

namespace {

// Drives the options dialog with real input and checks two things: what its controls show, and
// what it writes to and loads from the settings file. Each test first puts a settings file in
// place with UseIni, or leaves none. It then calls RunScripted, which blocks this thread in the
// dialog's loop while a driver thread finds the dialog by class and caption, hands an
// OptionsWindow to the test's script, and closes whatever the script leaves open. The fixture
// points the sound player and file chooser at Seams, a mutex-guarded singleton that records calls
// and hands out queued answers, and puts the previous ones back afterwards. Shown holds the
// default display, which each case edits before ExpectShown compares it with the controls.
constexpr char kDialogClass[] = "#32770";
constexpr char kCaption[] = "Program options";

// The default settings file, line by line.
const std::vector<std::string> kDefaultLines = {
    "[SPEED]",          "PlaySpeed:=2",         "[GENERAL]",     "AlwaysHint:=1",
    "MinimizeToTray:=0", "AlwaysOnTop:=1",      "[AUTO-PLAY]",   "AlwaysPlayAgain:=1",
    "PlayTime:=6",      "[SOUND]",              "PlaySoundOnStart2:=0", "SoundFile:=Vandrelix.wav",
    "[GAME]",           "predict=4",            "savebingo=0",   "missdaub=1",
    "predaub=1",        "allsquares=1",
};

// A fresh CConfig is asked on every call, so the path is never cached between tests.
std::string IniPath() {
    return CConfig().IniPath();
}

// Removes the settings file beside the executable, or a folder in its place.
void RemoveIni() {
    // The error_code overload reports failure instead of throwing, so a missing file is not an
    // error in SetUp or TearDown. remove_all also clears the folder that the unwritable-file test
    // creates.
    std::error_code ignored;
    std::filesystem::remove_all(IniPath(), ignored);
}

// Writes the settings file and loads it, as the main window does at start.
void UseIni(const std::string& text) {
    // Removing first matters when a folder sits at the path, because writing would fail there.
    // LoadSettings then reads the new text into the globals, so the dialog opens on exactly this
    // file.
    RemoveIni();
    WriteTextFile(IniPath(), text);
    LoadSettings();
}

// The settings file holding these lines (a section line starts with '[').
std::string IniText(const std::vector<std::string>& lines) {
    // Every line gets CRLF, the last one included. An empty list gives an empty file.
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

std::string ClassOf(HWND window) {
    // 64 bytes covers the class names compared here ("#32770", "Static", "Button"). GetClassNameA
    // takes the buffer size, so a longer name is cut short rather than overflowing.
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

std::string TextOf(HWND window) {
    // The length plus one leaves room for the terminator GetWindowTextA writes. The resize then
    // trims to the count it returns, which drops the terminator and any shortfall if the text
    // shrank meanwhile.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Waits (without handling messages: the script thread has no windows) until
// `done` holds, at most `ms` milliseconds: a deadline for a machine under
// load, not a measure of speed.
template <class Condition>
bool WaitFor(Condition done, DWORD ms = 15000) {
    // The DWORD subtraction stays right across the tick counter's wraparound. The condition is
    // checked at least once, even with a deadline of zero.
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) return false;
        Sleep(10);
    }
    return true;
}

// The visible dialog-class windows of `thread` that `match` accepts.
std::vector<HWND> DialogWindowsOf(DWORD thread, const std::function<bool(HWND)>& match) {
    // The enumeration callback cannot capture anything, so the matcher and the results travel
    // through LPARAM as a pointer to this stack struct. That is sound because EnumThreadWindows
    // returns only after the last callback.
    struct Search {
        const std::function<bool(HWND)>* match;
        std::vector<HWND> found;
    } search{&match, {}};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            // Only system dialog-class windows pass the class test. Message boxes and the file
            // dialog share that class, which is how OwnedDialog finds them.
            if (IsWindowVisible(window) && ClassOf(window) == kDialogClass && (*s.match)(window)) {
                s.found.push_back(window);
            }
            // TRUE keeps the enumeration going, so every match is collected in the order the
            // system enumerates them.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> OptionsDialogsOf(DWORD thread) {
    // The caption separates the options dialog from the message boxes of the same class on that
    // thread.
    return DialogWindowsOf(thread, [](HWND window) { return TextOf(window) == kCaption; });
}

// A dialog window (message box, file dialog) that `owner` owns.
HWND OwnedDialog(DWORD thread, HWND owner) {
    // GW_OWNER gives only the direct owner. With several owned dialogs the first one enumerated
    // wins, and nullptr means none is visible yet.
    const auto found = DialogWindowsOf(thread, [owner](HWND window) {
        return window != owner && GetWindow(window, GW_OWNER) == owner;
    });
    return found.empty() ? nullptr : found.front();
}

// Every text of a window's static children: a message box's message.
std::string StaticTexts(HWND window) {
    std::string texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            // The texts are joined with no separator, so callers search the result with find
            // rather than comparing it whole.
            if (ClassOf(child) == "Static") *reinterpret_cast<std::string*>(param) += TextOf(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Whether the keyboard focus of `thread` lies in `window`.
bool HasFocusIn(DWORD thread, HWND window) {
    // GetGUIThreadInfo fails unless cbSize is set. IsChild also counts focus on a control inside
    // the window, not just on the window itself.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(thread, &info) && info.hwndFocus &&
           (info.hwndFocus == window || IsChild(window, info.hwndFocus));
}

// The pointer's button held down or let go, where the pointer is.
void PrimaryButton(bool down) {
    // There are no coordinates and no MOUSEEVENTF_MOVE, so the event lands wherever the cursor
    // already is. The drag test moves the cursor with MoveMouseTo before pressing.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(input));
}

void PressKey(WORD key) {
    // Key down and key up go in one SendInput call, so other input cannot come between them.
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = key;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

// Types text as characters.
void TypeText(const std::string& text) {
    // KEYEVENTF_UNICODE sends each byte as a character code through wScan, independent of the
    // keyboard layout. A byte above 127 arrives as the Latin-1 character of that number, so only
    // plain ASCII comes through as written.
    for (char c : text) {
        INPUT keys[2]{};
        keys[0].type = INPUT_KEYBOARD;
        keys[0].ki.wScan = static_cast<unsigned char>(c);
        keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
        keys[1] = keys[0];
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
    }
}

// The client rectangle `inClient` of `window` in window-relative coordinates
// (what the click functions take).
RECT WindowRelative(HWND window, RECT inClient) {
    // ClientToScreen moves both corners to the screen, and then the window rectangle's top-left is
    // subtracted. For example, a list item at client (0,16)-(100,32), in a list whose client
    // origin is at screen (400,300) and whose frame starts at (399,299), becomes (1,17)-(101,33).
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT topLeft{inClient.left, inClient.top};
    POINT bottomRight{inClient.right, inClient.bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return {topLeft.x - outer.left, topLeft.y - outer.top, bottomRight.x - outer.left,
            bottomRight.y - outer.top};
}

// A real click in the inner part of a window, once no other window covers
// its middle.
void Click(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    // The middle, in screen coordinates, is the point tested for cover; the click itself lands
    // somewhere in the inner half.
    const POINT middle{(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
    const HWND root = GetAncestor(window, GA_ROOT);
    // Root windows are compared, so a child control at that point still counts as uncovered, while
    // another top-level window there does not. On timeout the failure is recorded and the click
    // goes ahead anyway.
    EXPECT_TRUE(WaitFor([&] { return GetAncestor(WindowFromPoint(middle), GA_ROOT) == root; }))
        << "covered: " << TextOf(window);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // A quarter of the size as margin on each side keeps the click off borders and edges. For
    // example, an 80x24 button gives (20,6)-(60,18) relative to its window.
    const RECT inner{width / 4, height / 4, width - width / 4, height - height / 4};
    ClickInRectOnce(window, inner, 0, false, 0, 20);
}

// What the script thread sees of the dialog and does with it.
class OptionsWindow {
public:
    // Holds only the dialog handle and the UI thread's id. The id is what OwnedDialog and the
    // dialog searches enumerate. Each query below is a message sent to the UI thread's window, so
    // it waits until that thread's loop answers.
    OptionsWindow(HWND dialog, DWORD uiThread) : m_dialog(dialog), m_uiThread(uiThread) {}

    HWND Get() const { return m_dialog; }
    HWND Item(int id) const { return GetDlgItem(m_dialog, id); }
    // IsWindow comes first, so the handle of a destroyed dialog reads as closed instead of giving
    // a stale visibility.
    bool IsOpen() const { return IsWindow(m_dialog) && IsWindowVisible(m_dialog); }
    // BST_INDETERMINATE counts as unchecked here.
    bool Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    std::string Text(int id) const { return TextOf(Item(id)); }
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, and that is the value tests then
    // see.
    int Selection() const { return static_cast<int>(SendMessageA(Item(IDC_PLAY_TIME), CB_GETCURSEL, 0, 0)); }
    std::string SelectionText() const { return TextOf(Item(IDC_PLAY_TIME)); }
    int SliderPos() const { return static_cast<int>(SendMessageA(Item(IDC_PLAY_SPEED), TBM_GETPOS, 0, 0)); }

    // Clicks control `id` and waits until `effect` shows.
    bool ClickAndWait(int id, const std::function<bool()>& effect) {
        // If nothing shows within the deadline, the failure records the pointer position, the
        // control rectangle and whether the dialog is in front, which are the usual reasons a
        // synthetic click misses. It returns false so callers can ASSERT on it.
        Click(Item(id));
        if (WaitFor(effect)) return true;
        POINT pointer{};
        GetCursorPos(&pointer);
        RECT control{};
        GetWindowRect(Item(id), &control);
        ADD_FAILURE() << "a click on control " << id << " showed no effect: pointer at " << pointer.x << ","
                      << pointer.y << ", control at " << control.left << "," << control.top << "-" << control.right
                      << "," << control.bottom << ", the dialog "
                      << (GetForegroundWindow() == m_dialog ? "in front" : "not in front");
        return false;
    }
    // Clicks a check box and waits until its check has changed.
    bool Toggle(int id) {
        // The lambda reads `before` and `id` by reference; both live until ClickAndWait returns,
        // and that is when the waiting ends.
        const bool before = Checked(id);
        return ClickAndWait(id, [&] { return Checked(id) != before; });
    }
    // Clicks a radio button and waits until it is checked.
    bool Choose(int id) {
        // This waits for checked rather than for a change, so choosing a button that is already
        // checked succeeds right after the click.
        return ClickAndWait(id, [&] { return Checked(id); });
    }

    // Opens the play-time list with a click and clicks its item `index`.
    bool ChoosePlayTime(int index) {
        // The first click should drop the list down, and CB_GETDROPPEDSTATE confirms it before any
        // item rectangle is read.
        const HWND combo = Item(IDC_PLAY_TIME);
        if (!ClickAndWait(IDC_PLAY_TIME, [&] { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
            return false;
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        // hwndList is the drop-down list box. Item rectangles come from it in its own client
        // coordinates.
        if (!GetComboBoxInfo(combo, &info) || !info.hwndList) return false;
        RECT item{};
        // An index past the last item gives LB_ERR and ends the attempt with false.
        if (SendMessageA(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return false;
        // Out of sight: scrolled into view, as with the list's scroll bar.
        RECT listClient{};
        GetClientRect(info.hwndList, &listClient);
        // An item above the top or below the client bottom cannot be clicked. LB_SETTOPINDEX makes
        // it the first visible item, and its rectangle is read again from that new scroll
        // position.
        if (item.top < 0 || item.bottom > listClient.bottom) {
            SendMessageA(info.hwndList, LB_SETTOPINDEX, index, 0);
            SendMessageA(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        }
        // Clicking the item should select it and close the list in the same step.
        ClickInRectOnce(info.hwndList, WindowRelative(info.hwndList, item), 0, false, 0, 20);
        // Both must hold, the selection at `index` and the list closed up. ChoosePlayTime(6) with
        // 6 already selected still waits for the close.
        return WaitFor([&] { return Selection() == index && SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    }

    // Sets the sound box's text as if typed (WM_SETTEXT).
    void SetSoundFileText(const std::string& text) { SetWindowTextA(Item(IDC_SOUND_FILE), text.c_str()); }

    // Clicks OK and waits until the dialog has gone.
    bool ClickOkAndWaitClosed() { return ClickAndWait(IDOK, [&] { return !IsOpen(); }); }
    // Closed means destroyed or hidden, as IsOpen reads it.
    bool ClickCancelAndWaitClosed() { return ClickAndWait(IDCANCEL, [&] { return !IsOpen(); }); }

    // The dialog window this one owns (message box, file dialog), once shown.
    HWND WaitOwnedDialog() const {
        // This polls until an owned dialog is visible. It returns nullptr after WaitFor's default
        // deadline, and every caller asserts against that.
        HWND found = nullptr;
        WaitFor([&] { return (found = OwnedDialog(m_uiThread, m_dialog)) != nullptr; });
        return found;
    }

private:
    // The dialog may be destroyed while this object lives, which is why IsOpen checks IsWindow.
    HWND m_dialog;
    // The thread that owns the dialog and the boxes it raises; EnumThreadWindows needs it to find
    // them.
    DWORD m_uiThread;
};

// Runs `open` (it shows the options dialog and returns once it has gone) on
// this thread while `script` works the dialog from a second thread. What the
// script leaves open (a message box, the dialog itself) is closed afterwards,
// so a failed step fails the test instead of hanging it.
template <class Open>
auto RunScripted(Open open, const std::function<void(OptionsWindow&)>& script) {
    // Taken on the calling thread, which is the thread whose windows the driver searches, since
    // `open` runs here.
    const DWORD uiThread = GetCurrentThreadId();
    // Set only after `open` returns. The driver reads it to tell a dialog the script closed from
    // one it must force shut.
    std::atomic<bool> closed{false};
    std::thread driver([&] {
        HWND dialog = nullptr;
        // Takes the first visible options dialog on the UI thread. If none appears before the
        // deadline, `dialog` stays null.
        WaitFor([&] {
            const auto found = OptionsDialogsOf(uiThread);
            dialog = found.empty() ? nullptr : found.front();
            return dialog != nullptr;
        });
        // A person starts a moment after the dialog has come to the front.
        if (dialog && !WaitFor([&] { return GetForegroundWindow() == dialog; })) {
            ADD_FAILURE() << "the options dialog did not come to the front";
        }
        Sleep(100);
        if (dialog) {
            OptionsWindow window(dialog, uiThread);
            // Runs on the driver thread. A failing ASSERT_ returns only from the script lambda,
            // and the cleanup below then closes what it left.
            script(window);
        } else {
            ADD_FAILURE() << "the options dialog did not show";
        }
        // `open` has up to 10 s to return after the script ends; a normal close returns here and
        // leaves only the join.
        if (WaitFor([&] { return closed.load(); }, 10000)) return;
        ADD_FAILURE() << "the script left the dialog open";
        // WM_CLOSE goes to every visible dialog of the UI thread again and again until the modal
        // loop has ended. One round may only close a message box and leave the options dialog
        // behind it.
        while (!closed) {
            for (HWND window : DialogWindowsOf(uiThread, [](HWND) { return true; })) {
                PostMessageA(window, WM_CLOSE, 0, 0);
            }
            Sleep(200);
        }
    });
    // This blocks in the dialog's message loop, and that loop answers the driver's SendMessage
    // queries.
    auto result = open();
    // Set before the join, so the driver's wait or its closing loop can end.
    closed = true;
    driver.join();
    // Returns whatever `open` returns, for example DoModal's value or RunProgramOptions' bool.
    return result;
}

// The sound player and the file chooser, answered by the test.
struct Seams {
    // Guards all three vectors. The dialog's calls run on the UI thread, while the counts are read
    // from the driver thread.
    std::mutex lock;
    // Each path the dialog asked to play, in order.
    std::vector<std::string> played;
    // The owner passed on each chooser call; its size is the number of calls.
    std::vector<HWND> chooserOwners;
    // Answers are taken from the front. nullopt answers as a cancelled choice, and an empty queue
    // answers nullopt too.
    std::vector<std::optional<std::string>> chooserAnswers;

    // A function-local static, so there is one instance per process, built on first use; the
    // fixture clears it in SetUp.
    static Seams& Get() {
        static Seams seams;
        return seams;
    }
    // Static, so it fits SetSoundPlayer as a plain function pointer, which cannot carry an
    // instance.
    static void Play(const char* path) {
        std::lock_guard<std::mutex> hold(Get().lock);
        Get().played.emplace_back(path);
    }
    // The owner is recorded even when the queue is empty, so ChooserCalls counts every call.
    static std::optional<std::string> Choose(HWND owner) {
        std::lock_guard<std::mutex> hold(Get().lock);
        Get().chooserOwners.push_back(owner);
        if (Get().chooserAnswers.empty()) return std::nullopt;
        auto answer = Get().chooserAnswers.front();
        Get().chooserAnswers.erase(Get().chooserAnswers.begin());
        return answer;
    }
    // Read under the lock, since the vector may grow on the UI thread meanwhile.
    size_t PlayedCount() {
        std::lock_guard<std::mutex> hold(lock);
        return played.size();
    }
    size_t ChooserCalls() {
        std::lock_guard<std::mutex> hold(lock);
        return chooserOwners.size();
    }
};

// Starts each test with no settings file and the globals loaded from nothing, and ends the same
// way, so one test's file or edits never reach the next.
class ProgramOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading with no file present puts the globals at the defaults the first test expects to
        // see.
        RemoveIni();
        LoadSettings();
        // Cleared so a test can tell whether OK in the dialog set it.
        g_settingsChanged = false;
        // What the main window does when it starts.
        if (!g_iconBrowse) g_iconBrowse = vx::LoadIconResource(IDI_BROWSE, 16, 16).Detach();
        // The `if` checks load the icons once per process, so later tests reuse the same handles.
        if (!g_iconPlay) g_iconPlay = vx::LoadIconResource(IDI_PLAY, 16, 16).Detach();
        Seams& seams = Seams::Get();
        // Cleared without the lock, since no dialog is running yet.
        seams.played.clear();
        seams.chooserOwners.clear();
        seams.chooserAnswers.clear();
        // The previous seams are kept for TearDown to put back.
        m_previousPlayer = SetSoundPlayer(&Seams::Play);
        m_previousChooser = SetSoundFileChooser(&Seams::Choose);
    }
    void TearDown() override {
        // The seams are restored first, and then the same reset as SetUp runs.
        SetSoundPlayer(m_previousPlayer);
        SetSoundFileChooser(m_previousChooser);
        RemoveIni();
        LoadSettings();
        g_settingsChanged = false;
    }

private:
    SoundPlayer m_previousPlayer = nullptr;
    SoundFileChooser m_previousChooser = nullptr;
};

// Runs the dialog class directly rather than through RunProgramOptions. It returns DoModal's
// value, which the tests here ignore.
INT_PTR RunDialog() {
    CProgramOptions dialog;
    return dialog.DoModal();
}

// Everything the dialog shows of the settings.
struct Shown {
    // The defaults match kDefaultLines: PlaySpeed 2 puts the slider at 2.
    int slider = 2;
    // PlayTime 6 is the seventh and last item, "Never Stop".
    int selection = 6;  // of the play-time list
    std::string soundFile = "Vandrelix.wav";
    // The predict value picks the range button by position: 4 checks 61-75, 1 checks 16-30, and 0
    // would check 1-15. allsquares 1 checks All squares, and 0 checks the other button.
    std::map<int, bool> checked = {
        {IDC_ALWAYS_ON_TOP, true},       {IDC_ALWAYS_HINT, true},      {IDC_MINIMIZE_TO_TRAY, false},
        {IDC_ALWAYS_PLAY_AGAIN, true},   {IDC_PLAY_SOUND_ON_START, false}, {IDC_VERIFY_PREDAUBED, true},
        {IDC_UNDAUB_MISDAUBS, true},     {IDC_SAVE_BINGOS, false},     {IDC_PREDICT_1_15, false},
        {IDC_PREDICT_16_30, false},      {IDC_PREDICT_31_45, false},   {IDC_PREDICT_46_60, false},
        {IDC_PREDICT_61_75, true},       {IDC_ALL_SQUARES, true},      {IDC_BINGO_SQUARES, false},
    };
    // The sound controls wait for "Play sound on startup", the list for
    // "Always play again".
    std::map<int, bool> enabled = {
        {IDC_SOUND_FILE, false}, {IDC_PLAY_SOUND_TEST, false}, {IDC_BROWSE_SOUND, false}, {IDC_PLAY_TIME, true},
    };
};

// Every entry of both maps is checked, so a case edits only the entries its line affects.
void ExpectShown(const OptionsWindow& window, const Shown& shown) {
    EXPECT_EQ(window.SliderPos(), shown.slider);
    // 48 bytes holds the fixed text plus any int. The padding must match exactly, so slider 7
    // gives "Play Speed        7  ".
    char caption[48];
    std::snprintf(caption, sizeof(caption), "Play Speed        %d  ", shown.slider);
    EXPECT_EQ(window.Text(IDC_PLAY_SPEED_GROUP), caption);
    EXPECT_EQ(window.Selection(), shown.selection);
    EXPECT_EQ(window.Text(IDC_SOUND_FILE), shown.soundFile);
    for (const auto& [id, checked] : shown.checked) {
        EXPECT_EQ(window.Checked(id), checked) << "check of " << id << " \"" << window.Text(id) << "\"";
    }
    for (const auto& [id, enabled] : shown.enabled) {
        EXPECT_EQ(window.Enabled(id), enabled) << "control " << id << " enabled";
    }
}

// What a control shows: checked, enabled.
struct ControlState {
    int id;
    const char* name;
    bool checked;
    bool enabled;
};

// Failures name the control, because a bare id says little in a message.
void ExpectStates(const OptionsWindow& window, const std::vector<ControlState>& states) {
    for (const auto& s : states) {
        EXPECT_EQ(window.Checked(s.id), s.checked) << s.name << " checked";
        EXPECT_EQ(window.Enabled(s.id), s.enabled) << s.name << " enabled";
    }
}

} // namespace

TEST_F(ProgramOptionsTest, WithoutASettingsFileTheDialogShowsTheDefaults) {
    // Only Cancel is clicked, so nothing is written to the file.
    RunScripted(RunDialog, [](OptionsWindow& window) {
        ExpectShown(window, Shown{});
        EXPECT_EQ(window.Text(IDC_PLAY_SPEED_GROUP), "Play Speed        2  ");
        EXPECT_EQ(window.SelectionText(), "Never Stop");
        // The slider range is 1 to 10. Values outside it load as 2, as the range test shows.
        EXPECT_EQ(SendMessageA(window.Item(IDC_PLAY_SPEED), TBM_GETRANGEMIN, 0, 0), 1);
        EXPECT_EQ(SendMessageA(window.Item(IDC_PLAY_SPEED), TBM_GETRANGEMAX, 0, 0), 10);

        const HWND list = window.Item(IDC_PLAY_TIME);
        std::vector<std::string> items;
        // The count is sent again on each pass; each item's text fits in 32 bytes.
        for (int i = 0; i < SendMessageA(list, CB_GETCOUNT, 0, 0); ++i) {
            char text[32] = {};
            SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        EXPECT_EQ(items, (std::vector<std::string>{"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour",
                                                   "Never Stop"}));
        // The two small pictures the main window loaded.
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window.Item(IDC_PLAY_SOUND_TEST), BM_GETIMAGE, IMAGE_ICON, 0)),
                  g_iconPlay);
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window.Item(IDC_BROWSE_SOUND), BM_GETIMAGE, IMAGE_ICON, 0)),
                  g_iconBrowse);
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
    // These checks give the BM_GETIMAGE comparisons inside their meaning, since two null handles
    // would also have matched.
    EXPECT_NE(g_iconPlay, nullptr);
    EXPECT_NE(g_iconBrowse, nullptr);
}

TEST_F(ProgramOptionsTest, EachSettingShowsInItsOwnControlAndOkWritesItBackUnchanged) {
    // The default file with one line changed: that setting's control alone
    // shows it, and OK writes the same file again.
    struct Case {
        const char* line;
        std::function<void(Shown&)> shows;
    };
    const std::vector<Case> cases = {
        {"PlaySpeed:=7", [](Shown& s) { s.slider = 7; }},
        {"AlwaysHint:=0", [](Shown& s) { s.checked[IDC_ALWAYS_HINT] = false; }},
        {"MinimizeToTray:=1", [](Shown& s) { s.checked[IDC_MINIMIZE_TO_TRAY] = true; }},
        {"AlwaysOnTop:=0", [](Shown& s) { s.checked[IDC_ALWAYS_ON_TOP] = false; }},
        {"AlwaysPlayAgain:=0",
         [](Shown& s) {
             s.checked[IDC_ALWAYS_PLAY_AGAIN] = false;
             s.enabled[IDC_PLAY_TIME] = false;
         }},
        {"PlayTime:=3", [](Shown& s) { s.selection = 3; }},
        {"PlaySoundOnStart2:=1",
         [](Shown& s) {
             s.checked[IDC_PLAY_SOUND_ON_START] = true;
             for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND_TEST, IDC_BROWSE_SOUND}) s.enabled[id] = true;
         }},
        {"SoundFile:=D:\\My Sounds\\go.wav", [](Shown& s) { s.soundFile = "D:\\My Sounds\\go.wav"; }},
        {"predict=1",
         [](Shown& s) {
             s.checked[IDC_PREDICT_61_75] = false;
             s.checked[IDC_PREDICT_16_30] = true;
         }},
        {"savebingo=1", [](Shown& s) { s.checked[IDC_SAVE_BINGOS] = true; }},
        {"missdaub=0", [](Shown& s) { s.checked[IDC_UNDAUB_MISDAUBS] = false; }},
        {"predaub=0", [](Shown& s) { s.checked[IDC_VERIFY_PREDAUBED] = false; }},
        {"allsquares=0",
         [](Shown& s) {
             s.checked[IDC_ALL_SQUARES] = false;
             s.checked[IDC_BINGO_SQUARES] = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = kDefaultLines;
        // The key keeps everything up to the first '=' and includes it. "PlaySpeed:=7" gives
        // "PlaySpeed:=", and "predict=1" gives "predict=".
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find('=') + 1);
        for (auto& line : lines) {
            // rfind with position 0 is a starts-with test that swaps the matching default line for
            // the case's line.
            if (line.rfind(key, 0) == 0) line = c.line;
        }
        // Guards the table: a case whose line equals the default, or whose key matches nothing,
        // would test nothing.
        ASSERT_NE(lines, kDefaultLines);
        UseIni(IniText(lines));
        Shown shown;
        c.shows(shown);
        // RunProgramOptions with no owner returns true here only when OK saved.
        const bool saved = RunScripted([] { return RunProgramOptions(nullptr); }, [&](OptionsWindow& window) {
            ExpectShown(window, shown);
            EXPECT_TRUE(window.ClickOkAndWaitClosed());
        });
        EXPECT_TRUE(saved);
        // The whole file is compared, so a reordered, added or respelled line fails the case.
        EXPECT_EQ(NonBlankLines(IniPath()), lines);
    }
}

TEST_F(ProgramOptionsTest, EnableRulesFollowTheCheckBoxesAndTheList) {
    using Step = std::function<bool(OptionsWindow&)>;
    struct Case {
        const char* what;
        Step step;
        std::vector<ControlState> then;
        int selection;  // of the play-time list afterwards
    };
    const std::vector<Case> cases = {
        {"checking \"Play sound on startup\" enables the sound controls",
         [](OptionsWindow& w) { return w.Toggle(IDC_PLAY_SOUND_ON_START); },
         {{IDC_SOUND_FILE, "sound file", false, true},
          {IDC_PLAY_SOUND_TEST, "sound test", false, true},
          {IDC_BROWSE_SOUND, "browse", false, true}},
         6},
        {"unchecking it disables them again",
         [](OptionsWindow& w) { return w.Toggle(IDC_PLAY_SOUND_ON_START); },
         {{IDC_SOUND_FILE, "sound file", false, false},
          {IDC_PLAY_SOUND_TEST, "sound test", false, false},
          {IDC_BROWSE_SOUND, "browse", false, false}},
         6},
        {"a play time chosen from the list",
         [](OptionsWindow& w) { return w.ChoosePlayTime(2); },
         {{IDC_ALWAYS_PLAY_AGAIN, "Always play again", true, true}, {IDC_PLAY_TIME, "list", false, true}},
         2},
        {"unchecking \"Always play again\" disables the list and selects Never Stop",
         [](OptionsWindow& w) { return w.Toggle(IDC_ALWAYS_PLAY_AGAIN); },
         {{IDC_ALWAYS_PLAY_AGAIN, "Always play again", false, true}, {IDC_PLAY_TIME, "list", false, false}},
         6},
        {"checking it again enables the list and keeps Never Stop",
         [](OptionsWindow& w) { return w.Toggle(IDC_ALWAYS_PLAY_AGAIN); },
         {{IDC_ALWAYS_PLAY_AGAIN, "Always play again", true, true}, {IDC_PLAY_TIME, "list", false, true}},
         6},
        {"choosing an item checks \"Always play again\" (the box unchecked behind the list's back)",
         [](OptionsWindow& w) {
             // BM_SETCHECK changes the box without a click, so no click notification reaches the
             // dialog; only the list choice can check it again.
             SendMessageA(w.Item(IDC_ALWAYS_PLAY_AGAIN), BM_SETCHECK, BST_UNCHECKED, 0);
             return w.ChoosePlayTime(0);
         },
         {{IDC_ALWAYS_PLAY_AGAIN, "Always play again", true, true}, {IDC_PLAY_TIME, "list", false, true}},
         0},
        {"choosing Never Stop checks it as well",
         [](OptionsWindow& w) {
             SendMessageA(w.Item(IDC_ALWAYS_PLAY_AGAIN), BM_SETCHECK, BST_UNCHECKED, 0);
             return w.ChoosePlayTime(6);
         },
         {{IDC_ALWAYS_PLAY_AGAIN, "Always play again", true, true}, {IDC_PLAY_TIME, "list", false, true}},
         6},
    };
    RunScripted(RunDialog, [&](OptionsWindow& window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // ASSERT skips the later cases, which depend on this step, and RunScripted then closes
            // the dialog.
            ASSERT_TRUE(c.step(window));
            ExpectStates(window, c.then);
            EXPECT_EQ(window.Selection(), c.selection);
        }
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
}

TEST_F(ProgramOptionsTest, TheSpeedCaptionFollowsTheThumbWhileItIsDragged) {
    const bool saved = RunScripted([] { return RunProgramOptions(nullptr); }, [](OptionsWindow& window) {
        const HWND slider = window.Item(IDC_PLAY_SPEED);
        RECT thumb{};
        // The thumb and channel rectangles are in the slider's client coordinates.
        SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        RECT channel{};
        SendMessageA(slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
        POINT grab{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        // The target is 20 pixels past the channel's left end, so the drag reaches the minimum of
        // 1 whatever the thumb's width.
        POINT leftEnd{channel.left - 20, grab.y};
        ClientToScreen(slider, &grab);
        ClientToScreen(slider, &leftEnd);

        MoveMouseTo(grab.x, grab.y);
        Sleep(50);
        PrimaryButton(true);
        // Steps of 8 pixels with pauses give a run of moves the slider tracks, instead of one
        // jump.
        for (int x = grab.x; x >= leftEnd.x; x -= 8) {
            MoveMouseTo(x, grab.y);
            Sleep(10);
        }
        MoveMouseTo(leftEnd.x, leftEnd.y);
        // Still held: the caption has followed already.
        EXPECT_TRUE(WaitFor([&] { return window.Text(IDC_PLAY_SPEED_GROUP) == "Play Speed        1  "; }))
            << window.Text(IDC_PLAY_SPEED_GROUP);
        PrimaryButton(false);
        // The position is read only after the release.
        EXPECT_TRUE(WaitFor([&] { return window.SliderPos() == 1; }));
        EXPECT_EQ(window.Text(IDC_PLAY_SPEED_GROUP), "Play Speed        1  ");
        EXPECT_TRUE(window.ClickOkAndWaitClosed());
    });
    EXPECT_TRUE(saved);
    // PlaySpeed is read from the global, which OK has updated.
    EXPECT_EQ(PlaySpeed, 1);
    const auto lines = NonBlankLines(IniPath());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PlaySpeed:=1"), lines.end());
}

TEST_F(ProgramOptionsTest, DefaultThenCancelLeavesFileAndValuesAsTheyWere) {
    // The file carries a hand-written comment line and leaves out whole sections, so any rewrite
    // would show in the comparison below.
    const std::string text =
        "; kept by hand\r\n[SPEED]\r\nPlaySpeed:=9\r\n[GENERAL]\r\nAlwaysHint:=0\r\nAlwaysOnTop:=0\r\n"
        "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=mine.wav\r\n[GAME]\r\npredict=0\r\nallsquares=0\r\n";
    UseIni(text);
    const bool saved = RunScripted([] { return RunProgramOptions(nullptr); }, [](OptionsWindow& window) {
        // A slider at 2 shows that Defaults has run, since the file had 9.
        ASSERT_TRUE(window.ClickAndWait(IDC_DEFAULTS, [&] { return window.SliderPos() == 2; }));
        ExpectShown(window, Shown{});
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
    EXPECT_FALSE(saved);
    // Compared byte for byte: Cancel after Defaults writes nothing at all.
    EXPECT_EQ(ReadTextFile(IniPath()), text);
    // The globals keep the file's values, since Defaults changed only the controls.
    EXPECT_EQ(PlaySpeed, 9);
    EXPECT_EQ(predict, 0);
    EXPECT_FALSE(allsquares);
    EXPECT_EQ(SoundFile, "mine.wav");
    EXPECT_FALSE(g_settingsChanged);
}

TEST_F(ProgramOptionsTest, DefaultThenOkWritesTheDefaultFileLineForLine) {
    UseIni(IniText({"[SPEED]", "PlaySpeed:=9", "[GENERAL]", "AlwaysHint:=0", "MinimizeToTray:=1",
                    "AlwaysOnTop:=0", "[AUTO-PLAY]", "AlwaysPlayAgain:=1", "PlayTime:=0", "[SOUND]",
                    "PlaySoundOnStart2:=1", "SoundFile:=mine.wav", "[GAME]", "predict=0", "savebingo=1",
                    "missdaub=0", "predaub=0", "allsquares=0"}));
    const bool saved = RunScripted([] { return RunProgramOptions(nullptr); }, [](OptionsWindow& window) {
        ASSERT_TRUE(window.ClickAndWait(IDC_DEFAULTS, [&] { return window.SliderPos() == 2; }));
        ExpectShown(window, Shown{});
        EXPECT_TRUE(window.ClickOkAndWaitClosed());
    });
    EXPECT_TRUE(saved);
    // Every default line comes out in kDefaultLines' order, whatever the old file held.
    EXPECT_EQ(NonBlankLines(IniPath()), kDefaultLines);
    // Loaded again after OK.
    EXPECT_EQ(PlaySpeed, 2);
    EXPECT_TRUE(AlwaysHint);
    EXPECT_EQ(PlayTime, 6);
    EXPECT_EQ(SoundFile, "Vandrelix.wav");
    EXPECT_EQ(predict, 4);
    EXPECT_TRUE(allsquares);
    // OK sets the flag, unlike Cancel in the test before.
    EXPECT_TRUE(g_settingsChanged);
}

TEST_F(ProgramOptionsTest, ValuesOutsideTheirRangeShowTheDefaultsAndOkWritesThem) {
    // Each loads as its default, so the list and the range buttons show a
    // choice the user can see and keep.
    const auto playAgainOff = [](Shown& s) {
        s.checked[IDC_ALWAYS_PLAY_AGAIN] = false;
        s.enabled[IDC_PLAY_TIME] = false;
    };
    struct Case {
        const char* what;
        std::string ini;
        std::function<void(Shown&)> shows;
        std::vector<std::string> written;  // among the lines that OK writes
    } cases[] = {
        {"a play time of 9: Never Stop", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=9\r\n", [](Shown&) {},
         {"AlwaysPlayAgain:=1", "PlayTime:=6"}},
        {"a play time of 9 without playing again: Never Stop, the list off",
         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=9\r\n", playAgainOff,
         {"AlwaysPlayAgain:=0", "PlayTime:=6"}},
        {"a play time of -1 without playing again: the same",
         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n", playAgainOff,
         {"AlwaysPlayAgain:=0", "PlayTime:=6"}},
        {"a prediction of 5: 61-75", "[GAME]\r\npredict=5\r\n", [](Shown&) {}, {"predict=4"}},
        {"a prediction of 9: the same", "[GAME]\r\npredict=9\r\n", [](Shown&) {}, {"predict=4"}},
        {"a prediction of -3: the same", "[GAME]\r\npredict=-3\r\n", [](Shown&) {}, {"predict=4"}},
        {"the largest prediction: the same", "[GAME]\r\npredict=2147483647\r\n", [](Shown&) {}, {"predict=4"}},
        {"a play speed of 0 loads as 2", "[SPEED]\r\nPlaySpeed:=0\r\n", [](Shown&) {}, {"PlaySpeed:=2"}},
        {"a play speed of 11 loads as 2", "[SPEED]\r\nPlaySpeed:=11\r\n", [](Shown&) {}, {"PlaySpeed:=2"}},
    };
    // Each file holds only its case's section, so every other setting loads as its default. For
    // example, PlayTime:=9 is past the seven items 0-6, so it shows and writes 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseIni(c.ini);
        Shown shown;
        c.shows(shown);
        RunScripted(RunDialog, [&](OptionsWindow& window) {
            ExpectShown(window, shown);
            EXPECT_TRUE(window.ClickOkAndWaitClosed());
        });
        // Only the listed lines are checked, not the whole file.
        const auto lines = NonBlankLines(IniPath());
        for (const auto& line : c.written) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
    }
}

TEST_F(ProgramOptionsTest, TheSoundTestPlaysTheBoxsFileFromBesideTheExecutable) {
    // "SoundFile:=" with nothing after it gives an empty box, and the sound controls are enabled.
    UseIni("[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=\r\n");
    Seams& seams = Seams::Get();
    RunScripted(RunDialog, [&](OptionsWindow& window) {
        EXPECT_EQ(window.Text(IDC_SOUND_FILE), "");
        // An empty name plays nothing. Input is handled in order, so once the
        // next click's check shows, the test click has been handled too.
        Click(window.Item(IDC_PLAY_SOUND_TEST));
        ASSERT_TRUE(window.Toggle(IDC_MINIMIZE_TO_TRAY));
        // Zero plays after the tray toggle shows that the click on the empty name played nothing.
        EXPECT_EQ(seams.PlayedCount(), 0u);
        window.SetSoundFileText("x.wav");
        // A bare name is played from the executable's folder, as `expected` below shows.
        EXPECT_TRUE(window.ClickAndWait(IDC_PLAY_SOUND_TEST, [&] { return seams.PlayedCount() > 0; }));
        window.SetSoundFileText("E:\\Sounds\\y.wav");
        EXPECT_TRUE(window.ClickAndWait(IDC_PLAY_SOUND_TEST, [&] { return seams.PlayedCount() > 1; }));
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
    // A bare name gets the executable's folder and a backslash in front; a full path passes
    // unchanged.
    const std::vector<std::string> expected = {GetExeDirectory() + "\\x.wav", "E:\\Sounds\\y.wav"};
    EXPECT_EQ(seams.played, expected);
}

TEST_F(ProgramOptionsTest, BrowsingStoresTheChosenPathAndCancellingKeepsTheOldOne) {
    UseIni("[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=old.wav\r\n");
    Seams& seams = Seams::Get();
    // The first browse cancels (nullopt), and the second picks a path containing a space.
    seams.chooserAnswers = {std::nullopt, std::string("C:\\Sounds\\chosen one.wav")};
    HWND dialogWindow = nullptr;
    RunScripted(RunDialog, [&](OptionsWindow& window) {
        dialogWindow = window.Get();
        ASSERT_TRUE(window.ClickAndWait(IDC_BROWSE_SOUND, [&] { return seams.ChooserCalls() == 1; }));
        // After the cancelled choice the box still holds old.wav.
        EXPECT_EQ(window.Text(IDC_SOUND_FILE), "old.wav");
        ASSERT_TRUE(window.ClickAndWait(IDC_BROWSE_SOUND, [&] { return seams.ChooserCalls() == 2; }));
        EXPECT_TRUE(WaitFor([&] { return window.Text(IDC_SOUND_FILE) == "C:\\Sounds\\chosen one.wav"; }));
        EXPECT_TRUE(window.ClickOkAndWaitClosed());
    });
    // Both calls passed the options dialog as owner.
    EXPECT_EQ(seams.chooserOwners, (std::vector<HWND>{dialogWindow, dialogWindow}));
    const auto lines = NonBlankLines(IniPath());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SoundFile:=C:\\Sounds\\chosen one.wav"), lines.end());
}

TEST_F(ProgramOptionsTest, TheSystemsFileDialogIsOwnedByTheOptionsAndAnswersAFullPath) {
    SetSoundFileChooser(nullptr);  // the real one
    UseIni("[SOUND]\r\nPlaySoundOnStart2:=1\r\n");
    TempFolder folder;
    // A path in the temp folder with no extension; only the .wav file is created.
    const std::string typed = folder.File("tune");
    // The file only has to exist for the dialog to accept it; it is never played.
    WriteTextFile(typed + ".wav", "RIFF");
    const DWORD uiThread = GetCurrentThreadId();
    RunScripted(RunDialog, [&](OptionsWindow& window) {
        // Cancelled: the name stays.
        Click(window.Item(IDC_BROWSE_SOUND));
        HWND files = window.WaitOwnedDialog();
        ASSERT_NE(files, nullptr);
        // Keys go wherever the focus is, so this waits until the focus is inside the file dialog.
        ASSERT_TRUE(WaitFor([&] { return HasFocusIn(uiThread, files); }));
        PressKey(VK_ESCAPE);
        // Escape should cancel the file dialog; the wait lasts until it is destroyed.
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(files); }));
        // The file had no SoundFile line, so the box held the default name and keeps it.
        EXPECT_EQ(window.Text(IDC_SOUND_FILE), "Vandrelix.wav");

        // A name typed without an extension comes back as a full path with ".wav".
        Click(window.Item(IDC_BROWSE_SOUND));
        files = window.WaitOwnedDialog();
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(WaitFor([&] { return HasFocusIn(uiThread, files); }));
        // The full path is typed into the focused name box, without ".wav".
        TypeText(typed);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return window.Text(IDC_SOUND_FILE) == typed + ".wav"; }))
            << window.Text(IDC_SOUND_FILE);
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
}

TEST_F(ProgramOptionsTest, ASettingsFileThatCannotBeWrittenIsReportedAndNothingIsLost) {
    // A folder where the settings file should be: every write fails.
    RemoveIni();
    // With a folder at the file's path, LoadSettings finds nothing to read, so the globals hold
    // defaults: predict 4 and allsquares on, as checked below.
    ASSERT_TRUE(CreateDirectoryA(IniPath().c_str(), nullptr));
    LoadSettings();
    const DWORD uiThread = GetCurrentThreadId();
    bool openAfterTheBox = false;
    const bool saved = RunScripted([] { return RunProgramOptions(nullptr); }, [&](OptionsWindow& window) {
        ASSERT_TRUE(window.Toggle(IDC_ALWAYS_HINT));
        ASSERT_TRUE(window.Choose(IDC_PREDICT_16_30));
        ASSERT_TRUE(window.Choose(IDC_BINGO_SQUARES));
        Click(window.Item(IDOK));
        const HWND box = window.WaitOwnedDialog();
        ASSERT_NE(box, nullptr);
        // The box's text names the settings path.
        EXPECT_NE(StaticTexts(box).find(IniPath()), std::string::npos) << StaticTexts(box);
        EXPECT_NE(OptionsDialogsOf(uiThread).size(), 0u);
        // The posted IDOK stands in for pressing the box's button.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));

        // Still open (it takes the next click), with every edit, and nothing
        // taken over yet.
        ASSERT_TRUE(window.Toggle(IDC_MINIMIZE_TO_TRAY));
        // Read after that toggle took effect, so it reflects the dialog past the box.
        openAfterTheBox = window.IsOpen();
        EXPECT_FALSE(window.Checked(IDC_ALWAYS_HINT));
        EXPECT_TRUE(window.Checked(IDC_PREDICT_16_30));
        EXPECT_TRUE(window.Checked(IDC_BINGO_SQUARES));
        EXPECT_EQ(predict, 4);
        EXPECT_TRUE(allsquares);
        EXPECT_FALSE(g_settingsChanged);

        // The way cleared, OK saves what is shown.
        RemoveIni();
        EXPECT_TRUE(window.ClickOkAndWaitClosed());
    });
    EXPECT_TRUE(openAfterTheBox);
    EXPECT_TRUE(saved);
    const auto lines = NonBlankLines(IniPath());
    // predict=1 is the 16-30 button and allsquares=0 the bingo-squares button, both chosen before
    // the failed OK.
    for (const char* line : {"AlwaysHint:=0", "MinimizeToTray:=1", "predict=1", "allsquares=0"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_FALSE(AlwaysHint);
    EXPECT_EQ(predict, 1);
    EXPECT_FALSE(allsquares);
}

TEST_F(ProgramOptionsTest, TheOptionsCommandIsIgnoredWhileAnOptionsDialogIsOpen) {
    // The main window's stand-in: its options command runs the dialog.
    vxtest::DesktopWindow mainWindow({900, 700, 1000, 760});
    ASSERT_NE(mainWindow.hwnd(), nullptr);
    std::vector<bool> answers;
    std::atomic<int> commands{0};
    // Runs on the UI thread inside the main window's procedure. The dialog's loop keeps
    // dispatching, which is how the posted second command arrives while the first dialog is still
    // open.
    mainWindow.onMessage = [&](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_COMMAND || LOWORD(wParam) != ID_TRAY_OPTIONS) return std::nullopt;
        const bool ran = RunProgramOptions(mainWindow.hwnd());
        answers.push_back(ran);
        ++commands;
        return 0;
    };
    // SendMessageA returns only after the whole handler has run, dialog included. The collected
    // answers become RunScripted's result.
    auto command = [&] {
        SendMessageA(mainWindow.hwnd(), WM_COMMAND, ID_TRAY_OPTIONS, 0);
        return answers;
    };
    const DWORD uiThread = GetCurrentThreadId();
    size_t dialogsWhileOpen = 0;
    bool openFlagWhileOpen = false;
    const auto first = RunScripted(command, [&](OptionsWindow& window) {
        EXPECT_EQ(GetWindow(window.Get(), GW_OWNER), mainWindow.hwnd());
        openFlagWhileOpen = IsProgramOptionsOpen();
        // The second command, as from the tray menu while the first dialog runs.
        PostMessageA(mainWindow.hwnd(), WM_COMMAND, ID_TRAY_OPTIONS, 0);
        // commands reaches 1 only when the posted command has been handled, since the first
        // command is still inside its handler.
        ASSERT_TRUE(WaitFor([&] { return commands == 1; }));
        // Still one options dialog, so the second command opened none.
        dialogsWhileOpen = OptionsDialogsOf(uiThread).size();
        EXPECT_TRUE(window.ClickOkAndWaitClosed());
    });
    EXPECT_TRUE(openFlagWhileOpen);
    EXPECT_EQ(dialogsWhileOpen, 1u);
    // The second command was turned away at once, the first ended with OK.
    EXPECT_EQ(first, (std::vector<bool>{false, true}));
    EXPECT_FALSE(IsProgramOptionsOpen());

    // Once it has closed, the command opens the dialog again.
    answers.clear();
    const auto again = RunScripted(command, [](OptionsWindow& window) {
        EXPECT_TRUE(window.ClickCancelAndWaitClosed());
    });
    // The Cancel run answers false.
    EXPECT_EQ(again, std::vector<bool>{false});
}

TEST_F(ProgramOptionsTest, EveryTextFitsItsControlInTheDialogsFont) {
    // The template's sizes were made for another system's font; here the
    // dialog font is whatever the system puts in its place, and no label may
    // be cut off or wrapped out of sight.
    CProgramOptions dialog;
    // Created but not run modally, so its controls are measured on this thread without a script.
    ASSERT_TRUE(dialog.Create());
    // The width of a check box's box, taken off the room of check boxes and radio buttons.
    const int checkBox = GetSystemMetrics(SM_CXMENUCHECK);
    int measured = 0;
    for (HWND control = GetWindow(dialog.Get(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const std::string text = TextOf(control);
        const std::string kind = ClassOf(control);
        // The low four bits of the style are the button type, BS_TYPEMASK.
        const DWORD type = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)) & 0xF;
        // Only labels are measured: edits, the list, the slider and empty texts are skipped.
        if (text.empty() || (kind != "Button" && kind != "Static")) continue;
        RECT client{};
        GetClientRect(control, &client);
        HDC dc = GetDC(control);
        // Uses the control's own font rather than the DC's default, so the sizes match what is
        // drawn.
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        // Zero height at the client width: DT_CALCRECT grows the bottom to the height the wrapped
        // text needs.
        RECT wrapped{0, 0, client.right, 0};
        DrawTextA(dc, text.c_str(), -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
        SelectObject(dc, previous);
        ReleaseDC(control, dc);

        SCOPED_TRACE("\"" + text + "\"");
        int room = client.right;
        // Statics wrap, so they are checked for height after wrapping, and their width is still
        // compared against the full client width.
        if (kind == "Static") {
            EXPECT_LE(wrapped.bottom, client.bottom) << "wraps onto a line out of sight";
        } else if (type == BS_GROUPBOX) {
            room -= 2 * 4;  // the frame's corner on both sides of the caption
        } else if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON) {
            room -= checkBox;
        } else {
            room -= 2 * 3;  // a push button's edges
        }
        EXPECT_LE(extent.cx, room) << "wide";
        EXPECT_LE(extent.cy, client.bottom) << "high";
        ++measured;
    }
    // 29 is the count of non-empty Button and Static children; a label added or removed changes
    // it.
    EXPECT_EQ(measured, 29) << "every label of the template";
}
