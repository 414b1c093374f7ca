// The non-owning window view: its rectangles and text on real windows, and
// its answers for a window that is not there.
#include <gtest/gtest.h>

#include <string>

#include "framework/Window.h"
#include "framework/WindowRef.h"

namespace {

// Options for a captioned, resizable popup, so that the window rectangle has a frame around a
// smaller client area.
vx::Window::CreateOptions Framed(int x, int y, int width, int height) {
    vx::Window::CreateOptions options;
    options.className = "VxWindowRefTest";
    options.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    options.exStyle = WS_EX_TOOLWINDOW;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    return options;
}

// RECT has no equality operator, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST(WindowRefTest, AChildsRectangleIsInTheParentsClientCoordinates) {
    vx::Window parent;
    ASSERT_TRUE(parent.Create(Framed(200, 150, 300, 200)));
    vx::Window child;
    vx::Window::CreateOptions options;
    options.className = "VxWindowRefTest";
    options.style = WS_CHILD | WS_VISIBLE;
    options.parent = parent.Get();
    // The id that Item(77) and Id() are checked against below.
    options.childId = 77;
    options.x = 12;
    options.y = 9;
    options.width = 30;
    options.height = 20;
    ASSERT_TRUE(child.Create(options));

    EXPECT_EQ(parent.Item(77).Get(), child.Get());
    EXPECT_EQ(child.Id(), 77);
    // Right and bottom are left plus width and top plus height: 12 + 30 = 42 and 9 + 20 = 29.
    EXPECT_TRUE(SameRect(parent.ChildRect(child), RECT{12, 9, 42, 29}));

    // The frame makes the window rectangle larger than the client area, and
    // the client origin lies inside it.
    const RECT outer = parent.WindowRect();
    const RECT client = parent.ClientRect();
    EXPECT_EQ(outer.right - outer.left, 300);
    // The client rectangle starts at 0, so the frame's width shows as a right edge below 300.
    EXPECT_LT(client.right, 300);
    const POINT origin = parent.ClientToScreen(POINT{0, 0});
    EXPECT_GT(origin.x, outer.left);
    EXPECT_GT(origin.y, outer.top);
    // Converting the client origin back from screen coordinates must give (0, 0) again.
    const POINT back = parent.ScreenToClient(origin);
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);

    // Move takes edges, not a size: this makes the child 50 wide and 15 high.
    child.Move(RECT{20, 30, 70, 45}, false);
    EXPECT_TRUE(SameRect(parent.ChildRect(child), RECT{20, 30, 70, 45}));
}

TEST(WindowRefTest, TextOfAnyLengthAndStylesChangeOnlyWhereAsked) {
    vx::Window window;
    ASSERT_TRUE(window.Create(Framed(100, 100, 200, 100)));
    // Empty text, text with inner and trailing spaces, and 1000 characters must all come back
    // unchanged.
    for (const std::string& text : {std::string(), std::string("Play Speed        2  "), std::string(1000, 'x')}) {
        EXPECT_TRUE(window.SetText(text));
        EXPECT_EQ(window.Text(), text);
    }

    // Removes the thick frame and adds WS_DISABLED in one call, leaving WS_CAPTION as it was.
    EXPECT_TRUE(window.ModifyStyle(WS_THICKFRAME, WS_DISABLED));
    EXPECT_FALSE(window.Style() & WS_THICKFRAME);
    EXPECT_TRUE(window.Style() & WS_CAPTION);
    EXPECT_FALSE(window.IsEnabled());
    // WS_DISABLED is already set, so the style would not change and the call answers false.
    EXPECT_FALSE(window.ModifyStyle(0, WS_DISABLED)) << "nothing to change";
    window.Enable(true);
    EXPECT_TRUE(window.IsEnabled());
}

TEST(WindowRefTest, AWindowThatIsNotThereAnswersEmpty) {
    vx::Window gone;
    ASSERT_TRUE(gone.Create(Framed(100, 100, 50, 50)));
    // The copied reference keeps the handle after its window is destroyed.
    const vx::WindowRef stale = gone.Get();
    gone.DestroyNow();

    // A null reference and a stale handle must give the same empty answers.
    for (const vx::WindowRef ref : {vx::WindowRef(), stale}) {
        EXPECT_FALSE(ref.IsWindow());
        EXPECT_TRUE(ref.Item(1).IsNull());
        EXPECT_EQ(ref.Text(), "");
        EXPECT_FALSE(ref.SetText("x"));
        EXPECT_TRUE(SameRect(ref.ClientRect(), RECT{}));
        EXPECT_TRUE(SameRect(ref.WindowRect(), RECT{}));
        EXPECT_TRUE(SameRect(ref.ChildRect(stale), RECT{}));
        EXPECT_FALSE(ref.SetTimer(1, 100));
        EXPECT_FALSE(ref.Post(WM_NULL));
        EXPECT_EQ(ref.Send(WM_GETTEXTLENGTH), 0);
        EXPECT_FALSE(ref.IsEnabled());
        EXPECT_FALSE(ref.Invalidate());
        // A missing window reads as an unchecked button.
        EXPECT_EQ(ref.ItemCheck(1), static_cast<UINT>(BST_UNCHECKED));
    }
}
