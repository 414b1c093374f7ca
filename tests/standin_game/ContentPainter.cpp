/*
 * Paints one frame of content. PaintContent clears the page, reads the flow's ScreenLook, builds
 * the placed template list once and hands it to the painter for the screen kind. Each painter
 * fills its backgrounds, panels and digits first and calls PaintTemplates last, so the art bitmaps
 * land on top. The game screen also paints the called board and the cards from the flow's round,
 * and the results screen writes its tallies with the digit fonts.
 */
#include "ContentPainter.h"

#include <string>

#include "DigitText.h"
#include "StandinColours.h"
#include "framework/DeviceContext.h"
#include "framework/GdiObject.h"
#include "framework/SelectGuard.h"

namespace standin {

namespace {

// Converts the inclusive Box into a RECT whose right and bottom edges are exclusive, hence the +1.
// Empty or inverted boxes draw nothing. A new brush is made for each call.
void Fill(HDC dc, const Box& box, uint32_t colour) {
    if (box.Width() <= 0 || box.Height() <= 0) return;
    RECT rect{box.left, box.top, box.right + 1, box.bottom + 1};
    vx::Brush brush = vx::MakeSolidBrush(colour);
    FillRect(dc, &rect, brush);
}

// The pen has the same colour as the brush, so the outline does not show in a different colour.
// The bounding corners are exclusive, as in Fill.
void FillEllipse(HDC dc, const Box& box, uint32_t colour) {
    vx::Brush brush = vx::MakeSolidBrush(colour);
    vx::Pen pen = vx::MakePen(PS_SOLID, 1, colour);
    vx::SelectGuard b(dc, brush);
    vx::SelectGuard p(dc, pen);
    Ellipse(dc, box.left, box.top, box.right + 1, box.bottom + 1);
}

// Grows the box on each side, so Inflate(b, 4, 4) adds 8 to both its width and height.
Box Inflate(const Box& box, int dx, int dy) {
    return Box{box.left - dx, box.top - dy, box.right + dx, box.bottom + dy};
}

void DrawStar(HDC dc, int cx, int cy) {
    // A small diamond.
    for (int dy = -4; dy <= 4; ++dy) {
        // half = 4 - |dy| gives row widths 1, 3, 5, 7, 9, 7, 5, 3, 1.
        int half = 4 - (dy < 0 ? -dy : dy);
        Fill(dc, Box{cx - half, cy + dy, cx + half, cy + dy}, kStar);
    }
}

void PaintSquare(HDC dc, const BingoRound& round, int index, bool alt) {
    const Square& square = round.Squares()[index];
    Box cell = SquareCell(index);
    int cx = SquareCentreX(index);
    int cy = SquareCentreY(index);
    // A daubed square is painted as daubed even when it is the centre square.
    if (square.daubed) {
        Fill(dc, cell, kDaub);
        FillEllipse(dc, Box{cx - 7, cy - 7, cx + 7, cy + 7}, kDaubDisc);
        return;
    }
    if (square.centre) {
        Fill(dc, cell, square.greyCentre ? GreyCentreColour(alt) : LitCentreColour(alt));
        DrawStar(dc, cx, cy);
        return;
    }
    Fill(dc, cell, kCard);
    ReaderInk ink = square.ink == Ink::Dark ? DarkSquareInk(alt) : GreySquareInk(alt);
    // Neighbouring squares take turns over the font's shapes of a digit.
    PaintNumber(dc, DigitArea(SquareReadBox(index)), square.number, ink.font, ink.ink, index);
}

// The panel runs from the cell of IndexOf(card, 0, 0) to the cell of IndexOf(card, 4, 4) with a
// 3-pixel margin, and is filled before any square.
void PaintCards(HDC dc, const BingoRound& round, bool alt) {
    for (int card = 0; card < kCardCount; ++card) {
        Box first = SquareCell(BingoRound::IndexOf(card, 0, 0));
        Box last = SquareCell(BingoRound::IndexOf(card, 4, 4));
        Fill(dc, Box{first.left - 3, first.top - 3, last.right + 3, last.bottom + 3}, kPanel);
    }
    for (int i = 0; i < kSquareCount; ++i) PaintSquare(dc, round, i, alt);
}

// With a null round, every number is painted uncalled. The frame is a 4-pixel ring around a board
// area that itself extends 4 pixels past the cells.
void PaintBoard(HDC dc, const BingoRound* round) {
    Box first = BoardCell(1);
    Box last = BoardCell(75);
    Box inner{first.left - 4, first.top - 4, last.right + 4, last.bottom + 4};
    Fill(dc, Inflate(inner, 4, 4), kFrame);
    Fill(dc, inner, kBoard);
    for (int n = 1; n <= 75; ++n) {
        bool called = round && round->IsCalled(n);
        Fill(dc, BoardCell(n), called ? BoardCalledColour(n) : kBoardUncalled);
    }
}

// The body runs right to x + 160, the extent that PlayAgainClickBoxes assumes. The letter bars (x
// + 42..x + 122, 13 high) and the orange block (x + 20..x + 30, y + 15..y + 22) fall inside the
// rectangles that PlayAgainProofs counts. The nine 5 x 13 bars alone give 585 pixels against its
// threshold of 50.
void PaintPlayAgainBar(HDC dc, const PlacedTemplate& edge, ArtCache& art) {
    HBITMAP bitmap = art.Get(edge.id);
    int x = edge.hitX();
    int y = edge.hitY();
    // The bar's body continues each row of the edge picture with its rightmost colour.
    if (bitmap) {
        vx::MemoryDc source(dc);
        vx::SelectGuard select(source, bitmap);
        SIZE size = vx::BitmapSize(bitmap);
        for (int row = 0; row < size.cy; ++row) {
            COLORREF colour = GetPixel(source, size.cx - 1, row);
            Fill(dc, Box{edge.box.left + size.cx, edge.box.top + row, x + 160, edge.box.top + row}, colour);
        }
    } else {
        // Without a loaded bitmap the body starts just right of the edge box, with one flat
        // colour.
        Fill(dc, Box{edge.box.right + 1, edge.box.top, x + 160, edge.box.bottom}, kBar);
    }
    // "PLAY AGAIN" in blocky dark letters over the block the proof counts.
    Fill(dc, Box{x + 40, y - 3, x + 120, y + 3}, kBarText);
    for (int i = 0; i < 9; ++i) Fill(dc, Box{x + 42 + 9 * i, y - 6, x + 46 + 9 * i, y + 6}, kBarText);
    Fill(dc, Box{x + 20, y + 15, x + 30, y + 22}, kOrange);
}

void PaintTemplates(HDC dc, const std::vector<PlacedTemplate>& placed, ArtCache& art) {
    for (const PlacedTemplate& t : placed) {
        if (t.group == AnchorGroup::A) PaintPlayAgainBar(dc, t, art);
        // The bar body is painted before the edge bitmap, so the bitmap stays intact on top of it.
        art.Draw(dc, t.id, t.box.left, t.box.top);
    }
}

// Clears a 12-pixel margin around the D and E anchors to plain ground, so earlier fills do not
// touch their surroundings.
void PaintGroundBehindCorner(HDC dc, const std::vector<PlacedTemplate>& placed) {
    for (const PlacedTemplate& t : placed) {
        if (t.group == AnchorGroup::D || t.group == AnchorGroup::E) Fill(dc, Inflate(t.box, 12, 12), kGround);
    }
}

void PaintPopup(HDC dc, const ScreenFlow& flow, const std::vector<PlacedTemplate>& placed, ArtCache& art) {
    // The dimmed board behind the dialog.
    for (int card = 0; card < kCardCount; ++card) {
        Box first = SquareCell(BingoRound::IndexOf(card, 0, 0));
        Box last = SquareCell(BingoRound::IndexOf(card, 4, 4));
        Fill(dc, Box{first.left, first.top, last.right, last.bottom}, kGround);
    }
    Fill(dc, Inflate(Box{BoardCell(1).left, BoardCell(1).top, BoardCell(75).right, BoardCell(75).bottom}, 4, 4),
         kGround);
    Box dialog{150, 60, 486, 560};
    Fill(dc, dialog, kDialog);
    // A 2-pixel dialog-coloured margin around the dismiss button's region.
    Box button = RegionBox(flow.Popup());
    Fill(dc, Inflate(button, 2, 2), kDialog);
    PaintGroundBehindCorner(dc, placed);
    PaintTemplates(dc, placed, art);
}

void PaintPredict(HDC dc, const std::vector<PlacedTemplate>& placed, ArtCache& art) {
    // Starts from region 87 and widens to the union of regions 83..87 before filling it with a
    // 10-pixel margin.
    Box panel = RegionBox(87);
    for (int p = 83; p <= 86; ++p) {
        Box r = RegionBox(p);
        panel = Box{std::min(panel.left, r.left), std::min(panel.top, r.top), std::max(panel.right, r.right),
                    std::max(panel.bottom, r.bottom)};
    }
    Fill(dc, Inflate(panel, 10, 10), kPanel);
    PaintGroundBehindCorner(dc, placed);
    PaintTemplates(dc, placed, art);
}

void PaintGame(HDC dc, const ScreenFlow& flow, const std::vector<PlacedTemplate>& placed, ArtCache& art) {
    const ScreenLook look = flow.Look();
    // The board-art frame running right and down from its golden corner.
    Fill(dc, Box{490, 50, 840, 53}, kFrame);
    Fill(dc, Box{490, 50, 493, 120}, kFrame);
    PaintBoard(dc, flow.Round());
    if (flow.Round()) PaintCards(dc, *flow.Round(), look.alt);
    for (int card = 0; card < kCardCount; ++card) {
        if (look.bingoLit[card]) continue;
        const DetectorSpec* spec = FindDetector(BingoButtonPosition(card));
        // FindDetector finds rows for 88, 89 and 90, so the pointer is not null for any card.
        const TemplateSpec& art0 = (look.alt ? spec->alt : spec->normal).front();
        Box region = RegionBox(BingoButtonPosition(card));
        int left = region.left + (region.Width() - art0.width) / 2;
        int top = region.top + (region.Height() - art0.height) / 2;
        // Uses the same centring as CentreIn, with the size of the button's first template, filled
        // in a plain colour.
        Fill(dc, Box{left, top, left + art0.width - 1, top + art0.height - 1}, kButtonOff);
    }
    PaintTemplates(dc, placed, art);
}

void PaintResults(HDC dc, const ScreenFlow& flow, const std::vector<PlacedTemplate>& placed, ArtCache& art) {
    const ScreenLook look = flow.Look();
    const Tallies& t = flow.ResultTallies();
    Box score = ScoreField(look.layout2);
    Box tokens = ResultTokensField(look.layout2);
    Box count = TokenCountField();
    Box panel{190, 140, 475, 300};
    Fill(dc, panel, kPanel);
    PaintGroundBehindCorner(dc, placed);
    // The fields are filled before their digits, and the digits before the templates.
    Fill(dc, score, kBlack);
    Fill(dc, tokens, look.layout2 ? kBlack : kCard);
    Fill(dc, count, kCard);
    ReaderInk scoreInk = ScoreInk(look.layout2);
    ReaderInk tokensInk = ResultTokensInk(look.layout2);
    ReaderInk countInk = TokenCountInk();
    PaintNumber(dc, ScoreDigitArea(look.layout2), t.score, scoreInk.font, scoreInk.ink);
    PaintNumber(dc, ResultTokensDigitArea(look.layout2), t.resultTokens, tokensInk.font, tokensInk.ink);
    PaintNumber(dc, DigitArea(count), t.tokenCount, countInk.font, countInk.ink);
    PaintTemplates(dc, placed, art);
}

} // namespace

void PaintNumber(HDC dc, const Box& area, int number, int font, COLORREF ink, int shape) {
    // A negative number or an empty digit mask draws nothing. Otherwise the mask is centred with
    // top-left rounding down.
    if (number < 0) return;
    DigitMask mask = RenderDigits(font, std::to_string(number), shape);
    if (mask.width <= 0 || mask.height <= 0) return;
    int x = area.left + (area.Width() - mask.width) / 2;
    int y = area.top + (area.Height() - mask.height) / 2;
    PaintDigits(dc, x, y, mask, ink);
}

void PaintContent(HDC dc, const ScreenFlow& flow, ArtCache& art) {
    // Clears the whole 848 x 600 content first, so nothing from the previous screen remains.
    Fill(dc, Box{0, 0, kContentWidth - 1, kContentHeight - 1}, kPage);
    const ScreenLook look = flow.Look();
    std::vector<PlacedTemplate> placed = PlaceTemplates(look);
    switch (look.kind) {
    case ScreenKind::Popup: PaintPopup(dc, flow, placed, art); break;
    case ScreenKind::Predict: PaintPredict(dc, placed, art); break;
    case ScreenKind::Game:
    case ScreenKind::End: PaintGame(dc, flow, placed, art); break;
    case ScreenKind::Results: PaintResults(dc, flow, placed, art); break;
    }
}

} // namespace standin
