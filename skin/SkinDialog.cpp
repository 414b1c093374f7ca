/*
 * Gives the skinned main window its background and its status texts. OnInitDialog sizes the client
 * area to the skin bitmap, places the six status line rectangles and loads the button faces.
 * OnSize places the lines again for the new client size. OnPaint copies the skin from row 0, or
 * from the collapse delta when collapsed, and writes each line in its colour. SetStatusText stores
 * text and repaints only that line. The button setters take faces and enabled flags from the
 * SkinLayout helpers and repaint the whole window.
 */
#include "SkinDialog.h"

#include "framework/DataExchange.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "resources/AppIds.h"
#include "skin/SkinErase.h"

CSkinDialog::CSkinDialog(UINT templateId, WORD skinId, HWND parent)
    : vx::Dialog(templateId, parent), m_skin(vx::Bitmap::FromResource(skinId)) {}

void CSkinDialog::DoDataExchange(vx::DataExchange& dx) {
    vx::DdxControl(dx, IDC_AUTOPLAY, m_autoPlayButton);
    vx::DdxControl(dx, IDC_PLAY_HINT, m_playHintButton);
    vx::DdxControl(dx, IDC_SHOW_HINT, m_showHintButton);
    vx::DdxControl(dx, IDC_COLLAPSE, m_collapseButton);
}

bool CSkinDialog::OnInitDialog() {
    vx::Dialog::OnInitDialog();
    // Set before the faces load and before any SetAutoPlayButton, which reads it to decide whether
    // Show Hint is enabled.
    m_expanded = true;
    FitClientToSkin();
    // The object is bound from here on only: the WM_SIZE of the window's
    // creation has passed it by, and a client area that already fits sends
    // no other, so the status lines are laid out here.
    m_clientRect = ClientRect();
    LayoutStatusLines();
    auto load = [](CBitmapBtn& button, const ButtonFaceIds& faces) {
        button.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
    };
    // The not-playing faces, kAutoPlayFaces rather than kStopFaces, match the state a new window
    // starts in.
    load(m_autoPlayButton, kAutoPlayFaces);
    load(m_playHintButton, kPlayHintFaces);
    load(m_showHintButton, kShowHintFaces);
    load(m_collapseButton, kCollapseFaces);
    return true;
}

void CSkinDialog::FitClientToSkin() {
    const SIZE skin = m_skin.Size();
    // A missing or empty skin leaves the window at its template size.
    if (skin.cx <= 0 || skin.cy <= 0) return;
    // Twice at most: a narrower window can wrap the menu bar onto another
    // row, which takes that much from the client area again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const RECT client = ClientRect();
        const SIZE clientSize{client.right - client.left, client.bottom - client.top};
        if (clientSize.cx == skin.cx && clientSize.cy == skin.cy) return;
        const RECT outer = WindowRect();
        const SIZE outerSize{outer.right - outer.left, outer.bottom - outer.top};
        // For example, outer 516 x 380 and client 500 x 300 with a 520 x 340 skin ask for 536 x
        // 420.
        const SIZE wanted = WindowSizeForClient(outerSize, clientSize, skin);
        // Only the size changes; the window keeps its place and its Z order.
        SetPos(nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CSkinDialog::LayoutStatusLines() {
    const int w = m_clientRect.right - m_clientRect.left;
    const int h = m_clientRect.bottom - m_clientRect.top;
    // The rectangles follow the cached m_clientRect, so they match the size read last.
    for (int line = 0; line < kStatusLineCount; ++line) m_statusRects[line] = StatusLineRect(line, w, h);
}

bool CSkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = SkinOnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        result = 0;
        return true;
    }
    return vx::Dialog::OnMessage(message, wParam, lParam, result);
}

void CSkinDialog::OnSize(UINT, int, int cy) {
    // The default handling runs before the lines are placed again.
    Default();
    // Minimised: the lines keep their places for the restored window.
    if (cy < 1) return;
    m_clientRect = ClientRect();
    LayoutStatusLines();
}

void CSkinDialog::SetAutoPlayButton(bool playing) {
    // Playing gives the Stop faces with both hint buttons off. Not playing while collapsed turns
    // Play Hint on and leaves Show Hint off.
    const AutoPlayButtonState state = AutoPlayButtonsFor(playing, m_expanded);
    const ButtonFaceIds& faces = state.autoPlayFaces;
    m_autoPlayButton.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
    m_showHintButton.Enable(state.showHintEnabled);
    m_playHintButton.Enable(state.playHintEnabled);
    Update();
    Invalidate(true);
}

void CSkinDialog::SetCollapseButton(bool expanded) {
    const ButtonFaceIds faces = CollapseFacesFor(expanded);
    m_collapseButton.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
    Update();
    Invalidate(true);
}

bool CSkinDialog::SetStatusText(UINT line, const char* text, bool redraw) {
    // The line is unsigned, so any value from 6 up, including a negative int passed in, is
    // refused.
    if (line >= kStatusLineCount) return false;
    m_statusTexts[line] = text ? text : "";
    if (redraw) Invalidate(m_statusRects[line], true);
    return true;
}

const std::string& CSkinDialog::StatusText(int line) const {
    // Out of range returns one shared static empty string, so the reference stays valid after the
    // call.
    static const std::string none;
    return line >= 0 && line < kStatusLineCount ? m_statusTexts[line] : none;
}

RECT CSkinDialog::StatusRect(int line) const {
    return line >= 0 && line < kStatusLineCount ? m_statusRects[line] : RECT{};
}

HFONT CSkinDialog::TextFont() const {
    return m_textFont ? m_textFont->Get() : nullptr;
}

void CSkinDialog::SetTextFont(const std::string& face, int points, bool bold, bool italic) {
    // The previous font object is destroyed before the new one is created.
    m_textFont.reset();
    // Ten points gives a height of -13. A failed CreateFontA still fills the optional, so TextFont
    // then returns null.
    m_textFont.emplace(CreateFontA(FontHeightForPoints(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                                   italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                   face.c_str()));
}

void CSkinDialog::OnPaint() {
    vx::PaintDc paint(Get());
    if (paint.IsNull()) return;
    {
        vx::MemoryDc memory(paint);
        vx::SelectGuard skin(memory, m_skin.Get());
        // Refreshed on each paint so the copy covers the client area as it is now.
        m_clientRect = ClientRect();
        const int w = m_clientRect.right - m_clientRect.left;
        const int h = m_clientRect.bottom - m_clientRect.top;
        // Collapsed, the copy starts at skin row m_collapseDelta, so the smaller window shows the
        // lower part of the skin.
        BitBlt(paint, 0, 0, w, h, memory, 0, SkinSourceRow(m_expanded, m_collapseDelta), SRCCOPY);
    }

    // Arial at 10 points is made here only when no font exists yet.
    if (!m_textFont) SetTextFont("Arial", 10, false, false);
    // Straight onto the window over the skin just copied: no back buffer.
    vx::SelectGuard font(paint, m_textFont->Get());
    // Transparent mode lets the skin show between the letters.
    SetBkMode(paint, TRANSPARENT);
    for (int line = 0; line < kStatusLineCount; ++line) {
        SetTextColor(paint, StatusLineColour(line));
        const std::string& text = m_statusTexts[line];
        RECT rect = m_statusRects[line];
        // DrawTextA needs a writable rectangle, hence the copy. Each text stays on one line within
        // its rectangle.
        DrawTextA(paint, text.c_str(), static_cast<int>(text.size()), &rect, DT_SINGLELINE);
    }
}
