// The Offense, Defense and Special Teams dialogs driven headless on the fixture league.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "dialogs/depth_chart_internal.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

// The team every dialog opens on. The ids below are controls shared by the Offense, Defense and
// Special Teams templates; DC_STARTERS is also the kickers' list on Special Teams.
#define DC_TEAM FIXTURE_HUMAN_TEAM
#define DC_STARTERS 1079
#define DC_RESERVES 1030
#define DC_SWAP 1036
#define DC_AUTO_SORT 1225
#define DC_STARTER_UP 1086
#define DC_STARTER_DOWN 1085
#define DC_RESERVE_UP 1040
#define DC_RESERVE_DOWN 1041
#define DC_STARTER_SCOUTING 1084
#define DC_RELEASE 1044
#define DC_LABELS 1447
#define DC_PERSONNEL 1458
#define DC_BALANCE 1445
#define DC_SCHEME 1439
#define DC_KICK_RETURNER 1028
#define DC_PUNT_RETURNER 1029
#define DC_OFFENSE_BUTTON 1081
// Caption of the mismatch box, used both to queue its answer and to count how many were shown.
#define DC_MISMATCH "Warning: Position Mismatch"

class DepthChartsTest : public ::testing::Test {
protected:
    // Human control makes the editing buttons live. Setting gDialogTeam with gUserTeam makes each
    // chart open on DC_TEAM. Both schemes are set to 0 so combo selections start from a known
    // value.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gCommissionerMode = 0;
        gUserTeam = gDialogTeam = DC_TEAM;
        Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Team_Stat(DC_TEAM, TEAM_DEFENSIVE_SCHEME, 0);
        Set_Team_Stat(DC_TEAM, TEAM_OFFENSIVE_SYSTEM, 0);
    }

    static int Position(int nSlot) {
        return Get_Player_Vital_Stat(DC_TEAM, nSlot, VITAL_POSITION);
    }

    // Counts the mismatch boxes in the transcript of shown message boxes.
    static int Count_Mismatch_Boxes() {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.stCaption == DC_MISMATCH;
        return nCount;
    }
};

// Swap exchanges the chosen starter and reserve and leaves neither row chosen; Auto-Sort then puts
// at every starter spot a player of the position the spot wants, for both units.
TEST_F(DepthChartsTest, SwapAndAutoSortLeaveALegalLineup) {
    struct CASE {
        int idDialog, nUnit;
    };
    for (const CASE& c : {CASE{IDD_OFFENSE, UNIT_OFFENCE}, CASE{IDD_DEFENSE, UNIT_DEFENCE}}) {
        SCOPED_TRACE(c.idDialog);
        // After the sort each unit's players are contiguous, 11 starters first and then reserves.
        // The defence begins at the offence's player count.
        Sort_Roster_By_Position(DC_TEAM);
        int nFirst = c.nUnit == UNIT_OFFENCE ? 0 : Count_Team_Unit_Players(DC_TEAM, UNIT_OFFENCE);
        int nStarterId = Get_Player_ID(DC_TEAM, nFirst + 2);
        // Reserve row 3 is slot nFirst + 14, because reserves start right after the 11 starter
        // slots.
        int nReserveId = Get_Player_ID(DC_TEAM, nFirst + 11 + 3);
        bool bSwapped = false;
        int anChosen[2] = {0, 0};
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) {
            EXPECT_EQ(SendDlgItemMessageA(hDlg, DC_STARTERS, LB_GETCOUNT, 0, 0), 11);
            Test_Choose_Row(hDlg, DC_STARTERS, 2);
            Test_Choose_Row(hDlg, DC_RESERVES, 3);
            Test_Click_Control(hDlg, DC_SWAP);
            // Read inside the script, right after Swap, before Auto-Sort reorders the unit.
            bSwapped = Get_Player_ID(DC_TEAM, nFirst + 2) == nReserveId &&
                       Get_Player_ID(DC_TEAM, nFirst + 14) == nStarterId;
            // -1 means no row chosen: Swap clears both selections.
            anChosen[0] = Test_Control_Selection(hDlg, DC_STARTERS);
            anChosen[1] = Test_Control_Selection(hDlg, DC_RESERVES);
            Test_Click_Control(hDlg, DC_AUTO_SORT);
            Test_Press_Key(hDlg, VK_ESCAPE);
        });
        Open_Dialog(NULL, c.idDialog);
        EXPECT_TRUE(bSwapped);
        EXPECT_EQ(anChosen[0], -1);
        EXPECT_EQ(anChosen[1], -1);
        // After Auto-Sort, spot n of the unit must hold the position the depth chart wants at that
        // spot.
        for (int nSpot = 0; nSpot < 11; nSpot++) {
            SCOPED_TRACE(nSpot);
            EXPECT_EQ(Position(nFirst + nSpot),
                      Get_Depth_Chart_Slot_Position(DC_TEAM, c.nUnit, nSpot));
        }
    }
}

// Up and Down move the chosen player and his row one row within his list; the selection follows.
TEST_F(DepthChartsTest, UpAndDownMoveThePlayerOneRowAndTheSelectionFollows) {
    const struct {
        int idDialog, nList, nButton, nRow, nStep;
    } kCases[] = {
        {IDD_DEFENSE, DC_STARTERS, DC_STARTER_UP, 3, -1},
        {IDD_DEFENSE, DC_STARTERS, DC_STARTER_DOWN, 3, 1},
        {IDD_DEFENSE, DC_RESERVES, DC_RESERVE_UP, 2, -1},
        {IDD_DEFENSE, DC_RESERVES, DC_RESERVE_DOWN, 2, 1},
        {IDD_OFFENSE, DC_RESERVES, DC_RESERVE_UP, 1, -1},
        {IDD_OFFENSE, DC_RESERVES, DC_RESERVE_DOWN, 0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.idDialog << " " << c.nButton);
        // Slot offset of the list's first row: 0 for offense starters, the offence's count for
        // defense, plus 11 for reserves.
        int nFirst = c.idDialog == IDD_OFFENSE ? 0 : Count_Team_Unit_Players(DC_TEAM, UNIT_OFFENCE);
        if (c.nList == DC_RESERVES)
            nFirst += 11;
        int nMoved = -1, nPassed = -1, nSelected = -1;
        char szBefore[256] = "", szAfter[256] = "";
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) {
            nMoved = Get_Player_ID(DC_TEAM, nFirst + c.nRow);
            // The player in the destination row, who should trade places with the moved one.
            nPassed = Get_Player_ID(DC_TEAM, nFirst + c.nRow + c.nStep);
            Test_Choose_Row(hDlg, c.nList, c.nRow);
            SendDlgItemMessageA(hDlg, c.nList, LB_GETTEXT, c.nRow, (LPARAM)szBefore);
            Test_Click_Control(hDlg, c.nButton);
            nSelected = Test_Control_Selection(hDlg, c.nList);
            SendDlgItemMessageA(hDlg, c.nList, LB_GETTEXT, c.nRow + c.nStep, (LPARAM)szAfter);
            // The checks after Open_Dialog show the move stays in the roster even though the
            // dialog is left with Cancel.
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Open_Dialog(NULL, c.idDialog);
        EXPECT_NE(nMoved, nPassed);
        EXPECT_EQ(Get_Player_ID(DC_TEAM, nFirst + c.nRow + c.nStep), nMoved);
        EXPECT_EQ(Get_Player_ID(DC_TEAM, nFirst + c.nRow), nPassed);
        EXPECT_EQ(nSelected, c.nRow + c.nStep);
        EXPECT_STREQ(szAfter, szBefore);  // his row moved with him
    }
}

// One starter at a wrong spot warns when the dialog is left; a right lineup does not. The
// warning's second button opens the dialog's help page, its OK does not.
TEST_F(DepthChartsTest, MismatchWarningForOneWrongPosition) {
    struct CASE {
        int idDialog;
        bool bWrong;
        int nExit;  // the button that leaves
        const char* szText;
        // IDOK by default. The last case answers IDNO, the warning's second button, which opens
        // the help page.
        int nAnswer = IDOK;
    };
    const CASE aCases[] = {
        {IDD_OFFENSE, true, IDOK, "The Comets have an unsuitable starting player at Quarterback"},
        {IDD_OFFENSE, false, IDOK, NULL},
        {IDD_DEFENSE, true, IDOK, "One or more of your defensive starters"},
        {IDD_DEFENSE, false, IDOK, NULL},
        {IDD_SPECIAL_TEAMS, true, IDOK, NULL},  // DONE does not check
        {IDD_SPECIAL_TEAMS, true, DC_OFFENSE_BUTTON, "Your kicker and/or punter"},
        {IDD_SPECIAL_TEAMS, false, DC_OFFENSE_BUTTON, NULL},
        {IDD_DEFENSE, true, IDOK, "One or more of your defensive starters", IDNO},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.idDialog << " wrong " << c.bWrong << " exit "
                                        << c.nExit << " answer " << c.nAnswer);
        // Each case rebuilds the league and resets the platform so a queued answer no case
        // consumed cannot answer the next one's box.
        Test_Reset_Platform();  // no answer left over from a case without a warning
        Build_Fixture_League();
        Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
        Sort_Roster_By_Position(DC_TEAM);
        // Filling every unit anew gives a lineup with no mismatch. Only the changes below make one
        // spot wrong.
        for (int nUnit = UNIT_OFFENCE; nUnit <= UNIT_KICKERS; nUnit++)
            Fill_Depth_Chart_Unit(nUnit, DC_TEAM, 0);
        int nDefence = Count_Team_Unit_Players(DC_TEAM, UNIT_OFFENCE);
        int nKickers = nDefence + Count_Team_Unit_Players(DC_TEAM, UNIT_DEFENCE);
        if (c.bWrong) {
            if (c.idDialog == IDD_OFFENSE)
                Swap_Players(DC_TEAM, 0, DC_TEAM, 20);  // a tackle at the quarterback spot
            else if (c.idDialog == IDD_DEFENSE)
                Set_Player_Vital_Stat(DC_TEAM, nDefence, VITAL_POSITION, POS_LB);
            else
                Swap_Players(DC_TEAM, nKickers, DC_TEAM, nKickers + 1);
        }
        Test_Answer_Message_Box_With_Caption(DC_MISMATCH, c.nAnswer);
        // On Special Teams, IDOK leaves without the check; the offense button runs it.
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) { Test_Click_Control(hDlg, c.nExit); });
        Open_Dialog(NULL, c.idDialog);
        EXPECT_EQ(Count_Mismatch_Boxes(), c.szText ? 1 : 0);
        // The page is opened, or, missing here, told as not found.
        EXPECT_EQ(Test_Get_Shell_Opens().size() + Count_Shown_With_Caption("Help"),
                  c.nAnswer == IDNO ? 1u : 0u);
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            if (shown.stCaption == DC_MISMATCH && c.szText) {
                EXPECT_NE(shown.stText.find(c.szText), std::string::npos) << shown.stText;
            }
        }
    }
}

// Without the editing right only Scouting and the choosers work.
TEST_F(DepthChartsTest, ComputerTeamIsReadOnly) {
    Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_COMPUTER);
    // Rows are chosen first, so buttons that depend on a selection would be live if editing were
    // allowed. They stay off because the team is computer controlled.
    for (int idDialog : {IDD_OFFENSE, IDD_DEFENSE}) {
        SCOPED_TRACE(idDialog);
        Test_Script_Dialog(idDialog, [&](HWND hDlg) {
            Test_Choose_Row(hDlg, DC_STARTERS, 1);
            Test_Choose_Row(hDlg, DC_RESERVES, 1);
            // The last control is Personnel on the offense chart and Scheme on the defense chart.
            for (int nId : {DC_STARTER_UP, DC_SWAP, DC_RELEASE, DC_AUTO_SORT,
                            idDialog == IDD_OFFENSE ? DC_PERSONNEL : DC_SCHEME})
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, nId))) << nId;
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, DC_STARTER_SCOUTING)));
        });
        Open_Dialog(NULL, idDialog);
    }
}

// The personnel and balance combos store their team stats; a stored 7 shows the last labels.
// The balance runs from all rush to all pass by tenths, the stored one chosen. A chart filled
// anew lists each choice once.
TEST_F(DepthChartsTest, PersonnelAndBalanceAreStored) {
    // 7 is past the four personnel choices. The labels shown are those of the last choice, 2
    // Running Backs: QB, RB, RB, TE and so on.
    Set_Team_Stat(DC_TEAM, TEAM_OFFENSIVE_SYSTEM, 7);
    // Balance index 10 is Balanced, 10 + k is +10k% Pass and 10 - k is +10k% Rush, so 13 is +30%
    // Pass.
    Set_Team_Stat(DC_TEAM, TEAM_RUN_PASS_BALANCE, 13);
    std::string stLabels, stChanged;
    std::vector<std::string> aBalances, aPersonnel;
    int nBalanceShown = -1;
    Test_Script_Dialog(IDD_OFFENSE, [&](HWND hDlg) {
        aBalances = Combo_Items(hDlg, DC_BALANCE);
        nBalanceShown = Test_Control_Selection(hDlg, DC_BALANCE);
        stLabels = Test_Control_Text(hDlg, DC_LABELS);
        // Row 1, 3 Wideouts, swaps an RB label for a third WR and stores 1 as the offensive
        // system.
        Test_Choose_Row(hDlg, DC_PERSONNEL, 1);
        stChanged = Test_Control_Text(hDlg, DC_LABELS);
        Test_Choose_Row(hDlg, DC_BALANCE, 0);
        Test_Choose_Row(hDlg, DEPTH_PERIOD_COMBO, 1);  // the chart filled anew
        // Read after the period change refills the chart, so duplicate items added by the refill
        // would show here.
        aPersonnel = Combo_Items(hDlg, DC_PERSONNEL);
        aBalances = Combo_Items(hDlg, DC_BALANCE);
    });
    Open_Dialog(NULL, IDD_OFFENSE);
    EXPECT_EQ(aPersonnel, (std::vector<std::string>{"Traditional", "3 Wideouts", "2 Tight Ends",
                                                    "2 Running Backs"}));
    EXPECT_EQ(stLabels, "QB\nRB\nRB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT");
    EXPECT_EQ(stChanged, "QB\nRB\nTE\nWR\nWR\nWR\nLT\nLG\nC\nRG\nRT");
    EXPECT_EQ(Get_Team_Stat(DC_TEAM, TEAM_OFFENSIVE_SYSTEM), 1);
    EXPECT_EQ(nBalanceShown, 13);
    EXPECT_EQ(Get_Team_Stat(DC_TEAM, TEAM_RUN_PASS_BALANCE), 0);
    ASSERT_EQ(aBalances.size(), 21u);
    EXPECT_EQ(aBalances[0], "+100% Rush");
    EXPECT_EQ(aBalances[9], "+10% Rush");
    EXPECT_EQ(aBalances[10], "Balanced");
    EXPECT_EQ(aBalances[11], "+10% Pass");
    EXPECT_EQ(aBalances[20], "+100% Pass");
}

// The scheme combo shows the team's scheme and stores the one chosen, the first one included.
TEST_F(DepthChartsTest, TheSchemeChosenIsStored) {
    Set_Team_Stat(DC_TEAM, TEAM_DEFENSIVE_SCHEME, 1);
    std::vector<int> anStored;
    int nShown = -1;
    Test_Script_Dialog(IDD_DEFENSE, [&](HWND hDlg) {
        nShown = Test_Control_Selection(hDlg, DC_SCHEME);
        // Row 0 is chosen too, so a stored 0 is checked, not just nonzero schemes.
        for (int nScheme : {0, 1}) {
            Test_Choose_Row(hDlg, DC_SCHEME, nScheme);
            anStored.push_back(Get_Team_Stat(DC_TEAM, TEAM_DEFENSIVE_SCHEME));
        }
    });
    Open_Dialog(NULL, IDD_DEFENSE);
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(anStored, (std::vector<int>{0, 1}));
}

// A depth chart opened over a window that holds a font (the player card's buttons, a font that
// follows the window's size) keeps that font's use counted, so the holder's release later is no
// error.
TEST_F(DepthChartsTest, ADepthChartKeepsTheFontsOthersHold) {
    const int kButtonFont = 2;
    // The font is held across all three dialogs. Each must release only the uses it took itself,
    // leaving the count at 1.
    HFONT hHeld = Take_App_Font(kButtonFont);
    for (int nTemplate : {IDD_OFFENSE, IDD_DEFENSE, IDD_SPECIAL_TEAMS}) {
        Test_Script_Dialog(nTemplate, [](HWND) {});
        Open_Dialog(NULL, nTemplate);
    }
    EXPECT_EQ(Get_App_Font_Use_Count(kButtonFont), 1);
    Release_App_Font(hHeld);
    EXPECT_EQ(Get_App_Font_Use_Count(kButtonFont), 0);
}

// Each chart, and the one of another team chosen in it, opens on the roster in position order.
TEST_F(DepthChartsTest, AChartShownPutsTheRosterInPositionOrder) {
    const int nOther = DC_TEAM + 1;
    for (int nTemplate : {IDD_OFFENSE, IDD_DEFENSE, IDD_SPECIAL_TEAMS}) {
        SCOPED_TRACE(nTemplate);
        // SetUp is rerun so every template starts from the fixture roster, not from the order the
        // previous dialog left.
        SetUp();
        // Moving the last slot to 0 on both teams puts the roster out of position order. The
        // dialog must sort it back, bringing a QB to slot 0.
        Swap_Players(DC_TEAM, 0, DC_TEAM, FIXTURE_ROSTER_SIZE - 1);
        Swap_Players(nOther, 0, nOther, FIXTURE_ROSTER_SIZE - 1);
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            EXPECT_EQ(Position(0), POS_QB);
            // Team combo rows are indexed by team number, so row nOther chooses the other team,
            // whose roster must be sorted too.
            Test_Choose_Row(hDlg, DEPTH_TEAM_COMBO, nOther);
        });
        Open_Dialog(NULL, nTemplate);
        EXPECT_EQ(Get_Player_Vital_Stat(nOther, 0, VITAL_POSITION), POS_QB);
    }
}

// A computer team's returner combo snaps back; the last kicker cannot be released.
// A row's games column counts a kicker's games on the offence's chart and everyone's starts
// elsewhere.
TEST_F(DepthChartsTest, TheGamesColumnCountsAKickersGamesAndOthersStarts) {
    int nKicker = -1, nPasser = -1;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(DC_TEAM, nSlot))
            continue;
        if (Position(nSlot) == POS_K && nKicker < 0)
            nKicker = nSlot;
        if (Position(nSlot) == POS_QB && nPasser < 0)
            nPasser = nSlot;
    }
    ASSERT_GE(nKicker, 0);
    ASSERT_GE(nPasser, 0);
    gStatPeriod = SEASON_CURRENT;
    for (int nSlot : {nKicker, nPasser}) {
        // Games 16 and starts 3 differ, so the column shows which of the two the row counts.
        Set_Player_Stat(DC_TEAM, nSlot, SEASON_CURRENT, STAT_GAMES, 16);
        Set_Player_Stat(DC_TEAM, nSlot, SEASON_CURRENT, STAT_STARTS, 3);
    }
    // Drops three tab-separated fields and returns the fourth with its leading padding removed.
    auto Games = [](int nSlot, int bDefenceRating) {
        char szRow[512];
        Format_Depth_Chart_Row(DC_TEAM, nSlot, szRow, sizeof szRow, bDefenceRating);
        std::string stRow = szRow;
        for (int n = 0; n < 3; n++)
            stRow.erase(0, stRow.find('\t') + 1);
        std::string stCell = stRow.substr(0, stRow.find('\t'));
        return stCell.substr(stCell.find_first_not_of(' '));
    };
    EXPECT_EQ(Games(nKicker, 0), "16");
    // With bDefenceRating set, the kicker's cell counts his 3 starts instead of his 16 games.
    EXPECT_EQ(Games(nKicker, 1), "3");
    EXPECT_EQ(Games(nPasser, 0), "3");
}

// A row names the player, last name first, and rates him: one number when the overall is the
// peak (on the defence's chart also when above it), else "overall/peak".
TEST_F(DepthChartsTest, ARowNamesAndRatesThePlayer) {
    // Every seventh slot samples the roster without formatting every row.
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot += 7) {
        const int nOverall = Get_Player_Stat(DC_TEAM, nSlot, SEASON_PREDICTED, OVERALL_GRADE);
        const int nPeak = Get_Player_Stat(DC_TEAM, nSlot, SEASON_PREDICTED, PEAK_GRADE);
        char szName[64];
        Get_Player_Last_First_Name(DC_TEAM, nSlot, szName, sizeof szName);
        for (int bDefenceRating : {0, 1}) {
            SCOPED_TRACE(testing::Message() << nSlot << " " << bDefenceRating);
            char szRow[512];
            Format_Depth_Chart_Row(DC_TEAM, nSlot, szRow, sizeof szRow, bDefenceRating);
            std::string stRow = szRow;
            std::string stRating = stRow;
            // The rating is the third tab-separated field, after the name and one more column.
            for (int n = 0; n < 2; n++)
                stRating.erase(0, stRating.find('\t') + 1);
            stRating = stRating.substr(0, stRating.find('\t'));
            stRating = stRating.substr(stRating.find_first_not_of(' '));
            // For example, overall 70 and peak 75 give "70/75" on either chart. Overall 78 and
            // peak 75 give "75" on the defence's chart but "78/75" otherwise.
            bool bOne = bDefenceRating ? nOverall >= nPeak : nOverall == nPeak;
            EXPECT_EQ(stRow.rfind(szName, 0), 0u) << stRow;
            EXPECT_EQ(stRating, bOne ? std::to_string(bDefenceRating ? nPeak : nOverall)
                                     : std::to_string(nOverall) + "/" + std::to_string(nPeak));
        }
    }
}

// Each list's Up, Down and Scouting buttons: off with no row chosen, Up only with a row above,
// Down only with a row below.
TEST_F(DepthChartsTest, TheMoveButtonsNeedARowToMoveInto) {
    const struct {
        int nList, nButton;
        bool bFirst, bLast;
    } kCases[] = {
        {DC_STARTERS, DC_STARTER_UP, false, true},
        {DC_STARTERS, DC_STARTER_DOWN, true, false},
        {DC_STARTERS, DC_STARTER_SCOUTING, true, true},
        {DC_RESERVES, DC_RESERVE_UP, false, true},
        {DC_RESERVES, DC_RESERVE_DOWN, true, false},
        {DC_RESERVES, DEPTH_RESERVE_SCOUTING, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nButton);
        // Each flag starts at the opposite of what is expected, so a script that never runs fails
        // the checks.
        bool bNone = true, bFirst = !c.bFirst, bLast = !c.bLast;
        Test_Script_Dialog(IDD_OFFENSE, [&](HWND hDlg) {
            HWND hButton = GetDlgItem(hDlg, c.nButton);
            bNone = IsWindowEnabled(hButton) != 0;
            Test_Choose_Row(hDlg, c.nList, 0);
            bFirst = IsWindowEnabled(hButton) != 0;
            int nRows = (int)SendDlgItemMessageA(hDlg, c.nList, LB_GETCOUNT, 0, 0);
            // Choosing the last row shows whether Down turns off with no row below.
            Test_Choose_Row(hDlg, c.nList, nRows - 1);
            bLast = IsWindowEnabled(hButton) != 0;
        });
        Open_Dialog(NULL, IDD_OFFENSE);
        EXPECT_FALSE(bNone);
        EXPECT_EQ(bFirst, c.bFirst);
        EXPECT_EQ(bLast, c.bLast);
    }
}

// Painting a chart keeps no drawing object: each paint gives its device context back.
TEST_F(DepthChartsTest, APaintKeepsNoDrawingObject) {
    int nGrowth = -1;
    Test_Script_Dialog(IDD_OFFENSE, [&](HWND hDlg) {
        // The first paint runs before the baseline count, so objects it creates once are not
        // counted as growth.
        UpdateWindow(hDlg);
        int nBefore = Test_Count_Drawing_Objects();
        for (int n = 0; n < 3; n++) {
            InvalidateRect(hDlg, NULL, TRUE);
            UpdateWindow(hDlg);
        }
        nGrowth = Test_Count_Drawing_Objects() - nBefore;
    });
    Open_Dialog(NULL, IDD_OFFENSE);
    EXPECT_EQ(nGrowth, 0);
}

// Once a resize ends, the reserves list takes up the height the chart gained or gave back.
TEST_F(DepthChartsTest, TheReservesListFollowsTheChartsHeight) {
    int anHeights[3] = {};
    Test_Script_Dialog(IDD_OFFENSE, [&](HWND hDlg) {
        RECT rcWindow;
        GetWindowRect(hDlg, &rcWindow);
        // The window grows by 40 pixels and then returns to its first size.
        const int kGrowth[3] = {0, 40, 0};
        for (int n = 0; n < 3; n++) {
            SetWindowPos(hDlg, NULL, 0, 0, rcWindow.right - rcWindow.left,
                         rcWindow.bottom - rcWindow.top + kGrowth[n], SWP_NOMOVE | SWP_NOZORDER);
            // The list is resized when the resize ends, so the end is sent after each
            // SetWindowPos.
            SendMessageA(hDlg, WM_EXITSIZEMOVE, 0, 0);
            RECT rcList;
            Get_Dlg_Item_Client_Rect(hDlg, DC_RESERVES, &rcList);
            anHeights[n] = (int)(rcList.bottom - rcList.top);
        }
    });
    Open_Dialog(NULL, IDD_OFFENSE);
    // The list's height changes by exactly the window's 40-pixel growth and is back where it
    // started when the window is.
    EXPECT_EQ(anHeights[1] - anHeights[0], 40);
    EXPECT_EQ(anHeights[2], anHeights[0]);
}

// The chart's lists and the kickers' list stand on their rows' tab stops: setting them again
// changes no pixel.
TEST_F(DepthChartsTest, TheListsStandOnTheRowsTabStops) {
    const struct {
        int idDialog, nList;
        int anStops[4];
    } kCases[] = {{IDD_OFFENSE, DC_STARTERS, {112, 139, 166, 189}},
                  {IDD_OFFENSE, DC_RESERVES, {112, 139, 166, 189}},
                  {IDD_SPECIAL_TEAMS, DC_STARTERS, {113, 142, 169, 192}}};
    gStatPeriod = SEASON_CURRENT;  // a played game shows the last column, the statistics
    // One game for every slot makes each row show its last column, the statistics, so every tab
    // stop is used.
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Set_Player_Stat(DC_TEAM, nSlot, SEASON_CURRENT, STAT_GAMES, 1);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.idDialog << " " << c.nList);
        std::string stShown, stAgain;
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) {
            HWND hList = GetDlgItem(hDlg, c.nList);
            ASSERT_TRUE(Test_Snapshot_Window(hList, false, "rows.png"));
            stShown = Read_Text_File("rows.png");
            // The same stops are set again. Identical snapshots show the list already used exactly
            // these stops.
            Set_List_Tab_Stops(hDlg, c.nList, c.anStops, 4);
            InvalidateRect(hList, NULL, TRUE);
            ASSERT_TRUE(Test_Snapshot_Window(hList, false, "rows.png"));
            stAgain = Read_Text_File("rows.png");
        });
        Open_Dialog(NULL, c.idDialog);
        EXPECT_FALSE(stShown.empty());
        EXPECT_TRUE(stShown == stAgain);
    }
}

// Closing a drop-down list (team, period, scheme, returners) paints the dialog afresh: nothing
// the list covered stays.
TEST_F(DepthChartsTest, ClosingADropDownListRepaintsTheDialog) {
    const struct {
        int idDialog, nCombo;
    } kCases[] = {{IDD_OFFENSE, DEPTH_TEAM_COMBO},
                  {IDD_OFFENSE, DEPTH_PERIOD_COMBO},
                  {IDD_DEFENSE, DC_SCHEME},
                  {IDD_SPECIAL_TEAMS, DC_KICK_RETURNER},
                  {IDD_SPECIAL_TEAMS, DC_PUNT_RETURNER}};
    for (const auto& c : kCases) {
        const int nCombo = c.nCombo;
        std::string stBefore, stAfter;
        Test_Script_Dialog(c.idDialog, [&](HWND hDlg) {
            ASSERT_TRUE(Test_Snapshot_Dialog(hDlg, "chart.png"));
            stBefore = Read_Text_File("chart.png");
            // Paints a black square on the dialog without invalidating it, standing for the pixels
            // a dropped list covered.
            HDC hdc = GetDC(hDlg);
            const RECT covered = {0, 0, 6, 6};
            FillRect(hdc, &covered, (HBRUSH)GetStockObject(BLACK_BRUSH));
            ReleaseDC(hDlg, hdc);
            // Sent directly, since no list is really dropped. The handler must repaint the whole
            // dialog for the square to go.
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nCombo, CBN_CLOSEUP),
                         (LPARAM)GetDlgItem(hDlg, nCombo));
            ASSERT_TRUE(Test_Snapshot_Dialog(hDlg, "chart.png"));
            stAfter = Read_Text_File("chart.png");
        });
        Open_Dialog(NULL, c.idDialog);
        EXPECT_FALSE(stBefore.empty());
        // Equal snapshots mean the black corner was painted over.
        EXPECT_TRUE(stBefore == stAfter) << c.idDialog << " " << nCombo;
    }
}

TEST_F(DepthChartsTest, SpecialTeamsReturnersAndLastKicker) {
    int nReturners = Count_Special_Team_Returners(DC_TEAM);
    // An index past the returner count gives the last returner, the same as nReturners - 1.
    EXPECT_EQ(Get_Eligible_Returner(DC_TEAM, 99), Get_Eligible_Returner(DC_TEAM, nReturners - 1));
    Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_COMPUTER);
    int nBefore = Get_Team_Returner(DC_TEAM, KICK_RETURNER);
    int nShown = -1, nPeriods = 0;
    bool bReleaseEnabled = true;
    Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
        nPeriods = (int)SendDlgItemMessageA(hDlg, 1223, CB_GETCOUNT, 0, 0);  // the stat periods
        // On a computer team the combo snaps back to the stored returner, so the returner and the
        // selection are unchanged afterwards.
        Test_Choose_Row(hDlg, DC_KICK_RETURNER, nReturners - 1);
        nShown = Test_Control_Selection(hDlg, DC_KICK_RETURNER);
        // Row 0 is the lone kicker or punter, whose Release stays off.
        Test_Choose_Row(hDlg, DC_STARTERS, 0);
        bReleaseEnabled = IsWindowEnabled(GetDlgItem(hDlg, DC_RELEASE));
    });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_EQ(Get_Team_Returner(DC_TEAM, KICK_RETURNER), nBefore);
    EXPECT_EQ(nShown, Find_Returner_Index(DC_TEAM, nBefore));
    EXPECT_FALSE(bReleaseEnabled);
    EXPECT_EQ(nPeriods, 3);

    Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    Test_Script_Dialog(IDD_SPECIAL_TEAMS,
                       [&](HWND hDlg) { Test_Choose_Row(hDlg, DC_KICK_RETURNER, nReturners - 1); });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_EQ(Get_Team_Returner(DC_TEAM, KICK_RETURNER),
              Get_Eligible_Returner(DC_TEAM, nReturners - 1));
}

// The kicker list's buttons follow the chosen row and the right to edit: the fixture's lone kicker
// and lone punter cannot be released. Down moves the kicker below the punter.
TEST_F(DepthChartsTest, SpecialTeamsButtonsFollowTheRowAndTheRight) {
    ASSERT_EQ(Count_Team_Unit_Players(DC_TEAM, UNIT_KICKERS), 2);
    const struct {
        int nControl, nRow;
        bool bUp, bDown, bAutoSort;
    } kCases[] = {{CONTROL_HUMAN, 0, false, true, true},
                  {CONTROL_HUMAN, 1, true, false, true},
                  {CONTROL_COMPUTER, 0, false, false, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nControl << " row " << c.nRow);
        Set_Team_Stat(DC_TEAM, TEAM_CONTROL, c.nControl);
        Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
            Test_Choose_Row(hDlg, DC_STARTERS, c.nRow);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, DC_STARTER_UP)) != 0, c.bUp);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, DC_STARTER_DOWN)) != 0, c.bDown);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(hDlg, DC_AUTO_SORT)) != 0, c.bAutoSort);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, DC_RELEASE)));
        });
        Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    }
    Set_Team_Stat(DC_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    int nFirst = -1, nKicker = -1, nSelected = -1;
    Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
        // Slot of the first kicker-unit player, whose row is 0 in the kickers' list.
        nFirst = Count_Team_Unit_Players(DC_TEAM, UNIT_OFFENCE) +
                 Count_Team_Unit_Players(DC_TEAM, UNIT_DEFENCE);
        nKicker = Get_Player_ID(DC_TEAM, nFirst);
        Test_Choose_Row(hDlg, DC_STARTERS, 0);
        Test_Click_Control(hDlg, DC_STARTER_DOWN);
        nSelected = Test_Control_Selection(hDlg, DC_STARTERS);
    });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_EQ(Get_Player_ID(DC_TEAM, nFirst + 1), nKicker);
    EXPECT_EQ(nSelected, 1);
    // Scouting opens the card of the chosen row's player, the first row's too.
    for (int nRow : {0, 1}) {
        int nCardSlot = -1;
        // Registered before the Special Teams script, so it runs when Scouting opens the card. It
        // records the slot the card shows, then closes the card.
        Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hCard) {
            nCardSlot = gScoutSlot;
            Test_Click_Control(hCard, IDOK);
        });
        Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
            Test_Choose_Row(hDlg, DC_STARTERS, nRow);
            Test_Click_Control(hDlg, DC_STARTER_SCOUTING);
        });
        Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
        EXPECT_EQ(nCardSlot, nFirst + nRow) << nRow;
    }
}

// A returner's row tells his returns and average of the period shown; one without returns, none.
TEST_F(DepthChartsTest, AReturnersRowTellsHisReturns) {
    gStatPeriod = 0;
    std::vector<int> anReturners;
    // Takes the first two players of returning positions, the first two rows the kick returner
    // combo is expected to list.
    for (int nSlot = 0; nSlot < Find_Free_Player_Slot(DC_TEAM) && anReturners.size() < 2; nSlot++) {
        if (Is_Returning_Position(Position(nSlot)))
            anReturners.push_back(nSlot);
    }
    ASSERT_EQ(anReturners.size(), 2u);
    Set_Player_Stat(DC_TEAM, anReturners[0], gStatPeriod, STAT_KICK_RETURNS, 12);
    // 282 yards over 12 returns is 23.5, the average the row must show.
    Set_Player_Stat(DC_TEAM, anReturners[0], gStatPeriod, STAT_KICK_RETURN_YARDS, 282);
    // With 0 returns the row must show no return text at all.
    Set_Player_Stat(DC_TEAM, anReturners[1], gStatPeriod, STAT_KICK_RETURNS, 0);
    std::string astRows[2];
    Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
        for (int n = 0; n < 2; n++) {
            char szRow[256] = "";
            SendDlgItemMessageA(hDlg, DC_KICK_RETURNER, CB_GETLBTEXT, n, (LPARAM)szRow);
            astRows[n] = szRow;
        }
    });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_NE(astRows[0].find(") 12 Kick Returns - 23.5 Yard Avg."), std::string::npos)
        << astRows[0];
    EXPECT_EQ(astRows[1].find("Returns"), std::string::npos) << astRows[1];
}

// Release is open for a kicker with a second one beside him, not for the lone punter; it takes
// the chosen row's player, and a row stays chosen.
TEST_F(DepthChartsTest, OnlyASpareKickerCanBeReleased) {
    int nKicker = -1;
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE && nKicker < 0; nSlot++)
        nKicker = Position(nSlot) == POS_K ? nSlot : -1;
    ASSERT_GE(nKicker, 0);
    int nSpare = Find_Free_Player_Slot(DC_TEAM);
    Copy_Player(DC_TEAM, nSpare, DC_TEAM, nKicker);
    // The copy gets its own id, so the two kickers are told apart and the release can be traced by
    // id.
    Assign_New_Player_Id(DC_TEAM, nSpare);
    int nReleased = 0, nSelected = -1, nRowsBefore = 0, nRowsAfter = 0;
    // Yes to the release question lets the release go through.
    Test_Answer_Message_Box_With_Caption("Release Player?", IDYES);
    Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
        nRowsBefore = (int)SendDlgItemMessageA(hDlg, DC_STARTERS, LB_GETCOUNT, 0, 0);
        int nFirst = Count_Team_Unit_Players(DC_TEAM, UNIT_OFFENCE) +
                     Count_Team_Unit_Players(DC_TEAM, UNIT_DEFENCE);
        int nPunterRow = 0;  // the lone punter stays
        while (nPunterRow < nRowsBefore && Position(nFirst + nPunterRow) != POS_P)
            nPunterRow++;
        Test_Choose_Row(hDlg, DC_STARTERS, nPunterRow);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, DC_RELEASE)));
        // The spare kicker's row is whichever of the first two rows the punter does not hold.
        int nKickerRow = nPunterRow == 0 ? 1 : 0;
        nReleased = Get_Player_ID(DC_TEAM, nFirst + nKickerRow);
        Test_Choose_Row(hDlg, DC_STARTERS, nKickerRow);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, DC_RELEASE)));
        Test_Click_Control(hDlg, DC_RELEASE);
        nRowsAfter = (int)SendDlgItemMessageA(hDlg, DC_STARTERS, LB_GETCOUNT, 0, 0);
        nSelected = Test_Control_Selection(hDlg, DC_STARTERS);
    });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_EQ(nRowsAfter, nRowsBefore - 1);
    // After the release a row stays chosen, not -1.
    EXPECT_GE(nSelected, 0);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    // The released player is looked up by id and must now belong to the free agents.
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nReleased));
    EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
}

// A team without kickers gets one kicker-unit player as the dialog opens, and no more after.
TEST_F(DepthChartsTest, SpecialTeamsCreatesAKickerOnceAtOpening) {
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        int nPosition = Position(nSlot);
        // Every kicker and punter is turned into a linebacker, leaving the kicker unit empty.
        if (nPosition == POS_K || nPosition == POS_P)
            Set_Player_Vital_Stat(DC_TEAM, nSlot, VITAL_POSITION, POS_LB);
    }
    int nBefore = Find_Free_Player_Slot(DC_TEAM);
    int nAfterOpening = -1;
    Test_Script_Dialog(IDD_SPECIAL_TEAMS, [&](HWND hDlg) {
        nAfterOpening = Find_Free_Player_Slot(DC_TEAM);
        // Repaints and refreshes run three times. None of them may create another kicker; only the
        // opening does.
        for (int n = 0; n < 3; n++) {
            InvalidateRect(hDlg, NULL, TRUE);
            UpdateWindow(hDlg);
            Refresh_Depth_Chart_Dialog(hDlg, NULL, "Special Teams");
        }
    });
    Open_Dialog(NULL, IDD_SPECIAL_TEAMS);
    EXPECT_EQ(nAfterOpening, nBefore + 1);
    EXPECT_EQ(Find_Free_Player_Slot(DC_TEAM), nBefore + 1);
    // The single player created at opening forms the whole kicker unit.
    EXPECT_EQ(Count_Team_Unit_Players(DC_TEAM, UNIT_KICKERS), 1);
}

}  // namespace
