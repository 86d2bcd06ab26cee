// Drawing cached images: the blit's option letters and clipping, the slot chosen for a new
// name, the page backgrounds and the team logo file rule.
#include <string.h>
#include <sys/stat.h>

#include "bitmap_test_support.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "pages/pages.h"

namespace {

// The left and right colours of the halves image; they differ in every channel, so any pixel read
// back shows which half, or which blend, landed there.
const BITMAP_TEST_RGBA BITMAP_DRAW_LEFT = {0x30, 0x40, 0x50, 255};
const BITMAP_TEST_RGBA BITMAP_DRAW_RIGHT = {0x10, 0xC0, 0x20, 255};

// An 8 x 8 BMP: its left half one colour, its right half another.
void Bitmap_Draw_Write_Halves(const char* szPath) {
    // Pixels go in row-major order, top row first, as Bitmap_Test_Write_Bmp reads them; columns 0
    // to 3 take the left colour and 4 to 7 the right.
    BITMAP_TEST_IMAGE pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.push_back(x < 4 ? BITMAP_DRAW_LEFT : BITMAP_DRAW_RIGHT);
    // Written at 24 bits, so the file carries neither a palette nor alpha.
    Bitmap_Test_Write_Bmp(szPath, 8, 8, 24, pixels);
}

// Compares red, green and blue only, since Pixel always reports 255 for alpha and the fourth
// channel would add nothing.
bool Bitmap_Draw_Same(BITMAP_TEST_RGBA a, BITMAP_TEST_RGBA b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(BitmapCacheTest, PaintOptionOrsTheImageIntoTheTarget) {
    Bitmap_Draw_Write_Halves("halves.bmp");
    Clear_Target(RGB(0x0F, 0x01, 0x00));
    // A width and height of -1 draw the image at its own 8 x 8 size.
    ASSERT_NE(Draw_Named_Image(hTarget, "halves.bmp:P", 0, 0, -1, -1), 0);
    // The target starts at (0x0F, 0x01, 0x00); ORed with the left colour (0x30, 0x40, 0x50) each
    // channel gives (0x3F, 0x41, 0x50), which neither a copy nor the untouched target would show.
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(1, 1), {0x3F, 0x41, 0x50, 255}));
    // Without the option the same image is copied, so the pixel is exactly the left colour.
    ASSERT_NE(Draw_Named_Image(hTarget, "halves.bmp", 10, 0, -1, -1), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(11, 1), BITMAP_DRAW_LEFT));
}

TEST_F(BitmapCacheTest, ConstantAlphaBlendsWithTheTarget) {
    Bitmap_Test_Write_Bmp("white.bmp", 4, 4, 24, Bitmap_Test_Solid(4, 4, {255, 255, 255, 255}));
    BITMAP_SLOT* pSlot = &gBitmapSlots[0];
    ASSERT_EQ(Load_File_Into_Bitmap_Cache(hTarget, "white.bmp", pSlot), 1);
    // The slot is loaded directly rather than by name, and 128 is a constant alpha: white over the
    // black target gives 255 x 128 / 255 = 128 in each channel, with one either way allowed for
    // rounding.
    ASSERT_NE(Blit_Bitmap_Slot(hTarget, pSlot, 128, 0, 0, -1, -1, 0, 0, -1, -1), 0);
    EXPECT_NEAR(Pixel(1, 1).r, 128, 1);
}

TEST_F(BitmapCacheTest, StretchModeFollowsSizeAndHalftoneOption) {
    Bitmap_Draw_Write_Halves("halves.bmp");
    struct {
        const char* szName;
        int nSize;
        int nMode;
    } cases[] = {
        {"halves.bmp", 4, COLORONCOLOR},
        {"halves.bmp:H", 4, HALFTONE},
        {"halves.bmp", 16, HALFTONE},
        {"halves.bmp", 8, HALFTONE},
    };
    // Shrinking the 8 x 8 image to 4 without H is expected to use COLORONCOLOR; the H option,
    // enlarging to 16, or keeping 8 all give HALFTONE.
    for (const auto& c : cases) {
        // Zeroed before each draw, so the check sees the mode this draw set and not one left by
        // the previous case.
        SetStretchBltMode(hTarget, 0);
        ASSERT_NE(Draw_Named_Image(hTarget, c.szName, 0, 0, c.nSize, c.nSize), 0) << c.szName;
        EXPECT_EQ(GetStretchBltMode(hTarget), c.nMode) << c.szName << " at " << c.nSize;
    }
}

TEST_F(BitmapCacheTest, DestinationPastTheBackBufferIsCutOffUnlessN) {
    Bitmap_Draw_Write_Halves("halves.bmp");
    gMainWindowDC = hTarget;
    gBackBufferWidth = 10;
    // A 10 x 10 back buffer on the target, whose edges Get_Back_Buffer_Rect reports and at which
    // draws are cut.
    gBackBufferHeight = 10;
    RECT rcBuffer;
    Get_Back_Buffer_Rect(&rcBuffer);
    // Four columns short of the right edge, so the 8-wide image's left half fits and its right
    // half would fall past: for a rectangle 10 wide, x is 6, columns 6 to 9 are drawn and 10
    // onward are not.
    const int x = rcBuffer.right - 4;

    // Cut off: the last column inside is still the image's left half, nothing beyond the edge.
    ASSERT_NE(Draw_Named_Image(hTarget, "halves.bmp", x, 0, -1, -1), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(x + 3, 1), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(x + 4, 1), {0, 0, 0, 255}));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(x, rcBuffer.bottom), {0, 0, 0, 255}));

    // N lifts the cut, and the same draw now paints the right half at x + 4, on the buffer's edge
    // column.
    ASSERT_NE(Draw_Named_Image(hTarget, "halves.bmp:N", x, 0, -1, -1), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(x + 4, 1), BITMAP_DRAW_RIGHT));

    // Wholly past the edge: nothing is drawn, rather than a mirrored stretch.
    Clear_Target(RGB(0, 0, 0));
    // Drawn wholly past the right edge, the call returns 0 and the last column inside stays black.
    EXPECT_EQ(Draw_Named_Image(hTarget, "halves.bmp", rcBuffer.right + 5, 0, -1, -1), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(rcBuffer.right - 1, 1), {0, 0, 0, 255}));
    // Zeroed so the clip does not carry into later tests; SetUp as shown leaves these globals
    // alone.
    gBackBufferWidth = gBackBufferHeight = 0;
}

// A destination of no width or height, or a negative one, draws nothing rather than a sliver or
// a mirrored copy, and says so.
TEST_F(BitmapCacheTest, AnEmptyOrNegativeDestinationDrawsNothing) {
    Bitmap_Draw_Write_Halves("halves.bmp");
    // The image goes at (8, 8) and the whole 16 x 16 square is checked, so a copy mirrored left or
    // up by a negative size, such as columns 4 to 7 for a width of -4, would be caught too.
    const struct { int w, h; } aCases[] = {{0, 8}, {8, 0}, {-4, 8}, {8, -4}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Clear_Target(RGB(0, 0, 0));
        EXPECT_EQ(Draw_Named_Image(hTarget, "halves.bmp", 8, 8, c.w, c.h), 0);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                ASSERT_TRUE(Bitmap_Draw_Same(Pixel(x, y), {0, 0, 0, 255})) << x << "," << y;
    }
}

TEST_F(BitmapCacheTest, NewNameTakesAMarkedSlotElseTheLeastRecentlyUsed) {
    // Four slots with ids 100 to 103, names img0.png to img3.png and use stamps 7, 3, 9 and 3, so
    // slots 1 and 3 tie as the oldest.
    BITMAP_SLOT pool[4] = {};
    const int stamps[4] = {7, 3, 9, 3};
    for (int i = 0; i < 4; ++i) {
        pool[i].nId = 100 + i;
        Format_String(pool[i].szName, sizeof pool[i].szName, "img%d.png", i);
        pool[i].nLastUse = stamps[i];
    }
    // An existing name is found regardless of case, and its slot comes back untouched.
    EXPECT_EQ(Find_Bitmap_Slot(pool, 4, "IMG2.PNG"), &pool[2]);

    // Equal oldest stamps: the lowest index, emptied with its id kept.
    EXPECT_EQ(Find_Bitmap_Slot(pool, 4, "new.png"), &pool[1]);
    EXPECT_STREQ(pool[1].szName, "");
    EXPECT_EQ(pool[1].nId, 101);

    // The last '!' slot goes first, as it is.
    safe_strncpy(pool[0].szName, "!spare0.png", sizeof pool[0].szName);
    safe_strncpy(pool[2].szName, "!spare2.png", sizeof pool[2].szName);
    EXPECT_EQ(Find_Bitmap_Slot(pool, 4, "other.png"), &pool[2]);
    EXPECT_STREQ(pool[2].szName, "!spare2.png");

    // With a count of 0 nothing is searched, yet the first slot is returned and its name,
    // '!spare0.png' until now, is emptied.
    EXPECT_EQ(Find_Bitmap_Slot(pool, 0, "any.png"), &pool[0]);
    EXPECT_STREQ(pool[0].szName, "");
}

TEST_F(BitmapCacheTest, FullGeneralPoolReplacesTheImageDrawnLongestAgo) {
    // One image more than the pool holds, each drawn once in turn, so the last one must push
    // another out.
    for (int i = 0; i <= BITMAP_SLOT_COUNT; ++i) {
        char szName[32];
        // The :L option stays in the cache key, while the file on disk is written under the part
        // before the colon.
        Format_String(szName, sizeof szName, "image%02d.bmp:L", i);
        Bitmap_Test_Write_Bmp(std::string(szName, strchr(szName, ':')), 2, 2, 24,
                              Bitmap_Test_Solid(2, 2, BITMAP_DRAW_LEFT));
        ASSERT_NE(Draw_Named_Image(hTarget, szName, 0, 0, -1, -1), 0) << szName;
        // Drawing image 0 again after image 1 leaves image 1 the one drawn longest ago.
        if (i == 1) {
            ASSERT_NE(Draw_Named_Image(hTarget, "image00.bmp:L", 0, 0, -1, -1), 0);
        }
    }
    EXPECT_NE(Find_Cached_Image("image00.bmp:L"), nullptr);
    // Image 01, drawn longest ago because image 00 was drawn again, is the one gone; the extra
    // image, named image40 here, takes image 01's slot and so carries that slot's fixed id,
    // FIRST_BITMAP_SLOT_ID + 1.
    EXPECT_EQ(Find_Cached_Image("image01.bmp:L"), nullptr);
    EXPECT_NE(Find_Cached_Image("image40.bmp:L"), nullptr);
    EXPECT_EQ(Find_Cached_Image("image40.bmp:L")->nId, FIRST_BITMAP_SLOT_ID + 1);
    // No name finds nothing, not a slot that holds none.
    EXPECT_EQ(Find_Cached_Image(""), nullptr);
    EXPECT_EQ(Find_Cached_Image(nullptr), nullptr);
}

// Shut-down empties every slot of the three pools; each keeps its fixed id.
TEST_F(BitmapCacheTest, ShutDownEmptiesEverySlotKeepingItsFixedId) {
    Bitmap_Draw_Write_Halves("halves.bmp");
    ASSERT_NE(Draw_Named_Image(hTarget, "halves.bmp", 0, 0, -1, -1), 0);
    ASSERT_NE(Find_Cached_Image("halves.bmp"), nullptr);
    // Only the general pool held an image, yet the background slots and the window slot are
    // checked too, since shut-down must leave each fixed id in place.
    Free_Application_Resources();
    EXPECT_EQ(Find_Cached_Image("halves.bmp"), nullptr);
    for (int i = 0; i < BITMAP_SLOT_COUNT; ++i) {
        EXPECT_EQ(gBitmapSlots[i].hBitmap, nullptr);
        EXPECT_EQ(gBitmapSlots[i].nId, FIRST_BITMAP_SLOT_ID + i);
    }
    for (int i = 0; i < BACKGROUND_SLOT_COUNT; ++i)
        EXPECT_EQ(gBackgroundSlots[i].nId, FIRST_BACKGROUND_SLOT_ID + i);
    EXPECT_EQ(gWindowBackgroundSlot.nId, WINDOW_BACKGROUND_SLOT_ID);
}

TEST_F(BitmapCacheTest, OptionOrderMakesDifferentKeysButCaseDoesNot) {
    Bitmap_Test_Write_Png("x.png", 2, 2, 2, Bitmap_Test_Solid(2, 2, BITMAP_DRAW_LEFT));
    // The same file under two option orders, then a third name that differs from the second only
    // in case.
    ASSERT_NE(Draw_Named_Image(hTarget, "x.png:ND", 0, 0, -1, -1), 0);
    ASSERT_NE(Draw_Named_Image(hTarget, "x.png:DN", 0, 0, -1, -1), 0);
    ASSERT_NE(Draw_Named_Image(hTarget, "X.PNG:dn", 0, 0, -1, -1), 0);
    EXPECT_NE(Find_Cached_Image("x.png:ND"), Find_Cached_Image("x.png:DN"));
    // Counting named slots shows that the third draw reused the DN entry: two slots hold names,
    // not three.
    int nNamed = 0;
    for (const BITMAP_SLOT& slot : gBitmapSlots)
        nNamed += slot.szName[0] != 0;
    EXPECT_EQ(nNamed, 2);
}

// Kept to its aspect, an image too wide for the rectangle is drawn less tall; one that is not
// fills the rectangle, as every image does without the aspect kept.
TEST_F(BitmapCacheTest, DesignRectKeepsTheImageAspect) {
    // Without a main window the design rectangle is used as it is.
    Bitmap_Test_Write_Bmp("wide.bmp", 20, 10, 24, Bitmap_Test_Solid(20, 10, BITMAP_DRAW_LEFT));
    // 20 x 10 and 10 x 20, one wider and one taller than the square 30 x 30 rectangle.
    Bitmap_Test_Write_Bmp("tall.bmp", 10, 20, 24, Bitmap_Test_Solid(10, 20, BITMAP_DRAW_LEFT));
    // Each case gives the height returned and painted: the wide image kept to its aspect fills 30
    // columns and 30 x 10 / 20 = 15 rows; the tall one and the wide one drawn free fill all 30
    // rows.
    const struct {
        const char* szName;
        int bKeepAspect, nHeight;
    } aCases[] = {{"wide.bmp", 1, 15}, {"tall.bmp", 1, 30}, {"wide.bmp", 0, 30}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::string(c.szName) + (c.bKeepAspect ? " kept" : " free"));
        Clear_Target(RGB(0, 0, 0));
        EXPECT_EQ(Draw_Image_In_Design_Rect(hTarget, c.szName, 2, 3, 30, 30, c.bKeepAspect),
                  c.nHeight);
        int nWrong = 0;
        for (int y = 0; y < TARGET_SIDE; y++)
            for (int x = 0; x < TARGET_SIDE; x++) {
                // The rectangle starts at (2, 3), so it covers x from 2 to 31 and y from 3 to 3 +
                // height - 1; every pixel outside it must stay black.
                bool bInside = x >= 2 && x < 32 && y >= 3 && y < 3 + c.nHeight;
                nWrong += !Bitmap_Draw_Same(
                    Pixel(x, y), bInside ? BITMAP_DRAW_LEFT : BITMAP_TEST_RGBA{0, 0, 0, 255});
            }
        EXPECT_EQ(nWrong, 0);
    }
    // A missing file and a null DC each return 0 rather than a height.
    EXPECT_EQ(Draw_Image_In_Design_Rect(hTarget, "missing.bmp", 0, 0, 30, 30, 1), 0);
    EXPECT_EQ(Draw_Image_In_Design_Rect(nullptr, "wide.bmp", 0, 0, 30, 30, 1), 0);
}

// Each axis of a design rectangle scales with the page's client, except at the reference size:
// a client exactly 1,024 wide keeps the x edges and one exactly 676 tall the y edges.
TEST_F(BitmapCacheTest, DesignRectScalesEachAxisButAtTheReferenceSize) {
    Bitmap_Test_Write_Bmp("solid.bmp", 10, 10, 24, Bitmap_Test_Solid(10, 10, BITMAP_DRAW_LEFT));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BitmapDesignWindow";
    // Registered once, for both windows the loop creates.
    ASSERT_NE(RegisterClassA(&wc), 0u);
    gCurrentPage = 0;
    // Both clients are MIN_CLIENT_WIDTH wide and the checks expect 20 columns each time; a client
    // MIN_CLIENT_HEIGHT tall paints 20 rows, one twice DESIGN_HEIGHT paints 40.
    const struct {
        int nClientHeight, nDrawnHeight;
    } aCases[] = {{MIN_CLIENT_HEIGHT, 20}, {2 * DESIGN_HEIGHT, 40}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nClientHeight);
        // Turns the wanted client size into an outer window size; the assert below checks that the
        // page client came out exactly that tall.
        RECT rc = {0, 0, MIN_CLIENT_WIDTH, c.nClientHeight};
        AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
        gMainWindow =
            CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left,
                            rc.bottom - rc.top, NULL, NULL, NULL, NULL);
        RECT rcPage;
        Get_Page_Client_Rect(&rcPage);
        ASSERT_EQ(rcPage.bottom - rcPage.top, c.nClientHeight);
        Clear_Target(RGB(0, 0, 0));
        // The return is 20 in both cases, even where 40 rows are painted.
        EXPECT_EQ(Draw_Image_In_Design_Rect(hTarget, "solid.bmp", 0, 0, 20, 20, 0), 20);
        EXPECT_TRUE(Bitmap_Draw_Same(Pixel(19, c.nDrawnHeight - 1), BITMAP_DRAW_LEFT));
        EXPECT_TRUE(Bitmap_Draw_Same(Pixel(20, 0), {0, 0, 0, 255}));
        EXPECT_TRUE(Bitmap_Draw_Same(Pixel(0, c.nDrawnHeight), {0, 0, 0, 255}));
        DestroyWindow(gMainWindow);
        gMainWindow = NULL;
    }
}

TEST_F(BitmapCacheTest, PageBackgroundPartCopiesAnInclusiveRectangle) {
    Bitmap_Draw_Write_Halves("bg.bmp");
    // Corners (3, 2) and (4, 3) are both included, so a 2 x 2 block is copied from the same place
    // in the image: column 3 from its left half, column 4 from its right.
    EXPECT_EQ(Draw_Page_Background_Area(hTarget, "bg.bmp", 3, 2, 4, 3), 1);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(3, 2), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(4, 3), BITMAP_DRAW_RIGHT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(2, 2), {0, 0, 0, 255}));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(5, 3), {0, 0, 0, 255}));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(4, 4), {0, 0, 0, 255}));
    // The background is cached under its name with :B added.
    EXPECT_NE(Find_Cached_Image("bg.bmp:B"), nullptr);

    // A null name takes the first background slot as it is.
    RECT rc = {6, 6, 6, 6};
    // {6, 6, 6, 6} is inclusive too, so exactly one pixel is painted, from column 6 of the image,
    // which lies in its right half.
    EXPECT_EQ(Draw_Page_Background_Rect(hTarget, nullptr, &rc), 1);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(6, 6), BITMAP_DRAW_RIGHT));
}

TEST_F(BitmapCacheTest, PageBackgroundPartRefusesAMixedRectangle) {
    Bitmap_Draw_Write_Halves("bg.bmp");
    // A rectangle given only in part, 5 among -1s, returns 0, logs the error text checked below
    // and caches nothing.
    EXPECT_EQ(Draw_Page_Background_Part(hTarget, "bg.bmp", 255, -1, 5, -1, -1), 0);
    EXPECT_NE(strstr(Get_Recent_Errors(), "Whaaaaa?"), nullptr);
    EXPECT_EQ(Find_Cached_Image("bg.bmp:B"), nullptr);

    // A null DC only loads.
    EXPECT_EQ(Draw_Page_Background_Named("bg.bmp", nullptr, 255), 1);
    EXPECT_NE(Find_Cached_Image("bg.bmp:B"), nullptr);
    // A file that does not exist returns 0, even without a DC.
    EXPECT_EQ(Draw_Page_Background_Named("none.bmp", nullptr, 255), 0);
}

TEST_F(BitmapCacheTest, PageBackgroundWithRowsButNoBitmapShowsDarkRed) {
    Bitmap_Test_Write_Png("rows.png", 4, 4, 2, Bitmap_Test_Solid(4, 4, BITMAP_DRAW_LEFT));
    // Inclusive corners (0, 0) and (3, 3) cover the whole 4 x 4 area, which with these options is
    // filled dark red (128, 0, 0) rather than with the image; the reported size still comes from
    // the file, 4 wide.
    EXPECT_EQ(Draw_Page_Background_Area(hTarget, "rows.png:OL", 0, 0, 3, 3), 1);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(3, 3), {128, 0, 0, 255}));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(4, 4), {0, 0, 0, 255}));
    int nWidth = 0, nHeight = 0;
    Get_Page_Background_Size(&nWidth, &nHeight);
    EXPECT_EQ(nWidth, 4);
}

TEST_F(BitmapCacheTest, PageBackgroundDrawsTheNamedPage) {
    Bitmap_Draw_Write_Halves("page.bmp");
    gMainWindowDC = hTarget;
    // With the main DC pointed at the target and an 8 x 8 back buffer, the 8 x 8 page image lands
    // pixel for pixel.
    gBackBufferWidth = gBackBufferHeight = 8;
    safe_strncpy(gPageBackgroundName, "page.bmp", sizeof gPageBackgroundName);
    Draw_Page_Background(hTarget);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(0, 0), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(7, 7), BITMAP_DRAW_RIGHT));

    // A box restored gets the page's picture under it; without a page nothing is restored and the
    // caller clears the box itself.
    Clear_Target(RGB(0, 0, 0));
    // Unlike the inclusive background areas above, this box stops short of its right and bottom
    // edges: columns 3 and 4 are restored and column 5 stays black.
    const RECT rcBox = {3, 2, 5, 4};
    EXPECT_EQ(Restore_Page_Background(hTarget, &rcBox), 1);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(3, 2), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(4, 3), BITMAP_DRAW_RIGHT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(5, 3), {0, 0, 0, 255}));
    gPageBackgroundName[0] = 0;
    // With the name emptied, the 0 tells the caller to clear the box itself.
    EXPECT_EQ(Restore_Page_Background(hTarget, &rcBox), 0);
    gBackBufferWidth = gBackBufferHeight = 0;
}

TEST_F(BitmapCacheTest, WindowBackgroundFallsBackToTheSkinColour) {
    HWND hWnd = Bitmap_Test_Create_Window(nullptr, 0, 0, 12, 12, 0);
    ASSERT_NE(hWnd, nullptr);
    // No such file, so the window is filled with the skin's dialog colour instead.
    Draw_Window_Background(hWnd, hTarget, "absent.bmp");
    COLORREF skin = Get_Skin_Dialog_Colour();
    EXPECT_TRUE(
        Bitmap_Draw_Same(Pixel(5, 5), {GetRValue(skin), GetGValue(skin), GetBValue(skin), 255}));

    Bitmap_Draw_Write_Halves("dialog.bmp");
    // The found image is kept in the single window background slot under its name and stretched
    // over the 12 x 12 window, so (1, 1) is left and (10, 10) right.
    Draw_Window_Background(hWnd, hTarget, "dialog.bmp");
    EXPECT_STREQ(gWindowBackgroundSlot.szName, "dialog.bmp");
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(1, 1), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(10, 10), BITMAP_DRAW_RIGHT));
    DestroyWindow(hWnd);
}

TEST_F(BitmapCacheTest, DialogItemImagesFollowTheControl) {
    // A 60 x 60 dialog with a 20 x 10 child of id 7 at (5, 5); the positions below are in the
    // dialog's client space, where the target is painted.
    HWND hDlg = Bitmap_Test_Create_Window(nullptr, 30, 20, 60, 60, 0);
    HWND hItem = Bitmap_Test_Create_Window(hDlg, 5, 5, 20, 10, 7);
    ASSERT_NE(hItem, nullptr);
    Bitmap_Draw_Write_Halves("halves.bmp");

    // Stretched over (5, 5)-(25, 15).
    ASSERT_NE(Draw_Image_In_Dialog_Item(hDlg, hTarget, 7, "halves.bmp"), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(5, 5), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(24, 14), BITMAP_DRAW_RIGHT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(25, 15), {0, 0, 0, 255}));

    // Natural size centred: the 8 x 8 image at (11, 6).
    Clear_Target(RGB(0, 0, 0));
    // Centred without stretching: (20 - 8) / 2 = 6 and (10 - 8) / 2 = 1 added to the item's (5, 5)
    // give (11, 6), so the image ends at (18, 13).
    ASSERT_NE(Draw_Image_In_Dialog_Item_Centered(hDlg, hTarget, 7, "halves.bmp"), 0);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(10, 6), {0, 0, 0, 255}));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(11, 6), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(18, 13), BITMAP_DRAW_RIGHT));
    // No control has id 8, so nothing is drawn and 0 is returned.
    EXPECT_EQ(Draw_Image_In_Dialog_Item(hDlg, hTarget, 8, "halves.bmp"), 0);
    DestroyWindow(hDlg);

    // Centred on a design point, unscaled without a main window.
    Clear_Target(RGB(0, 0, 0));
    // The 8-wide image centred on (20, 20) starts at (16, 16), and the call returns its size, 8.
    EXPECT_EQ(Draw_Image_Centered_Scaled(hTarget, "halves.bmp", 20, 20), 8);
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(16, 16), BITMAP_DRAW_LEFT));
    EXPECT_TRUE(Bitmap_Draw_Same(Pixel(15, 15), {0, 0, 0, 255}));
}

class BitmapLogoTest : public BitmapCacheTest {
protected:
    // Each logo test starts from the fixture league and an empty logos folder inside the temporary
    // folder that SetUp moved into.
    void SetUp() override {
        BitmapCacheTest::SetUp();
        Build_Fixture_League();
        mkdir("logos", 0755);
    }
    // Sets team 0's strings 1 and 2 to the given city and nickname, then returns the logo path
    // built for that team in a 64-byte buffer.
    std::string Logo_For(const char* szCity, const char* szNickname) {
        Set_Team_String(0, 1, szCity);
        Set_Team_String(0, 2, szNickname);
        char szOut[64];
        Get_Team_Logo_File(szOut, sizeof szOut, 0);
        return szOut;
    }
};

TEST_F(BitmapLogoTest, LogoIsPngThenJpegThenTheFiller) {
    // Each file holds a single byte, so only its name and its existence count, not its contents.
    for (const char* szFile : {"logos/ny2.png", "logos/ny1.jpg", "logos/la1.gif", "logos/la2.png",
                               "logos/LA2.jpg", "logos/Denver.jpg", "logos/STL2.png"})
        Bitmap_Test_Write_Bytes(szFile, {1});
    // The files on disk are in lower or mixed case, but the expected paths are cased as the lookup
    // builds them, e.g. logos\NY2.png for the file ny2.png; where both a PNG and a JPEG exist, as
    // for LA2, the PNG is returned.
    struct {
        const char* szCity;
        const char* szNickname;
        const char* szExpected;
    } cases[] = {
        {"New York", "Giants", "logos\\NY2.png"},
        {"New York", "Jets", "logos\\NY1.jpg"},
        {"Los Angeles", "Raiders", "logos\\LOGO_filler.png"},  // a GIF is never taken
        {"Los Angeles", "Rams", "logos\\LA2.png"},
        {"Denver", "Broncos", "logos\\Denver.jpg"},
        {"St. Louis", "Cardinals", "logos\\STL2.png"},
        {"St. Louis", "Rams", "logos\\LOGO_filler.png"},
        {"Baltimore", "Ravens", "logos\\LOGO_filler.png"},
        {"../logos/ny2", "Giants", "logos\\LOGO_filler.png"},  // no path parts
    };
    for (const auto& c : cases)
        EXPECT_EQ(Logo_For(c.szCity, c.szNickname), c.szExpected)
            << c.szCity << " " << c.szNickname;
}

}  // namespace
