// A player moved to another position of his group: the conversion of his ratings and the dialog.
#include <gtest/gtest.h>

#include <string>

#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

// Id of the position combo in the Change Position dialog. Its rows follow the position numbering
// from the first position of the player's group, so for a running back row POS_WR - POS_RB is the
// wide receiver.
#define CHANGE_POSITION_COMBO 1217
// The team whose roster slots Player_At rewrites and whose players every case converts.
#define TEST_TEAM 3

// Every test starts from a reset platform and a newly built fixture league, so conversions and
// scouting globals set by one test never reach the next.
class ChangePositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }

    // The first fixture slot holding the position, with every rating set to fRating.
    static int Player_At(int nPosition, float fRating = 75.0f) {
        // Returns the first matching slot, or -1 when no slot of the fixture roster has the
        // position; callers assert on that.
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
            if (Fixture_Slot_Position(nSlot) != nPosition)
                continue;
            // Every rating is written, not just the position's key ones, so kept ratings can be
            // checked against the same base as converted ones.
            for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                Set_Player_Rating(TEST_TEAM, nSlot, fRating, nRating);
            // A table case can land on a slot an earlier case already converted (LB is used three
            // times). Writing the position back makes each case convert from c.nFrom, not from
            // where the last case left him.
            Set_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION, nPosition);
            return nSlot;
        }
        return -1;
    }
};

TEST_F(ChangePositionTest, ConvertsTheOldClassByTheTable) {
    struct CASE {
        int nFrom, nTo, nRating;
        // The value expected after converting from 75. For example, 60 is 75 × 0.8, 67.5 is 75 ×
        // 0.9, 71.25 is 75 × 0.95 and 70.5 is 75 × 0.94.
        float fAfter;  // from 75
        // Only in-class cases check the estimate. Kept ratings check just that the conversion
        // leaves them at 75.
        bool bInClass;
    } const kCases[] = {
        {POS_LB, POS_DE, RATING_RUN_DEFENSE, 60.0f, true},
        {POS_LB, POS_DE, RATING_TACKLING, 60.0f, true},
        {POS_RB, POS_WR, RATING_POWER, 67.5f, true},
        {POS_RB, POS_FB, RATING_VISION, 75.0f, true},
        {POS_S, POS_CB, RATING_TACKLING, 75.0f, true},
        {POS_S, POS_CB, RATING_RUN_DEFENSE, 71.25f, true},
        {POS_C, POS_T, RATING_PASS_BLOCKING, 70.5f, true},
        {POS_TE, POS_WR, RATING_RECEIVING, 67.5f, true},
        {POS_K, POS_P, RATING_FG_DISTANCE, 75.0f, true},
        {POS_K, POS_P, RATING_PUNT_DISTANCE, 75.0f, true},
        // outside the class or in no class: kept
        {POS_WR, POS_TE, RATING_SPEED, 75.0f, false},
        {POS_LB, POS_DE, RATING_HEALTH, 75.0f, false},
        {POS_LB, POS_DE, RATING_DURABILITY, 75.0f, false},
        {POS_RB, POS_WR, RATING_PASS_BLOCKING, 75.0f, false},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nFrom << " to " << c.nTo << " rating " << c.nRating);
        int nSlot = Player_At(c.nFrom);
        ASSERT_GE(nSlot, 0);
        // The estimate is read before converting, while he still holds c.nFrom, and must equal
        // what the conversion then stores.
        if (c.bInClass) {
            EXPECT_FLOAT_EQ(Estimate_Converted_Rating(TEST_TEAM, nSlot, c.nTo, c.nRating),
                            c.fAfter);
        }
        Convert_Player_Position(TEST_TEAM, nSlot, c.nTo);
        EXPECT_FLOAT_EQ(Get_Player_Rating(TEST_TEAM, nSlot, c.nRating), c.fAfter);
        EXPECT_EQ(Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION), c.nTo);
    }
}

// At 100, LB to DE takes run defense to 80, as 75 becomes 60 in the table. DE back to LB takes a
// further 0.9, giving 72, so a conversion and its reverse do not cancel.
TEST_F(ChangePositionTest, RoundTripLosesAbility) {
    int nSlot = Player_At(POS_LB, 100.0f);
    Convert_Player_Position(TEST_TEAM, nSlot, POS_DE);
    Convert_Player_Position(TEST_TEAM, nSlot, POS_LB);
    EXPECT_FLOAT_EQ(Get_Player_Rating(TEST_TEAM, nSlot, RATING_RUN_DEFENSE), 72.0f);
    EXPECT_EQ(Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION), POS_LB);
}

TEST_F(ChangePositionTest, DialogOffersTheGroupAndConvertsOnlyWhenConfirmed) {
    int nSlot = Player_At(POS_RB);
    // The dialog takes its player from these two globals, not from Do_Dialog's arguments.
    gScoutTeam = TEST_TEAM;
    gScoutSlot = nSlot;
    char szName[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(TEST_TEAM, nSlot, szName, (int)sizeof szName);
    for (int bYes = 0; bYes <= 1; bYes++) {
        int nRows = 0;
        std::string stCaption, stEstimate;
        // Queued before the dialog opens. OK raises this confirmation box, and the answer decides
        // whether the move is made.
        Test_Answer_Message_Box_With_Caption("Confirm Position Change", bYes ? IDYES : IDNO);
        Test_Script_Dialog(IDD_CHANGE_POSITION, [&](HWND hDlg) {
            nRows = (int)SendDlgItemMessageA(hDlg, CHANGE_POSITION_COMBO, CB_GETCOUNT, 0, 0);
            char szCaption[256];
            GetWindowTextA(hDlg, szCaption, (int)sizeof szCaption);
            stCaption = szCaption;
            EXPECT_TRUE(Test_Choose_Row(hDlg, CHANGE_POSITION_COMBO, POS_WR - POS_RB));
            // Read after choosing the row, so it holds the estimate for the wide receiver
            // position.
            stEstimate = Test_Control_Text(hDlg, 1362);
            Test_Click_Control(hDlg, IDOK);
            // After a No, OK has left the dialog open, so Cancel is needed to end Do_Dialog.
            if (!bYes)  // No keeps the dialog open
                Test_Click_Control(hDlg, IDCANCEL);
        });
        // Do_Dialog returns 1 both after a confirmed OK and after Cancel following a No.
        EXPECT_EQ(Do_Dialog(NULL, IDD_CHANGE_POSITION, 0), 1);
        EXPECT_EQ(nRows, 4);
        EXPECT_EQ(stCaption, szName);
        EXPECT_FALSE(stEstimate.empty());
        EXPECT_EQ(Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION), bYes ? POS_WR : POS_RB);
        // Power goes from 75 to 67.5 only on Yes, matching the RB to WR row of the conversion
        // table.
        EXPECT_FLOAT_EQ(Get_Player_Rating(TEST_TEAM, nSlot, RATING_POWER), bYes ? 67.5f : 75.0f);
    }
}

// The current position's name, and each key rating in its box: now on the left, as estimated for
// the chosen position on the right.
TEST_F(ChangePositionTest, PanelsShowEachKeyRatingInItsBox) {
    int nSlot = Player_At(POS_RB);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(TEST_TEAM, nSlot, 40.0f + (float)nRating, nRating);
    gScoutTeam = TEST_TEAM;
    gScoutSlot = nSlot;
    // The now boxes and estimate boxes pair by key-rating index: kNowIds[i] and kEstimateIds[i]
    // both show the position's i-th key rating.
    const int kNowIds[] = {1388, 1366, 1367, 1387, 1383};
    const int kEstimateIds[] = {1362, 1363, 1391, 1369, 1382};
    std::string stName, astNow[5], astEstimate[5];
    Test_Script_Dialog(IDD_CHANGE_POSITION, [&](HWND hDlg) {
        stName = Test_Control_Text(hDlg, 1361);
        Test_Choose_Row(hDlg, CHANGE_POSITION_COMBO, POS_WR - POS_RB);
        for (int i = 0; i < 5; i++) {
            astNow[i] = Test_Control_Text(hDlg, kNowIds[i]);
            astEstimate[i] = Test_Control_Text(hDlg, kEstimateIds[i]);
        }
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_CHANGE_POSITION, 0);
    char szExpected[TEXT_BUFFER_SIZE];
    Load_String(IDS_POSITION_NAMES + POS_RB, szExpected, (int)sizeof szExpected);
    EXPECT_EQ(stName, szExpected);
    // Builds the expected box text "Name: value" with the value cut to an int, so 67.5 shows as
    // 67. When the position has fewer than i + 1 key ratings the index is negative and the box
    // must be empty.
    auto Line = [&](int nPosition, int i) {
        int nRating = Get_Position_Rating_Index(nPosition, i);
        if (nRating < 0)
            return std::string();
        float fValue = nPosition == POS_RB
                           ? Get_Player_Rating(TEST_TEAM, nSlot, nRating)
                           : Estimate_Converted_Rating(TEST_TEAM, nSlot, nPosition, nRating);
        char szName[TEXT_BUFFER_SIZE];
        Get_Rating_Name(nRating, szName, (int)sizeof szName);
        return std::string(szName) + ": " + std::to_string((int)fValue);
    };
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(astNow[i], Line(POS_RB, i)) << i;
        EXPECT_EQ(astEstimate[i], Line(POS_WR, i)) << i;
    }
}

TEST_F(ChangePositionTest, QuarterbackHasOneChoiceAndStays) {
    int nSlot = Player_At(POS_QB);
    gScoutTeam = TEST_TEAM;
    gScoutSlot = nSlot;
    int nRows = 0;
    Test_Script_Dialog(IDD_CHANGE_POSITION, [&](HWND hDlg) {
        nRows = (int)SendDlgItemMessageA(hDlg, CHANGE_POSITION_COMBO, CB_GETCOUNT, 0, 0);
        // A quarterback's only row is his own position, so OK changes nothing and leaves the
        // dialog up.
        Test_Click_Control(hDlg, IDOK);  // nothing to do: still open
        EXPECT_TRUE(IsWindow(hDlg));
    });
    // Set before Do_Dialog runs the script: any message box raised during it, such as a
    // confirmation, becomes a test failure.
    Test_Set_Strict(true, [](const TEST_SHOWN& s) { ADD_FAILURE() << "asked: " << s.stText; });
    Do_Dialog(NULL, IDD_CHANGE_POSITION, 0);
    EXPECT_EQ(nRows, 1);
    EXPECT_EQ(Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION), POS_QB);
}

}  // namespace
