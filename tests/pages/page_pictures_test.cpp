// The pages of the fixture league as pictures: the tests run without the skins' art, so a page's
// picture is only what the page draws itself (texts, boxes, lines), and a text in a wrong place,
// colour or form changes it. Each picture is pinned by a digest; after a change of a page made on
// purpose, look at its .png in the test's folder and pin the new digest.
#include <stdio.h>
#include <string.h>

#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "pages_test_fixture.h"
#include "reports/leader_lists.h"

namespace {

class PagePicturesTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        Update_Standings();
        gDatabaseLoaded = 1;
        gSeasonNumber = 1;  // the Hall of Fame's own row shows its one season
        Set_User_Preference(PREF_FAME_TABLE, gDifficulty);
        Rebuild_Fame_File();  // the default careers fill the table
        ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    }

    void TearDown() override {
        remove("VntFame.dat");
        PagesTest::TearDown();
    }
};

// Each page with a light skin and with a dark one, which draws some texts in its own colours.
TEST_F(PagePicturesTest, EachPageDrawsItsPinnedPicture) {
    const struct {
        int nPage;
        const char* szName;
    } kPages[] = {{STANDINGS_PAGE, "standings"},
                  {LEADERS_PAGE, "leaders"},
                  {FINANCES_PAGE, "finances"},
                  {CALENDAR_PAGE, "calendar"},
                  {HALL_OF_FAME_PAGE, "hall_of_fame"},
                  {PLAYOFFS_PAGE, "playoffs"},
                  {DRAFT_PAGE, "draft"}};
    const char* const kSkins[] = {"earth", "ice"};
    std::vector<std::string> aDigests;
    for (const char* szSkin : kSkins) {
        safe_strncpy(gSkinName, szSkin, sizeof gSkinName);
        for (const auto& c : kPages) {
            Clear_Back_Buffer();
            gCurrentPage = c.nPage;
            gLastPaintedPage = -1;
            Paint_Once();
            aDigests.push_back(Picture_Digest(gMainWindow, std::string(szSkin) + "_" + c.szName));
        }
    }
    // The leaders of whole careers.
    Set_Leaders_View_Byte(LEADER_VIEW_SEASON, SEASON_CAREER);
    Clear_Back_Buffer();
    gCurrentPage = LEADERS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    aDigests.push_back(Picture_Digest(gMainWindow, "ice_leaders_career"));
    const std::vector<std::string> kPinned = {
        "f1b03dbfa4e6b0a2", "70c7949e42338b02", "e54bce9fd3a29ce9", "4c38dec942873846",
        "cc9ada748770035f", "6a580bff8e12a260", "280bde50b2560eeb", "f1eeb3e4ee450bda",
        "d9f9ba868ef68d32", "b77b47fcbef2838b", "3d6b3df1d3a145c0", "cc9ada748770035f",
        "6a580bff8e12a260", "72c68c69e4546540", "11119e390c7f6a80"};
    EXPECT_EQ(aDigests, kPinned);
    Expect_Every_Font_Given_Back();
}

// Under the Dark Text option the Standings' texts take their dark colours; the names and heads
// on the division bars stay white.
TEST_F(PagePicturesTest, TheStandingsUnderDarkText) {
    gDarkText = 1;
    Clear_Back_Buffer();
    gCurrentPage = STANDINGS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    gDarkText = 0;
    EXPECT_EQ(Picture_Digest(gMainWindow, "standings_dark_text"), "6e028252af9fdf1a");
}

// During the regular season the bracket is headed "If the season ended today...", lower in a
// dark skin.
TEST_F(PagePicturesTest, ThePlayoffsPageHeadsARegularSeasonsBracket) {
    for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
        gPostseasonWeeks[k] = 18 + k;
    gCurrentWeek = 5;
    std::vector<std::string> aDigests;
    for (const char* szSkin : {"earth", "ice"}) {
        safe_strncpy(gSkinName, szSkin, sizeof gSkinName);
        Clear_Back_Buffer();
        gCurrentPage = PLAYOFFS_PAGE;
        gLastPaintedPage = -1;
        Paint_Once();
        aDigests.push_back(Picture_Digest(gMainWindow, std::string(szSkin) + "_playoffs_season"));
    }
    EXPECT_EQ(aDigests, (std::vector<std::string>{"90717e7fa911cd16", "0ee11335825e0d16"}));
}

// With two leagues the Standings and Finances headings end in "Click for" the league not shown:
// the hint's band follows that league's name, not the shown one's. The ice skin ends the title
// at 380, left of the band.
TEST_F(PagePicturesTest, TheHeadingsHintNamesTheOtherLeague) {
    safe_strncpy(gSkinName, "ice", sizeof gSkinName);
    auto Hint_Band_Digest = [](int nPage) {
        Clear_Back_Buffer();
        gCurrentPage = nPage;
        gLastPaintedPage = -1;
        Paint_Once();
        RECT band = {380, 44, 580, 65};
        Scale_Design_Rect(&band);
        HDC hdc = Get_Main_Window_DC();
        uint64_t uDigest = 14695981039346656037ull;
        for (int y = band.top; y < band.bottom; y++)
            for (int x = band.left; x < band.right; x++)
                uDigest = (uDigest ^ (uint32_t)GetPixel(hdc, x, y)) * 1099511628211ull;
        Release_Main_Window_DC(hdc);
        return uDigest;
    };
    for (int nPage : {STANDINGS_PAGE, FINANCES_PAGE})
        for (int nShown = 0; nShown < 2; nShown++) {
            SCOPED_TRACE(testing::Message() << "page " << nPage << ", league " << nShown);
            Set_User_Preference(PREF_SHOWN_LEAGUE, nShown);
            Set_League_Abbreviation(0, "Mesa");
            Set_League_Abbreviation(1, "Ridge");
            gRecentErrors[0] = 0;
            const uint64_t uNamed = Hint_Band_Digest(nPage);
            Set_League_Abbreviation(1 - nShown, "Coastline");
            const uint64_t uRenamed = Hint_Band_Digest(nPage);
            EXPECT_NE(uRenamed, uNamed);
            Set_League_Abbreviation(nShown, "Prairie");
            EXPECT_EQ(Hint_Band_Digest(nPage), uRenamed);
            EXPECT_STREQ(gRecentErrors, "");
        }
}

// A page text, drawn in its font or in a smaller one to fit, leaves the buffer's font as it was
// and gives its own back.
TEST_F(PagePicturesTest, APageTextLeavesTheBuffersFontAsItWas) {
    HDC hdc = Get_Main_Window_DC();
    const HGDIOBJ hFontBefore = GetCurrentObject(hdc, OBJ_FONT);
    const RECT box = {100, 100, 160, 120};
    Draw_Page_Text_In_Font(hdc, 5, "Standings", RGB(255, 255, 255), box, DT_LEFT);
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_FONT), hFontBefore);
    Draw_Page_Line_To_Fit(hdc, 5, "A line far too wide for its box", RGB(255, 255, 255), box,
                          DT_LEFT);
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_FONT), hFontBefore);
    Release_Main_Window_DC(hdc);
    Expect_Every_Font_Given_Back();
}

// A place past a division's teams that still names a team, as a table left from before the team
// moved, draws no row.
TEST_F(PagePicturesTest, TheStandingsDrawOnlyTheDivisionsOwnPlaces) {
    auto Standings_Picture = [](const char* szName) {
        Clear_Back_Buffer();
        gCurrentPage = STANDINGS_PAGE;
        gLastPaintedPage = -1;
        Paint_Once();
        return Picture_Digest(gMainWindow, szName);
    };
    const std::string stDigest = Standings_Picture("standings");
    Set_Division_Standings_Team(0, Count_Division_Teams(0), Get_Division_Standings_Team(1, 0));
    EXPECT_EQ(Standings_Picture("standings_stale_place"), stDigest);
}

// A league of one conference (the second one's teams not in use) whose Standings were last shown
// on the second: headings only, and no average row under divisions that are not there.
TEST_F(PagePicturesTest, StandingsOfAnEmptyConferenceHaveNoAverageRow) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        if (Get_Team_Stat(nTeam, TEAM_DIVISION) >= DIVISIONS_PER_LEAGUE)
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    Set_User_Preference(PREF_SHOWN_LEAGUE, 1);
    Clear_Back_Buffer();
    gCurrentPage = STANDINGS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "standings_empty_conference"), "fef6d909a86c4706");
}

// The Finances page has eighteen rows: a league of nineteen teams shows its first eighteen and
// nothing under them.
TEST_F(PagePicturesTest, TheFinancesPageEndsAtItsEighteenthRow) {
    int nMoved = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT && nMoved < 3; nTeam++)
        if (Get_Team_League(nTeam) == 1) {
            Set_Team_Stat(nTeam, TEAM_DIVISION, 0);
            nMoved++;
        }
    ASSERT_EQ(Count_League_Teams(0), 19);
    Set_User_Preference(PREF_SHOWN_LEAGUE, 0);
    Clear_Back_Buffer();
    gCurrentPage = FINANCES_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "finances_nineteen_teams"), "58a79ec0c7469b14");
}

// A played week's row on the Calendar: the result, the score and the statistics columns.
TEST_F(PagePicturesTest, TheCalendarDrawsAPlayedWeeksRow) {
    const int nTeam = gDialogTeam, nOpponent = (gDialogTeam + 5) % FIXTURE_TEAM_COUNT;
    const int nWeek = 2, nGameIndex = 3;
    gCurrentWeek = 4;
    for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
        gPostseasonWeeks[k] = 18 + k;
    for (int n = 0; n < 5; n++)  // five different statistics columns
        Set_User_Preference(PREF_CALENDAR_COLUMNS + n, 2 * n + 1);
    Set_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT, -(nOpponent + 1));  // away
    Set_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_GAME_INDEX, nGameIndex);
    GAME* pGame = Get_Game_Record(nGameIndex);
    memset(pGame, 0, sizeof *pGame);
    pGame->anTeams[VISITOR_SIDE] = (int8_t)nTeam;
    pGame->anTeams[HOME_SIDE] = (int8_t)nOpponent;
    pGame->anScores[VISITOR_SIDE] = 24;
    pGame->anScores[HOME_SIDE] = 17;
    pGame->nClock = 3600;
    Set_Game_Info(pGame, GAME_INFO_YEAR, FIXTURE_FIRST_YEAR);
    for (int nTotal = 0; nTotal < GAME_TEAM_TOTAL_COUNT; nTotal++) {
        pGame->aanTeamTotals[VISITOR_SIDE][nTotal] = (int16_t)(10 + 7 * nTotal);
        pGame->aanTeamTotals[HOME_SIDE][nTotal] = (int16_t)(5 + 3 * nTotal);
    }
    Clear_Back_Buffer();
    gCurrentPage = CALENDAR_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "calendar_played"), "3a280a158b6935fc");
    Expect_Every_Font_Given_Back();
}

// The Leaders page's rows: each leader's name and value on his own row under the list's heading.
TEST_F(PagePicturesTest, TheLeadersPageDrawsItsRowsUnderTheHeadings) {
    const int kPassYardsCategory = 2, kPassYardsStat = 5;
    for (int j = 0; j < LEADER_LIST_COUNT; j++)
        Set_User_Preference(PREF_LEADER_CATEGORIES + j, kPassYardsCategory);
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_FIRST_LEAGUE);
    int nListed = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT && nListed < 3; nTeam++)
        if (Get_Team_League(nTeam) == 0)
            Set_Player_Stat(nTeam, 0, SEASON_CURRENT, kPassYardsStat, 4000 - 500 * nListed++);
    Clear_Back_Buffer();
    gCurrentPage = LEADERS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "leaders_rows"), "3c65a93d6897ca52");
}

// The Hall of Fame draws every row that holds a career, one without a rating or without a coach's
// name too; only a wholly empty row is left out.
TEST_F(PagePicturesTest, TheHallOfFameLeavesOutOnlyAWhollyEmptyRow) {
    static FAME_RECORD record;
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    const FAME_ENTRY career = record.aaTables[gDifficulty][FAME_ROWS - 1];
    auto Fame_Picture = [](const FAME_ENTRY& last, const char* szName) {
        static FAME_RECORD shown;
        EXPECT_EQ(Read_Checked_Fame_File(&shown), FAME_READ_OK);
        shown.aaTables[gDifficulty][FAME_ROWS - 1] = last;
        EXPECT_TRUE(Write_Fame_File(&shown));
        Clear_Back_Buffer();
        gCurrentPage = HALL_OF_FAME_PAGE;
        gLastPaintedPage = -1;
        Paint_Once();
        return Picture_Digest(gMainWindow, szName);
    };
    FAME_ENTRY unrated = career, unnamed = career, empty = {};
    unrated.nRating = 0;
    unnamed.szCoach[0] = 0;
    const std::string stEmpty = Fame_Picture(empty, "fame_empty_row");
    EXPECT_NE(Fame_Picture(unrated, "fame_unrated_row"), stEmpty);
    EXPECT_NE(Fame_Picture(unnamed, "fame_unnamed_row"), stEmpty);
}

}  // namespace
