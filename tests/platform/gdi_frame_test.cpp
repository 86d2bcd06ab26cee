// Classic bevels: which system colour each ring of an edge or a frame control takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi_test_canvas.h"

namespace {

// The colours along the diagonal from the top-left corner and from the bottom-right one.
struct DIAGONALS {
    std::vector<COLORREF> fromTopLeft;
    std::vector<COLORREF> fromBottomRight;
};

DIAGONALS Diagonals(HDC hdc, int nSize, int nSteps) {
    DIAGONALS d;
    for (int i = 0; i < nSteps; ++i) {
        d.fromTopLeft.push_back(GetPixel(hdc, i, i));
        d.fromBottomRight.push_back(GetPixel(hdc, nSize - 1 - i, nSize - 1 - i));
    }
    return d;
}

// The classic grey palette, by colour; each stock brush paints its colour; no colour outside it.
TEST(GdiFrameTest, SystemColoursAreTheClassicPalette) {
    const struct {
        COLORREF cr;
        std::vector<int> indices;
    } kColours[] = {
        {RGB(212, 208, 200),
         {COLOR_SCROLLBAR, COLOR_MENU, COLOR_ACTIVEBORDER, COLOR_INACTIVEBORDER, COLOR_BTNFACE,
          COLOR_INACTIVECAPTIONTEXT, COLOR_3DLIGHT, COLOR_MENUBAR}},
        {RGB(128, 128, 128),
         {COLOR_INACTIVECAPTION, COLOR_APPWORKSPACE, COLOR_BTNSHADOW, COLOR_GRAYTEXT}},
        {RGB(10, 36, 106), {COLOR_ACTIVECAPTION, COLOR_HIGHLIGHT, COLOR_MENUHILIGHT}},
        {RGB(255, 255, 255),
         {COLOR_WINDOW, COLOR_CAPTIONTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNHIGHLIGHT}},
        {RGB(0, 0, 0),
         {COLOR_WINDOWFRAME, COLOR_MENUTEXT, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_INFOTEXT}},
        {RGB(58, 110, 165), {COLOR_BACKGROUND}},
        {RGB(64, 64, 64), {COLOR_3DDKSHADOW}},
        {RGB(255, 255, 225), {COLOR_INFOBK}},
        {RGB(0, 0, 128), {COLOR_HOTLIGHT}},
        {RGB(166, 202, 240), {COLOR_GRADIENTACTIVECAPTION}},
        {RGB(192, 192, 192), {COLOR_GRADIENTINACTIVECAPTION}},
    };
    for (const auto& c : kColours) {
        for (int nIndex : c.indices) {
            EXPECT_EQ(GetSysColor(nIndex), c.cr) << nIndex;
            LOGBRUSH lb = {};
            ASSERT_EQ(GetObjectA(GetSysColorBrush(nIndex), sizeof(lb), &lb),
                      static_cast<int>(sizeof(lb)));
            EXPECT_EQ(lb.lbColor, c.cr) << nIndex;
        }
    }
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(COLOR_MENUBAR + 1), 0u);
    EXPECT_EQ(GetSysColorBrush(COLOR_MENUBAR + 1), nullptr);
}

TEST(GdiFrameTest, EdgesBevelWithTheClassicColours) {
    const COLORREF crLight = GetSysColor(COLOR_3DLIGHT), crDark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF crHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF crShadow = GetSysColor(COLOR_BTNSHADOW), crFace = GetSysColor(COLOR_BTNFACE);
    const COLORREF crWhite = RGB(255, 255, 255);
    struct CASE {
        UINT uEdge;
        UINT uFlags;
        DIAGONALS expected;
    };
    const CASE aCases[] = {
        {EDGE_RAISED, BF_RECT, {{crLight, crHighlight, crWhite}, {crDark, crShadow, crWhite}}},
        {EDGE_SUNKEN, BF_RECT, {{crShadow, crDark, crWhite}, {crHighlight, crLight, crWhite}}},
        {EDGE_RAISED,
         BF_RECT | BF_MIDDLE,
         {{crLight, crHighlight, crFace}, {crDark, crShadow, crFace}}},
        {EDGE_SUNKEN, BF_TOP | BF_LEFT, {{crShadow, crDark, crWhite}, {crWhite, crWhite, crWhite}}},
    };
    for (const CASE& c : aCases) {
        GDI_CANVAS canvas(8, 8);
        RECT rc = {0, 0, 8, 8};
        EXPECT_TRUE(DrawEdge(canvas.hdc, &rc, c.uEdge, c.uFlags));
        const DIAGONALS d = Diagonals(canvas.hdc, 8, 3);
        EXPECT_EQ(d.fromTopLeft, c.expected.fromTopLeft) << c.uEdge << " " << c.uFlags;
        EXPECT_EQ(d.fromBottomRight, c.expected.fromBottomRight) << c.uEdge << " " << c.uFlags;
    }
    // BF_ADJUST leaves the rectangle inside the edge.
    GDI_CANVAS canvas(8, 8);
    RECT rc = {0, 0, 8, 8};
    DrawEdge(canvas.hdc, &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(rc.left, 2);
    EXPECT_EQ(rc.bottom, 6);
}

TEST(GdiFrameTest, PushButtonsAndCaptionButtons) {
    const COLORREF crDark = GetSysColor(COLOR_3DDKSHADOW), crFace = GetSysColor(COLOR_BTNFACE);
    const COLORREF crText = GetSysColor(COLOR_BTNTEXT);
    GDI_CANVAS canvas(16, 14);
    RECT rc = {0, 0, 16, 14};
    // Raised: light top-left, dark bottom-right. Pushed: dark all round.
    DrawFrameControl(canvas.hdc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH);
    EXPECT_EQ(GetPixel(canvas.hdc, 0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(GetPixel(canvas.hdc, 15, 13), crDark);
    EXPECT_EQ(GetPixel(canvas.hdc, 8, 7), crFace);
    DrawFrameControl(canvas.hdc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(GetPixel(canvas.hdc, 0, 0), crDark);
    EXPECT_EQ(GetPixel(canvas.hdc, 15, 13), crDark);

    // The close button's cross runs through the face's centre; the corners of the face stay.
    DrawFrameControl(canvas.hdc, &rc, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    EXPECT_EQ(GetPixel(canvas.hdc, 7, 7), crText);
    EXPECT_EQ(GetPixel(canvas.hdc, 2, 2), crFace);
    DrawFrameControl(canvas.hdc, &rc, DFC_CAPTION, DFCS_CAPTIONMIN);
    EXPECT_EQ(GetPixel(canvas.hdc, 7, 7), crFace);
    EXPECT_FALSE(DrawFrameControl(canvas.hdc, &rc, 99, 0));
}

// The caption buttons' glyphs in the text colour ('#') on the face ('?') of a 16 x 14 button, in
// the 8 x 8 square around the glyph: a cross, a bar at the bottom, a window with a thick top edge,
// and two such windows, the front one covering the back one.
TEST(GdiFrameTest, CaptionButtonGlyphs) {
    const struct {
        UINT uKind;
        std::vector<std::string> glyph;
    } kCases[] = {
        {DFCS_CAPTIONCLOSE,
         {"????????", "?##??##?", "??####??", "???##???", "??####??", "?##??##?", "????????",
          "????????"}},
        {DFCS_CAPTIONMIN,
         {"????????", "????????", "????????", "????????", "????????", "?####???", "?####???",
          "????????"}},
        {DFCS_CAPTIONMAX,
         {"????????", "?######?", "?######?", "?#????#?", "?#????#?", "?#????#?", "?######?",
          "????????"}},
        {DFCS_CAPTIONRESTORE,
         {"????????", "???####?", "???####?", "?####?#?", "?######?", "?#??#???", "?####???",
          "????????"}},
    };
    GDI_CANVAS canvas(16, 14);
    RECT rc = {0, 0, 16, 14};
    for (const auto& c : kCases) {
        DrawFrameControl(canvas.hdc, &rc, DFC_CAPTION, c.uKind);
        std::vector<std::string> picture = canvas.Picture(), glyph;
        for (int y = 3; y < 11; ++y)
            glyph.push_back(picture[static_cast<size_t>(y)].substr(4, 8));
        EXPECT_EQ(glyph, c.glyph) << c.uKind;
    }
}

// A scroll arrow is a triangle centred on its axis, its tip on the side it points to: the runs of
// the glyph's colour across the axis, read from the top or the left, grow or shrink by two.
TEST(GdiFrameTest, ScrollArrowsAreCentredTrianglesPointingTheirWay) {
    struct CASE {
        UINT uDirection;
        bool bAcrossRows;  // runs along rows (an up or down arrow) or along columns
        std::vector<int> aWidths;
    };
    const CASE aCases[] = {
        {DFCS_SCROLLUP, true, {1, 3, 5}},       {DFCS_SCROLLDOWN, true, {5, 3, 1}},
        {DFCS_SCROLLCOMBOBOX, true, {5, 3, 1}}, {DFCS_SCROLLLEFT, false, {1, 3, 5}},
        {DFCS_SCROLLRIGHT, false, {5, 3, 1}},
    };
    const COLORREF crGlyph = GetSysColor(COLOR_BTNTEXT);
    for (const CASE& c : aCases) {
        GDI_CANVAS canvas(16, 16);
        RECT rc = {0, 0, 16, 16};
        DrawFrameControl(canvas.hdc, &rc, DFC_SCROLL, c.uDirection);
        std::vector<int> aWidths, aCentres;
        for (int nLine = 3; nLine < 13; ++nLine) {  // inside the edges
            int nFirst = -1, nLast = -1;
            for (int n = 3; n < 13; ++n) {
                int x = c.bAcrossRows ? n : nLine, y = c.bAcrossRows ? nLine : n;
                if (GetPixel(canvas.hdc, x, y) != crGlyph)
                    continue;
                nFirst = nFirst < 0 ? n : nFirst;
                nLast = n;
            }
            if (nFirst < 0)
                continue;
            aWidths.push_back(nLast - nFirst + 1);
            aCentres.push_back(nFirst + nLast);
        }
        ASSERT_EQ(aWidths, c.aWidths) << c.uDirection;
        EXPECT_EQ(std::count(aCentres.begin(), aCentres.end(), aCentres[0]),
                  static_cast<long>(aCentres.size()))
            << c.uDirection;
    }
}

// Pushed, a scroll arrow or a caption button shows its glyph one pixel further right and down.
TEST(GdiFrameTest, APushedButtonsGlyphMovesOnePixelRightAndDown) {
    const COLORREF crGlyph = GetSysColor(COLOR_BTNTEXT);
    auto Glyph = [crGlyph](UINT uType, UINT uState) {
        GDI_CANVAS canvas(16, 14);
        RECT rc = {0, 0, 16, 14};
        DrawFrameControl(canvas.hdc, &rc, uType, uState);
        std::vector<std::pair<int, int>> aPixels;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 16; ++x)
                if (GetPixel(canvas.hdc, x, y) == crGlyph)
                    aPixels.push_back({x, y});
        return aPixels;
    };
    const std::pair<UINT, UINT> kButtons[] = {{DFC_SCROLL, DFCS_SCROLLDOWN},
                                              {DFC_CAPTION, DFCS_CAPTIONCLOSE}};
    for (const auto& b : kButtons) {
        std::vector<std::pair<int, int>> aMoved = Glyph(b.first, b.second);
        ASSERT_FALSE(aMoved.empty()) << b.first;
        for (auto& pt : aMoved)
            pt = {pt.first + 1, pt.second + 1};
        EXPECT_EQ(Glyph(b.first, b.second | DFCS_PUSHED), aMoved) << b.first;
    }
}

TEST(GdiFrameTest, SizeGripRidgesStayInTheBottomRightTriangle) {
    GDI_CANVAS canvas(13, 13);
    RECT rc = {0, 0, 13, 13};
    DrawFrameControl(canvas.hdc, &rc, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    int nRidgePixels = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            if (GetPixel(canvas.hdc, x, y) == crFace)
                continue;
            ++nRidgePixels;
            EXPECT_GE(x + y, 12) << x << "," << y;  // on or below the anti-diagonal
        }
    EXPECT_GT(nRidgePixels, 12);
}

}  // namespace
