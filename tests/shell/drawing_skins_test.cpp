/*
 * Tests how the skin name stored in gSkinName chooses the skin tests, the dialog colour, the skin
 * file paths and the page text colours. The fixture sets the skin to "earth" before each test, so
 * this file switches it explicitly where needed. The Dark Text flag is passed as the last argument
 * of the colour calls.
 */
#include "drawing_test_fixture.h"

namespace {

class DrawingSkinsTest : public DrawingTest {};

TEST_F(DrawingSkinsTest, SkinNamesIgnoreCase) {
    struct {
        const char* szSkin;
        int bEarth, bFire, bIce, bDark;
        COLORREF dialog;
    } aCases[] = {
        {"earth", 1, 0, 0, 0, RGB(226, 200, 150)}, {"Fire", 0, 1, 0, 1, RGB(205, 170, 158)},
        {"ICE", 0, 0, 1, 1, RGB(172, 196, 222)},   {"chrome", 0, 0, 0, 0, RGB(172, 196, 222)},
        {"", 0, 0, 0, 0, RGB(172, 196, 222)},
    };
    // Matching ignores case. Fire and ice both count as dark skins. A name matching no skin,
    // including the empty one, gets the same dialog colour as ice.
    for (const auto& c : aCases) {
        safe_strncpy(gSkinName, c.szSkin, sizeof(gSkinName));
        EXPECT_EQ(Is_Skin_Earth(), c.bEarth) << c.szSkin;
        EXPECT_EQ(Is_Skin_Fire(), c.bFire) << c.szSkin;
        EXPECT_EQ(Is_Skin_Ice(), c.bIce) << c.szSkin;
        EXPECT_EQ(Is_Skin_Ice_Or_Fire(), c.bDark) << c.szSkin;
        EXPECT_EQ(Get_Skin_Dialog_Colour(), c.dialog) << c.szSkin;
    }
}

TEST_F(DrawingSkinsTest, SkinFiles) {
    safe_strncpy(gSkinName, "fire", sizeof(gSkinName));
    char szFile[64];
    Copy_Skin_File_Name(szFile, sizeof(szFile), "button.png");
    EXPECT_STREQ(szFile, "skins\\fire\\button.png");
    safe_strncpy(szFile, "standings.jpg", sizeof(szFile));
    // Get_Skin_File rewrites its buffer in place, prefixing the file name with the skins folder
    // and the skin's own folder.
    Get_Skin_File(szFile, sizeof(szFile));
    EXPECT_STREQ(szFile, "skins\\fire\\standings.jpg");
    char szShort[16];
    safe_strncpy(szShort, "background.png", sizeof(szShort));
    // The result is cut to the 16-byte buffer: "skins\fire\back" is 15 characters plus the
    // terminator.
    Get_Skin_File(szShort, sizeof(szShort));
    EXPECT_STREQ(szShort, "skins\\fire\\back");
}

TEST_F(DrawingSkinsTest, PageTextColours) {
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_PLAIN_TEXT, 0), RGB(255, 255, 255));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_PLAIN_TEXT, 1), RGB(0, 0, 0));
    // Colour 7 without Dark Text matches the light colour of pair 2.
    EXPECT_EQ(Get_Page_Text_Colour(7, 0), RGB(255, 249, 69));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_HIGHLIGHT_TEXT, 1), RGB(130, 30, 30));
    // Pairs 1..8, with Dark Text off and on; none past them.
    const COLORREF aPairs[8][2] = {
        {RGB(255, 255, 255), RGB(0, 0, 0)},     {RGB(255, 249, 69), RGB(130, 30, 30)},
        {RGB(210, 180, 110), RGB(160, 70, 70)}, {RGB(255, 170, 170), RGB(130, 30, 30)},
        {RGB(255, 170, 170), RGB(80, 80, 180)}, {RGB(170, 166, 46), RGB(160, 70, 70)},
        {RGB(170, 170, 170), RGB(85, 85, 85)},  {RGB(255, 215, 215), RGB(30, 30, 130)}};
    for (int nPair = 1; nPair <= 8; nPair++) {
        EXPECT_EQ(Get_Page_Text_Colour_Pair(nPair, 0), aPairs[nPair - 1][0]) << nPair;
        EXPECT_EQ(Get_Page_Text_Colour_Pair(nPair, 1), aPairs[nPair - 1][1]) << nPair;
    }
    // Pair indices outside 1..8 give black whatever the Dark Text flag.
    EXPECT_EQ(Get_Page_Text_Colour_Pair(9, 0), RGB(0, 0, 0));
    EXPECT_EQ(Get_Page_Text_Colour_Pair(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(Get_Highlight_Text_Colour(1, 0), RGB(255, 249, 69));
    EXPECT_EQ(Get_Highlight_Text_Colour(0, 1), RGB(0, 0, 0));
    // The dark skins have their own: white and light grey, or black and dark grey.
    safe_strncpy(gSkinName, "ice", sizeof(gSkinName));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_PLAIN_TEXT, 0), RGB(255, 255, 255));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_HIGHLIGHT_TEXT, 0), RGB(212, 212, 212));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_PLAIN_TEXT, 1), RGB(0, 0, 0));
    EXPECT_EQ(Get_Page_Text_Colour(PAGE_HIGHLIGHT_TEXT, 1), RGB(52, 52, 52));
}

}  // namespace
