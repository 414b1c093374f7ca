// Message dispatch of the three kinds of window object: handlers and their
// fallback through the base classes, default handling, the exception guard,
// subclassing and its undo, and the owner-draw hand-over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/DataExchange.h"
#include "framework/DeviceContext.h"
#include "framework/GdiObject.h"
#include "framework/SubclassedWindow.h"
#include "framework/Window.h"
#include "tests/framework/WindowTestSupport.h"
#include "tests/support/Dib32.h"
#include "tests/support/PumpedWait.h"

using vxtest::kOriginalAnswer;
using vxtest::kOriginalMessage;
using vxtest::Log;
using vxtest::ReportedErrors;

namespace {

// Private messages above WM_APP. kAskNobody is taken by neither class below, so the default
// procedure answers it, with 0.
constexpr UINT kAskBase = WM_APP + 1;
constexpr UINT kAskBoth = WM_APP + 2;
constexpr UINT kAskDerived = WM_APP + 3;
constexpr UINT kAskNobody = WM_APP + 4;
// Command ids the two classes claim, kept apart from id 777, which nobody claims.
constexpr WORD kBaseCommand = 501;
constexpr WORD kDerivedCommand = 502;

// Records in calls each message it answers; every other message goes on to vx::Window::OnMessage.
class BaseWindow : public vx::Window {
public:
    std::vector<std::string> calls;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case kAskBase:
            calls.push_back("base");
            result = 1;
            return true;
        case kAskBoth:
            calls.push_back("base");
            result = 2;
            return true;
        case WM_COMMAND:
            if (LOWORD(wParam) == kBaseCommand) {
                calls.push_back("base command");
                result = 0;
                return true;
            }
            break;
        }
        return vx::Window::OnMessage(message, wParam, lParam, result);
    }
};

// Looks first and defers to BaseWindow only for what it does not take, so for kAskBoth the base
// never runs: calls holds just "derived" and the answer is 20.
class DerivedWindow : public BaseWindow {
protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        switch (message) {
        case kAskBoth:
            calls.push_back("derived");
            result = 20;
            return true;
        case kAskDerived:
            calls.push_back("derived");
            result = 30;
            return true;
        case WM_COMMAND:
            if (LOWORD(wParam) == kDerivedCommand) {
                calls.push_back("derived command");
                result = 0;
                return true;
            }
            break;
        }
        return BaseWindow::OnMessage(message, wParam, lParam, result);
    }
};

// No WS_VISIBLE, so the window stays hidden. It covers screen points 100 to 200 across and 100 to
// 180 down.
vx::Window::CreateOptions HiddenPopup() {
    vx::Window::CreateOptions options;
    options.className = "VxDispatchTestWindow";
    options.style = WS_POPUP;
    options.exStyle = WS_EX_TOOLWINDOW;
    options.x = 100;
    options.y = 100;
    options.width = 100;
    options.height = 80;
    return options;
}

} // namespace

TEST(WindowDispatchTest, TheMostDerivedHandlerAnswersAndTheRestFallsBackThroughTheBases) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LRESULT answer;
        std::vector<std::string> calls;
    };
    // Each row gives a message, the answer expected from Send and the handlers that must have run;
    // an empty list means it fell through to the default.
    const Case cases[] = {
        {"only the base handles it", kAskBase, 0, 1, {"base"}},
        {"both handle it: the derived class wins", kAskBoth, 0, 20, {"derived"}},
        {"only the derived class handles it", kAskDerived, 0, 30, {"derived"}},
        {"nobody: DefWindowProc", kAskNobody, 0, 0, {}},
        {"the base's command id", WM_COMMAND, MAKEWPARAM(kBaseCommand, BN_CLICKED), 0, {"base command"}},
        {"the derived class's command id", WM_COMMAND, MAKEWPARAM(kDerivedCommand, BN_CLICKED), 0,
         {"derived command"}},
        {"an id nobody knows", WM_COMMAND, MAKEWPARAM(777, BN_CLICKED), 0, {}},
    };

    DerivedWindow window;
    ASSERT_TRUE(window.Create(HiddenPopup()));
    // Create binds the object to its handle, so FromHandle finds it; after DestroyNow both the
    // handle and this binding are gone.
    EXPECT_EQ(vx::FromHandle(window.Get()), &window);
    for (const Case& c : cases) {
        window.calls.clear();
        EXPECT_EQ(window.Send(c.message, c.wParam), c.answer) << c.what;
        EXPECT_EQ(window.calls, c.calls) << c.what;
    }

    const HWND handle = window.Get();
    window.DestroyNow();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.Get(), nullptr);
    EXPECT_EQ(vx::FromHandle(handle), nullptr);
}

// The object's destructor destroys the window; the test passes only if that destruction does not
// call back into the half-destroyed object.
TEST(WindowDispatchTest, DestroyingTheObjectDestroysItsWindowWithoutCallingBackIntoIt) {
    HWND handle = nullptr;
    {
        DerivedWindow window;
        ASSERT_TRUE(window.Create(HiddenPopup()));
        handle = window.Get();
    }
    EXPECT_FALSE(IsWindow(handle));
}

// ---------------------------------------------------------------------------
// The same handler on each kind of window.

namespace {

using MessageHook = vxtest::ScriptedDialog::MessageHook;

// Wraps any window kind so that a test can put in a handler at run time: the hook sees each
// message first, and when it returns false the kind's own OnMessage runs. CallDefault makes the
// protected Default reachable from the test.
template <class Kind>
class Hooked : public Kind {
public:
    using Kind::Kind;
    MessageHook hook;
    LRESULT CallDefault() { return this->Default(); }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (hook && hook(message, wParam, lParam, result)) return true;
        return Kind::OnMessage(message, wParam, lParam, result);
    }
};

enum class Kind { Plain, Dialog, Subclassed };

// One window of a kind, with a message whose default answer is known.
struct Subject {
    // Owns the window object; hook and callDefault point into it, so they are valid only while
    // object lives.
    std::unique_ptr<vx::WindowObject> object;
    HWND window = nullptr;
    MessageHook* hook = nullptr;
    std::function<LRESULT()> callDefault;
    UINT probe = 0;
    WPARAM probeW = 0;
    LPARAM probeL = 0;
    LRESULT defaultAnswer = 0;
    HWND original = nullptr;  // the window a subclass sits on

    LRESULT SendProbe() const { return SendMessageA(window, probe, probeW, probeL); }
    // The object is released first, so the original window is destroyed only after the subclass
    // object has let go of it.
    ~Subject() {
        object.reset();
        if (original) DestroyWindow(original);
    }
};

// Returns nullptr when the window of the given kind cannot be made.
std::unique_ptr<Subject> MakeSubject(Kind kind) {
    auto subject = std::make_unique<Subject>();
    switch (kind) {
    case Kind::Plain: {
        auto window = std::make_unique<Hooked<vx::Window>>();
        if (!window->Create(HiddenPopup())) return nullptr;
        subject->hook = &window->hook;
        subject->callDefault = [w = window.get()] { return w->CallDefault(); };
        subject->window = window->Get();
        // A point of the client area: DefWindowProc answers HTCLIENT.
        subject->probe = WM_NCHITTEST;
        // Screen point 150,140 lies inside the popup's 100 to 200 by 100 to 180, so the hit test
        // answers HTCLIENT.
        subject->probeL = MAKELPARAM(150, 140);
        subject->defaultAnswer = HTCLIENT;
        subject->object = std::move(window);
        break;
    }
    case Kind::Dialog: {
        auto dialog = std::make_unique<Hooked<vx::Dialog>>(IDD_WINDOW_TEST);
        if (!dialog->Create()) return nullptr;
        subject->hook = &dialog->hook;
        subject->callDefault = [d = dialog.get()] { return d->CallDefault(); };
        subject->window = dialog->Get();
        // The system's dialog handling names the default push button.
        subject->probe = DM_GETDEFID;
        // The expected answer holds IDOK in the low word and DC_HASDEFID in the high word.
        subject->defaultAnswer = MAKELRESULT(IDOK, DC_HASDEFID);
        subject->object = std::move(dialog);
        break;
    }
    case Kind::Subclassed: {
        subject->original = vxtest::MakeOriginalWindow();
        auto control = std::make_unique<Hooked<vx::SubclassedWindow>>();
        if (!subject->original || !control->Attach(subject->original)) return nullptr;
        subject->hook = &control->hook;
        subject->callDefault = [c = control.get()] { return c->CallDefault(); };
        // Subclassing makes no new window, so messages go to the original handle, and the original
        // procedure's own answer is the default.
        subject->window = subject->original;
        subject->probe = kOriginalMessage;
        subject->defaultAnswer = kOriginalAnswer;
        subject->object = std::move(control);
        break;
    }
    }
    return subject;
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Plain: return "plain window";
    case Kind::Dialog: return "dialog";
    case Kind::Subclassed: return "subclassed window";
    }
    return "?";
}

const Kind kAllKinds[] = {Kind::Plain, Kind::Dialog, Kind::Subclassed};

} // namespace

// Default must run the kind's own default handling for the current message, and only once, whether
// the handler then answers or passes the message on.
TEST(WindowDispatchTest, DefaultRunsTheDefaultHandlingOfEachKindOnce) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(KindName(kind));
        const auto subject = MakeSubject(kind);
        ASSERT_NE(subject, nullptr);

        // Nobody handles the message: the kind's default answers.
        EXPECT_EQ(subject->SendProbe(), subject->defaultAnswer);

        // Default handling first, then the handler's own work on top.
        LRESULT seenDefault = -1;
        *subject->hook = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
            // Other messages, such as those of window creation or painting, go on as usual.
            if (message != subject->probe) return false;
            seenDefault = subject->callDefault();
            // With the default answer, for example HTCLIENT, the expected result is HTCLIENT plus
            // 1000.
            result = seenDefault + 1000;
            return true;
        };
        // The log counts messages the original procedure got; for the subclassed kind a count of 1
        // shows that the default ran exactly once.
        Log().originalMessages = 0;
        EXPECT_EQ(subject->SendProbe(), subject->defaultAnswer + 1000);
        EXPECT_EQ(seenDefault, subject->defaultAnswer);
        if (kind == Kind::Subclassed) {
            EXPECT_EQ(Log().originalMessages, 1);
        }

        // Default() and then "not handled": the default is not run again.
        *subject->hook = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == subject->probe) subject->callDefault();
            return false;
        };
        Log().originalMessages = 0;
        EXPECT_EQ(subject->SendProbe(), subject->defaultAnswer);
        if (kind == Kind::Subclassed) {
            EXPECT_EQ(Log().originalMessages, 1);
        }
    }
}

// A handler that throws must not break the window: the exception is reported, and the message gets
// its default answer.
TEST(WindowDispatchTest, AThrowingHandlerIsReportedOnceAndTheMessageGetsItsDefaultAnswer) {
    struct Case {
        const char* what;
        bool defaultFirst;
        bool standardException;
        const char* reported;
    };
    const Case cases[] = {
        {"a standard exception", false, true, "boom"},
        {"anything else thrown", false, false, "unknown exception"},
        {"thrown after Default() ran", true, true, "boom"},
    };
    for (Kind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + c.what);
            const auto subject = MakeSubject(kind);
            ASSERT_NE(subject, nullptr);
            ReportedErrors reports;
            *subject->hook = [&](UINT message, WPARAM, LPARAM, LRESULT& result) -> bool {
                if (message != subject->probe) return false;
                // In the third case Default has already run when the throw comes; the original
                // message count checks that it is not run a second time.
                if (c.defaultFirst) subject->callDefault();
                result = 12345;
                if (c.standardException) throw std::runtime_error("boom");
                throw 42;
            };
            Log().originalMessages = 0;
            EXPECT_EQ(subject->SendProbe(), subject->defaultAnswer);
            if (kind == Kind::Subclassed) {
                EXPECT_EQ(Log().originalMessages, 1) << "the default runs once";
            }
            // One report per throw; its text names the standard exception's message or, for the
            // thrown int, "unknown exception".
            ASSERT_EQ(reports.Texts().size(), 1u);
            EXPECT_NE(reports.Texts()[0].find(c.reported), std::string::npos) << reports.Texts()[0];

            // The window goes on working.
            *subject->hook = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
                if (message != subject->probe) return false;
                result = 5;
                return true;
            };
            EXPECT_EQ(subject->SendProbe(), 5);
            EXPECT_EQ(reports.Texts().size(), 1u);
        }
    }
}

// ---------------------------------------------------------------------------
// Subclassing.

namespace {

// Reads the procedure the window has now, to tell whether a subclass sits on it.
WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// Counts the calls of the pre-subclass hook and of the final message, and notes the state during
// the hook: whether the object is already found from the window, and whether the window still has
// the original procedure.
class CountingSubclass : public vx::SubclassedWindow {
public:
    int hooks = 0;
    int finals = 0;
    bool boundDuringHook = false;
    bool originalProcedureDuringHook = false;

protected:
    void PreSubclassWindow() override {
        ++hooks;
        boundDuringHook = vx::FromHandle(Get()) == this;
        originalProcedureDuringHook = ProcedureOf(Get()) == &vxtest::OriginalProcedure;
    }
    void OnFinalMessage() override { ++finals; }
};

// A raw subclass of someone else's, put on top of ours.
WNDPROC g_underForeign = nullptr;
// A subclass made by hand, on top of ours, that hands every message to the procedure it replaced.
LRESULT CALLBACK ForeignProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_underForeign, window, message, wParam, lParam);
}

} // namespace

TEST(SubclassTest, TheHookRunsOnceAsTheControlIsAttachedAndDetachPutsItsProcedureBack) {
    const HWND window = vxtest::MakeOriginalWindow();
    ASSERT_NE(window, nullptr);
    CountingSubclass control;
    ASSERT_TRUE(control.Attach(window));
    EXPECT_EQ(control.hooks, 1);
    EXPECT_TRUE(control.boundDuringHook) << "the object is found from its window in the hook";
    EXPECT_TRUE(control.originalProcedureDuringHook) << "the hook runs before our procedure is in";
    EXPECT_NE(ProcedureOf(window), &vxtest::OriginalProcedure);
    EXPECT_EQ(vx::FromHandle(window), &control);

    // Attached once only, and by one object only.
    EXPECT_FALSE(control.Attach(window));
    CountingSubclass other;
    EXPECT_FALSE(other.Attach(window));
    EXPECT_FALSE(other.Attach(nullptr));
    EXPECT_EQ(control.hooks, 1);
    EXPECT_EQ(other.hooks, 0);

    // Detach returns the handle, puts the original procedure back and unbinds the object, leaving
    // the control to answer as before.
    EXPECT_EQ(control.Detach(), window);
    EXPECT_EQ(ProcedureOf(window), &vxtest::OriginalProcedure);
    EXPECT_EQ(vx::FromHandle(window), nullptr);
    EXPECT_EQ(control.Get(), nullptr);
    EXPECT_EQ(SendMessageA(window, kOriginalMessage, 0, 0), kOriginalAnswer);

    // A detached object can take a window again.
    ASSERT_TRUE(other.Attach(window));
    EXPECT_EQ(other.hooks, 1);
    DestroyWindow(window);
}

// Destroying the window while attached: the log shows the original procedure got one WM_NCDESTROY
// with our procedure already removed, and only after that does the object see its final message.
TEST(SubclassTest, DestroyingTheControlUndoesTheSubclassBeforeTheControlSeesItsLastMessage) {
    const HWND window = vxtest::MakeOriginalWindow();
    ASSERT_NE(window, nullptr);
    CountingSubclass control;
    ASSERT_TRUE(control.Attach(window));
    DestroyWindow(window);
    EXPECT_EQ(Log().nonClientDestroys, 1);
    EXPECT_TRUE(Log().restoredAtDestroy);
    EXPECT_EQ(control.Get(), nullptr);
    EXPECT_EQ(control.finals, 1);
    EXPECT_EQ(vx::FromHandle(window), nullptr);
}

// Letting the object go out of scope detaches it instead of destroying the window, so the control
// keeps its original procedure and answers.
TEST(SubclassTest, DestroyingTheObjectLeavesAWorkingControl) {
    const HWND window = vxtest::MakeOriginalWindow();
    ASSERT_NE(window, nullptr);
    {
        CountingSubclass control;
        ASSERT_TRUE(control.Attach(window));
    }
    EXPECT_EQ(ProcedureOf(window), &vxtest::OriginalProcedure);
    EXPECT_EQ(SendMessageA(window, kOriginalMessage, 0, 0), kOriginalAnswer);
    DestroyWindow(window);
}

// Another procedure is put over ours, so ours can no longer be taken out of the window procedure
// without cutting the chain.
TEST(SubclassTest, LettingGoUnderAnotherSubclassKeepsTheChainWhole) {
    const HWND window = vxtest::MakeOriginalWindow();
    ASSERT_NE(window, nullptr);
    CountingSubclass control;
    ASSERT_TRUE(control.Attach(window));
    g_underForeign = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProcedure)));

    EXPECT_EQ(control.Detach(), window);
    EXPECT_EQ(vx::FromHandle(window), nullptr);
    // Detach leaves the foreign procedure on top; ours stays below it and only passes messages on,
    // so the original still answers.
    EXPECT_EQ(ProcedureOf(window), &ForeignProcedure) << "the later subclass is left in place";
    EXPECT_EQ(SendMessageA(window, kOriginalMessage, 0, 0), kOriginalAnswer) << "messages still reach the control";

    CountingSubclass other;
    // Another object cannot attach while our procedure is still in the chain.
    EXPECT_FALSE(other.Attach(window)) << "our procedure is still in the chain";

    DestroyWindow(window);
    // The original procedure still gets WM_NCDESTROY once, through the chain.
    EXPECT_EQ(Log().nonClientDestroys, 1);
}

// ---------------------------------------------------------------------------
// Owner-drawn controls.

namespace {

constexpr COLORREF kDrawnColour = RGB(220, 20, 60);

class PaintingButton : public vx::Button {
public:
    std::vector<UINT> drawnIds;

    // Records which control was drawn and fills its whole item rectangle, so the capture below can
    // count the pixels.
    void DrawItem(const DRAWITEMSTRUCT& item) override {
        drawnIds.push_back(item.CtlID);
        vx::Brush brush = vx::MakeSolidBrush(kDrawnColour);
        FillRect(item.hDC, &item.rcItem, brush);
    }
};

} // namespace

// An owner-drawn button's WM_DRAWITEM goes to its parent; the dialog passes it on to the button
// object, unless its own handler has already answered it.
TEST(OwnerDrawTest, TheParentHandsWmDrawItemToTheControlObjectUnlessItTookItItself) {
    struct Case {
        const char* what;
        bool parentDraws;
    };
    const Case cases[] = {{"the parent leaves it", false}, {"the parent draws it itself", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintingButton button;
        int parentDraws = 0;
        vxtest::ScriptedDialog dialog;
        // Binding the button to IDC_DRAWN_BUTTON during data exchange is what makes it a control
        // object the dialog can pass WM_DRAWITEM to.
        dialog.onExchange = [&](vx::DataExchange& dx) { vx::DdxControl(dx, IDC_DRAWN_BUTTON, button); };
        dialog.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
            // Only in the second case does the parent claim WM_DRAWITEM and answer TRUE, which
            // must keep the button's DrawItem from running.
            if (message != WM_DRAWITEM || !c.parentDraws) return false;
            ++parentDraws;
            result = TRUE;
            return true;
        };
        ASSERT_TRUE(dialog.Create());
        // Shown topmost and without activation, so that the button is on screen and can be drawn
        // and captured.
        SetWindowPos(dialog.Get(), HWND_TOPMOST, 50, 50, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        // Invalidating the button, updating the dialog and pumping messages make the paint, and so
        // the WM_DRAWITEM, happen before the checks.
        button.Invalidate();
        dialog.Update();
        vxtest::PumpedWait(200);

        if (c.parentDraws) {
            EXPECT_GE(parentDraws, 1);
            EXPECT_TRUE(button.drawnIds.empty());
        } else {
            ASSERT_FALSE(button.drawnIds.empty());
            EXPECT_EQ(button.drawnIds.back(), static_cast<UINT>(IDC_DRAWN_BUTTON));
            const RECT client = button.ClientRect();
            vx::WindowDc dc(button.Get());
            const auto pixels = vxtest::CapturePixels(dc, 0, 0, client.right, client.bottom);
            // Every pixel of the client area must have the drawn colour, for example 75 by 23
            // gives 1725 pixels.
            EXPECT_EQ(vxtest::CountPixels(pixels, kDrawnColour), client.right * client.bottom);
        }
    }
}
