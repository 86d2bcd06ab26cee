// The computer's depth charts: starters by offensive set and defensive scheme, the fullback slot's
// preferences, the linebacker swap, injured starters, the reserve order and the returners.
#include <vector>

#include "common/case_end_check.h"
#include "common/uncached_read.h"
#include "database/games.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "new_player_test_support.h"
#include "personnel/personnel_internal.h"

#define TEST_TEAM 3  // computer-run
#define IN_SEASON_WEEK 3
#define FIRST_POSTSEASON_WEEK 19
#define FIRST_QB_SLOT 0
#define FIRST_FB_SLOT 7
#define FIRST_TE_SLOT 9
#define FIRST_T_SLOT 18
#define FIRST_LB_SLOT 36

class DepthChartTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        gCurrentWeek = IN_SEASON_WEEK;
        gPostseasonWeeks[0] = FIRST_POSTSEASON_WEEK;  // the season is under way
        gCommissionerMode = 0;
        gAllTeamsComputer = 0;
    }

    static int Position_At(int nSlot) {
        return Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION);
    }

    // The slot now holding the fixture player first put in nFixtureSlot.
    static int Slot_Of(int nFixtureSlot) {
        int nId = Fixture_Player_Id(TEST_TEAM, nFixtureSlot);
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Get_Player_ID(TEST_TEAM, nSlot) == nId)
                return nSlot;
        }
        return -1;
    }
};

TEST_F(DepthChartTest, StartersFollowTheOffensiveSetAndDefensiveScheme) {
    const int kOffence[4][11] = {
        {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
        {POS_QB, POS_RB, POS_TE, POS_WR, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
        {POS_QB, POS_RB, POS_TE, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
        {POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},
    };
    const int kDefence[2][11] = {
        {POS_DE, POS_DT, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},
        {POS_DE, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},
    };
    for (int nSet = 0; nSet < 4; nSet++) {
        int nScheme = nSet % 2;
        SCOPED_TRACE(testing::Message() << "set " << nSet << ", scheme " << nScheme);
        Set_Team_Stat(TEST_TEAM, TEAM_OFFENSIVE_SYSTEM, nSet);
        Set_Team_Stat(TEST_TEAM, TEAM_DEFENSIVE_SCHEME, nScheme);
        Set_Team_Depth_Chart(TEST_TEAM);
        for (int n = 0; n < 11; n++) {
            EXPECT_EQ(Position_At(n), kOffence[nSet][n]) << "offence slot " << n;
            EXPECT_EQ(Position_At(Find_Or_Create_Team_Unit_Player(TEST_TEAM, UNIT_DEFENCE) + n),
                      kDefence[nScheme][n])
                << "defence slot " << n;
        }
        int nKickers = Find_Or_Create_Team_Unit_Player(TEST_TEAM, UNIT_KICKERS);
        EXPECT_EQ(Position_At(nKickers), POS_K);
        EXPECT_EQ(Position_At(nKickers + 1), POS_P);
        EXPECT_EQ(Count_Players(TEST_TEAM, ALL_ROSTERS), FIXTURE_ROSTER_SIZE);
    }
    // The best quarterback starts; a team not in use reads the first rows.
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 0);
    EXPECT_EQ(Get_Depth_Chart_Slot_Position(FIXTURE_TEAM_COUNT, UNIT_OFFENCE, 2), POS_FB);
    EXPECT_EQ(Get_Depth_Chart_Slot_Position(FIXTURE_TEAM_COUNT, UNIT_DEFENCE, 3), POS_DE);
}

// The fullback slot takes any fullback first, then a tight end who is not the best one.
// A player is in his unit's window among as many slots as it has starters from its first, on
// any league team, the first one included.
TEST_F(DepthChartTest, TheUnitWindowOfTheFirstTeam) {
    Set_Team_Depth_Chart(0);
    EXPECT_TRUE(Is_Player_In_Unit_Window(0, 0));
    EXPECT_TRUE(Is_Player_In_Unit_Window(0, 10));
    EXPECT_FALSE(Is_Player_In_Unit_Window(0, 11));  // the offence's first reserve
}

// A player moved within his unit lands at that place of the unit's slots; the one there takes
// his slot.
TEST_F(DepthChartTest, AMoveWithinAUnitLandsAtItsPlace) {
    Set_Team_Depth_Chart(TEST_TEAM);
    int nFirst = Find_Or_Create_Team_Unit_Player(TEST_TEAM, UNIT_DEFENCE);
    int nMoved = Get_Player_ID(TEST_TEAM, nFirst + 5);
    int nThere = Get_Player_ID(TEST_TEAM, nFirst + 2);
    Move_Player_Within_Unit(UNIT_DEFENCE, TEST_TEAM, 2, nFirst + 5);
    EXPECT_EQ(Get_Player_ID(TEST_TEAM, nFirst + 2), nMoved);
    EXPECT_EQ(Get_Player_ID(TEST_TEAM, nFirst + 5), nThere);
}

TEST_F(DepthChartTest, FullbackSlotPrefersFullbacksThenSpareTightEnds) {
    // Both fullbacks hurt: a tenth of their score, but a fullback still starts there.
    Set_Player_Vital_Stat(TEST_TEAM, FIRST_FB_SLOT, VITAL_INJURY_WEEKS, 2);
    Set_Player_Vital_Stat(TEST_TEAM, FIRST_FB_SLOT + 1, VITAL_INJURY_WEEKS, 2);
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_EQ(Position_At(2), POS_FB);

    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        if (Get_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION) == POS_FB)
            Set_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION, POS_WR);
    }
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_EQ(Position_At(2), POS_TE);
    EXPECT_EQ(Position_At(3), POS_TE);
    EXPECT_EQ(Find_Best_Tight_End(TEST_TEAM), 3);  // the best tight end plays tight end

    // With no fullback slot the fullback is a reserve.
    Build_Fixture_League();
    Set_Team_Stat(TEST_TEAM, TEAM_OFFENSIVE_SYSTEM, 1);
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_GE(Slot_Of(FIRST_FB_SLOT), 11);
    EXPECT_GE(Slot_Of(FIRST_FB_SLOT + 1), 11);
}

TEST_F(DepthChartTest, FirstLinebackerWithTheHigherRunKeyGivesWay) {
    // The best linebacker gets the higher Run Defense - Pass Rush / 3: he starts second.
    Set_Player_Rating(TEST_TEAM, FIRST_LB_SLOT, 95.0f, RATING_RUN_DEFENSE);
    Set_Player_Rating(TEST_TEAM, FIRST_LB_SLOT, 30.0f, RATING_PASS_RUSH);
    Set_Player_Rating(TEST_TEAM, FIRST_LB_SLOT + 1, 60.0f, RATING_RUN_DEFENSE);
    Set_Player_Rating(TEST_TEAM, FIRST_LB_SLOT + 1, 99.0f, RATING_PASS_RUSH);
    Set_Team_Depth_Chart(TEST_TEAM);
    int nFirstLinebacker = Find_Or_Create_Team_Unit_Player(TEST_TEAM, UNIT_DEFENCE) + 4;
    EXPECT_EQ(Slot_Of(FIRST_LB_SLOT), nFirstLinebacker + 1);
    EXPECT_EQ(Slot_Of(FIRST_LB_SLOT + 1), nFirstLinebacker);
}

TEST_F(DepthChartTest, InjuredStarterSitsUnlessKept) {
    Set_Player_Vital_Stat(TEST_TEAM, FIRST_QB_SLOT, VITAL_INJURY_WEEKS, 3);
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT + 1), 0);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 12);  // the last reserve quarterback, at a tenth of his score
    Reset_Team_Depth_Chart(TEST_TEAM, 1);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 0);
}

// A unit filled alone, as the depth chart page asks, sits an injured starter unless he is kept.
TEST_F(DepthChartTest, AUnitFilledAloneSitsAnInjuredStarter) {
    Set_Player_Vital_Stat(TEST_TEAM, FIRST_QB_SLOT, VITAL_INJURY_WEEKS, 3);
    Fill_Depth_Chart_Unit(UNIT_OFFENCE, TEST_TEAM, 0);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT + 1), 0);
    Fill_Depth_Chart_Unit(UNIT_OFFENCE, TEST_TEAM, 1);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 0);
}

// Reserves run by position code, then by score; an empty unit gets a created player.
TEST_F(DepthChartTest, ReservesAreOrderedAndEmptyUnitsFilled) {
    Set_Team_Depth_Chart(TEST_TEAM);
    for (int nUnit = 0; nUnit < UNIT_COUNT; nUnit++) {
        int nLast = Find_Team_Unit_Last_Player(TEST_TEAM, nUnit);
        for (int nSlot = Get_Unit_First_Reserve_Slot(TEST_TEAM, nUnit); nSlot < nLast; nSlot++) {
            int nPosition = Position_At(nSlot);
            ASSERT_LE(nPosition, Position_At(nSlot + 1)) << "slot " << nSlot;
            if (nPosition == Position_At(nSlot + 1)) {
                EXPECT_GE(Get_Player_Depth_Chart_Score(TEST_TEAM, nSlot, nPosition, 0),
                          Get_Player_Depth_Chart_Score(TEST_TEAM, nSlot + 1, nPosition, 0))
                    << "slot " << nSlot;
            }
        }
    }

    for (int nSlot = Find_Free_Player_Slot(TEST_TEAM) - 1; nSlot >= 11; nSlot--)
        Delete_Player(TEST_TEAM, nSlot);
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_EQ(Count_Team_Unit_Players(TEST_TEAM, UNIT_DEFENCE), 1);
    EXPECT_EQ(Count_Team_Unit_Players(TEST_TEAM, UNIT_KICKERS), 1);
}

// The line's sides follow the players' roles: a right tackle put on the left moves right.
// A fullback fits at running back 90 %; in a special-teams or long-snapper role 85 % of that.
TEST_F(DepthChartTest, SpecialTeamsRolesSwitchPositionsLessWell) {
    const struct {
        int nRole, nFit;
    } kCases[] = {{POS_FB, 900}, {ROLE_RS, 765}, {ROLE_ST, 765}, {ROLE_LS, 765}};
    ASSERT_EQ(Position_At(FIRST_FB_SLOT), POS_FB);
    for (const auto& c : kCases) {
        Set_Player_Byte_Stat(TEST_TEAM, FIRST_FB_SLOT, BYTE_EXPANDED_POSITION, c.nRole);
        EXPECT_EQ(Get_Position_Switch_Fit(TEST_TEAM, FIRST_FB_SLOT, POS_RB), c.nFit) << c.nRole;
    }
    EXPECT_EQ(Get_Position_Switch_Fit(TEST_TEAM, FIRST_FB_SLOT, POS_DE), 0);  // another unit
}

TEST_F(DepthChartTest, LineRolesPickTheirSide) {
    Set_Team_Depth_Chart(TEST_TEAM);
    int anGuardIds[2] = {Get_Player_ID(TEST_TEAM, 7), Get_Player_ID(TEST_TEAM, 9)};
    Set_Player_Byte_Stat(TEST_TEAM, Slot_Of(FIRST_T_SLOT), BYTE_EXPANDED_POSITION, ROLE_RT);
    Set_Player_Byte_Stat(TEST_TEAM, 7, BYTE_EXPANDED_POSITION, ROLE_LG);
    Set_Team_Depth_Chart(TEST_TEAM);
    EXPECT_EQ(Slot_Of(FIRST_T_SLOT), 10);
    EXPECT_EQ(Position_At(6), POS_T);
    // A left guard on his side, and a guard of no side, stay where the fill put them.
    EXPECT_EQ(Get_Player_ID(TEST_TEAM, 7), anGuardIds[0]);
    EXPECT_EQ(Get_Player_ID(TEST_TEAM, 9), anGuardIds[1]);
}

// A team or unit out of range leaves the roster as it is.
TEST_F(DepthChartTest, AUnitOrTeamOutOfRangeChangesNothing) {
    std::vector<int> ids;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        ids.push_back(Get_Player_ID(TEST_TEAM, nSlot));
    const int kCases[][2] = {{-1, UNIT_OFFENCE}, {TOTAL_NUMBER_OF_TEAMS, UNIT_OFFENCE},
                             {TEST_TEAM, -1}, {TEST_TEAM, UNIT_COUNT}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "team " << c[0] << " unit " << c[1]);
        Fill_Depth_Chart_Unit(c[1], c[0], 0);
        Sort_Depth_Chart_Unit(c[0], c[1]);
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            EXPECT_EQ(Get_Player_ID(TEST_TEAM, nSlot), ids[nSlot]) << "slot " << nSlot;
    }
}

TEST_F(DepthChartTest, ReturnersAreTheBestReturnMenAndFallBackToSlotFive) {
    Set_Team_Depth_Chart(TEST_TEAM);
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        Set_Player_Rating(TEST_TEAM, nSlot, 20.0f, RATING_KICK_RETURNS);
        Set_Player_Rating(TEST_TEAM, nSlot, 40.0f, RATING_SPEED);
        Set_Player_Rating(TEST_TEAM, nSlot, 40.0f, RATING_QUICKNESS);
    }
    // The starting running back's 99 counts three quarters: (495 + 120) x 0.75 < 400 + 120.
    Set_Player_Rating(TEST_TEAM, 1, 99.0f, RATING_KICK_RETURNS);
    int nCorner = Get_Team_Position_Player(TEST_TEAM, POS_CB, 3);
    Set_Player_Rating(TEST_TEAM, nCorner, 80.0f, RATING_KICK_RETURNS);
    EXPECT_EQ(Choose_Team_Returner(TEST_TEAM, KICK_RETURNER), nCorner);
    EXPECT_EQ(Get_Stored_Team_Returner(TEST_TEAM, KICK_RETURNER), nCorner);  // the choice is kept
    EXPECT_EQ(Get_Team_Returner(TEST_TEAM, KICK_RETURNER), nCorner);
    Set_Player_Rating(TEST_TEAM, nCorner, 60.0f, RATING_KICK_RETURNS);
    EXPECT_EQ(Choose_Team_Returner(TEST_TEAM, KICK_RETURNER), 1);

    // A stored returner who plays a returning position stays; a quarterback is replaced in the
    // team's record, for either kind.
    for (int nKind : {KICK_RETURNER, PUNT_RETURNER}) {
        SCOPED_TRACE(nKind);
        Set_Team_Returner(TEST_TEAM, nKind, nCorner);
        Set_Team_Returner(TEST_TEAM, 1 - nKind, 0);
        Check_Team_Returners(TEST_TEAM);
        EXPECT_EQ(Get_Stored_Team_Returner(TEST_TEAM, nKind), nCorner);
        uint8_t nChosen = Get_Stored_Team_Returner(TEST_TEAM, 1 - nKind);
        ASSERT_NE(nChosen, NO_SLOT_BYTE);
        EXPECT_TRUE(Is_Returner_Position(TEST_TEAM, nChosen));
    }
    // Only league teams are checked: another number is passed over without a word.
    memset(gRecentErrors, 0, sizeof gRecentErrors);
    for (int nTeam : {-1, TOTAL_NUMBER_OF_TEAMS})
        Check_Team_Returners(nTeam);
    EXPECT_STREQ(gRecentErrors, "");

    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        Set_Player_Vital_Stat(TEST_TEAM, nSlot, VITAL_POSITION, POS_G);
    EXPECT_EQ(Choose_Team_Returner(TEST_TEAM, PUNT_RETURNER), 5);
}

// A human-run team's scores are scaled alike, so its starters are the ones the computer picks.
TEST_F(DepthChartTest, HumanTeamJitterKeepsTheOrder) {
    Set_Team_Depth_Chart(FIXTURE_HUMAN_TEAM);
    int anHuman[FIXTURE_ROSTER_SIZE];
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        anHuman[nSlot] = Get_Player_ID(FIXTURE_HUMAN_TEAM, nSlot);
    Build_Fixture_League();
    gAllTeamsComputer = 1;
    Set_Team_Depth_Chart(FIXTURE_HUMAN_TEAM);
    for (int nSlot = 0; nSlot < 24; nSlot++)
        EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, nSlot), anHuman[nSlot]) << "slot " << nSlot;
}

// The weekly run leaves human-run teams and everyone in Commissioner Mode alone.
TEST_F(DepthChartTest, ComputerDepthChartsSkipHumanTeamsAndCommissionerMode) {
    Set_Player_Vital_Stat(TEST_TEAM, FIRST_QB_SLOT, VITAL_INJURY_WEEKS, 3);
    Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, FIRST_QB_SLOT, VITAL_INJURY_WEEKS, 3);
    gCommissionerMode = 1;
    Set_Computer_Depth_Charts(0);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 0);
    gCommissionerMode = 0;
    Set_Computer_Depth_Charts(0);
    EXPECT_EQ(Slot_Of(FIRST_QB_SLOT), 12);
    EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, 0), Fixture_Player_Id(FIXTURE_HUMAN_TEAM, 0));
}

// The value of a player's checked overall is kept against his version and the season year: a
// rating and the season (a running back's value follows the era) renew it; a position written
// behind the door is answered as kept and named stale.
TEST_F(DepthChartTest, KeptOverallValueFollowsItsRatingsAndTheSeason) {
    const int nSlot = 60;
    Make_Player(TEST_TEAM, nSlot, POS_RB, 26, 70.0f);
    Set_Season_Year(2000);
    auto fresh = [] {
        return Read_Uncached([] { return Get_Checked_Overall_Value(TEST_TEAM, nSlot); });
    };
    struct {
        const char* szChange;
        void (*pfnChange)(void);
    } changes[] = {
        {"a rating", [] { Set_Player_Rating(TEST_TEAM, nSlot, 80.0f, RATING_SPEED); }},
        {"the season", [] { Set_Season_Year(2001); }},
    };
    for (const auto& c : changes) {
        int nBefore = Get_Checked_Overall_Value(TEST_TEAM, nSlot);
        c.pfnChange();
        int nAfter = Get_Checked_Overall_Value(TEST_TEAM, nSlot);
        EXPECT_NE(nAfter, nBefore) << c.szChange;
        EXPECT_EQ(nAfter, fresh()) << c.szChange;
        EXPECT_EQ(Are_Kept_Overall_Values_Current(), 1) << c.szChange;
    }
    int nKept = Get_Checked_Overall_Value(TEST_TEAM, nSlot);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(TEST_TEAM, nSlot)->anVitalStats[VITAL_POSITION] = POS_WR;
    EXPECT_EQ(Get_Checked_Overall_Value(TEST_TEAM, nSlot), nKept);
    EXPECT_EQ(Are_Kept_Overall_Values_Current(), 0);
    EXPECT_NE(fresh(), nKept);  // the caches off answer nothing kept
}

// While a game is on the sorts go one swap at a time, and leave the order they leave between
// games.
TEST_F(DepthChartTest, SortsDuringAGameLeaveTheSameOrder) {
    int nCount = Find_Free_Player_Slot(TEST_TEAM);
    for (int nSlot = 0; nSlot < nCount / 2; nSlot++)
        Swap_Players(TEST_TEAM, nSlot, TEST_TEAM, nCount - 1 - nSlot);
    std::vector<PLAYER> shuffled(nCount);
    std::vector<int> anOwnIds(nCount);
    for (int nSlot = 0; nSlot < nCount; nSlot++) {
        Copy_Player_To_Memory(TEST_TEAM, nSlot, &shuffled[nSlot]);
        anOwnIds[nSlot] = Get_Player_ID(TEST_TEAM, nSlot);
    }
    // Then with ties: six players alike but for their ids, so that reserves share a key.
    const int kTwins = 6;
    for (int bTies = 0; bTies < 2; bTies++) {
        SCOPED_TRACE(bTies ? "ties" : "no ties");
        std::vector<int> anIds[2];
        static GAME game;
        for (int bLive = 0; bLive < 2; bLive++) {
            for (int nSlot = 0; nSlot < nCount; nSlot++) {
                int nFrom = bTies && nSlot < kTwins ? 0 : nSlot;
                Copy_Player_From_Memory(TEST_TEAM, nSlot, &shuffled[nFrom]);
                Set_Player_ID(TEST_TEAM, nSlot, anOwnIds[nSlot]);
            }
            gLiveGame = bLive ? &game : NULL;
            Sort_Roster_By_Position(TEST_TEAM);
            Sort_Team_Roster_Units(TEST_TEAM);
            gLiveGame = NULL;
            for (int nSlot = 0; nSlot < nCount; nSlot++)
                anIds[bLive].push_back(Get_Player_ID(TEST_TEAM, nSlot));
        }
        EXPECT_EQ(anIds[1], anIds[0]);
        EXPECT_NE(anIds[0], std::vector<int>(anIds[0].rbegin(), anIds[0].rend()));
    }
}

// The facts a depth chart's work keeps follow the players it moves: a shuffled roster with a hurt
// quarterback and a right tackle on the left comes out as it does with every fact read anew, the
// hurt kept in the lineup or not.
TEST_F(DepthChartTest, KeptFactsLeaveTheOrderFreshFactsLeave) {
    int nCount = Find_Free_Player_Slot(TEST_TEAM);
    for (int nSlot = 0; nSlot < nCount / 2; nSlot++)
        Swap_Players(TEST_TEAM, nSlot, TEST_TEAM, nCount - 1 - nSlot);
    Set_Player_Vital_Stat(TEST_TEAM, Slot_Of(FIRST_QB_SLOT), VITAL_INJURY_WEEKS, 3);
    Set_Player_Byte_Stat(TEST_TEAM, Slot_Of(FIRST_T_SLOT), BYTE_EXPANDED_POSITION, ROLE_RT);
    std::vector<PLAYER> shuffled(nCount);
    for (int nSlot = 0; nSlot < nCount; nSlot++)
        Copy_Player_To_Memory(TEST_TEAM, nSlot, &shuffled[nSlot]);
    for (int bKeepInjured = 0; bKeepInjured < 2; bKeepInjured++) {
        SCOPED_TRACE(bKeepInjured ? "hurt kept" : "hurt sit");
        std::vector<int> anIds[2];
        for (int bKept = 0; bKept < 2; bKept++) {
            for (int nSlot = 0; nSlot < nCount; nSlot++)
                Copy_Player_From_Memory(TEST_TEAM, nSlot, &shuffled[nSlot]);
            auto reset = [bKeepInjured] {
                Reset_Team_Depth_Chart(TEST_TEAM, bKeepInjured);
                return 0;
            };
            if (bKept)
                reset();
            else
                Read_Uncached(reset);
            for (int nSlot = 0; nSlot < nCount; nSlot++)
                anIds[bKept].push_back(Get_Player_ID(TEST_TEAM, nSlot));
        }
        EXPECT_EQ(anIds[1], anIds[0]);
    }
}
