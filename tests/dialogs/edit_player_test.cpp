// Edit Player and Edit Ratings, driven through their controls.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/field_limits.h"
#include "database/finances.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

// The team every test edits; SetUp points the scout fields at it, and the roster counts in the
// Delete and Copy tests are taken on it.
#define EDIT_TEAM 4
#define EP_FIRST_NAME 1270
#define EP_LAST_NAME 1271
#define EP_SALARY 1255
#define EP_BONUS 1348
#define EP_SEASONS 1262
#define EP_CONTRACT_YEARS 1260
#define EP_YEARS_LEFT 1385
#define EP_POSITION 1217
#define EP_ROLE 1219
#define EP_SEASON_VIEW 1218
#define EP_LINE_TEAM 1132
#define EP_LINE_YEAR 1153
// Small values such as this and EP_DELETE are dialog button ids, not offsets into the numbered box
// ranges.
#define EP_ADD_LINE 4
#define EP_FIRST_STAT_BOX 1133
// The row just past the last position, which the position list fills with "Any Position".
#define EP_ANY_POSITION_ROW POSITION_COUNT
// Holds the pick part of the stored draft-pick value; the round box supplies the leading part.
#define EP_DRAFT_PICK 1268
#define EP_PHOTO 1155
#define EP_DRAFTED_BY 1154
// Refused above 9999, as the refusal text in ATypedPickKeepsThePickWithinTheRound shows.
#define EP_DRAFT_YEAR 1266
#define EP_DRAFT_ROUND 1267
#define EP_PLAYER_ID 1282
// The first of the key-rating labels on the card, each shown as "name: value"; CalculateRatings
// reads five in a row from here.
#define EP_FIRST_KEY_RATING 1277
#define EP_DONE 1285
#define EP_DELETE 3
#define EP_COPY 1258
#define EP_CALCULATE 1261
#define EP_CLEAR 1263
// Same value as EP_DONE; the Edit Ratings dialog uses the same id for its Done button.
#define ER_DONE 1285
// Shares its value with EP_CALCULATE, but in the Edit Ratings dialog it stores the boxes at once.
#define ER_REFRESH 1261
// The box for rating r is ER_FIRST_BOX + r - 1, as the ratings tests compute it.
#define ER_FIRST_BOX 1133  // rating 1; rating 0 is 1457

// Each test starts from a freshly built fixture league, with the dialog pointed at one wide
// receiver.
class EditPlayerTest : public ::testing::Test {
protected:
    // The reset comes before the league is built, so nothing left by an earlier test reaches the
    // fixture. gScoutTeam and gScoutSlot choose the player that Edit Player and Edit Ratings open
    // on. Tests that move, copy or delete him update gScoutSlot themselves.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gScoutTeam = EDIT_TEAM;
        gScoutSlot = Slot_Of(POS_WR);
    }

    // Searches the fixture's roster layout, not the live league, and returns the first slot built
    // with that position. Returns -1 when none is; SetUp does not check this, but
    // StatisticLabelsFollowThePositionsSet asserts it.
    static int Slot_Of(int nPosition) {
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
            if (Fixture_Slot_Position(nSlot) == nPosition)
                return nSlot;
        }
        return -1;
    }

    // Reads the stored last name, not the box, so tests can tell whether a Done or a choice wrote
    // anything.
    static std::string Last_Name() {
        char szName[64];
        Get_Player_Last_Name(gScoutTeam, gScoutSlot, szName, (int)sizeof szName);
        return szName;
    }

    // Opens the dialog, lets fill() change its boxes, presses Done, then Cancel: whether Done
    // left the dialog open (a refused box).
    template <typename FILL>
    static bool Done_Leaves_Open(FILL fill) {
        // The script is registered first and runs once Do_Dialog opens the dialog, so the flag is
        // read only after Do_Dialog returns. IsWindow is false when Done accepted the boxes and
        // closed the dialog. Cancel then ends a dialog that is still open; on a closed one the
        // click has nothing to act on. The return value of Do_Dialog is ignored because the
        // outcome lies in the flag.
        bool bOpenAfterDone = false;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            fill(hDlg);
            Test_Click_Control(hDlg, EP_DONE);
            bOpenAfterDone = IsWindow(hDlg);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        return bOpenAfterDone;
    }
};

// Each box is stored with its limit: the names are cut while typing, and the numbers are clamped
// on Done.
TEST_F(EditPlayerTest, DoneWritesTheBoxesWithTheirLimits) {
    std::string stFirstShown;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        // The last name keeps its first 19 characters, "Abcdefghijklmnopqrs".
        Replace_Box_Text(hDlg, EP_LAST_NAME, "Abcdefghijklmnopqrstuvwxyz");  // 26 typed, 19 kept
        Replace_Box_Text(hDlg, EP_FIRST_NAME, "Bartholomews");               // 12 typed, 11 kept
        // Read straight after typing, so this shows the box itself cuts the name to 11 characters
        // before Done.
        stFirstShown = Test_Control_Text(hDlg, EP_FIRST_NAME);
        Replace_Box_Text(hDlg, EP_SALARY, "$1,000");  // below every minimum
        // Stored as 30, the most allowed; the salary floor below is then looked up for those 30
        // seasons.
        Replace_Box_Text(hDlg, EP_SEASONS, "45");
        // Zero years of contract and zero years left are both stored as 1.
        Replace_Box_Text(hDlg, EP_CONTRACT_YEARS, "0");
        Replace_Box_Text(hDlg, EP_YEARS_LEFT, "0");
        Test_Click_Control(hDlg, EP_DONE);
    });
    // Do_Dialog returns 1 when Done closes the dialog.
    EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
    EXPECT_EQ(Last_Name(), "Abcdefghijklmnopqrs");
    char szFirst[64];
    Get_Player_First_Name(gScoutTeam, gScoutSlot, szFirst, (int)sizeof szFirst);
    EXPECT_STREQ(szFirst, "Bartholomew");
    EXPECT_EQ(stFirstShown, "Bartholomew");
    int nSeasons = Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_EXPERIENCE);
    EXPECT_EQ(nSeasons, 30);
    EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_SALARY),
              Get_League_Minimum_Salary(nSeasons));
    EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_CONTRACT_YEARS_LEFT), 1);
}

// The contract's years are stored as typed, the bonus's dollars in thousands rounded half up; the
// drafting team, left alone, stays as it was, the last team as well as another.
TEST_F(EditPlayerTest, DoneKeepsTheContractAsTypedAndTheDraftingTeam) {
    // Drafting-team items start with <Unknown> at 0, so item n is team n - 1. The loop checks item
    // 3 and the last item. The record packs item and year as item * 10000 + year: item 3 gives
    // 32019.
    for (int nDraftingItem : {3, Count_Active_Teams()}) {  // item 0 is <Unknown>
        SCOPED_TRACE(nDraftingItem);
        const int nDraftRecord = nDraftingItem * 10000 + 2019;
        Set_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_RECORD, nDraftRecord);
        std::string stDraftedBy;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            stDraftedBy = Test_Control_Text(hDlg, EP_DRAFTED_BY);
            Replace_Box_Text(hDlg, EP_CONTRACT_YEARS, "4");
            Replace_Box_Text(hDlg, EP_YEARS_LEFT, "3");
            // 2,500 dollars is 2.5 thousand, which rounds half up to the 3 checked below.
            Replace_Box_Text(hDlg, EP_BONUS, "$2,500");
            Test_Click_Control(hDlg, EP_DONE);
        });
        EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_SIGNING_BONUS), 3);
        char szDrafting[TEAM_STRING_SIZE];
        Get_Team_String(szDrafting, (int)sizeof szDrafting, nDraftingItem - 1, TEAM_ABBREVIATION);
        EXPECT_EQ(stDraftedBy, szDrafting);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_CONTRACT_LENGTH), 4);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_CONTRACT_YEARS_LEFT), 3);
        // The draft record comes back unchanged even though the Drafted By box showed only an
        // abbreviation.
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_RECORD), nDraftRecord);
    }
}

// Done with nothing typed stores the player as he was, whatever his record holds that the boxes
// show in another form: a prospect's seasons before his first, a drafted player's pick within the
// round, an undrafted player's pick, a long college name, a salary under today's minimum, a
// contract of no years, a photo source of neither kind, a college season's line.
TEST_F(EditPlayerTest, DoneWithNothingTypedChangesNothing) {
    // Adds a college season four years back for the first draft-pool team; the record's dialog
    // view must not rewrite that team.
    const int nCollegeLine = Add_Player_Season_Line(gScoutTeam, gScoutSlot, Get_Season_Year() - 4,
                                                    FIRST_DRAFT_POOL_TEAM);
    ASSERT_GE(nCollegeLine, 0);
    // The view list puts his lines after its first four rows, so his last link is at row 4 + links
    // - 1. The next assertion checks that this row maps back to the new line.
    const int nCollegeView = 4 + Count_Player_Season_Links(gScoutTeam, gScoutSlot) - 1;
    ASSERT_EQ(Get_Player_Season_Line(gScoutTeam, gScoutSlot, nCollegeView - 4), nCollegeLine);
    const struct {
        const char* szName;
        int nVital, nValue;
    } kCases[] = {{"prospect", VITAL_EXPERIENCE, -1},
                  {"drafted", VITAL_DRAFT_PICK, 125025},
                  {"undrafted", VITAL_DRAFT_PICK, -1},
                  {"drafted by a team gone", VITAL_DRAFT_RECORD, 400000 + 2019},
                  {"drafted by no team", VITAL_DRAFT_RECORD, (NO_TEAM + 1) * 10000 + 2019},
                  {"old salary", VITAL_SALARY, 1},
                  {"no contract", VITAL_CONTRACT_LENGTH, 0},
                  {"no years left", VITAL_CONTRACT_YEARS_LEFT, 0},
                  {"photo source", VITAL_PHOTO_SOURCE, 7}};
    // A longer college name than the dialog shows elsewhere, so a rewrite would alter it.
    char szCollege[] = "Tennessee - Chattanooga";  // shown elsewhere shortened
    Set_Player_College_Name(gScoutTeam, gScoutSlot, szCollege);
    // Each case sets one vital without undoing the earlier ones, so later cases also carry every
    // earlier odd value.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Set_Player_Vital_Stat(gScoutTeam, gScoutSlot, c.nVital, c.nValue);
        PLAYER before, after;
        // The snapshot is taken after the odd value is set. The check after the two Dones is then
        // a byte comparison against exactly what was stored.
        Copy_Player_To_Memory(gScoutTeam, gScoutSlot, &before);
        Test_Clear_Transcript();
        // Done runs twice, once on a season row and once on the college line, and both passes must
        // leave the record as it was.
        for (int nView : {0, nCollegeView}) {  // a season, and his college line
            Test_Script_Dialog(IDD_EDIT_PLAYER, [nView](HWND hDlg) {
                Test_Choose_Row(hDlg, EP_SEASON_VIEW, nView);
                Test_Click_Control(hDlg, EP_DONE);
            });
            EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
        }
        // Neither Done may refuse a box.
        EXPECT_EQ(Count_Shown_With_Caption("Invalid Entry"), 0);
        Copy_Player_To_Memory(gScoutTeam, gScoutSlot, &after);
        EXPECT_EQ(memcmp(&before, &after, sizeof(PLAYER)), 0);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, c.nVital), c.nValue);
        EXPECT_EQ(Get_Season_Line_Team(nCollegeLine), FIRST_DRAFT_POOL_TEAM);
    }
}

// A typed round or pick keeps the pick within the round that the boxes do not show; a typed
// draft box beyond its limit is refused as ever, an undrafted player's pick once his round is typed.
TEST_F(EditPlayerTest, ATypedPickKeepsThePickWithinTheRound) {
    // Every kTyped row builds on the value the row before left. The pick row therefore starts from
    // 225025, not 125025.
    Set_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_PICK, 125025);
    const struct {
        int nBox;
        const char* szTyped;
        int nStored;
    } kTyped[] = {{EP_DRAFT_ROUND, "2", 225025}, {EP_DRAFT_PICK, "57", 225057}};
    for (const auto& c : kTyped) {
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&c](HWND hDlg) {
            Replace_Box_Text(hDlg, c.nBox, c.szTyped);
            Test_Click_Control(hDlg, EP_DONE);
        });
        EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_PICK), c.nStored);
    }
    const struct {
        int nBox, nPick;
        const char* szTyped;
        const char* szTold;
    } kRefused[] = {{EP_DRAFT_YEAR, 125025, "10000", "Draft Year must be from 0 to 9999."},
                    {EP_DRAFT_ROUND, 125025, "101", "Draft Round must be from 0 to 100."},
                    {EP_DRAFT_PICK, 125025, "1000", "Pick # must be from 0 to 999."},
                    {EP_DRAFT_ROUND, -1, "3", "Pick # must be from 0 to 999."}};
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.szTyped);
        Set_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_PICK, c.nPick);
        Test_Clear_Transcript();
        EXPECT_TRUE(
            Done_Leaves_Open([&c](HWND hDlg) { Replace_Box_Text(hDlg, c.nBox, c.szTyped); }));
        EXPECT_EQ(Count_Shown_With_Text(c.szTold), 1);
        // A refused Done stores no draft box, so the pick is still the one set for the row.
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_DRAFT_PICK), c.nPick);
    }
}

// Text, or nothing, in a number box is refused.
TEST_F(EditPlayerTest, TextInANumberBoxIsRefusedAndCancelChangesNothing) {
    std::string stBefore = Last_Name();
    int nWeight = Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_WEIGHT);
    // Box 1265 is the one whose refusal names Weight. Fumbles is the third statistic box for a
    // wide receiver, per the label test.
    const struct {
        int nBox;
        const char* szTyped;
        const char* szTold;
    } kCases[] = {{1265, "heavy", "Weight must be a whole number."},
                  {1265, "", "Weight must be a whole number."},
                  {EP_DRAFT_ROUND, "first", "Draft Round must be a whole number."},
                  {EP_DRAFT_YEAR, "", "Draft Year must be a whole number."},
                  {EP_FIRST_STAT_BOX + 2, "many", "Fumbles must be a whole number."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nBox << " '" << c.szTyped << "'");
        Test_Clear_Transcript();
        EXPECT_TRUE(Done_Leaves_Open([&](HWND hDlg) {
            // A valid last name is typed with the bad box. The check below it shows that a refusal
            // stores no box at all, not even the valid ones.
            Replace_Box_Text(hDlg, EP_LAST_NAME, "Changed");
            Replace_Box_Text(hDlg, c.nBox, c.szTyped);
        }));
        EXPECT_EQ(Count_Shown_With_Text(c.szTold), 1);
        EXPECT_EQ(Last_Name(), stBefore);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_WEIGHT), nWeight);
    }
}

TEST_F(EditPlayerTest, PositionOutsideTheGroupAsksAndClearsStatistics) {
    // Statistic 10 is set to 44. The cases show it kept on a move within his group and reset to 0
    // when a move out of it is confirmed.
    Set_Player_Stat(gScoutTeam, gScoutSlot, SEASON_CURRENT, 10, 44);
    const int nId = Get_Player_ID(gScoutTeam, gScoutSlot), nFirstSlot = gScoutSlot;
    struct CASE {
        int nPosition, nAnswer, nKept, nReceptions;
    } const kCases[] = {
        {POS_TE, 0, POS_TE, 44},                  // same group: no question, statistics kept
        {POS_CB, IDCANCEL, POS_TE, 44},           // refused
        {EP_ANY_POSITION_ROW, IDOK, POS_TE, 44},  // refused with a notice: the load removes it
        {POS_CB, IDOK, POS_CB, 0},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nPosition);
        Test_Clear_Transcript();
        std::string stThirdLabel;
        if (c.nAnswer)
            Test_Answer_Message_Box_With_Caption("Position Change", c.nAnswer);
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            // The name is stored even though the dialog is later cancelled: choosing a position
            // writes the boxes before the move.
            Replace_Box_Text(hDlg, EP_LAST_NAME, "Typed");  // written before the change
            Test_Choose_Row(hDlg, EP_POSITION, c.nPosition);
            // The third statistic label tells the position groups apart: Fumbles for a tight end,
            // Solo Tkl for a cornerback.
            stThirdLabel = Test_Control_Text(hDlg, 1227);  // the card shows the kept position
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        EXPECT_EQ(Last_Name(), "Typed");
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_POSITION), c.nKept);
        EXPECT_EQ(Get_Player_Stat(gScoutTeam, gScoutSlot, SEASON_CURRENT, 10), c.nReceptions);
        EXPECT_EQ(Count_Shown_With_Caption("Position Change"), c.nAnswer != 0 ? 1 : 0);
        // The id stays with him even when the move re-sorts him into another slot. gScoutSlot
        // follows him, as the check after the loop on a changed slot shows.
        EXPECT_EQ(Get_Player_ID(gScoutTeam, gScoutSlot), nId);
        EXPECT_EQ(stThirdLabel,
                  c.nKept == POS_CB ? "Solo Tkl" : "Fumbles");  // the card follows the re-sort
    }
    EXPECT_NE(gScoutSlot, nFirstSlot);
}

// Each statistic box is labelled by its position's set, in the order the statistics are kept.
TEST_F(EditPlayerTest, StatisticLabelsFollowThePositionsSet) {
    // Twenty labels in the order the statistics are stored; empty entries in the cases below are
    // labels the position leaves blank.
    const int kLabelIds[] = {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236,
                             1237, 1238, 1339, 1340, 1341, 1346, 1347, 1342, 1343, 1344};
    const struct {
        int nPosition;
        const char* szLabels;
    } kCases[] = {
        {POS_WR,
         "G|GS|Fumbles|||1st|YAC|Rushes|Rush Yards|Rush TD|Recepts|Rec. Yds|Rec. TD|"
         "Fumbles Lost|Kick Returns|KR Yards|KR TD|Punt Returns|PR Yards|PR TD|"},
        {POS_G,
         "G|GS|||Sacks Allowed * 4|Rush Blocking|Pass Blocking|Rushes|Rush Yards||"
         "Penalties|Penalty Yds|||Pass Block (PFF)|Run Block (PFF)|||Snaps||"},
        {POS_LB,
         "G|GS|Solo Tkl|Assists|Sacks/2|Forced Fumbles|Passed Defensed|Interceptions|"
         "Fum. Recover|TD|Penalties|Penalty Yds|||Kick Returns|KR Yards|KR TD|"
         "Punt Returns|PR Yards|PR TD|"},
        {POS_K,
         "G||Punts|Punt Yards|Inside 20|Long Punt|Touchbacks|Return Yards|PAT Att|PAT|"
         "FGA<30|FG<30|FGA<40|FG<40|FGA<50|FG<50|FGA50+|FG50+|Long FG||"},
        {POS_QB,
         "G|GS|Attempts|Completions|Interceptions|Pass Yards|Pass TD|Rushes|Rush Yds|"
         "Rush TD|Recepts|Rec. Yds|Rec. TD|Fumbles Lost|Sacked|Sack Yards|||||"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPosition);
        // Each position opens on its own fixture player.
        gScoutSlot = Slot_Of(c.nPosition);
        ASSERT_GE(gScoutSlot, 0);
        std::string stLabels, stKeyRating;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            for (int nId : kLabelIds)
                stLabels += Test_Control_Text(hDlg, nId) + "|";
            stKeyRating = Test_Control_Text(hDlg, EP_FIRST_KEY_RATING);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        EXPECT_EQ(stLabels, c.szLabels);
        // The ratings panel starts with his position's first key rating.
        int nRating = Get_Position_Rating_Index(c.nPosition, 0);
        char szName[TEXT_BUFFER_SIZE];
        Get_Rating_Name(nRating, szName, (int)sizeof szName);
        EXPECT_EQ(stKeyRating,
                  std::string(szName) + ": " +
                      std::to_string((int)Get_Player_Rating(gScoutTeam, gScoutSlot, nRating)));
    }
}

// The role list names each depth role; a role of his position group is stored with its
// position, no question.
TEST_F(EditPlayerTest, ARoleIsNamedAndStoredWithItsPosition) {
    // The role-list row is the stored expanded position. The second row runs after the first left
    // him a wide receiver. That move to a tight end stays in the group, so no question is asked.
    const struct { int nRole, nPosition; } kCases[] = {{ROLE_WR2, POS_WR}, {POS_TE, POS_TE}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nRole);
        std::string stItem;
        std::vector<std::string> astPositions;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            astPositions = Combo_Items(hDlg, EP_POSITION);
            char szItem[TEXT_BUFFER_SIZE] = "";
            // Reads the role list's text at the row index, before the row is chosen.
            SendDlgItemMessageA(hDlg, EP_ROLE, CB_GETLBTEXT, c.nRole, (LPARAM)szItem);
            stItem = szItem;
            Test_Choose_Row(hDlg, EP_ROLE, c.nRole);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        char szName[TEXT_BUFFER_SIZE];
        Get_Depth_Role_Name(c.nRole, szName, (int)sizeof szName);
        EXPECT_EQ(stItem, szName);
        EXPECT_FALSE(stItem.empty());
        // The positions, then a last item for any position.
        ASSERT_EQ(astPositions.size(), (size_t)POSITION_COUNT + 1);
        EXPECT_EQ(astPositions[POS_QB], "Quarterback");
        EXPECT_EQ(astPositions.back(), "Any Position");
        // Choosing a role stores it at once, since the dialog is cancelled afterwards.
        EXPECT_EQ(Get_Player_Byte_Stat(gScoutTeam, gScoutSlot, BYTE_EXPANDED_POSITION), c.nRole);
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_POSITION), c.nPosition);
        EXPECT_EQ(Count_Shown_With_Caption("Position Change"), 0);
    }
}

// A season line's year and team show while that line is viewed, and go when the view returns to a
// season.
TEST_F(EditPlayerTest, TheLineBoxesShowOnlyWhileALineIsViewed) {
    // The added line is the first after the four season rows, so it is view row 4.
    ASSERT_GE(Add_Player_Season_Line(gScoutTeam, gScoutSlot, Get_Season_Year() - 1, EDIT_TEAM), 0);
    std::string stLineTeam = "-", stSeasonTeam = "-";
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        ASSERT_GT(SendDlgItemMessageA(hDlg, EP_SEASON_VIEW, CB_GETCOUNT, 0, 0), 4);
        Test_Choose_Row(hDlg, EP_SEASON_VIEW, 4);
        stLineTeam = Test_Control_Text(hDlg, EP_LINE_TEAM);
        Test_Choose_Row(hDlg, EP_SEASON_VIEW, 0);
        stSeasonTeam = Test_Control_Text(hDlg, EP_LINE_TEAM);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    EXPECT_FALSE(stLineTeam.empty());
    // The line team box is emptied, not left with the line's team, when the view returns to a
    // season.
    EXPECT_EQ(stSeasonTeam, "");
}

// A viewed line's team box that holds no number is refused, its year being right.
TEST_F(EditPlayerTest, ALinesTeamThatIsNoNumberIsRefused) {
    ASSERT_GE(Add_Player_Season_Line(gScoutTeam, gScoutSlot, Get_Season_Year() - 1, EDIT_TEAM), 0);
    EXPECT_TRUE(Done_Leaves_Open([](HWND hDlg) {
        // A line is viewed so the team box is checked at all; its year is the one the line was
        // added with.
        Test_Choose_Row(hDlg, EP_SEASON_VIEW, 4);
        Replace_Box_Text(hDlg, EP_LINE_TEAM, "none");
    }));
    EXPECT_EQ(Count_Shown_With_Text("Team must be a whole number."), 1);
}

// The card shows the player's id, which the key ratings beside it leave alone.
TEST_F(EditPlayerTest, TheCardShowsThePlayersId) {
    std::string stId;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        // The id label is read with no change made, so it shows the stored id.
        stId = Test_Control_Text(hDlg, EP_PLAYER_ID);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    EXPECT_EQ(stId, "Player ID: " + std::to_string(Get_Player_ID(gScoutTeam, gScoutSlot)));
}

// Done while a season line is viewed writes that line's statistic boxes and nothing past them.
TEST_F(EditPlayerTest, DoneOnAViewedLineWritesItsStatisticsOnly) {
    const int nYear = Get_Season_Year() - 1;
    ASSERT_GE(Add_Player_Season_Line(gScoutTeam, gScoutSlot, nYear, EDIT_TEAM), 0);
    Test_Clear_Debug_Output();
    int nView = -1;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        // Row 4 is the line just added, and the selection is read back to confirm the view
        // changed.
        Test_Choose_Row(hDlg, EP_SEASON_VIEW, 4);
        nView = Test_Control_Selection(hDlg, EP_SEASON_VIEW);
        Replace_Box_Text(hDlg, EP_FIRST_STAT_BOX, "12");
        Test_Click_Control(hDlg, EP_DONE);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
    EXPECT_EQ(nView, 4);
    // The first statistic box on a line view writes statistic 0 of that line.
    EXPECT_EQ(Get_Player_Stat(gScoutTeam, gScoutSlot, SEASON_FIRST_LINE, 0), 12);
    // An error message in the debug output would mean the write reached past the line's
    // statistics.
    EXPECT_EQ(Test_Get_Debug_Output().find("ERROR"), std::string::npos) << Test_Get_Debug_Output();
}

// Clear, once verified, empties his statistics and shows every statistic box as 0.
TEST_F(EditPlayerTest, ClearEmptiesEveryStatisticBox) {
    // Statistics 0 through 19 are given the values 1 to 20, so any that Clear missed would be
    // nonzero.
    for (int i = 0; i < 20; i++)
        Set_Player_Stat(gScoutTeam, gScoutSlot, SEASON_CURRENT, i, i + 1);
    // Clear first asks for confirmation; answering OK lets it go ahead.
    Test_Answer_Message_Box_With_Caption("Please verify", IDOK);
    std::string stBoxes;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        Test_Click_Control(hDlg, EP_CLEAR);
        for (int i = 0; i < 20; i++) {
            // Only boxes shown count; a wide receiver leaves two of the twenty hidden, giving 18
            // zeros.
            if (IsWindowVisible(GetDlgItem(hDlg, EP_FIRST_STAT_BOX + i)))
                stBoxes += Test_Control_Text(hDlg, EP_FIRST_STAT_BOX + i) + "|";
        }
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    EXPECT_EQ(stBoxes, "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|");  // two boxes unused by a WR
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(Get_Player_Stat(gScoutTeam, gScoutSlot, SEASON_CURRENT, i), 0) << i;
}

// A move out of his group that the user cancels puts the position back as stored.
TEST_F(EditPlayerTest, ACancelledPositionChangeShowsHisPositionAgain) {
    // A QB move leaves the receiver group, so the Position Change question comes and is cancelled.
    Test_Answer_Message_Box_With_Caption("Position Change", IDCANCEL);
    int nShown = -1;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        Test_Choose_Row(hDlg, EP_POSITION, POS_QB);
        nShown = Test_Control_Selection(hDlg, EP_POSITION);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    EXPECT_EQ(nShown, POS_WR);
    EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_POSITION), POS_WR);
}

// Clear on a viewed line takes his lines with it: the view falls back to one he has, and the
// boxes are written without a refusal.
TEST_F(EditPlayerTest, ClearOnAViewedLineRefusesNothing) {
    ASSERT_GE(Add_Player_Season_Line(gScoutTeam, gScoutSlot, Get_Season_Year() - 1, EDIT_TEAM), 0);
    Test_Answer_Message_Box_With_Caption("Please verify", IDOK);
    int nView = -1;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        // Clear is pressed while his only line is viewed, so that row no longer exists after
        // Clear.
        Test_Choose_Row(hDlg, EP_SEASON_VIEW, 4);
        Test_Click_Control(hDlg, EP_CLEAR);
        nView = Test_Control_Selection(hDlg, EP_SEASON_VIEW);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    // The view fell back to one of the four season rows.
    EXPECT_LT(nView, 4);
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        EXPECT_NE(shown.stCaption, "Invalid Entry") << shown.stText;
    EXPECT_EQ(Count_Player_Season_Links(gScoutTeam, gScoutSlot), 0);
}

// A line added for this season is the one then viewed, after the lines he had.
TEST_F(EditPlayerTest, AnAddedLineIsTheOneViewed) {
    ASSERT_GE(Add_Player_Season_Line(gScoutTeam, gScoutSlot, Get_Season_Year() - 1, EDIT_TEAM), 0);
    int nView = -1;
    std::string stYear;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        Test_Click_Control(hDlg, EP_ADD_LINE);
        nView = Test_Control_Selection(hDlg, EP_SEASON_VIEW);
        stYear = Test_Control_Text(hDlg, EP_LINE_YEAR);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    // His one line is row 4, and the added line follows at row 5 with this season's year.
    EXPECT_EQ(nView, 5);
    EXPECT_EQ(stYear, std::to_string(Get_Season_Year()));
}

// The photo is the file named after the player (without dots) or the one named after his id;
// the choice is stored.
TEST_F(EditPlayerTest, ThePhotoIsNamedAfterThePlayerOrHisId) {
    // Dots are dropped from the file name, so "J.J." gives "JJ Watt.jpg".
    Set_Player_First_Name(gScoutTeam, gScoutSlot, "J.J.");
    Set_Player_Last_Name(gScoutTeam, gScoutSlot, "Watt");
    std::vector<std::string> aItems;
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        aItems = Combo_Items(hDlg, EP_PHOTO);
        // Row 1 is the id-named file, and it stores photo source 256.
        Test_Choose_Row(hDlg, EP_PHOTO, 1);
        Test_Click_Control(hDlg, EP_DONE);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 1);
    EXPECT_EQ(aItems, (std::vector<std::string>{
                          "JJ Watt.jpg",
                          std::string(Get_Player_Ostrel_ID(gScoutTeam, gScoutSlot)) + ".jpg"}));
    EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_PHOTO_SOURCE), 256);
}

// Edit Ratings names every rating beside its box: each name shows once.
TEST_F(EditPlayerTest, EditRatingsNamesEveryRatingOnce) {
    std::vector<std::string> aTexts;
    Test_Script_Dialog(IDD_EDIT_RATINGS, [&](HWND hDlg) {
        // Walks every child window of the dialog, labels included, and collects their texts, read
        // into a 64-byte buffer.
        for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild;
             hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            char szText[64] = "";
            GetWindowTextA(hChild, szText, (int)sizeof szText);
            aTexts.push_back(szText);
        }
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_RATINGS, 0);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        char szName[TEXT_BUFFER_SIZE];
        Get_Rating_Name(nRating, szName, (int)sizeof szName);
        // Each rating name must appear exactly once: not missing, and not on two labels.
        EXPECT_EQ(std::count(aTexts.begin(), aTexts.end(), szName), 1) << szName;
    }
}

// A position or role chosen while a box holds no number is refused: the card shows him as stored.
TEST_F(EditPlayerTest, AChoiceWithABadBoxPutsTheCardBack) {
    const int nWeight = Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_WEIGHT);
    const struct { int nCombo, nRow; } kCases[] = {{EP_POSITION, POS_TE}, {EP_ROLE, ROLE_WR2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCombo);
        Test_Clear_Transcript();
        int nBefore = -2, nAfter = -3;
        std::string stWeight;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            nBefore = Test_Control_Selection(hDlg, c.nCombo);
            // The weight box no longer holds a number when the position or role is chosen.
            Replace_Box_Text(hDlg, 1265, "heavy");
            Test_Choose_Row(hDlg, c.nCombo, c.nRow);
            nAfter = Test_Control_Selection(hDlg, c.nCombo);
            stWeight = Test_Control_Text(hDlg, 1265);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        EXPECT_EQ(Count_Shown_With_Text("Weight must be a whole number."), 1);
        // The refused choice puts the list back on its earlier row, and the weight box back to the
        // stored weight.
        EXPECT_EQ(nAfter, nBefore);
        EXPECT_EQ(stWeight, std::to_string(nWeight));
        EXPECT_EQ(Get_Player_Vital_Stat(gScoutTeam, gScoutSlot, VITAL_POSITION), POS_WR);
    }
}

// Delete asks plainly from a roster of 52; below that it warns of the roster minimum.
TEST_F(EditPlayerTest, DeleteWarnsBelowTheRosterMinimum) {
    const struct {
        int nPlayers;
        const char* szQuestion;
    } kCases[] = {{52, "Completely eliminate player from game?"}, {51, "below those required"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPlayers);
        // Deletes the highest used slot other than his, one per pass, until the roster is down to
        // the case's size. The 52 case's deletion leaves 51, so the second case needs no
        // deletions.
        while (Count_Players(EDIT_TEAM, ALL_ROSTERS) > c.nPlayers) {
            for (int nSlot = PLAYERS_PER_TEAM - 1; nSlot >= 0; nSlot--) {
                if (Is_Player_Slot_Used(EDIT_TEAM, nSlot) && nSlot != gScoutSlot) {
                    Delete_Player(EDIT_TEAM, nSlot);
                    break;
                }
            }
        }
        ASSERT_EQ(Count_Players(EDIT_TEAM, ALL_ROSTERS), c.nPlayers);
        Test_Clear_Transcript();
        // Only the box whose text matches the case's question is answered OK, so a different
        // question goes unanswered.
        Test_Answer_Message_Box_With_Text(c.szQuestion, IDOK);
        Test_Script_Dialog(IDD_EDIT_PLAYER,
                           [&](HWND hDlg) { Test_Click_Control(hDlg, EP_DELETE); });
        // Delete closes the dialog with 0, and he is the one removed.
        EXPECT_EQ(Do_Dialog(NULL, IDD_EDIT_PLAYER, 0), 0);
        EXPECT_EQ(Count_Players(EDIT_TEAM, ALL_ROSTERS), c.nPlayers - 1);
        std::string stAsked;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            stAsked += shown.stCaption == "Delete Player" ? shown.stText : "";
        EXPECT_NE(stAsked.find(c.szQuestion), std::string::npos) << stAsked;
        // He was deleted, so the next case picks a wide receiver again by the fixture layout.
        gScoutSlot = Slot_Of(POS_WR);
    }
}

// The copy, named "New Player", links lines of his own with the original's seasons: the
// original's deleted, the copy keeps his career. With no room for the lines in the league's pool the copy is refused.
TEST_F(EditPlayerTest, CopyHasACareerOfHisOwn) {
    const int nYear = Get_Season_Year() - 1;
    int nLine = Add_Player_Season_Line(gScoutTeam, gScoutSlot, nYear, EDIT_TEAM);
    ASSERT_GE(nLine, 0);
    // Statistic 10 of the line is set to 61 so the copy's line can be told to hold the same data.
    // Setting the cache points it at this line.
    Set_Season_Line_Stat(nLine, 10, 61);
    Set_Player_Season_Line_Cache(gScoutTeam, gScoutSlot, nLine);
    const int nOriginal = gScoutSlot, nLinks = Count_Player_Season_Links(gScoutTeam, gScoutSlot);
    const int nOriginalId = Get_Player_ID(gScoutTeam, nOriginal);
    // Copy switches the dialog to the new player, so gScoutSlot holds the copy's slot afterwards.
    auto Press_Copy = [] {  // the dialog then shows the copy
        Test_Script_Dialog(IDD_EDIT_PLAYER, [](HWND hDlg) { Test_Click_Control(hDlg, EP_COPY); });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    };
    Press_Copy();
    const int nCopy = gScoutSlot;
    ASSERT_NE(nCopy, nOriginal);
    char szName[64] = "";
    Get_Player_Full_Name(EDIT_TEAM, nCopy, szName, sizeof szName);
    EXPECT_STREQ(szName, "New Player");
    ASSERT_EQ(Count_Player_Season_Links(EDIT_TEAM, nCopy), nLinks);
    int nCopiedLine = Get_Player_Season_Line(EDIT_TEAM, nCopy, nLinks - 1);
    // The copy's last link is a new line, not the original's.
    EXPECT_NE(nCopiedLine, nLine);
    EXPECT_EQ(Get_Player_Season_Line_Cache(EDIT_TEAM, nCopy), nCopiedLine);
    Delete_Player(EDIT_TEAM, nOriginal);
    // Deleting a slot moves the slots after it down by one, so the copy's slot shifts when it lay
    // after the original.
    int nCopyNow = nCopy > nOriginal ? nCopy - 1 : nCopy;
    ASSERT_NE(Get_Player_ID(EDIT_TEAM, nCopyNow), nOriginalId);
    // With the original gone, the copy still has every link, and its line keeps the year and
    // statistic set on the original's.
    EXPECT_EQ(Count_Player_Season_Links(EDIT_TEAM, nCopyNow), nLinks);
    EXPECT_EQ(Get_Season_Line_Year(nCopiedLine), nYear);
    EXPECT_EQ(Get_Season_Line_Stat(nCopiedLine, 10), 61);

    gScoutSlot = nCopyNow;
    // Gives every free season line a year so none is free; the next copy then has nowhere to put
    // its lines.
    for (int nFree = Find_Free_Season_Line(); nFree != NO_SEASON_LINE;
         nFree = Find_Free_Season_Line())
        Set_Season_Line_Year(nFree, nYear);
    const int nPlayers = Count_Players(EDIT_TEAM, ALL_ROSTERS);
    Test_Clear_Transcript();
    Press_Copy();
    EXPECT_EQ(Count_Shown_With_Caption("Cannot Copy Player"), 1);
    EXPECT_EQ(Count_Players(EDIT_TEAM, ALL_ROSTERS), nPlayers);
    // A refused copy adds no player and leaves the dialog on the same player.
    EXPECT_EQ(gScoutSlot, nCopyNow);
}

TEST_F(EditPlayerTest, CopyIsRefusedForAFullTeam) {
    // Fills every empty slot with a copy of him under a new id, leaving the team no room.
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (!Is_Player_Slot_Used(EDIT_TEAM, nSlot)) {
            Copy_Player(EDIT_TEAM, nSlot, EDIT_TEAM, gScoutSlot);
            Assign_New_Player_Id(EDIT_TEAM, nSlot);
        }
    }
    Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
        Test_Click_Control(hDlg, EP_COPY);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    EXPECT_EQ(Count_Shown_With_Caption("Cannot Copy Player"), 1);
}

TEST_F(EditPlayerTest, RatingsAreStoredAndRefusedWhenNotNumbersOrBeyondTheirLimit) {
    // The refusal text is built from the stored limits for Speed, so it follows any change to
    // them.
    const FIELD_LIMIT* pLimit = Find_Field_Limit(LIMITED_RATING, RATING_SPEED);
    ASSERT_TRUE(pLimit != NULL);
    const std::string stBounds = "Speed must be from " + std::to_string(pLimit->nMin) + " to " +
                                 std::to_string(pLimit->nMax) + ".";
    struct CASE {
        const char* szTyped;
        // Ratings hold fractions, so "72.5" is stored as typed.
        float fStored;  // -1: refused, the old value kept
        const char* szTold;
    } const kCases[] = {{"66", 66.0f, ""},
                        {"72.5", 72.5f, ""},
                        {"5000", -1.0f, stBounds.c_str()},
                        {"fast", -1.0f, "Speed must be a number."}};
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.szTyped);
        Test_Clear_Transcript();
        float fBefore = Get_Player_Rating(gScoutTeam, gScoutSlot, RATING_SPEED);
        std::string stCaption;
        bool bFocused = false;  // a refused box takes the focus
        Test_Script_Dialog(IDD_EDIT_RATINGS, [&](HWND hDlg) {
            char szCaption[128];
            GetWindowTextA(hDlg, szCaption, (int)sizeof szCaption);
            stCaption = szCaption;
            Replace_Box_Text(hDlg, ER_FIRST_BOX + RATING_SPEED - 1, c.szTyped);
            Test_Click_Control(hDlg, ER_DONE);
            // Done leaves the focus on a refused box; when Done is accepted the dialog closes and
            // the check is false.
            bFocused = GetFocus() == GetDlgItem(hDlg, ER_FIRST_BOX + RATING_SPEED - 1);
        });
        bool bDone = Do_Dialog(NULL, IDD_EDIT_RATINGS, 0) == 1;  // Done closes once all is stored
        // rfind from position 0 checks that the caption starts with "Edit Ratings: ".
        EXPECT_EQ(stCaption.rfind("Edit Ratings: ", 0), 0u);
        EXPECT_EQ(bFocused, c.fStored < 0);
        EXPECT_EQ(bDone, c.fStored >= 0);
        if (c.szTold[0]) {
            EXPECT_EQ(Count_Shown_With_Text(c.szTold), 1);
        }
        EXPECT_FLOAT_EQ(Get_Player_Rating(gScoutTeam, gScoutSlot, RATING_SPEED),
                        c.fStored < 0 ? fBefore : c.fStored);
    }
}

// Refresh stores the boxes at once (Cancel then keeps them), but not while a week is played.
TEST_F(EditPlayerTest, RefreshStoresTheRatingsUnlessAWeekIsPlayed) {
    // Speed is reset to 41 on each pass. The simulation flag is cleared after each dialog so it
    // does not carry into the next pass or test.
    for (bool bSimulating : {false, true}) {
        SCOPED_TRACE(bSimulating);
        Set_Player_Rating(gScoutTeam, gScoutSlot, 41.0f, RATING_SPEED);
        gSimulationRunning = bSimulating;
        Test_Script_Dialog(IDD_EDIT_RATINGS, [](HWND hDlg) {
            Replace_Box_Text(hDlg, ER_FIRST_BOX + RATING_SPEED - 1, "66");
            Test_Click_Control(hDlg, ER_REFRESH);
            // Cancel after Refresh does not undo what Refresh stored.
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_RATINGS, 0);
        gSimulationRunning = 0;
        EXPECT_FLOAT_EQ(Get_Player_Rating(gScoutTeam, gScoutSlot, RATING_SPEED),
                        bSimulating ? 41.0f : 66.0f);
    }
}

// Calculate Ratings works his ratings out from his predicted line, but not while a week is played.
TEST_F(EditPlayerTest, CalculateRatingsWorksThemOutFromHisStatistics) {
    // The simulating pass runs first, so the later pass starts from the same 41 reset.
    for (bool bSimulating : {true, false}) {
        SCOPED_TRACE(bSimulating);
        Test_Clear_Transcript();
        Set_Player_Rating(gScoutTeam, gScoutSlot, 41.0f, RATING_RECEIVING);
        gSimulationRunning = bSimulating;
        std::string stKeyRatings;
        Test_Script_Dialog(IDD_EDIT_PLAYER, [&](HWND hDlg) {
            Test_Click_Control(hDlg, EP_CALCULATE);
            for (int i = 0; i < 5; i++)
                stKeyRatings += Test_Control_Text(hDlg, EP_FIRST_KEY_RATING + i) + "|";
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
        gSimulationRunning = 0;
        // While a week is played, Calculate only shows this notice and changes no rating.
        EXPECT_EQ(Count_Shown_With_Caption("Simulation in progress"), bSimulating ? 1 : 0);
        float fExpected =
            bSimulating ? 41.0f : Get_Player_Base_Rating(gScoutTeam, gScoutSlot, RATING_RECEIVING);
        EXPECT_FLOAT_EQ(Get_Player_Rating(gScoutTeam, gScoutSlot, RATING_RECEIVING), fExpected);
        // Guards against a vacuous pass: the calculated rating must differ from the 41 it started
        // from.
        EXPECT_TRUE(bSimulating || fExpected != 41.0f);
        // The card shows the rating it now has.
        char szName[TEXT_BUFFER_SIZE];
        Get_Rating_Name(RATING_RECEIVING, szName, (int)sizeof szName);
        // The card's key-rating labels show the new value truncated to an integer, in the same
        // "name: value" form.
        std::string stShown = std::string(szName) + ": " + std::to_string((int)fExpected) + "|";
        EXPECT_NE(stKeyRatings.find(stShown), std::string::npos) << stKeyRatings;
    }
}

}  // namespace
