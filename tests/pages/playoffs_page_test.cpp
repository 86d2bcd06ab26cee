// The Playoffs page's bracket on the fixture league: slot states and rectangles, the numerals of
// the title game, and what a click on a slot opens.
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/fixture_league.h"
#include "pages_test_fixture.h"
#include "database/league_writes.h"

namespace {

class PlayoffsPageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
        for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
            Set_Playoff_Team(nSlot, -1);
        // Teams 3 and 4 met in the first round (slots 0, 1) and 3 won into slot 16; team 6 has a
        // bye into slot 17 (its feeders 2 and 3 empty).
        Set_Playoff_Team(0, 3);
        Set_Playoff_Team(1, 4);
        Set_Playoff_Team(16, 3);
        Set_Playoff_Team(17, 6);
        Set_Playoff_Score(0, 13);
        Set_Playoff_Score(1, 27);
        for (int n = 0; n < GAME_COUNT; n++)
            memset(Get_Game_Record(n), 0, sizeof(GAME));
        GAME* pGame = Get_Game_Record(40);
        pGame->anTeams[VISITOR_SIDE] = 4;
        pGame->anTeams[HOME_SIDE] = 3;
    }

    static POINT Slot_Point(int nSlot) {
        RECT aRects[2];
        Get_Bracket_Slot_Rect(nSlot, aRects);
        return POINT{aRects[0].left + 50, aRects[0].top + 7};
    }
};

TEST_F(PlayoffsPageTest, SlotsAreSeededFedOrEmpty) {
    int anFeeders[2];
    EXPECT_EQ(Get_Feeder_Slots(5, anFeeders), 0);
    ASSERT_EQ(Get_Feeder_Slots(30, anFeeders), 2);
    EXPECT_EQ(anFeeders[0], 28);
    EXPECT_EQ(anFeeders[1], 29);
    struct {
        int nSlot, nState, nTop;
    } kCases[] = {{0, 1, 66}, {2, 0, 114 - 7}, {16, 2, 76 - 7}, {17, 1, 124}, {18, 0, 172 - 7},
                  {30, 2, 244 - 7}};
    for (const auto& c : kCases) {
        RECT aRects[2];
        Get_Bracket_Slot_Rect(c.nSlot, aRects);
        EXPECT_EQ(Get_Bracket_Slot_State(c.nSlot), c.nState) << c.nSlot;
        EXPECT_EQ(aRects[0].top, c.nTop) << c.nSlot;
        EXPECT_EQ(aRects[1].top - aRects[0].top, c.nState == 1 ? 0 : 14) << c.nSlot;
    }
    // Emptied all the way down, the final's slot counts as seeded.
    Set_Playoff_Team(16, -1);
    Set_Playoff_Team(17, -1);
    for (int nSlot : {0, 1})
        Set_Playoff_Team(nSlot, -1);
    EXPECT_EQ(Get_Bracket_Slot_State(30), 0);
}

TEST_F(PlayoffsPageTest, TitleGameNumerals) {
    struct {
        int n;
        const char* szNumeral;
    } kCases[] = {{1, "I"}, {54, "LIV"}, {100, "C"}, {104, "CIV"}, {254, "CCLIV"}, {1234, "1,234"}};
    for (const auto& c : kCases) {
        char sz[32];
        Get_Roman_Numeral(c.n, sz, sizeof sz);
        EXPECT_STREQ(sz, c.szNumeral) << c.n;
    }
}

// The championship game's title: none with the Super Bowl rule off; with it, centred at the top
// with the dark skins (their heading drops below it) and above the title game's box with earth.
TEST_F(PlayoffsPageTest, TheTitleGameHeadingFollowsTheRuleAndTheSkin) {
    char szNumeral[32];
    Get_Roman_Numeral(Get_Season_Year() - 1965, szNumeral, sizeof szNumeral);
    struct {
        int bRule;
        const char* szSkin;
        int nLeft, nTop;  // -1: no title
    } kCases[] = {{0, "earth", -1, 0}, {0, "fire", -1, 0}, {1, "earth", 480, 204},
                  {1, "ice", 160, 4},  {1, "fire", 160, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.szSkin) + (c.bRule ? " with" : " without") + " the rule");
        gSuperBowl = (int16_t)c.bRule;
        safe_strncpy(gSkinName, c.szSkin, sizeof gSkinName);
        char szTitle[64];
        RECT rect = {};
        ASSERT_EQ(Get_Playoffs_Title(szTitle, sizeof szTitle, &rect), c.nLeft >= 0);
        if (c.nLeft < 0)
            continue;
        EXPECT_EQ(std::string(szTitle), std::string("Super Bowl ") + szNumeral);
        EXPECT_EQ(rect.left, c.nLeft);
        EXPECT_EQ(rect.top, c.nTop);
    }
}

// The bracket of a season keeps its game's numeral through the off-season and the draft that
// follow the hand-over; the next season's game is named once that season starts.
TEST_F(PlayoffsPageTest, TheTitleGameIsTheBracketSeasonsThroughTheOffSeason) {
    gSuperBowl = 1;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
    struct {
        int nSeason, nWeek, nDraftRound;
        const char* szTitle;
    } kCases[] = {{0, 20, NO_DRAFT_ROUND, "Super Bowl LIV"},
                  {1, OFF_SEASON_WEEK, NO_DRAFT_ROUND, "Super Bowl LIV"},
                  {1, OFF_SEASON_WEEK, 2, "Super Bowl LIV"},
                  {1, 0, NO_DRAFT_ROUND, "Super Bowl LV"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nSeason) + " week " + std::to_string(c.nWeek));
        gSeasonNumber = c.nSeason;
        gCurrentWeek = c.nWeek;
        gDraftRound = c.nDraftRound;
        char szTitle[64];
        RECT rect = {};
        ASSERT_TRUE(Get_Playoffs_Title(szTitle, sizeof szTitle, &rect));
        EXPECT_STREQ(szTitle, c.szTitle);
    }
}

TEST_F(PlayoffsPageTest, ClicksOpenASeedsCalendarOrTheGameThatFilledTheSlot) {
    EXPECT_EQ(Find_Game_Between(3, 4), 40);
    EXPECT_EQ(Find_Game_Between(3, 5), -1);
    // A first-round team opens its calendar, also after it lost.
    POINT pt = Slot_Point(1);
    EXPECT_NE(Is_Playoffs_Page_Point_Active(pt.x, pt.y), 0);
    Handle_Playoffs_Page_Click(pt.x, pt.y);
    EXPECT_EQ(gCurrentPage, CALENDAR_PAGE);
    EXPECT_EQ(gDialogTeam, 4);
    // The winner's next slot opens the game.
    gSelectedGame = -1;
    pt = Slot_Point(16);
    EXPECT_NE(Is_Playoffs_Page_Point_Active(pt.x, pt.y), 0);
    Handle_Playoffs_Page_Click(pt.x, pt.y);
    EXPECT_EQ(gCurrentPage, GAMES_PAGE);
    EXPECT_EQ(gSelectedGame, 40);
    // An empty slot does nothing.
    gCurrentPage = PLAYOFFS_PAGE;
    pt = Slot_Point(18);
    EXPECT_EQ(Is_Playoffs_Page_Point_Active(pt.x, pt.y), 0);
    Handle_Playoffs_Page_Click(pt.x, pt.y);
    EXPECT_EQ(gCurrentPage, PLAYOFFS_PAGE);
}

// The bracket over the skin's box art (plain colours written for the test): each used slot's box
// spans its lines with a margin on every side, and a seeded slot's seed box fills the box's left
// end.
TEST_F(PlayoffsPageTest, TheSlotBoxesSpanTheirLinesWithAMargin) {
    const uint32_t kBox = 0xff00ff, kSeed = 0x00ffff;
    Init_Bitmap_Cache();
    ASSERT_TRUE(Platform_Make_Directory("news"));
    for (const auto& art : {std::pair<const char*, uint32_t>{"news\\box.png", kBox},
                            std::pair<const char*, uint32_t>{"news\\seed.png", kSeed}}) {
        std::vector<unsigned char> bits;
        for (int n = 0; n < 16; n++)
            bits.insert(bits.end(), {(unsigned char)art.second, (unsigned char)(art.second >> 8),
                                     (unsigned char)(art.second >> 16)});
        ASSERT_TRUE(Save_PNG_File(bits.data(), art.first, 24, 4, 4));
    }
    ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    Clear_Back_Buffer();
    gCurrentPage = PLAYOFFS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    Flush_Bitmap_Cache();
    gBitmapCacheReady = 0;
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> aPixels;
    ASSERT_TRUE(Test_Snapshot_Window(gMainWindow, false, "bracket_art.png"));
    ASSERT_TRUE(Test_Read_Png("bracket_art.png", &nWidth, &nHeight, &aPixels));
    auto Pixel = [&](int x, int y) { return aPixels[(size_t)y * nWidth + x] & 0xffffff; };
    for (int nSlot : {16, 17}) {  // one slot fed by a game, one seeded
        SCOPED_TRACE(nSlot);
        RECT aRects[2];
        Get_Bracket_Slot_Rect(nSlot, aRects);
        RECT box = {aRects[0].left - 4, aRects[0].top - 4, aRects[1].right + 4,
                    aRects[1].bottom + 4};
        RECT seed = {box.left, box.top, box.left + 16, box.bottom};
        Scale_Design_Rect(&box);
        Scale_Design_Rect(&seed);
        const int y = box.top + 1, x = (seed.right + box.right) / 2;
        EXPECT_EQ(Pixel(box.left + 1, y), nSlot == 17 ? kSeed : kBox);
        EXPECT_EQ(Pixel(seed.right + 1, y), kBox);
        EXPECT_EQ(Pixel(box.right - 2, y), kBox);
        EXPECT_NE(Pixel(box.right + 1, y), kBox);
        EXPECT_NE(Pixel(box.left - 2, y), kBox);
        EXPECT_NE(Pixel(x, box.top - 2), kBox);
        EXPECT_EQ(Pixel(x, box.bottom - 2), kBox);
        EXPECT_NE(Pixel(x, box.bottom + 1), kBox);
    }
}

}  // namespace
