// The Leaders page: the value texts, and the clicks on the buttons, the headings and a player's
// name.
#include <limits.h>
#include <string.h>

#include <string>

#include "database/league_block_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fixtures/fixture_league.h"
#include "pages_test_fixture.h"
#include "resources/resource.h"

namespace {

#define PASS_YARDS_CATEGORY 2
#define PASS_YARDS_STAT 5

class PagesLeadersTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
        for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++)
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
                if (Is_Player_Slot_Used(nTeam, nSlot))
                    Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, PASS_YARDS_STAT, 0);
        for (int j = 0; j < LEADER_LIST_COUNT; j++)
            Set_User_Preference(PREF_LEADER_CATEGORIES + j, PASS_YARDS_CATEGORY);
        Set_User_Preference(PREF_LEADER_VIEW, 0);
        gCurrentPage = LEADERS_PAGE;
    }

    static int First_Team_Of_League(int nLeague, int nAfter) {
        for (int nTeam = nAfter + 1; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            if (Get_Team_League(nTeam) == nLeague)
                return nTeam;
        return NO_TEAM;
    }
};

TEST_F(PagesLeadersTest, ValueTextsByCategory) {
    struct CASE {
        int nCategory;
        int nValue;
        const char* szText;
    } const aCases[] = {
        {2, 4321, "4,321"}, {2, 0, ""},        {3, 625, "62.5%"},  {5, 725, "7.25"},
        {6, -15, "-1.5"},   {24, 105, "10.5"}, {29, 950, "$950K"}, {29, 12500, "$12.5M"},
        {2, INT_MAX, ""},   {30, 12, ""},
    };
    for (const CASE& c : aCases) {
        char szText[64];
        Format_Leader_Value(c.nCategory, c.nValue, szText, sizeof szText);
        EXPECT_STREQ(szText, c.szText) << c.nCategory << " " << c.nValue;
    }
}

TEST_F(PagesLeadersTest, ButtonsCycleTheKindAndTheSeasonViewByte) {
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_FIRST_LEAGUE);
    const int aKinds[] = {LEADERS_SECOND_LEAGUE, LEADERS_BOTH_LEAGUES, LEADERS_ALL_TIME,
                          LEADERS_FIRST_LEAGUE};
    for (int nKind : aKinds) {
        Click_Leaders_Page(240, 27);
        EXPECT_EQ(Get_User_Preference(PREF_LEADER_KIND), nKind);
    }
    // The season button advances byte 0, or byte 2 (the record-book table) in the all-time view.
    Set_Leaders_View_Byte(LEADER_VIEW_EXPANDED, 0);
    Click_Leaders_Page(500, 27);
    Click_Leaders_Page(500, 27);
    Click_Leaders_Page(500, 27);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_SEASON), 0);
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_ALL_TIME);
    Click_Leaders_Page(500, 27);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_TABLE), 1);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_SEASON), 0);
}

TEST_F(PagesLeadersTest, HeadingsOpenTheChooserOrToggleTheExpandedList) {
    // A cancelled chooser keeps the category; the chooser was asked for preference 114.
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_FIRST_LEAGUE);
    Set_User_Preference(PREF_LEADER_CATEGORIES + 1, 11);
    Test_Script_Dialog(IDD_LEADER_HEADING, [](HWND hDlg) {
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Click_Leaders_Page(530, 74);
    EXPECT_EQ(Get_User_Preference(PREF_LEADER_CATEGORIES + 1), 11);
    EXPECT_EQ(Get_User_Preference(PREF_CHOSEN_COLUMN), PREF_LEADER_CATEGORIES + 1);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_EXPANDED), 0);
    EXPECT_EQ(Is_Leaders_Page_Hot_Spot(200, 74), 1);  // the first list's heading
    // In the all-time view the heading's right end expands list 1, with a click's sound, and
    // restores it again.
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_ALL_TIME);
    gSoundEffects = 1;
    const int nSounds = Test_Get_Last_Sound().nCount;
    Click_Leaders_Page(650, 74);
    gSoundEffects = 0;
    EXPECT_EQ(Test_Get_Last_Sound().nCount - nSounds, 1);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_EXPANDED), 2);
    EXPECT_EQ(Is_Leaders_Page_Hot_Spot(500, 120), 2);  // a row of the wide list
    // While a list is expanded only the first list's place is a heading: list 1's is not.
    EXPECT_EQ(Is_Leaders_Page_Hot_Spot(500, 74), 0);
    Click_Leaders_Page(650, 74);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_EXPANDED), 2);
    Click_Leaders_Page(350, 74);
    EXPECT_EQ(Get_Leaders_View_Byte(LEADER_VIEW_EXPANDED), 0);
}

// The chooser shows its column empty; once cancelled, the page is painted again with the category
// given back, its leaders listed.
TEST_F(PagesLeadersTest, ACancelledChooserPaintsTheListsAgain) {
    int nTeam = First_Team_Of_League(0, -1);
    Set_Player_Stat(nTeam, 1, SEASON_CURRENT, PASS_YARDS_STAT, 3000);
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_FIRST_LEAGUE);
    Test_Script_Dialog(IDD_LEADER_HEADING, [](HWND hDlg) {
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Click_Leaders_Page(530, 74);
    EXPECT_EQ(Get_User_Preference(PREF_LEADER_CATEGORIES + 1), PASS_YARDS_CATEGORY);
    EXPECT_EQ(gLeaderLists[1][0].nTeam, nTeam);
    EXPECT_EQ(gLeaderLists[1][0].nValue, 3000);
}

TEST_F(PagesLeadersTest, ANameOpensTheCardOfTheListedOrRecordBookPlayer) {
    int nTeam = First_Team_Of_League(0, -1);
    Set_Player_Stat(nTeam, 1, SEASON_CURRENT, PASS_YARDS_STAT, 3000);
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_FIRST_LEAGUE);
    Build_Leader_Lists();
    gScoutTeam = gScoutSlot = -1;
    EXPECT_EQ(Is_Leaders_Page_Hot_Spot(150, 90), 2);
    Click_Leaders_Page(150, 90);  // list 0, row 0
    EXPECT_EQ(gScoutTeam, nTeam);
    EXPECT_EQ(gScoutSlot, 1);
    // An empty row opens nothing, nor a listed player's slot emptied since.
    gScoutTeam = -1;
    Click_Leaders_Page(150, 106);
    EXPECT_EQ(gScoutTeam, -1);
    Set_Player_Vital_Stat(nTeam, 1, VITAL_PLAYER_ID, 0);
    Click_Leaders_Page(150, 90);
    EXPECT_EQ(gScoutTeam, -1);

    // A record-book row opens the player found by his id; a player gone opens nothing.
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_ALL_TIME);
    RECORD_BOOK_ROW* pRow = &gRecordBook[0][PASS_YARDS_CATEGORY][0];
    pRow->nPlayerId = Get_Player_ID(5, 2);
    Click_Leaders_Page(150, 90);
    EXPECT_EQ(gScoutTeam, 5);
    EXPECT_EQ(gScoutSlot, 2);
    gScoutTeam = -1;
    pRow->nPlayerId = -1;
    Click_Leaders_Page(150, 90);
    EXPECT_EQ(gScoutTeam, -1);
    // The first id of all is a player's too.
    Set_Player_ID(5, 2, 1);
    Rebuild_Player_ID_Hash();
    pRow->nPlayerId = 1;
    Click_Leaders_Page(150, 90);
    EXPECT_EQ(gScoutTeam, 5);
    EXPECT_EQ(gScoutSlot, 2);
}

// The expanded all-time list's year cell: a career's last week or a game's week is named, the
// first week too ("Week 1, 2001", pinned); a season's row shows its year alone, whatever week it
// holds.
TEST_F(PagesLeadersTest, AGameOrCareerRecordNamesItsWeekTheFirstToo) {
    ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    Set_User_Preference(PREF_LEADER_KIND, LEADERS_ALL_TIME);
    Set_Leaders_View_Byte(LEADER_VIEW_EXPANDED, 1);
    const struct {
        int nTable;
        bool bWeekShown;
        const char* szFirstWeek;  // the picture's digest with the row in the first week
    } kTables[] = {{0, true, "90c0d4f05840e138"},
                   {1, false, "4e5cb6720ab50782"},
                   {2, true, "6a54a3fb107b5061"}};
    for (const auto& c : kTables) {
        SCOPED_TRACE(c.nTable);
        Set_Leaders_View_Byte(LEADER_VIEW_TABLE, c.nTable);
        RECORD_BOOK_ROW* pRow = &gRecordBook[c.nTable][PASS_YARDS_CATEGORY][0];
        memset(pRow, 0, sizeof *pRow);
        safe_strncpy(pRow->szLastName, "Quill", sizeof pRow->szLastName);
        pRow->nPlayerId = -1;
        pRow->nValue = 512;
        pRow->nYear = 2001;
        std::string astDigests[2];
        for (int nWeek : {0, -1}) {
            pRow->nWeek = (int8_t)nWeek;
            Clear_Back_Buffer();
            gLastPaintedPage = -1;
            Paint_Once();
            astDigests[nWeek + 1] =
                Picture_Digest(gMainWindow, "leaders_week_" + std::to_string(c.nTable));
        }
        EXPECT_EQ(astDigests[0] != astDigests[1], c.bWeekShown);
        EXPECT_EQ(astDigests[1], c.szFirstWeek);
    }
}

}  // namespace
