#include "app/AboutDlg.h"

#include <string>

#include "framework/DeviceContext.h"
#include "resources/AppIds.h"
#include "support/WebPages.h"

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

// The notices, made on the first paint and kept for the rest of the run.
const std::string& ProtectionNotice() {
    static const std::string text =
        "Warning: this program is protected by copyright law and international treaties. "
        "Unauthorised copying or distribution of it, in whole or in part, will be prosecuted "
        "to the full extent of the law.";
    return text;
}

const std::string& TrademarkNotice() {
    static const std::string text =
        "The names of " + std::string(vx::kGameSiteName) +
        " and of the other game portals and services in this program are trademarks of their "
        "respective owners. They are used only to identify those games and services; the "
        "Norvenda developers are not affiliated with any of them.";
    return text;
}

// The small font of the notices. No face name: the system picks its default
// face at this size.
HFONT CreateNoticeFont() {
    return CreateFontA(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
}

// The page of the link at `screenPoint`: the home page inside the site link's
// rectangle, else the contact page inside the contact link's, else null.
const char* LinkPageAt(POINT screenPoint, const RECT& siteLink, const RECT& contactLink) {
    if (PtInRect(&siteLink, screenPoint)) return vx::kMakerHomePage;
    if (PtInRect(&contactLink, screenPoint)) return vx::kMakerContactPage;
    return nullptr;
}

} // namespace

CAboutDlg::CAboutDlg(HWND parent) : vx::Dialog(IDD_ABOUT, parent) {}

CAboutDlg::~CAboutDlg() {
    // Destroyed here rather than by the base, so that the notice font goes
    // only after the statics that use it (OnFinalMessage).
    if (IsBound()) ::DestroyWindow(m_hwnd);
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove();
        break;  // the default handling runs as well
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        break;
    }
    return vx::Dialog::OnMessage(message, wParam, lParam, result);
}

void CAboutDlg::OnFinalMessage() {
    // The statics have gone with the window: nothing uses the font any more.
    m_noticeFont.Reset();
}

void CAboutDlg::OnPaint() {
    vx::PaintDc dc(m_hwnd);

    RECT siteRect = ChildRect(Item(IDC_WEBSITE_LINK));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLinkColour);
    DrawTextA(dc, vx::kMakerSiteName, -1, &siteRect, DT_CENTER);

    RECT contactRect = ChildRect(Item(IDC_CONTACT_LINK));
    DrawTextA(dc, vx::kMakerSupportMail, -1, &contactRect, DT_CENTER);

    const std::string& protection = ProtectionNotice();
    const std::string& trademark = TrademarkNotice();

    vx::Font font(CreateNoticeFont());
    const vx::WindowRef protectionStatic = Item(IDC_PROTECTION_NOTICE);
    protectionStatic.SetFont(font, true);
    protectionStatic.SetText(protection);
    const vx::WindowRef trademarkStatic = Item(IDC_TRADEMARK_NOTICE);
    trademarkStatic.SetFont(font, true);
    trademarkStatic.SetText(trademark);
    // Both statics have the new font now: the one they had before goes.
    m_noticeFont = std::move(font);
}

void CAboutDlg::OnMouseMove() {
    // Only over the links; elsewhere the dialog's own arrow stays.
    if (LinkPageUnderPointer()) SetCursor(LoadCursorA(nullptr, IDC_HAND));
}

void CAboutDlg::OnLButtonDown() {
    // The box stays open: a user may want both pages.
    if (const char* page = LinkPageUnderPointer()) vx::OpenWebPage(page);
}

const char* CAboutDlg::LinkPageUnderPointer() const {
    POINT pointer{};
    if (!GetCursorPos(&pointer)) return nullptr;
    return LinkPageAt(pointer, Item(IDC_WEBSITE_LINK).WindowRect(), Item(IDC_CONTACT_LINK).WindowRect());
}
