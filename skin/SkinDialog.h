// The dialog base of the skinned main window: one bitmap, the skin, is the
// whole background of its client area; it hosts the four owner-drawn bitmap
// buttons of the template (AutoPlay 1003, Play Hint 1005, Show Hint 1004,
// Collapse 1006) and draws six single-line status texts at fixed offsets from
// the edges of the client area. Collapsed, it shows the skin from the
// collapse delta down.
//
// As it initialises, the client area is set to the skin's size: the template
// gives that size only with the dialog font's metrics of Windows, and other
// font metrics would stretch or crop the picture. A derived dialog lays out
// its controls after that (call CSkinDialog::OnInitDialog first).
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "framework/Bitmap.h"
#include "framework/Dialog.h"
#include "framework/GdiObject.h"
#include "skin/BitmapBtn.h"
#include "skin/SkinLayout.h"

class CSkinDialog : public vx::Dialog {
public:
    // Loads the skin bitmap resource `skinId` (a missing one leaves the
    // background unpainted, the texts are still drawn).
    CSkinDialog(UINT templateId, WORD skinId, HWND parent = nullptr);

    // The AutoPlay faces for playing or not, and the two hint buttons enabled
    // to match (AutoPlayButtonsFor); then the whole window is redrawn.
    virtual void SetAutoPlayButton(bool playing);
    // The Collapse button's faces for the expanded or the collapsed window;
    // the expanded flag is the caller's to set, before.
    virtual void SetCollapseButton(bool expanded);

    // Stores the text of status line `line` (0 to 5; null stores an empty
    // text). With `redraw`, only that line's rectangle is repainted; without,
    // the text shows at the next paint of that place. False, and nothing
    // changed, for any other line.
    bool SetStatusText(UINT line, const char* text, bool redraw);
    // Replaces the text font: `points` at 96 dots per inch whatever the
    // display, weight 700 when bold. A font that cannot be made leaves the
    // device context's own font in use.
    void SetTextFont(const std::string& face, int points, bool bold, bool italic);

    const std::string& StatusText(int line) const;
    RECT StatusRect(int line) const;
    // Null before the first paint or SetTextFont.
    HFONT TextFont() const;
    HBITMAP SkinBitmap() const { return m_skin.Get(); }
    bool IsExpanded() const { return m_expanded; }

protected:
    // Subclasses the four buttons.
    void DoDataExchange(vx::DataExchange& dx) override;
    // Subclasses the buttons, marks the window expanded, fits the client
    // area to the skin and gives the buttons their not-playing, expanded
    // faces. Answers true.
    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);

    // Open to the derived dialog, which moves, enables and relabels the
    // buttons, and collapses or expands the window.
    CBitmapBtn m_autoPlayButton;
    CBitmapBtn m_playHintButton;
    CBitmapBtn m_showHintButton;
    CBitmapBtn m_collapseButton;
    bool m_expanded = false;
    // The skin row at which the collapsed window's background starts; read
    // only while collapsed.
    int m_collapseDelta = 0;

private:
    void FitClientToSkin();
    void LayoutStatusLines();

    // Empty until the first paint or SetTextFont; may then hold no handle
    // (a font that could not be made).
    std::optional<vx::Font> m_textFont;
    std::array<std::string, kStatusLineCount> m_statusTexts;
    std::array<RECT, kStatusLineCount> m_statusRects{};
    vx::Bitmap m_skin;
    RECT m_clientRect{};
};
