// Dialogs run with our own modal loop, their data exchange, and the
// application object.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/App.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/DataExchange.h"
#include "framework/ToolTip.h"
#include "framework/Trackbar.h"
#include "framework/Window.h"
#include "tests/framework/WindowTestSupport.h"
#include "tests/support/PumpedWait.h"

using vxtest::kGaveUp;
using vxtest::ReportedErrors;
using vxtest::ScriptedDialog;

namespace {

// A private message that reaches the dialog only after its modal loop has started pumping.
constexpr UINT kStep = WM_APP + 40;

// A top-level window that notes when it is enabled and disabled.
class OwnerWindow : public vx::Window {
public:
    // When set, each WM_ENABLE change is appended here; when null nothing is recorded.
    std::vector<std::string>* events = nullptr;

    bool Make(int x = 300, int y = 300) {
        CreateOptions options;
        options.className = "VxModalTestOwner";
        options.style = WS_POPUP | WS_CAPTION;
        options.exStyle = WS_EX_TOOLWINDOW;
        options.title = "owner";
        options.x = x;
        options.y = y;
        options.width = 160;
        options.height = 100;
        if (!Create(options)) return false;
        // Shown without activating, so the owner does not take the focus away from whatever has
        // it.
        Show(SW_SHOWNOACTIVATE);
        return true;
    }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        // A nonzero wParam means enabled. The message then goes on to the base class, so the
        // window keeps its usual handling.
        if (message == WM_ENABLE && events) events->push_back(wParam ? "owner enabled" : "owner disabled");
        return vx::Window::OnMessage(message, wParam, lParam, result);
    }
};

// Runs `step` once the dialog's loop is running (a posted message reaches it
// only from there).
void OnceRunning(ScriptedDialog& dialog, std::function<void()> step) {
    // This replaces onInit outright, while onMessage is chained, so a handler set before this call
    // still sees every other message. A handler set afterwards would drop the step instead.
    dialog.onInit = [&dialog] { dialog.Post(kStep); };
    auto previous = dialog.onMessage;
    dialog.onMessage = [step, previous](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (message == kStep) {
            step();
            return true;
        }
        // Without an earlier handler, any other message is left unhandled.
        return previous && previous(message, wParam, lParam, result);
    };
}

void SendKey(WORD key) {
    // A key press followed by its release. SendInput goes to the window with the keyboard focus,
    // so callers bring the dialog forward first.
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

} // namespace

TEST(ModalDialogTest, TheOwnerIsDisabledWhileTheDialogRunsAndEnabledBeforeItIsDestroyed) {
    std::vector<std::string> events;
    OwnerWindow owner;
    ASSERT_TRUE(owner.Make());
    owner.events = &events;

    ScriptedDialog dialog(owner.Get());
    // Starts true, so the check below fails if the step never runs.
    bool ownerEnabledWhileRunning = true;
    HWND dialogOwner = nullptr;
    dialog.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_DESTROY) events.push_back("dialog destroyed");
        return false;
    };
    OnceRunning(dialog, [&] {
        ownerEnabledWhileRunning = owner.IsEnabled();
        dialogOwner = GetWindow(dialog.Get(), GW_OWNER);
        dialog.EndDialog(IDOK);
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(ownerEnabledWhileRunning);
    EXPECT_EQ(dialogOwner, owner.Get());
    EXPECT_TRUE(owner.IsEnabled());
    // The owner is disabled once while the loop runs and enabled again before the dialog's window
    // is destroyed, so the owner can be activated when the dialog goes.
    EXPECT_EQ(events, (std::vector<std::string>{"owner disabled", "owner enabled", "dialog destroyed"}));
    // After DoModal the dialog object holds no window.
    EXPECT_EQ(dialog.Get(), nullptr);
}

TEST(ModalDialogTest, TheOwnerIsTheParentGivenElseTheApplicationsMainWindow) {
    enum class Parent { None, TopLevel, ChildOfTopLevel };
    enum class Main { NoApp, Other, TheDialog };
    struct Case {
        const char* what;
        Parent parent;
        Main main;
        bool ownedByOther;  // else owned by nobody
    };
    const Case cases[] = {
        {"a top-level parent", Parent::TopLevel, Main::NoApp, true},
        {"a child window as parent: its top-level window", Parent::ChildOfTopLevel, Main::NoApp, true},
        {"no parent: the main window", Parent::None, Main::Other, true},
        {"the parent wins over the main window", Parent::TopLevel, Main::Other, true},
        {"no parent, the dialog is the main window itself", Parent::None, Main::TheDialog, false},
        {"no parent, no application", Parent::None, Main::NoApp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerWindow other;
        ASSERT_TRUE(other.Make());
        vx::Window child;
        vx::Window::CreateOptions childOptions;
        childOptions.className = "VxModalTestChild";
        childOptions.style = WS_CHILD | WS_VISIBLE;
        childOptions.parent = other.Get();
        childOptions.x = childOptions.y = 0;
        childOptions.width = childOptions.height = 10;
        ASSERT_TRUE(child.Create(childOptions));

        const HWND parent = c.parent == Parent::TopLevel          ? other.Get()
                            : c.parent == Parent::ChildOfTopLevel ? child.Get()
                                                                  : nullptr;
        ScriptedDialog dialog(parent);
        std::optional<vx::App> app;
        if (c.main != Main::NoApp) {
            app.emplace();
            // The cast gives both branches of the conditional one type.
            app->SetMainWindow(c.main == Main::Other ? static_cast<vx::WindowObject*>(&other) : &dialog);
        }
        HWND dialogOwner = nullptr;
        bool otherEnabled = true;
        OnceRunning(dialog, [&] {
            dialogOwner = GetWindow(dialog.Get(), GW_OWNER);
            otherEnabled = other.IsEnabled();
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialogOwner, c.ownedByOther ? other.Get() : nullptr);
        // The owner is disabled during the run only when it owns the dialog.
        EXPECT_EQ(otherEnabled, !c.ownedByOther);
        EXPECT_TRUE(other.IsEnabled());
        // Drops the main-window pointer before this iteration's objects are destroyed.
        if (app) app->SetMainWindow(nullptr);
    }
}

TEST(ModalDialogTest, TimersOfTheWindowBehindKeepArrivingWhileADialogRunsOverIt) {
    vx::App app;
    ScriptedDialog mainDialog;
    app.SetMainWindow(&mainDialog);
    // With no parent and the app's main window set, mainDialog becomes this dialog's owner and is
    // disabled while it runs.
    ScriptedDialog optionsDialog;  // no parent: owned by the main window

    constexpr UINT_PTR kTick = 1;
    bool optionsRunning = false;
    int ticksBehind = 0;
    bool mainDisabledAtTicks = true;
    INT_PTR optionsResult = 0;
    // Ticks are counted only while the options dialog runs. Each tick checks that the main dialog
    // is still disabled, and the fifth ends the options dialog with 42.
    mainDialog.onMessage = [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message != WM_TIMER || wParam != kTick) return false;
        if (optionsRunning) {
            ++ticksBehind;
            mainDisabledAtTicks = mainDisabledAtTicks && !mainDialog.IsEnabled();
            if (ticksBehind == 5) optionsDialog.EndDialog(42);
        }
        return true;
    };
    // The options dialog's loop runs inside the main dialog's step, so the main dialog's timer
    // messages can only arrive through that inner loop.
    OnceRunning(mainDialog, [&] {
        mainDialog.SetTimer(kTick, 10);
        optionsRunning = true;
        optionsResult = optionsDialog.DoModal();
        optionsRunning = false;
        mainDialog.EndDialog(IDOK);
    });

    EXPECT_EQ(mainDialog.DoModal(), IDOK);
    EXPECT_EQ(optionsResult, 42);
    EXPECT_EQ(ticksBehind, 5);
    EXPECT_TRUE(mainDisabledAtTicks);
    app.SetMainWindow(nullptr);
}

namespace {

constexpr UINT kProbe = WM_APP + 41;
constexpr UINT kProbesDone = WM_APP + 42;

class WatchingButton : public vx::Button {
public:
    bool takes = false;
    bool throws = false;
    int preTranslated = 0;
    int dispatched = 0;

    // Only the probe message is counted, so the button's other traffic passes unchanged.
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.message != kProbe) return false;
        ++preTranslated;
        if (throws) throw std::runtime_error("relay failed");
        return takes;
    }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == kProbe) {
            ++dispatched;
            return true;
        }
        return vx::Button::OnMessage(message, wParam, lParam, result);
    }
};

} // namespace

TEST(ModalDialogTest, ThePreTranslateWalkGoesFromTheMessagesWindowUpToTheDialog) {
    struct Case {
        const char* what;
        int target;           // control the message is posted to
        bool buttonTakes;
        bool buttonThrows;
        int buttonSees;
        int dialogSees;
        int buttonHandles;
        size_t reports;
    };
    // If the button takes the probe, the walk stops and the probe is never dispatched. If it
    // throws, the exception is reported and the walk stops before the dialog, yet the probe is
    // still dispatched once.
    const Case cases[] = {
        {"a control with an object that leaves it", IDC_CHILD_BUTTON, false, false, 1, 1, 1, 0},
        {"a control with an object that takes it", IDC_CHILD_BUTTON, true, false, 1, 0, 0, 0},
        {"a control without an object", IDC_TEXT, false, false, 0, 1, 0, 0},
        {"an object that throws: reported, the message goes on", IDC_CHILD_BUTTON, false, true, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportedErrors reports;
        WatchingButton button;
        button.takes = c.buttonTakes;
        button.throws = c.buttonThrows;
        ScriptedDialog dialog;
        // Attaching the button object puts it on the walk. IDC_TEXT has no object, so a probe sent
        // there goes straight to the dialog.
        dialog.onExchange = [&](vx::DataExchange& dx) { vx::DdxControl(dx, IDC_CHILD_BUTTON, button); };
        int dialogSees = 0;
        HWND seenWindow = nullptr;
        dialog.onPreTranslate = [&](MSG& msg) {
            if (msg.message == kProbe) {
                ++dialogSees;
                seenWindow = msg.hwnd;
            }
            return false;
        };
        dialog.onInit = [&] {
            PostMessageA(dialog.Item(c.target), kProbe, 0, 0);
            // Posted after the probe from the same thread, so it arrives after the probe and ends
            // the dialog only once the probe has been handled.
            dialog.Post(kProbesDone);
        };
        dialog.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message != kProbesDone) return false;
            dialog.EndDialog(IDOK);
            return true;
        };
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(button.preTranslated, c.buttonSees);
        EXPECT_EQ(dialogSees, c.dialogSees);
        EXPECT_EQ(button.dispatched, c.buttonHandles);
        EXPECT_EQ(reports.Texts().size(), c.reports);
        if (c.dialogSees) {
            // msg.hwnd is the control the probe was posted to, not the dialog.
            EXPECT_NE(seenWindow, nullptr);
        }
    }
}

TEST(ModalDialogTest, TabMovesTheFocusAndEscCancelsTheDialog) {
    ScriptedDialog dialog;
    constexpr UINT_PTR kPoll = 2;
    bool tabMoved = false;
    dialog.onInit = [&] { dialog.Post(kStep); };
    dialog.onMessage = [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == kStep) {
            // The key goes to the foreground window's focus, so the dialog is brought forward and
            // a control is focused before the Tab is sent.
            dialog.SetForeground();
            dialog.Item(IDC_TEXT).SetFocus();
            SendKey(VK_TAB);
            // The focus moves only when the loop handles the Tab, so a timer polls for it rather
            // than checking straight away.
            dialog.SetTimer(kPoll, 20);
            return true;
        }
        if (message == WM_TIMER && wParam == kPoll) {
            if (!tabMoved && GetFocus() == dialog.Item(IDC_CHECK).Get()) {
                tabMoved = true;
                // Esc is sent only after the Tab has been seen, and only once, because tabMoved is
                // latched.
                SendKey(VK_ESCAPE);
            }
            return true;
        }
        return false;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(tabMoved);
    EXPECT_EQ(dialog.cancels, 1);
}

TEST(ModalDialogTest, EachWayOfEndingGivesItsResult) {
    enum class Action { EndWithSeven, OkButton, CancelButton, CloseMessage, CloseBox, AppExitCommand, CloseByDefault };
    struct Case {
        const char* what;
        Action action;
        INT_PTR result;
        int oks, cancels, closes;
        bool savedData;
    };
    // The close message, the close box and the exit command each pass through the close handler
    // once and then cancel. With CloseByDefault the scripted handler takes WM_CLOSE, so closes
    // stays 0, yet the default handling it calls still ends in one cancel.
    const Case cases[] = {
        {"EndDialog(7)", Action::EndWithSeven, 7, 0, 0, 0, false},
        {"the OK button saves the data", Action::OkButton, IDOK, 1, 0, 0, true},
        {"the Cancel button", Action::CancelButton, IDCANCEL, 0, 1, 0, false},
        {"WM_CLOSE", Action::CloseMessage, IDCANCEL, 0, 1, 1, false},
        {"the close box", Action::CloseBox, IDCANCEL, 0, 1, 1, false},
        {"the application's exit command", Action::AppExitCommand, IDCANCEL, 0, 1, 1, false},
        {"a WM_CLOSE handler that lets the system's handling run", Action::CloseByDefault, IDCANCEL, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::App app;
        ScriptedDialog dialog;
        app.SetMainWindow(&dialog);
        bool savedData = false;
        // Latches true if any exchange saves, and only OK saves, which is why cancels leave it
        // false.
        dialog.onExchange = [&](vx::DataExchange& dx) { savedData = savedData || dx.Saving(); };
        if (c.action == Action::CloseByDefault) {
            dialog.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
                if (message != WM_CLOSE) return false;
                result = dialog.Default();
                return true;
            };
        }
        OnceRunning(dialog, [&] {
            switch (c.action) {
            case Action::EndWithSeven: dialog.EndDialog(7); break;
            case Action::OkButton:
                // The button's window goes in lParam, as a real click would send.
                dialog.Post(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.Item(IDOK).Get()));
                break;
            case Action::CancelButton:
                dialog.Post(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(dialog.Item(IDCANCEL).Get()));
                break;
            case Action::CloseMessage:
            case Action::CloseByDefault: dialog.Post(WM_CLOSE); break;
            case Action::CloseBox: dialog.Post(WM_SYSCOMMAND, SC_CLOSE); break;
            case Action::AppExitCommand: dialog.Post(WM_COMMAND, MAKEWPARAM(vx::kAppExitCommand, 0)); break;
            }
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.oks, c.oks);
        EXPECT_EQ(dialog.cancels, c.cancels);
        EXPECT_EQ(dialog.closes, c.closes);
        EXPECT_EQ(savedData, c.savedData);
    }
}

TEST(ModalDialogTest, AQuitMessageEndsTheLoopAndIsPostedAgain) {
    OwnerWindow owner;
    ASSERT_TRUE(owner.Make());
    ScriptedDialog dialog(owner.Get());
    HWND dialogWindow = nullptr;
    dialog.onInit = [&] {
        dialogWindow = dialog.Get();
        // The quit is posted from the init handler, before the modal loop takes its first message.
        PostQuitMessage(5);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(IsWindow(dialogWindow));
    EXPECT_TRUE(owner.IsEnabled());
    MSG msg{};
    // The loop posts the quit again with its code, 5, so an outer loop ends too.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
}

TEST(ModalDialogTest, ADialogThatCannotBeMadeOrRunsAlreadyAnswersMinusOne) {
    OwnerWindow owner;
    ASSERT_TRUE(owner.Make());
    {
        ReportedErrors reports;
        ScriptedDialog missing(owner.Get(), IDD_NO_SUCH_DIALOG);
        // The template is missing, so creation fails: DoModal answers -1, the failure is reported
        // once, and the owner is enabled again.
        EXPECT_EQ(missing.DoModal(), -1);
        EXPECT_TRUE(owner.IsEnabled());
        EXPECT_EQ(reports.Texts().size(), 1u);
    }

    ScriptedDialog dialog(owner.Get());
    INT_PTR nested = 0;
    OnceRunning(dialog, [&] {
        // Running an already running dialog answers -1 and leaves the running loop in place, so
        // the outer DoModal still ends with IDOK.
        nested = dialog.DoModal();
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(nested, -1);
}

// ---------------------------------------------------------------------------
// Data exchange.

namespace {

class CountingButton : public vx::Button {
public:
    int hooks = 0;

protected:
    // Counts each time the object is attached to a control window.
    void PreSubclassWindow() override { ++hooks; }
};

} // namespace

TEST(DataExchangeTest, ChecksAndTextGoBothWaysAndControlsAreAttachedOnce) {
    struct Case {
        int check;
        std::string text;
        UINT shownCheck;
        int changedCheck;
        std::string changedText;
    };
    // A check of 5 shows as checked, and a check set to 2 on the control reads back as 2.
    const Case cases[] = {
        {0, "", BST_UNCHECKED, 1, "typed"},
        {1, "hello", BST_CHECKED, 0, ""},
        {2, "a longer text with spaces", BST_INDETERMINATE, 1, "C:\\sounds\\start.wav"},
        {5, "x", BST_CHECKED, 2, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int check = c.check;
        std::string text = c.text;
        CountingButton button;
        ScriptedDialog dialog;
        dialog.onExchange = [&](vx::DataExchange& dx) {
            vx::DdxControl(dx, IDC_CHILD_BUTTON, button);
            vx::DdxCheck(dx, IDC_CHECK, check);
            vx::DdxText(dx, IDC_TEXT, text);
        };
        // Create runs the exchange once in the loading direction, filling the controls from check
        // and text.
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.ItemCheck(IDC_CHECK), c.shownCheck);
        EXPECT_EQ(dialog.ItemText(IDC_TEXT), c.text);

        dialog.CheckItem(IDC_CHECK, static_cast<UINT>(c.changedCheck));
        dialog.SetItemText(IDC_TEXT, c.changedText);
        // UpdateData(true) runs the exchange in the saving direction, copying the controls back
        // into the members.
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(check, c.changedCheck);
        EXPECT_EQ(text, c.changedText);

        // The exchange ran twice but the button was attached once, so DdxControl attaches only on
        // the first pass.
        EXPECT_EQ(button.hooks, 1);
        EXPECT_EQ(vx::FromHandle(dialog.Item(IDC_CHILD_BUTTON)), &button);
    }
}

TEST(DataExchangeTest, AMissingControlIsReportedAndLeavesTheMemberAlone) {
    ReportedErrors reports;
    int check = 1;
    std::string text = "kept";
    ScriptedDialog dialog;
    dialog.onExchange = [&](vx::DataExchange& dx) {
        vx::DdxCheck(dx, 4321, check);
        vx::DdxText(dx, 4322, text);
    };
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(check, 1);
    EXPECT_EQ(text, "kept");
    // Two missing controls, each reported once when Create loads and once when UpdateData saves,
    // give 2 + 2 = 4 reports.
    EXPECT_EQ(reports.Texts().size(), 4u);
}

TEST(DataExchangeTest, ADialogRunTwiceAttachesItsControlsAgain) {
    CountingButton button;
    ScriptedDialog dialog;
    dialog.onExchange = [&](vx::DataExchange& dx) { vx::DdxControl(dx, IDC_CHILD_BUTTON, button); };
    OnceRunning(dialog, [&] { dialog.EndDialog(IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The object lets go of its control when the window goes, so the second run attaches it again
    // and hooks reaches 2.
    EXPECT_EQ(button.Get(), nullptr) << "let go with its window";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(button.hooks, 2);
}

// ---------------------------------------------------------------------------
// Thin controls.

TEST(ControlsTest, ListSliderAndTooltipBehaveOnRealControls) {
    vx::ComboBox list;
    vx::Trackbar slider;
    ScriptedDialog dialog;
    dialog.onExchange = [&](vx::DataExchange& dx) {
        vx::DdxControl(dx, IDC_LIST, list);
        vx::DdxControl(dx, IDC_SLIDER, slider);
    };
    ASSERT_TRUE(dialog.Create());

    for (const char* item : {"1 hour", "2 hour", "Never Stop"}) list.AddString(item);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_TRUE(list.Select(2));
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(list.ItemText(2), "Never Stop");
    // An index outside the list fails and clears the selection, and the text of such an index is
    // empty.
    EXPECT_FALSE(list.Select(7)) << "an index outside the list selects nothing";
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_EQ(list.ItemText(7), "");

    slider.SetRange(1, 10);
    slider.SetTickFrequency(1);
    EXPECT_EQ(slider.RangeMin(), 1);
    EXPECT_EQ(slider.RangeMax(), 10);
    slider.SetPos(4);
    EXPECT_EQ(slider.Pos(), 4);
    slider.SetPos(25);
    // A position past the maximum is clamped to it: 25 becomes 10.
    EXPECT_EQ(slider.Pos(), 10) << "kept within the range";

    HWND tipWindow = nullptr;
    {
        vx::ToolTip tip;
        ASSERT_TRUE(tip.Create(dialog.Item(IDC_CHILD_BUTTON)));
        // A tooltip that already has a window refuses a second Create.
        EXPECT_FALSE(tip.Create(dialog.Get())) << "one window per tooltip";
        tip.Activate(false);
        MSG msg{};
        msg.hwnd = dialog.Item(IDC_CHILD_BUTTON);
        msg.message = WM_MOUSEMOVE;
        msg.lParam = MAKELPARAM(3, 3);
        // A mouse move can be relayed to a deactivated tip.
        tip.RelayEvent(msg);
        tipWindow = tip.Window();
    }
    // The tip's window is destroyed together with its object.
    EXPECT_FALSE(IsWindow(tipWindow));
}

// ---------------------------------------------------------------------------
// The application object.

namespace {

class ScriptedApp : public vx::App {
public:
    std::function<bool()> init;
    int exits = 0;

    bool InitInstance() override { return init(); }
    int ExitInstance() override {
        ++exits;
        return vx::App::ExitInstance();
    }
};

} // namespace

TEST(AppTest, RunApplicationRunsTheStartAndAnswersTheExitCode) {
    struct Case {
        const char* what;
        std::function<bool(ScriptedApp&)> init;
        int exitCode;
        int exits;
        size_t reports;
    };
    // A start that answers false skips the loop and keeps the exit code it set. A start that
    // answers true runs the loop until WM_QUIT, whose code becomes the exit code. A throwing start
    // is reported once, exits with 1 and skips ExitInstance.
    const Case cases[] = {
        {"a start that runs everything itself",
         [](ScriptedApp& app) {
             app.SetExitCode(3);
             return false;
         },
         3, 1, 0},
        {"a start that keeps running until WM_QUIT",
         [](ScriptedApp&) {
             PostQuitMessage(9);
             return true;
         },
         9, 1, 0},
        {"a start that throws", [](ScriptedApp&) -> bool { throw std::runtime_error("no window"); }, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportedErrors reports;
        ScriptedApp app;
        app.init = [&] { return c.init(app); };
        // RunApplication is given only the module handle, yet it runs this ScriptedApp's start,
        // since that is the live application object.
        EXPECT_EQ(vx::RunApplication(GetModuleHandleA(nullptr)), c.exitCode);
        EXPECT_EQ(app.Instance(), GetModuleHandleA(nullptr));
        EXPECT_EQ(app.exits, c.exits);
        EXPECT_EQ(reports.Texts().size(), c.reports);
    }
}

TEST(AppTest, WithoutAnApplicationObjectTheExitCodeSaysSo) {
    ReportedErrors reports;
    // With no application object alive, the run fails with a nonzero code and one report.
    EXPECT_NE(vx::RunApplication(GetModuleHandleA(nullptr)), 0);
    EXPECT_EQ(reports.Texts().size(), 1u);
}

TEST(AppTest, TheMainWindowIsForgottenWhenItsObjectGoes) {
    vx::App app;
    {
        ScriptedDialog dialog;
        app.SetMainWindow(&dialog);
        EXPECT_EQ(app.MainWindow(), &dialog);
    }
    // Destroying a window object clears the app's pointer to it, so no dangling main window is
    // left.
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_TRUE(app.OnCommand(vx::kAppExitCommand)) << "exit without a main window ends the loop";
    MSG msg{};
    // With no main window, the exit command posts WM_QUIT itself, and an unknown command id is
    // left unhandled.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_FALSE(app.OnCommand(1234));
}
