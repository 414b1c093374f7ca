// The program's dialog templates made into real dialogs: every control exists
// with its id, class, text and style, in template (tab) order, and the main
// window's client area is what its template size gives with the dialog font.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <iostream>
#include <string>
#include <vector>

#include "resources/AppIds.h"
#include "tests/resources/AppDialogTables.h"

namespace {

struct LiveControl {
    int id = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool showsIcon = false;  // an icon static with its icon loaded
    int listItems = -1;      // items of a combo box
};

struct LiveDialog {
    bool created = false;
    std::string caption;
    DWORD exStyle = 0;
    SIZE client{};
    SIZE templateSize{};  // the template's width and height in pixels (MapDialogRect)
    SIZE baseUnits{};     // horizontal and vertical dialog base units in pixels
    int menuPopups = -1;
    std::vector<LiveControl> controls;  // in z-order, which is template order
};

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::string TextOf(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

// Creates dialog `id` from its template with a dialog procedure that does
// nothing, writes down what it holds and destroys it again.
LiveDialog CreateAndDescribe(int id)
{
    LiveDialog live;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr, PlainDialogProc, 0);
    if (dialog == nullptr) {
        return live;
    }
    live.created = true;
    live.caption = TextOf(dialog);
    live.exStyle = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    RECT client{};
    GetClientRect(dialog, &client);
    live.client = {client.right, client.bottom};
    for (const vxtest::ExpectedDialog& want : vxtest::ExpectedDialogs()) {
        if (want.id == id) {
            RECT size{0, 0, want.cx, want.cy};
            MapDialogRect(dialog, &size);
            live.templateSize = {size.right, size.bottom};
        }
    }
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    live.baseUnits = {units.right, units.bottom};
    HMENU menu = GetMenu(dialog);
    live.menuPopups = menu != nullptr ? GetMenuItemCount(menu) : 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        LiveControl control;
        control.id = GetDlgCtrlID(child);
        char className[64] = {};
        GetClassNameA(child, className, sizeof(className));
        control.className = className;
        control.text = TextOf(child);
        control.style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        control.exStyle = static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE));
        if (control.className == "Static" && (control.style & SS_TYPEMASK) == SS_ICON) {
            control.showsIcon = SendMessageA(child, STM_GETICON, 0, 0) != 0;
        }
        if (control.className == "ComboBox") {
            control.listItems = static_cast<int>(SendMessageA(child, CB_GETCOUNT, 0, 0));
        }
        live.controls.push_back(control);
    }
    DestroyWindow(dialog);
    return live;
}

bool SameClass(const std::string& a, const std::string& b)
{
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

class AppDialogs : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The options dialog's trackbar is a common control.
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
    }
};

TEST_F(AppDialogs, EveryTemplateCreatesItsControlsInTabOrder)
{
    for (const vxtest::ExpectedDialog& want : vxtest::ExpectedDialogs()) {
        SCOPED_TRACE(want.name);
        const LiveDialog live = CreateAndDescribe(want.id);
        ASSERT_TRUE(live.created);
        EXPECT_EQ(live.caption, want.caption);
        ASSERT_EQ(live.controls.size(), want.controls.size());
        for (size_t i = 0; i < want.controls.size(); ++i) {
            const LiveControl& got = live.controls[i];
            const vxtest::ExpectedControl& w = want.controls[i];
            SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(w.id) + " \"" + w.text + "\")");
            EXPECT_EQ(got.id, w.id);
            EXPECT_TRUE(SameClass(got.className, w.className)) << got.className;
            if (w.text.rfind('#', 0) != 0 && !(w.open & vxtest::kWordingOpen)) {
                EXPECT_EQ(got.text, w.text);
            }
            for (DWORD bit : {DWORD(WS_VISIBLE), DWORD(WS_TABSTOP), DWORD(WS_GROUP)}) {
                EXPECT_EQ(got.style & bit, w.style & bit) << "style bit 0x" << std::hex << bit;
            }
            // The dialog manager draws a control's border as a sunken edge.
            const bool border = (got.style & WS_BORDER) || (got.exStyle & WS_EX_CLIENTEDGE);
            EXPECT_EQ(border, (w.style & WS_BORDER) != 0);
            // The kind of button or static as the template says: in particular no
            // button is owner-drawn yet; the skinned buttons make themselves so.
            if (SameClass(w.className, "Button")) {
                EXPECT_EQ(got.style & BS_TYPEMASK, w.style & BS_TYPEMASK);
            }
            if (SameClass(w.className, "Static")) {
                EXPECT_EQ(got.style & SS_TYPEMASK, w.style & SS_TYPEMASK);
            }
        }
    }
}

TEST_F(AppDialogs, MainWindowClientAreaIsItsTemplateSizeAndItCarriesItsMenu)
{
    const LiveDialog live = CreateAndDescribe(IDD_MAIN);
    ASSERT_TRUE(live.created);
    std::cout << "main window: 151 x 202 dialog units with base units " << live.baseUnits.cx << " x "
              << live.baseUnits.cy << " give a client area of " << live.client.cx << " x " << live.client.cy
              << " pixels\n";
    EXPECT_EQ(live.client.cx, live.templateSize.cx);
    EXPECT_EQ(live.client.cy, live.templateSize.cy);
    EXPECT_EQ(live.menuPopups, 3);
    EXPECT_TRUE(live.exStyle & WS_EX_APPWINDOW);
}

TEST_F(AppDialogs, AboutIconShowsAndThePlayTimeListIsLeftToTheDialogCode)
{
    const LiveDialog about = CreateAndDescribe(IDD_ABOUT);
    ASSERT_TRUE(about.created);
    ASSERT_FALSE(about.controls.empty());
    EXPECT_TRUE(about.controls[0].showsIcon) << "icon 128 was not found for the About box";

    // The options dialog adds the seven play times itself; items from the
    // template as well would show each one twice.
    const LiveDialog options = CreateAndDescribe(IDD_PROGRAM_OPTIONS);
    ASSERT_TRUE(options.created);
    int lists = 0;
    for (const LiveControl& control : options.controls) {
        if (control.id == IDC_PLAY_TIME) {
            ++lists;
            EXPECT_EQ(control.listItems, 0);
        }
    }
    EXPECT_EQ(lists, 1);
}

} // namespace
