// The skinned building blocks shared by the page backgrounds, the emblems and the dialog pictures.
#include "art_plates.h"

#include <map>

namespace {

// A near-black ink for labels on light plates.
const ART_COLOUR kArtInk = {22, 16, 12, 255};

// Eight x edges in design units that bound the seven tabs. Tab i spans edges i and i + 1, inset by
// 1.5 on each side, so there must be one more edge than there are labels.
const double kArtTabEdges[] = {27, 105, 194, 276, 350, 418, 496, 553};
// Kept in the order of ART_TAB, so a tab's enumerator is its index here and nCurrent lights the
// matching label.
const char* const kArtTabLabels[] = {"Calendar", "Standings", "Finances", "Leaders",
                                     "Games",    "Playoffs",  "Draft"};

// Panels and heading bands are light on the light skins and dark on the dark ones.
bool Art_Is_Light_Plate(const ART_SKIN& skin, ART_PLATE ePlate) {
    // Only panels and headings follow the skin. LIGHT and TAB_LIGHT are always light, and TAB is
    // always dark.
    if (ePlate == ART_PLATE_PANEL || ePlate == ART_PLATE_HEADING)
        return !skin.bDark;
    return ePlate == ART_PLATE_LIGHT || ePlate == ART_PLATE_TAB_LIGHT;
}

// A gloss over the upper half of a plate.
void Art_Gloss(ART_IMAGE* pImage, double x1, double y1, double x2, double y2, double dRadius,
               int nAlpha) {
    agg::path_storage gloss;
    // The gloss is inset by one pixel so it stays inside the stroke, and it stops at the plate's
    // vertical midpoint.
    Art_Add_Rounded_Rect(&gloss, x1 + 1, y1 + 1, x2 - 1, (y1 + y2) / 2, dRadius);
    Art_Fill_Linear(pImage, gloss, 0, y1, 0, (y1 + y2) / 2, Art_Rgb(255, 255, 255, nAlpha),
                    Art_Rgb(255, 255, 255, 0));
}

// Fine diagonal lines, like the weave of a jersey, under the faint marks of a field: yard lines
// and their hash marks.
void Art_Field_Weave(ART_IMAGE* pImage, ART_COLOUR ink, int nWeave, int nYard, int nHash) {
    double w = pImage->nWidth, h = pImage->nHeight;
    // Starting at -h lets lines that begin left of the picture still cross its lower-left part.
    // Each line runs at 45° from (x, h) to (x + h, 0), one every 14 px.
    for (double x = -h; x < w; x += 14) {
        const double aLine[] = {x, h, x + h, 0};
        Art_Stroke_Line(pImage, aLine, 2, 1.0, Art_Alpha(ink, nWeave));
    }
    // Eleven yard lines at twelfths of the width, with the two edges skipped. At w = 600 they fall
    // at 50, 100, …, 550.
    for (int i = 1; i < 12; i++) {
        double x = w * i / 12.0;
        const double aYard[] = {x, 0, x, h};
        Art_Stroke_Line(pImage, aYard, 2, 2.0, Art_Alpha(ink, nYard));
        // Four hash marks follow each yard line, w/60 apart (10, 20, 30 and 40 px at w = 600).
        // Each is 12 px tall and centred at one third and two thirds of the height.
        for (int j = 1; j < 5; j++) {
            double xh = x + w / 60.0 * j;
            const double aHashTop[] = {xh, h * 0.33 - 6, xh, h * 0.33 + 6};
            const double aHashBottom[] = {xh, h * 0.67 - 6, xh, h * 0.67 + 6};
            Art_Stroke_Line(pImage, aHashTop, 2, 1.5, Art_Alpha(ink, nHash));
            Art_Stroke_Line(pImage, aHashBottom, 2, 1.5, Art_Alpha(ink, nHash));
        }
    }
}

// The parchment of the light skin's pages, where the pages write dark text.
ART_COLOUR Art_Paper(const ART_SKIN& skin) {
    // The skin's light colour mixed with its accent at 0.25. Art_Plate and Art_Draw_Paper_Ground
    // both build from it, so panels and headings match the parchment.
    return Art_Mix(skin.light, skin.accent, 0.25);
}

// Layers in order: a vertical gradient from slightly lighter body to deep, the weave in accent, a
// warm glow, an accent glow, then a vignette of 0.4.
void Art_Draw_Dark_Ground(ART_IMAGE* pImage, const ART_SKIN& skin) {
    double w = pImage->nWidth, h = pImage->nHeight;
    agg::path_storage all;
    Art_Add_Rect(&all, 0, 0, w, h);
    Art_Fill_Linear(pImage, all, 0, 0, 0, h, Art_Lighter(skin.body, 0.04), skin.deep);
    Art_Field_Weave(pImage, skin.accent, 9, 16, 14);
    agg::path_storage glow;
    Art_Add_Rect(&glow, 0, 0, w, h);
    // The centre is above the top edge, so only the lower part of the glow falls on the picture.
    double gx = w * 0.22, gy = -h * 0.15;
    Art_Fill_Radial(pImage, glow, gx, gy, w * 0.75, Art_Alpha(skin.glow, 70),
                    Art_Alpha(skin.glow, 0));
    agg::path_storage glow2;
    Art_Add_Rect(&glow2, 0, 0, w, h);
    // A second, fainter glow centred below the bottom-right corner.
    Art_Fill_Radial(pImage, glow2, w * 0.9, h * 1.1, w * 0.6, Art_Alpha(skin.accent, 40),
                    Art_Alpha(skin.accent, 0));
    Art_Vignette(pImage, 0.4);
}

// Same layering as the dark ground, but with a paper gradient, the weave in panel colour and
// alphas lower by a few steps, a cream glow, and a far lighter vignette.
void Art_Draw_Paper_Ground(ART_IMAGE* pImage, const ART_SKIN& skin) {
    double w = pImage->nWidth, h = pImage->nHeight;
    agg::path_storage all;
    Art_Add_Rect(&all, 0, 0, w, h);
    ART_COLOUR paper = Art_Paper(skin);
    Art_Fill_Linear(pImage, all, 0, 0, 0, h, Art_Lighter(paper, 0.1), Art_Darker(paper, 0.08));
    Art_Field_Weave(pImage, skin.panel, 7, 12, 10);
    agg::path_storage glow;
    Art_Add_Rect(&glow, 0, 0, w, h);
    Art_Fill_Radial(pImage, glow, w * 0.22, -h * 0.15, w * 0.75, Art_Rgb(255, 250, 235, 70),
                    Art_Rgb(255, 250, 235, 0));
    Art_Vignette(pImage, 0.12);
}

// A ground depends on its kind, the skin and the size alone: each is drawn once, then copied.
void Art_Cached_Ground(ART_IMAGE* pImage, const ART_SKIN& skin,
                       void (*pDraw)(ART_IMAGE*, const ART_SKIN&)) {
    // Keeps the pixels of each kind, skin name and size for the rest of the run; entries are never
    // removed.
    static std::map<std::string, std::vector<uint8_t>> sGrounds;
    // Any drawer other than Art_Draw_Paper_Ground is keyed "ground". Skins are told apart only by
    // szName, so a skin's colours must not change under the same name.
    std::string sKey = std::string(pDraw == Art_Draw_Paper_Ground ? "paper " : "ground ") +
                       skin.szName + " " + std::to_string(pImage->nWidth) + "x" +
                       std::to_string(pImage->nHeight);
    auto it = sGrounds.find(sKey);
    if (it != sGrounds.end()) {
        // A hit overwrites the whole image with stored pixels of the same size, which the key
        // guarantees.
        pImage->aPixels = it->second;
        return;
    }
    // On a miss the ground is drawn into the caller's image, then copied into the cache.
    pDraw(pImage, skin);
    sGrounds[sKey] = pImage->aPixels;
}

}  // namespace

void Art_Page_Ground(ART_IMAGE* pImage, const ART_SKIN& skin) {
    // Always the dark ground, even on light skins. Only Art_Text_Ground switches to parchment.
    Art_Cached_Ground(pImage, skin, Art_Draw_Dark_Ground);
}

void Art_Text_Ground(ART_IMAGE* pImage, const ART_SKIN& skin) {
    Art_Cached_Ground(pImage, skin, skin.bDark ? Art_Draw_Dark_Ground : Art_Draw_Paper_Ground);
}

void Art_Page_Finish(ART_IMAGE* pImage, uint32_t nSeed) {
    // The grain's strength is fixed at 3. The seed makes the grain the same on every run.
    Art_Grain(pImage, 3, nSeed);
}

void Art_Page_Frame(ART_IMAGE* pImage, const ART_SKIN& skin) {
    double w = pImage->nWidth, h = pImage->nHeight;
    agg::path_storage outer;
    // Two rounded rules: the outer inset 2.5 px with radius 6 and a stronger accent, the inner
    // inset 6 px with radius 4 and a fainter accent.
    Art_Add_Rounded_Rect(&outer, 2.5, 2.5, w - 2.5, h - 2.5, 6);
    Art_Stroke(pImage, outer, 1.6, Art_Alpha(skin.accent, 150));
    agg::path_storage inner;
    Art_Add_Rounded_Rect(&inner, 6, 6, w - 6, h - 6, 4);
    Art_Stroke(pImage, inner, 1.0, Art_Alpha(skin.accent, 60));
}

void Art_Plate(ART_IMAGE* pImage, const ART_SPACE& space, const ART_SKIN& skin, double x1,
               double y1, double x2, double y2, ART_PLATE ePlate) {
    // Converts the design rectangle to pixels once; everything below works in pixels.
    double px1 = space.X(x1), py1 = space.Y(y1), px2 = space.X(x2), py2 = space.Y(y2);
    // Tabs get corner radius 5 and other plates 4. This is the only difference between LIGHT and
    // TAB_LIGHT.
    double dRadius = ePlate == ART_PLATE_TAB || ePlate == ART_PLATE_TAB_LIGHT ? 5 : 4;
    agg::path_storage shape;
    Art_Add_Rounded_Rect(&shape, px1, py1, px2, py2, dRadius);
    // The shadow goes first so the plate's fill covers its centre.
    Art_Shadow(pImage, shape, 2, 3, 5, Art_Rgb(0, 0, 0, 150));
    switch (ePlate) {
    case ART_PLATE_PANEL:
        // On light skins the panel is translucent parchment (alpha 215 to 225), so the ground's
        // weave shows faintly through.
        if (!skin.bDark) {
            ART_COLOUR paper = Art_Paper(skin);
            Art_Fill_Linear(pImage, shape, 0, py1, 0, py2, Art_Alpha(Art_Lighter(paper, 0.3), 215),
                            Art_Alpha(Art_Lighter(paper, 0.15), 225));
            Art_Stroke(pImage, shape, 1.0, Art_Alpha(skin.panel, 110));
            break;
        }
        Art_Fill_Linear(pImage, shape, 0, py1, 0, py2,
                        Art_Alpha(Art_Lighter(skin.panel, 0.06), 225), Art_Alpha(skin.panel, 240));
        Art_Stroke(pImage, shape, 1.0, Art_Alpha(skin.accent, 80));
        break;
    case ART_PLATE_HEADING:
        if (!skin.bDark) {
            ART_COLOUR paper = Art_Paper(skin);
            // Heading gradients run left to right across the band, unlike the vertical gradients
            // of the other plates.
            Art_Fill_Linear(pImage, shape, px1, 0, px2, 0, Art_Lighter(paper, 0.35), paper);
            Art_Stroke(pImage, shape, 1.2, Art_Alpha(Art_Darker(skin.accent, 0.35), 200));
            Art_Gloss(pImage, px1, py1, px2, py2, dRadius, 40);
            break;
        }
        Art_Fill_Linear(pImage, shape, px1, 0, px2, 0, Art_Darker(skin.accent, 0.55),
                        Art_Alpha(skin.panel, 230));
        Art_Stroke(pImage, shape, 1.2, Art_Alpha(skin.accent, 140));
        Art_Gloss(pImage, px1, py1, px2, py2, dRadius, 30);
        break;
    case ART_PLATE_TAB:
        Art_Fill_Linear(pImage, shape, 0, py1, 0, py2, Art_Lighter(skin.panel, 0.22),
                        Art_Darker(skin.panel, 0.15));
        Art_Stroke(pImage, shape, 1.0, Art_Alpha(skin.accent, 150));
        Art_Gloss(pImage, px1, py1, px2, py2, dRadius, 36);
        break;
    case ART_PLATE_LIGHT:
    case ART_PLATE_TAB_LIGHT:
        Art_Fill_Linear(pImage, shape, 0, py1, 0, py2, Art_Lighter(skin.light, 0.3),
                        Art_Darker(skin.light, 0.1));
        Art_Stroke(pImage, shape, 1.2, Art_Darker(skin.accent, 0.35));
        Art_Gloss(pImage, px1, py1, px2, py2, dRadius, 60);
        break;
    }
}

void Art_Labelled_Plate(ART_IMAGE* pImage, const ART_SPACE& space, const ART_SKIN& skin, double x1,
                        double y1, double x2, double y2, ART_PLATE ePlate, const char* szLabel) {
    Art_Plate(pImage, space, skin, x1, y1, x2, y2, ePlate);
    // Dark plates get the skin's light colour and the final flag set; light plates get kArtInk and
    // the flag clear.
    bool bLight = Art_Is_Light_Plate(skin, ePlate);
    // The label is 56% of the plate's pixel height. A tab 27 design units tall at scale 1 gets
    // 15.12 px.
    double dSize = space.Y(y2 - y1) * 0.56;
    Art_Label(pImage, szLabel, space.X(x1), space.Y(y1), space.X(x2), space.Y(y2), dSize,
              bLight ? kArtInk : skin.light, !bLight);
}

void Art_Page_Tab_Strip(ART_IMAGE* pImage, const ART_SPACE& space, const ART_SKIN& skin,
                        int nCurrent) {
    agg::path_storage rail;
    // The rail covers design units 21–559 by 462–497. The tabs, at 466–493, sit 4 units inside it
    // top and bottom.
    Art_Add_Rounded_Rect(&rail, space.X(21), space.Y(462), space.X(559), space.Y(497), 6);
    Art_Shadow(pImage, rail, 0, 3, 6, Art_Rgb(0, 0, 0, 170));
    Art_Fill_Linear(pImage, rail, 0, space.Y(462), 0, space.Y(497), Art_Darker(skin.deep, 0.2),
                    Art_Lighter(skin.deep, 0.08));
    Art_Stroke(pImage, rail, 1.0, Art_Alpha(skin.accent, 110));
    // nCurrent -1, or any value outside 0–6, leaves every tab dark. ART_TAB_LEADERS (3) lights the
    // tab from 351.5 to 416.5.
    for (int i = 0; i < 7; i++) {
        Art_Labelled_Plate(pImage, space, skin, kArtTabEdges[i] + 1.5, 466,
                           kArtTabEdges[i + 1] - 1.5, 493,
                           i == nCurrent ? ART_PLATE_TAB_LIGHT : ART_PLATE_TAB, kArtTabLabels[i]);
    }
    // Left of the user's team logo, which the shell draws in the page's bottom-right corner.
    Art_Word_Mark(pImage, skin, space.X(624), space.Y(480), space.Y(13));
}

void Art_Word_Mark(ART_IMAGE* pImage, const ART_SKIN& skin, double cx, double cy, double dSize) {
    agg::path_storage text;
    const char* szMark = "FOOTBALL VANTO";
    // The text's y is shifted by 0.36 of the size below the centre, the same offset Art_Badge uses
    // for its letters.
    Art_Add_Text(&text, szMark, cx, cy + dSize * 0.36, dSize, ART_CENTRE);
    // Shadow offsets and blur scale with the size. At dSize 13 the blur is int(1.56) + 1 = 2.
    Art_Shadow(pImage, text, dSize * 0.06, dSize * 0.1, static_cast<int>(dSize * 0.12) + 1,
               Art_Rgb(0, 0, 0, 190));
    // Gold on the dark skins' ground, deep brown on the light skin's parchment.
    ART_COLOUR top = skin.bDark ? Art_Lighter(skin.glow, 0.5) : Art_Darker(skin.accent, 0.35);
    ART_COLOUR bottom = skin.bDark ? skin.accent : Art_Darker(skin.accent, 0.6);
    Art_Fill_Linear(pImage, text, 0, cy - dSize * 0.5, 0, cy + dSize * 0.4, top, bottom);
    // The thin stroke goes on after the fill, outlining the gradient letters.
    Art_Stroke(pImage, text, dSize * 0.03, Art_Alpha(Art_Darker(skin.accent, 0.6), 200));
}
