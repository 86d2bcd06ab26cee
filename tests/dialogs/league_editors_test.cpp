// The stadium and league editors driven through their controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "dialogs/dialogs.h"
#include "game/city_stadium_actions.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define SE_NAME 1021
#define SE_CAPACITY 1248
#define SE_STRUCTURE 1250
#define SE_SURFACE 1247
#define LE_SEASON_GAMES 1315
#define LE_ADD_TEAM 11
#define LE_HOME 1302
#define LE_NICKNAME 1287
#define LE_ABBREVIATION 1288
#define LE_INFLATION 1323
#define LE_CURRENT_DATE 1078
#define LE_DIVISION 1134
#define LE_DIVISION_0_COUNT 1306
#define LE_DIVISION_0_NAME 1303
#define LE_ERASE_TEAM 10
#define LE_OVERTIME_RULE 1207
#define LE_EXTRA_POINT_LINE 1210
#define LE_PERIOD_LENGTH 1211
#define LE_PLAYOFF_OVERTIME 1208
#define LE_ALL_CPU 1262
#define LE_ALL_HUMAN 1263
#define LE_COMPUTER 1098
#define LE_HUMAN 1097
#define LE_HOME_CITY 1133
#define LE_GM_NAME 1316
#define LE_LEAGUE_NAME_0 1021
#define LE_LEAGUE_NAME_1 1023
#define LE_TEAM 1132
#define LE_CASH 1086
#define LE_WINS 1087
#define LE_LOSSES 1088
#define LE_LOYALTY 1019

class LeagueEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gDialogTeam = 2;
        gCurrentWeek = 0;
        memset(gRecentErrors, 0, sizeof gRecentErrors);
    }

    // No step of the editors reads or writes past the league's tables.
    void TearDown() override {
        EXPECT_STREQ(gRecentErrors, "");
    }
};

TEST_F(LeagueEditorsTest, StadiumGradesShowByTheirNearestItem) {
    struct {
        int nValue, nItem;
    } const kCases[] = {{1000, 2}, {1249, 4}, {750, 0}, {800, 0}, {1150, 4}, {1149, 3}, {1350, 4}, {2000, 4}};
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Stadium_Grade_Item(c.nValue), c.nItem) << c.nValue;
}

TEST_F(LeagueEditorsTest, StadiumEditsOnlyInCommissionerModeAndCancelKeepsAll) {
    struct CASE {
        int bCommissioner, nButton, nCapacity;
    } const kCases[] = {{1, IDOK, 71234}, {1, IDCANCEL, 60000}, {0, IDOK, 60000}};
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bCommissioner << " " << c.nButton);
        gCommissionerMode = c.bCommissioner;
        Set_Team_Stadium_Stat(2, STADIUM_CAPACITY, 60000);
        bool bEnabled = false;
        int nEnabledFields = 0;  // name, capacity, structure, surface and the three grades
        Test_Script_Dialog(IDD_STADIUM_EDITOR, [&](HWND hDlg) {
            for (int nId : {SE_NAME, SE_CAPACITY, SE_STRUCTURE, SE_SURFACE, 1309, 1310, 1311})
                nEnabledFields += IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0;
            bEnabled = IsWindowEnabled(GetDlgItem(hDlg, SE_CAPACITY));
            if (bEnabled)
                Replace_Box_Text(hDlg, SE_CAPACITY, "71,234");
            Test_Click_Control(hDlg, c.nButton);
        });
        Do_Dialog(NULL, IDD_STADIUM_EDITOR, 0);
        EXPECT_EQ(bEnabled, c.bCommissioner != 0);
        EXPECT_EQ(nEnabledFields, c.bCommissioner ? 7 : 0);
        EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_CAPACITY), c.nCapacity);
    }
}

// A text typed into a name box stops at its field's length: the box shows what will be stored,
// and the League Editor's Done stores it.
TEST_F(LeagueEditorsTest, TypedNamesStopAtTheirFieldsLength) {
    struct CASE {
        int nTemplate, nBox;
        const char* szShown;
        int nTeamString;  // the string of the dialog's team it is stored in; -1: none checked
    } const kCases[] = {
        {IDD_STADIUM_EDITOR, SE_NAME, "Memorial Stadium At The Lakesho", -1},
        {IDD_LEAGUE_EDITOR, LE_ABBREVIATION, "Mem", TEAM_ABBREVIATION},
        {IDD_LEAGUE_EDITOR, LE_HOME, "Memorial Stadium At The Lakesho", TEAM_CITY},
        {IDD_LEAGUE_EDITOR, LE_NICKNAME, "Memorial Stadium At The Lakesho", TEAM_NICKNAME},
        {IDD_LEAGUE_EDITOR, LE_DIVISION_0_NAME, "Memorial St", -1},
    };
    gCommissionerMode = 1;
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nBox);
        std::string stShown;
        Test_Script_Dialog(c.nTemplate, [&](HWND hDlg) {
            Replace_Box_Text(hDlg, c.nBox, "Memorial Stadium At The Lakeshore Park");
            stShown = Test_Control_Text(hDlg, c.nBox);
            Test_Click_Control(hDlg, c.nTeamString >= 0 ? IDOK : IDCANCEL);
        });
        Do_Dialog(NULL, c.nTemplate, 0);
        EXPECT_EQ(stShown, c.szShown);
        if (c.nTeamString >= 0) {  // the close sorted the teams: the edited one is somewhere
            int nStored = 0;
            for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
                char szStored[TEAM_STRING_SIZE];
                Get_Team_String(szStored, (int)sizeof szStored, nTeam, c.nTeamString);
                nStored += strcmp(szStored, c.szShown) == 0;
            }
            EXPECT_EQ(nStored, 1);
        }
    }
}

// The combos name the structure, the surface and each grade; what is chosen is stored, a grade
// as its value.
TEST_F(LeagueEditorsTest, StadiumCombosShowAndStoreTheirChoices) {
    gCommissionerMode = 1;
    const int kGradeCombos[] = {1309, 1310, 1311};
    const int kGradeStats[] = {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES};
    Set_Team_Stadium_Stat(2, STADIUM_STRUCTURE, 1);
    Set_Team_Stadium_Stat(2, STADIUM_SURFACE, 1);
    for (int n = 0; n < 3; n++)
        Set_Team_Stadium_Stat(2, kGradeStats[n], 900 + 100 * n);
    std::string stShown;
    Test_Script_Dialog(IDD_STADIUM_EDITOR, [&](HWND hDlg) {
        for (int nId :
             {SE_STRUCTURE, SE_SURFACE, kGradeCombos[0], kGradeCombos[1], kGradeCombos[2]})
            stShown += Test_Control_Text(hDlg, nId) + "|";
        Test_Choose_Row(hDlg, SE_STRUCTURE, 2);
        Test_Choose_Row(hDlg, SE_SURFACE, 0);
        for (int n = 0; n < 3; n++)
            Test_Choose_Row(hDlg, kGradeCombos[n], 4 - 2 * n);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_STADIUM_EDITOR, 0);
    EXPECT_EQ(stShown, "Domed|Artificial Turf|Fair|Average|Good|");
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_STRUCTURE), 2);
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_SURFACE), 0);
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(Get_Team_Stadium_Stat(2, kGradeStats[n]), 1200 - 200 * n) << n;
}

TEST_F(LeagueEditorsTest, NewTeamFromTheEditorHasALegalRosterAndAName) {
    gCommissionerMode = 1;
    int nBefore = Count_Active_Teams();
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        EXPECT_TRUE(Test_Click_Control(hDlg, LE_ADD_TEAM));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, LE_ADD_TEAM)));
        EXPECT_TRUE(Test_Click_Control(hDlg, IDOK));
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
    ASSERT_EQ(Count_Active_Teams(), nBefore + 1);
    int nNew = -1;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        char szCity[TEAM_STRING_SIZE], szNickname[TEAM_STRING_SIZE];
        Get_Team_String(szCity, (int)sizeof szCity, nTeam, TEAM_CITY);
        Get_Team_String(szNickname, (int)sizeof szNickname, nTeam, TEAM_NICKNAME);
        if (std::string(szCity) + " " + szNickname == "[Empty Team]")
            nNew = nTeam;
    }
    ASSERT_GE(nNew, 0);
    int nPlayers = Count_Players(nNew, ALL_ROSTERS);
    EXPECT_GE(nPlayers, 51);
    EXPECT_LE(nPlayers, PLAYERS_PER_TEAM);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        EXPECT_GE(Count_Players(nNew, nPosition), 1) << nPosition;
}

// A new team joins the division in use with the fewest teams, the first of them on a tie, in a
// conference with room; one the league's game records could not play is refused with the reason,
// and the league left as it was.
TEST_F(LeagueEditorsTest, NewTeamsJoinTheSmallestDivisionWhileTheLeagueCanPlayThem) {
    gCommissionerMode = 1;
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 16);
    for (int nDivision : {1, 2})  // one team of each moves to division 0
        Set_Team_Stat(Get_Nth_Division_Team(nDivision, 0), TEAM_DIVISION, 0);
    std::vector<int> added;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        for (int n = 0; n < 4; n++) {
            int nTeams = Count_Active_Teams();
            Test_Click_Control(hDlg, LE_ADD_TEAM);
            if (Count_Active_Teams() > nTeams)
                added.push_back(Get_Team_Stat(Get_Dialog_Team(), TEAM_DIVISION));
        }
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
    EXPECT_EQ(added, (std::vector<int>{1, 2, 4}));  // conference 0 then holds its most, 18
    EXPECT_EQ(Count_Active_Teams(), 35);
    EXPECT_EQ(
        Count_Shown_With_Text("No team can be added: 36 teams playing 16 games and 13 playoff "
                              "games need 301 game records, more than the 300 a league "
                              "holds; use fewer teams or fewer games a season."),
        1);
    char szWhy[256] = "";
    EXPECT_EQ(Find_League_Load_Fault(szWhy, (int)sizeof szWhy), 0) << szWhy;
}

// Done stays open with the reason while the league, once saved, would not open again, and shows
// the teams in the order Done put them in.
TEST_F(LeagueEditorsTest, DoneStaysOpenWhileTheLeagueCouldNotBeOpened) {
    gCommissionerMode = 1;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Clear_Player(7, nSlot);
    char szFirst[TEXT_BUFFER_SIZE] = "";
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_HOME, "Aardvark");  // the team sorts first
        Test_Click_Control(hDlg, IDOK);
        SendDlgItemMessageA(hDlg, LE_TEAM, CB_GETLBTEXT, 0, (LPARAM)szFirst);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), IDCANCEL);
    EXPECT_EQ(Count_Shown_With_Caption("Illegal League"), 1);
    EXPECT_EQ(std::string(szFirst).find("Aardvark"), 0u) << szFirst;
}

TEST_F(LeagueEditorsTest, SeasonGamesAreCheckedAndTextIsRefused) {
    gCommissionerMode = 1;
    struct CASE {
        const char* szTyped;
        int nStored;  // -1: refused, the dialog stays open
    } const kCases[] = {{"15", 14}, {"17", 17}, {"2", 4}, {"many", -1}};
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.szTyped);
        Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 16);
        bool bOpen = false;
        Test_Clear_Transcript();
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Replace_Box_Text(hDlg, LE_SEASON_GAMES, c.szTyped);
            Test_Click_Control(hDlg, IDOK);
            bOpen = Count_Shown_With_Text("Season Games must be a whole number.") > 0;
            if (bOpen) {
                Replace_Box_Text(hDlg, LE_SEASON_GAMES, "16");
                Test_Click_Control(hDlg, IDOK);
            }
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        EXPECT_EQ(bOpen, c.nStored < 0);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), c.nStored < 0 ? 16 : c.nStored);
    }
}

// The inflation factor typed is stored, one above 3000 as 3000 with a notice; one below 0, or no
// number, is refused and the editor stays open with nothing stored.
TEST_F(LeagueEditorsTest, TheInflationFactorIsStoredUpTo3000) {
    gCommissionerMode = 1;
    const struct {
        const char* szTyped;
        int nStored;  // -1: refused
        const char* szShown;
    } kCases[] = {
        {"1234", 1234, ""},
        {"3001", 3000, "Inflation Factor cannot be higher than 3000. It is being set to 3000."},
        {"-1", -1, "Inflation Factor must be from 0 to 3,000."},
        {"many", -1, "Inflation Factor must be a whole number."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szTyped);
        Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
        Test_Clear_Transcript();
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Replace_Box_Text(hDlg, LE_INFLATION, c.szTyped);
            Test_Click_Control(hDlg, IDOK);
        });
        EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), c.nStored < 0 ? IDCANCEL : 1);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_INFLATION), c.nStored < 0 ? 1000 : c.nStored);
        if (c.szShown[0]) {
            EXPECT_EQ(Count_Shown_With_Text(c.szShown), 1);
        }
    }
}

// Season Games that the league's game records cannot play are refused, with the reason, before
// anything is stored.
TEST_F(LeagueEditorsTest, SeasonGamesTheLeagueCannotPlayAreRefused) {
    gCommissionerMode = 1;
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 16);
    bool bFocused = false;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Test_Click_Control(hDlg, LE_ADD_TEAM);
        Test_Click_Control(hDlg, LE_ADD_TEAM);
        Replace_Box_Text(hDlg, LE_SEASON_GAMES, "17");
        Test_Click_Control(hDlg, IDOK);
        bFocused = GetFocus() == GetDlgItem(hDlg, LE_SEASON_GAMES);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), IDCANCEL);  // left open by the refusal
    EXPECT_TRUE(bFocused);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 16);
    EXPECT_EQ(
        Count_Shown_With_Text("This league cannot be played: 34 teams playing 17 games and 13 "
                              "playoff games need 302 game records, more than the 300 a "
                              "league holds; use fewer teams or fewer games a season."),
        1);
}

// A league of 36 teams takes no more: the editor says so.
TEST_F(LeagueEditorsTest, AFullLeagueTakesNoNewTeam) {
    gCommissionerMode = 1;
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 8);
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        for (int n = FIXTURE_TEAM_COUNT; n <= LEAGUE_TEAM_COUNT; n++)
            Test_Click_Control(hDlg, LE_ADD_TEAM);
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
    EXPECT_EQ(Count_Active_Teams(), LEAGUE_TEAM_COUNT);
    EXPECT_EQ(Count_Shown_With_Text("Cannot exceed 36 teams in database"), 1);
}

// Done with a single team left says the league needs two and shows the fields as stored.
TEST_F(LeagueEditorsTest, DoneWithOneTeamShowsTheFieldsAsStored) {
    gCommissionerMode = 1;
    for (int nTeam = 1; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    gDialogTeam = 0;
    std::string stShown;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_INFLATION, "3001");
        Test_Click_Control(hDlg, IDOK);
        stShown = Test_Control_Text(hDlg, LE_INFLATION);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(Count_Shown_With_Caption("Invalid League"), 1);
    EXPECT_EQ(stShown, "3000");
}

// A team moved into another division through the Division combo: a move that would overfill a
// division or a conference is refused and undone, a legal one is kept and counted.
TEST_F(LeagueEditorsTest, DivisionMovesThatBreakTheStructureAreUndone) {
    struct CASE {
        int nIntoDivisionZero;  // teams of divisions 1..3 moved into division 0 first
        int nIntoDivisionOne;   // teams of league 1 moved into division 1 first
        int nChosen;            // the division chosen for a team of division 4
        const char* szCaption;  // the refusal, or "" when the move stands
    } const kCases[] = {
        {9, 0, 0, "Illegal Division"},    // a fourteenth team in division 0
        {0, 2, 2, "Illegal Conference"},  // a nineteenth team in league 0
        {0, 0, 0, ""},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nChosen);
        Build_Fixture_League();
        gCommissionerMode = 1;
        gCurrentWeek = 0;
        int nMoved = 0, nMover = -1;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
            int nDivision = Get_Team_Stat(nTeam, TEAM_DIVISION);
            if (nDivision >= 1 && nDivision <= 3 && nMoved < c.nIntoDivisionZero) {
                Set_Team_Stat(nTeam, TEAM_DIVISION, 0);
                nMoved++;
            } else if (nDivision >= 5 && nMoved < c.nIntoDivisionOne) {
                Set_Team_Stat(nTeam, TEAM_DIVISION, 1);
                nMoved++;
            } else if (nDivision == 4 && nMover < 0) {
                nMover = nTeam;
            }
        }
        ASSERT_GE(nMover, 0);
        gDialogTeam = nMover;
        int nDivisionZero = Count_Division_Teams(0);
        Test_Clear_Transcript();
        std::string stCount;
        int nShownDivision = -1;
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Replace_Box_Text(hDlg, LE_DIVISION_0_NAME, "Typed");  // kept through the move
            Test_Choose_Row(hDlg, LE_DIVISION, c.nChosen);
            nShownDivision = Test_Control_Selection(hDlg, LE_DIVISION);
            stCount = Test_Control_Text(hDlg, LE_DIVISION_0_COUNT);
            Test_Click_Control(hDlg, IDOK);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        bool bRefused = c.szCaption[0] != 0;
        EXPECT_EQ(Count_Shown_With_Caption(c.szCaption), bRefused ? 1 : 0);
        EXPECT_EQ(Get_Team_Stat(nMover, TEAM_DIVISION), bRefused ? 4 : c.nChosen);
        EXPECT_EQ(nShownDivision, bRefused ? 4 : c.nChosen);
        int nExpected = nDivisionZero + (bRefused || c.nChosen != 0 ? 0 : 1);
        EXPECT_EQ(stCount, "(" + std::to_string(nExpected) + " teams)");
        char szName[DIVISION_NAME_SIZE];
        Get_Division_Name(0, szName, (int)sizeof szName);
        EXPECT_STREQ(szName, "Typed");
    }
}

// Both leagues' names show in their boxes and are stored as typed, each box taking 15 characters.
TEST_F(LeagueEditorsTest, LeagueNamesShowAndAreStoredAsTyped) {
    gCommissionerMode = 1;
    Set_League_Abbreviation(0, "East");
    Set_League_Abbreviation(1, "West");
    std::string stShown, stTyped;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        stShown = Test_Control_Text(hDlg, LE_LEAGUE_NAME_0) + "|" +
                  Test_Control_Text(hDlg, LE_LEAGUE_NAME_1);
        Replace_Box_Text(hDlg, LE_LEAGUE_NAME_0, "Northern Conference");
        Replace_Box_Text(hDlg, LE_LEAGUE_NAME_1, "Southern Conference");
        stTyped = Test_Control_Text(hDlg, LE_LEAGUE_NAME_0) + "|" +
                  Test_Control_Text(hDlg, LE_LEAGUE_NAME_1);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(stShown, "East|West");
    EXPECT_EQ(stTyped, "Northern Confer|Southern Confer");
    char szName[LEAGUE_NAME_SIZE];
    Get_League_Name(0, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Northern Confer");
    Get_League_Name(1, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Southern Confer");
}

// The team's wins and losses of this season show, and Done keeps them; a typed record is refused,
// as every load counts it from the games.
TEST_F(LeagueEditorsTest, TheTeamsRecordShowsAndIsKept) {
    gCommissionerMode = 1;
    int nSeason = Get_Current_Season_Index();
    Set_Team_Yearly_Char(2, nSeason, YEARLY_WINS, 7);
    Set_Team_Yearly_Char(2, nSeason, YEARLY_LOSSES, 9);
    std::string stShown;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        stShown = Test_Control_Text(hDlg, LE_WINS) + "-" + Test_Control_Text(hDlg, LE_LOSSES);
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
    EXPECT_EQ(stShown, "7-9");
    bool bFocused = false;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_WINS, "8");
        Test_Click_Control(hDlg, IDOK);
        bFocused = GetFocus() == GetDlgItem(hDlg, LE_WINS);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), IDCANCEL);  // left open by the refusal
    EXPECT_TRUE(bFocused);
    EXPECT_EQ(
        Count_Shown_With_Text(
            "Wins are counted from the results of this season's games; they cannot be typed."),
        1);
    EXPECT_EQ(Get_Team_Yearly_Char(2, nSeason, YEARLY_WINS), 7);
    EXPECT_EQ(Get_Team_Yearly_Char(2, nSeason, YEARLY_LOSSES), 9);
}

// Fan Loyalty offers the grades a kept fan support can show, "D " to "A ": each chosen is the
// grade shown when the editor opens again.
TEST_F(LeagueEditorsTest, AChosenLoyaltyGradeShowsAgain) {
    gCommissionerMode = 1;
    gOwnerMode = 1;
    Set_Team_Financial_Stat(2, FIN_FAN_SUPPORT, 1000);
    int nItems = 0;
    std::string stFirst, stLast;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        nItems = (int)SendDlgItemMessageA(hDlg, LE_LOYALTY, CB_GETCOUNT, 0, 0);
        Test_Choose_Row(hDlg, LE_LOYALTY, 0);
        stFirst = Test_Control_Text(hDlg, LE_LOYALTY);
        Test_Choose_Row(hDlg, LE_LOYALTY, nItems - 1);
        stLast = Test_Control_Text(hDlg, LE_LOYALTY);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(nItems, 10);
    EXPECT_EQ(stFirst, "D ");
    EXPECT_EQ(stLast, "A ");
    for (int nItem = nItems - 1; nItem >= 0; nItem--) {  // each grade another than before
        SCOPED_TRACE(nItem);
        std::string stChosen, stShown;
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Test_Choose_Row(hDlg, LE_LOYALTY, nItem);
            stChosen = Test_Control_Text(hDlg, LE_LOYALTY);
            Test_Click_Control(hDlg, IDOK);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            stShown = Test_Control_Text(hDlg, LE_LOYALTY);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        EXPECT_EQ(stShown, stChosen);
    }
}

// In General Manager Mode every team shows the base cash: Done keeps the team's own cash unless
// another amount was typed.
TEST_F(LeagueEditorsTest, DoneInGeneralManagerModeKeepsTheCash) {
    gCommissionerMode = 1;
    const struct {
        const char* szTyped;  // NULL: the box as shown
        int nStored;
    } kCases[] = {{NULL, 5000000}, {"$7,000,000", 7000000}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szTyped ? c.szTyped : "as shown");
        gOwnerMode = 1;
        Set_Team_Financial_Stat(2, FIN_CASH, 5000000);
        gOwnerMode = 0;
        std::string stShown;
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            stShown = Test_Control_Text(hDlg, LE_CASH);
            if (c.szTyped)
                Replace_Box_Text(hDlg, LE_CASH, c.szTyped);
            Test_Click_Control(hDlg, IDOK);
        });
        EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
        EXPECT_EQ(stShown, "$22,812,500");
        gOwnerMode = 1;
        EXPECT_EQ(Get_Team_Financial_Stat(2, FIN_CASH), c.nStored);
    }
}

// Two teams are a league: Done closes.
TEST_F(LeagueEditorsTest, DoneWithTwoTeamsCloses) {
    gCommissionerMode = 1;
    for (int nTeam = 2; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    gDialogTeam = 0;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
    EXPECT_EQ(Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0), 1);
    EXPECT_EQ(Count_Shown_With_Caption("Invalid League"), 0);
}

// Done puts the teams in order of city, then nickname: a renamed city moves its team.
TEST_F(LeagueEditorsTest, DoneSortsTheTeamsByCity) {
    gCommissionerMode = 1;
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, (int)sizeof szNickname, 2, TEAM_NICKNAME);
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_HOME, "Zephyr Bay");
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    std::vector<std::string> astNames;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        char szCity[TEAM_STRING_SIZE], szName[TEAM_STRING_SIZE];
        Get_Team_String(szCity, (int)sizeof szCity, nTeam, TEAM_CITY);
        Get_Team_String(szName, (int)sizeof szName, nTeam, TEAM_NICKNAME);
        astNames.push_back(std::string(szCity) + " " + szName);
    }
    EXPECT_TRUE(std::is_sorted(astNames.begin(), astNames.end()));
    EXPECT_EQ(astNames.back(), std::string("Zephyr Bay ") + szNickname);
}

// Choosing the team's own division again reads nothing: the boxes keep what was typed.
TEST_F(LeagueEditorsTest, TheSameDivisionChosenAgainLeavesTheBoxesAsTyped) {
    gCommissionerMode = 1;
    std::string stInflation;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_INFLATION, "3001");
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(LE_DIVISION, CBN_SELCHANGE),
                     (LPARAM)GetDlgItem(hDlg, LE_DIVISION));  // its item, chosen again
        stInflation = Test_Control_Text(hDlg, LE_INFLATION);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(stInflation, "3001");
}

// Another team chosen while a team box holds no number is refused: the editor stays on its team.
TEST_F(LeagueEditorsTest, AnotherTeamIsRefusedWhileABoxHoldsNoNumber) {
    gCommissionerMode = 1;
    int nShown = -1;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Replace_Box_Text(hDlg, LE_CASH, "lots");
        Test_Choose_Row(hDlg, LE_TEAM, 4);
        nShown = Test_Control_Selection(hDlg, LE_TEAM);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(Count_Shown_With_Text("Cash must be a whole number."), 1);
    EXPECT_EQ(gDialogTeam, 2);
    EXPECT_EQ(nShown, 2);
}

// A team erased with its players leaves the league a team short; the editor turns to the first
// team and counts the division anew.
TEST_F(LeagueEditorsTest, AnErasedTeamLeavesTheEditorOnTheFirstTeam) {
    gCommissionerMode = 1;
    int nTeam = 1;
    while (Get_Team_Stat(nTeam, TEAM_DIVISION) != 0)
        nTeam++;
    gDialogTeam = nTeam;
    const int nBefore = Count_Division_Teams(0), nTeamsBefore = Count_Active_Teams();
    std::string stCount;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Test_Script_Dialog(IDD_USER_MESSAGE, [](HWND hMessage) {  // Erase Players
            SendMessageA(hMessage, WM_COMMAND, MAKEWPARAM(IDC_MESSAGE_BUTTON1, BN_CLICKED), 0);
        });
        Test_Click_Control(hDlg, LE_ERASE_TEAM);
        stCount = Test_Control_Text(hDlg, LE_DIVISION_0_COUNT);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(Count_Active_Teams(), nTeamsBefore - 1);
    EXPECT_EQ(gDialogTeam, 0);
    EXPECT_EQ(stCount, "(" + std::to_string(nBefore - 1) + " teams)");
}

// Each percent combo shows its own setting and stores the item chosen in it.
TEST_F(LeagueEditorsTest, EachPercentComboShowsAndStoresItsOwnSetting) {
    gCommissionerMode = 1;
    const struct {
        int nId, nStat;
    } kCombos[] = {{1079, UNIVERSE_SALARY_DEMANDS},   {1080, UNIVERSE_REVENUE_SETTING},
                   {1081, UNIVERSE_INJURY_FREQUENCY}, {1082, UNIVERSE_INJURY_SEVERITY},
                   {1206, UNIVERSE_DRAFT_TALENT},     {1213, UNIVERSE_AGING}};
    for (int n = 0; n < 6; n++)
        Set_Universe_Stat(kCombos[n].nStat, -90 + 10 * n);  // item n + 1
    std::vector<int> anShown;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        for (int n = 0; n < 6; n++) {
            anShown.push_back(Test_Control_Selection(hDlg, kCombos[n].nId));
            Test_Choose_Row(hDlg, kCombos[n].nId, 12 + n);
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(anShown, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int n = 0; n < 6; n++)
        EXPECT_EQ(Get_Universe_Stat(kCombos[n].nStat), 20 + 10 * n) << kCombos[n].nId;
}

// The division names sit in their boxes and come back from them; a rule's first item is a
// choice like the others, and the period length runs down from 15 minutes by 5.
TEST_F(LeagueEditorsTest, DivisionNamesAndRuleChoicesComeBackAsTyped) {
    gCommissionerMode = 1;
    const int kNameIds[DIVISION_COUNT] = {1303, 1304, 1305, 1309, 1310, 1311, 1318, 1319};
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++)
        Set_Division_Name(nDivision, ("Div " + std::to_string(nDivision)).c_str());
    gOvertimeRule = 1;
    gExtraPointLine = 3;
    gOvertimePeriodLength = 10;
    Set_Universe_Stat(WILD_CARD_TEAMS, 2);
    std::string stNames;
    int nPeriodItem = -1;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        for (int nId : kNameIds)
            stNames += Test_Control_Text(hDlg, nId) + "|";
        nPeriodItem = Test_Control_Selection(hDlg, LE_PERIOD_LENGTH);
        Replace_Box_Text(hDlg, kNameIds[5], "Renamed");
        Test_Choose_Row(hDlg, LE_OVERTIME_RULE, 0);
        Test_Choose_Row(hDlg, LE_EXTRA_POINT_LINE, 0);
        Test_Choose_Row(hDlg, LE_PERIOD_LENGTH, 2);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(stNames, "Div 0|Div 1|Div 2|Div 3|Div 4|Div 5|Div 6|Div 7|");
    EXPECT_EQ(nPeriodItem, 1);
    char szName[DIVISION_NAME_SIZE];
    Get_Division_Name(5, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Renamed");
    Get_Division_Name(4, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Div 4");
    EXPECT_EQ(gOvertimeRule, 0);
    EXPECT_EQ(gExtraPointLine, 0);
    EXPECT_EQ(gOvertimePeriodLength, 5);
    EXPECT_EQ(Get_Universe_Stat(WILD_CARD_TEAMS), 2);  // leagues of four divisions keep them
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        Test_Choose_Row(hDlg, LE_PERIOD_LENGTH, 0);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(gOvertimePeriodLength, 15);
}

// Each rule's check box goes back to its own rule.
TEST_F(LeagueEditorsTest, EachRuleBoxStoresItsOwnRule) {
    gCommissionerMode = 1;
    gSuperBowl = gNoSameDivisionDivisionalRound = gOvertimeGames = gTwoPointConversions = 0;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        for (int nId : {1455, 1456, 1453, 1454})
            CheckDlgButton(hDlg, nId, BST_CHECKED);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(gSuperBowl, 1);
    EXPECT_EQ(gNoSameDivisionDivisionalRound, 1);
    EXPECT_EQ(gOvertimeGames, 1);
    EXPECT_EQ(gTwoPointConversions, 1);
}

// Playoff games cannot end in a tie: a rule that allows one is set to the first that does not,
// with the reason; the untied rules are kept as chosen.
TEST_F(LeagueEditorsTest, APlayoffRuleThatAllowsATieIsRefused) {
    gCommissionerMode = 1;
    for (int nItem = 0; nItem < 4; nItem++) {
        SCOPED_TRACE(nItem);
        Test_Clear_Transcript();
        gPlayoffOvertimeRule = 3;
        std::vector<std::string> aRules;
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            aRules = Combo_Items(hDlg, LE_PLAYOFF_OVERTIME);
            EXPECT_TRUE(Test_Choose_Row(hDlg, LE_PLAYOFF_OVERTIME, nItem));
            Test_Click_Control(hDlg, IDOK);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        EXPECT_EQ(aRules, (std::vector<std::string>{"Sudden Death", "6-Point Threshold",
                                                    "Sudden Death (no ties)",
                                                    "6-Point Threshold (no ties)"}));
        bool bRefused = nItem < 2;
        EXPECT_EQ(Count_Shown_With_Text("Playoff games cannot end in a tie."), bRefused ? 1 : 0);
        EXPECT_EQ(gPlayoffOvertimeRule, bRefused ? 2 : nItem);
    }
}

// All CPU and All Human ask first. Yes gives every team that control, and the person's team
// follows: none after All CPU, the first team after All Human when he had none.
TEST_F(LeagueEditorsTest, AllCpuAndAllHumanSetEveryTeamAfterAYes) {
    gCommissionerMode = 1;
    gUserTeam = 2;
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
    const struct {
        int nButton, nAnswer, nControl, nUserTeam;  // nControl -1: as before
    } kCases[] = {{LE_ALL_CPU, IDNO, -1, 2},
                  {LE_ALL_CPU, IDYES, CONTROL_COMPUTER, -1},
                  {LE_ALL_HUMAN, IDYES, CONTROL_HUMAN, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nButton << " " << c.nAnswer);
        int anBefore[FIXTURE_TEAM_COUNT];
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            anBefore[nTeam] = Get_Team_Stat(nTeam, TEAM_CONTROL);
        Test_Answer_Message_Box(c.nAnswer);
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Test_Click_Control(hDlg, c.nButton);
            Test_Click_Control(hDlg, IDOK);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            EXPECT_EQ(Get_Team_Stat(nTeam, TEAM_CONTROL),
                      c.nControl < 0 ? anBefore[nTeam] : c.nControl)
                << nTeam;
        EXPECT_EQ(gUserTeam, c.nUserTeam);
    }
}

// The team's home city is chosen among the cities, its manager named, and a computer team shows
// Computer checked.
TEST_F(LeagueEditorsTest, TheTeamShowsItsCityAndItsControl) {
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_String(2, TEAM_MANAGER_NAME, "Pat Kowalski");
    std::string stCity, stNickname, stAbbreviation, stManager;
    int nCities = 0;
    bool bComputer = false, bHuman = true;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        nCities = (int)SendDlgItemMessageA(hDlg, LE_HOME_CITY, CB_GETCOUNT, 0, 0);
        stCity = Test_Control_Text(hDlg, LE_HOME_CITY);
        stNickname = Test_Control_Text(hDlg, LE_NICKNAME);
        stAbbreviation = Test_Control_Text(hDlg, LE_ABBREVIATION);
        stManager = Test_Control_Text(hDlg, LE_GM_NAME);
        bComputer = IsDlgButtonChecked(hDlg, LE_COMPUTER) == BST_CHECKED;
        bHuman = IsDlgButtonChecked(hDlg, LE_HUMAN) == BST_CHECKED;
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    char szCity[TEXT_BUFFER_SIZE];
    Get_City_Name(Get_Team_Stat(2, TEAM_CITY_INDEX), szCity, (int)sizeof szCity);
    EXPECT_EQ(nCities, Count_Cities());
    EXPECT_EQ(stCity, szCity);
    char szText[TEXT_BUFFER_SIZE];
    Get_Team_String(szText, (int)sizeof szText, 2, TEAM_NICKNAME);
    EXPECT_EQ(stNickname, szText);
    Get_Team_String(szText, (int)sizeof szText, 2, TEAM_ABBREVIATION);
    EXPECT_EQ(stAbbreviation, szText);
    EXPECT_NE(stAbbreviation, stNickname);
    EXPECT_EQ(stManager, "Pat Kowalski");
    EXPECT_TRUE(bComputer);
    EXPECT_FALSE(bHuman);
}

// Making the last human team a computer team is allowed, with a warning; another one is not told.
TEST_F(LeagueEditorsTest, TheLastHumanTeamTurnedComputerIsWarned) {
    gCommissionerMode = 1;
    for (int nHumans : {1, 2}) {
        SCOPED_TRACE(nHumans);
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            Set_Team_Stat(
                nTeam, TEAM_CONTROL,
                nTeam == 2 || (nHumans == 2 && nTeam == 3) ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Test_Clear_Transcript();
        Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
            Test_Click_Control(hDlg, LE_COMPUTER);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
        EXPECT_EQ(Count_Shown_With_Text("You have just eliminated the last human-controlled team. "
                                        "We recommend that you set at least one human-controlled "
                                        "before you leave the League Editor."),
                  nHumans == 1 ? 1 : 0);
    }
}

// Item i of Current Date is week i, named as the league names it.
TEST_F(LeagueEditorsTest, CurrentDateItemsAreTheWeeks) {
    gCommissionerMode = 1;
    gCurrentWeek = 3;
    int nShown = -1;
    std::string stText;
    Test_Script_Dialog(IDD_LEAGUE_EDITOR, [&](HWND hDlg) {
        nShown = Test_Control_Selection(hDlg, LE_CURRENT_DATE);
        stText = Test_Control_Text(hDlg, LE_CURRENT_DATE);
        Test_Choose_Row(hDlg, LE_CURRENT_DATE, 5);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_LEAGUE_EDITOR, 0);
    EXPECT_EQ(nShown, 3);
    EXPECT_EQ(stText, "Week 4");
    EXPECT_EQ(gCurrentWeek, 5);
}

}  // namespace
