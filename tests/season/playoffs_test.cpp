// The playoffs on the fixture league (two leagues of four divisions, three wild cards): seven
// seeds a league seated in the bracket, each round scheduled, the second round reseeded, results
// moving the winners on and the champion's rings.
#include <gtest/gtest.h>
#include <string.h>

#include "core/core.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/season_standings.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "season/season.h"

namespace {

const int kFirstPostseasonWeek = 17;

class PlayoffsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
            Set_Postseason_Week(n, kFirstPostseasonWeek + n);
        gSuperBowl = 1;
        gNoSameDivisionDivisionalRound = 0;
        // Team t of each league wins t + 1 games (team 15 and team 31 the best), losing none.
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
            Set_Team_Record_Char(nTeam, YEARLY_WINS, nTeam % 16 + 1);
            Set_Team_Record_Char(nTeam, YEARLY_LOSSES, 0);
            Set_Team_Record_Char(nTeam, YEARLY_TIES, 0);
            for (int nWeek = kFirstPostseasonWeek; nWeek < SCHEDULE_WEEKS; nWeek++)
                Set_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT, 0);
        }
        Update_Standings();
        Seed_Playoff_Teams();
    }

    static void Win(int nWinner, int nLoser) {
        GAME game;
        Clear_Game(&game);
        game.anTeams[HOME_SIDE] = (int8_t)nWinner;
        game.anTeams[VISITOR_SIDE] = (int8_t)nLoser;
        game.anScores[HOME_SIDE] = 24;
        game.anScores[VISITOR_SIDE] = 17;
        Record_Playoff_Result(&game);
    }

    // The home team of the team's game in the week.
    static int Home_Team(int nTeam, int nWeek) {
        int nOpponent = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT);
        return nOpponent > 0 ? nTeam : nOpponent < 0 ? -1 - nOpponent : NO_TEAM;
    }
};

// Seeds 1..4 are the division winners 15, 11, 7, 3; seeds 5..7 the wild cards 14, 13, 12.
TEST_F(PlayoffsTest, SevenSeedsALeagueAreSeated) {
    const int kLeague0[] = {15, 11, 7, 3, 14, 13, 12};
    const int kSeats0[] = {19, 3, 5, 1, 0, 4, 2};
    for (int n = 0; n < 7; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Get_Playoff_Team(kSeats0[n]), kLeague0[n]);
        EXPECT_EQ(Get_Team_Stat(kLeague0[n], TEAM_PLAYOFF_SEED), n + 1);
        EXPECT_EQ(Get_Playoff_Team(Get_Playoff_Seat(7, 1, n)), kLeague0[n] + 16);
    }
    EXPECT_EQ(Get_Playoff_Team(6), NO_TEAM);
    EXPECT_EQ(Get_Playoff_Team(7), NO_TEAM);
    EXPECT_EQ(Get_Team_Stat(10, TEAM_PLAYOFF_SEED), 0);
    EXPECT_EQ(Get_Max_Playoff_Teams(), 7);
    EXPECT_EQ(Get_Playoff_Seat(3, 0, 2), 26);
    EXPECT_EQ(Get_Playoff_Seat(3, 0, 3), -1);
}

// Equal keys: of two division winners the one of the earlier division row, of two wild cards the
// lower team number takes the better seed.
TEST_F(PlayoffsTest, EqualKeysSeedTheEarlierRowAndTheLowerNumber) {
    Set_Team_Record_Char(11, YEARLY_WINS, 16);  // level with 15, a row earlier
    Set_Team_Record_Char(13, YEARLY_WINS, 15);  // level with 14
    Update_Standings();
    Seed_Playoff_Teams();
    const int kLeague0[] = {11, 15, 7, 3, 13, 14, 12};
    for (int n = 0; n < 7; n++)
        EXPECT_EQ(Get_Team_Stat(kLeague0[n], TEAM_PLAYOFF_SEED), n + 1) << "team " << kLeague0[n];
}

// Seeding again writes only the seeds that move: a team whose seed stays has no change noted,
// and a team that falls out of the field reads seed 0.
TEST_F(PlayoffsTest, ReseedingWritesOnlyTheSeedsThatMove) {
    const int kStaying[] = {15, 11, 3, 14, 0};  // seeds 1, 2, 4, 5 and an unseeded team
    uint64_t auBefore[FIXTURE_TEAM_COUNT];
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        auBefore[nTeam] = Get_Team_Abilities_Version(nTeam);
    Seed_Playoff_Teams();
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        EXPECT_EQ(Get_Team_Abilities_Version(nTeam), auBefore[nTeam]) << "team " << nTeam;

    Set_Team_Record_Char(12, YEARLY_WINS, 0);  // a wild card drops out; 10 comes in last
    Update_Standings();
    for (int nTeam : kStaying)
        auBefore[nTeam] = Get_Team_Abilities_Version(nTeam);
    Seed_Playoff_Teams();
    EXPECT_EQ(Get_Team_Stat(12, TEAM_PLAYOFF_SEED), 0);
    EXPECT_EQ(Get_Team_Stat(10, TEAM_PLAYOFF_SEED), 7);
    for (int nTeam : kStaying)
        EXPECT_EQ(Get_Team_Abilities_Version(nTeam), auBefore[nTeam]) << "team " << nTeam;
}

// The first round: 5 v 4, 7 v 2 and 6 v 3 a league, the better seed at home; seed 1 waits.
TEST_F(PlayoffsTest, FirstRoundGamesAtTheBetterSeed) {
    gCurrentWeek = kFirstPostseasonWeek;
    EXPECT_EQ(Schedule_Next_Playoff_Round(), 6);
    EXPECT_EQ(Home_Team(14, gCurrentWeek), 3);
    EXPECT_EQ(Home_Team(12, gCurrentWeek), 11);
    EXPECT_EQ(Home_Team(13, gCurrentWeek), 7);
    EXPECT_EQ(Home_Team(15, gCurrentWeek), NO_TEAM);
    const int kSeats0[] = {19, 3, 5, 1, 0, 4, 2};  // the seats as seeded, reseeded only later
    const int kLeague0[] = {15, 11, 7, 3, 14, 13, 12};
    for (int n = 0; n < 7; n++)
        EXPECT_EQ(Get_Playoff_Team(kSeats0[n]), kLeague0[n]) << "seed " << n + 1;
    EXPECT_EQ(Schedule_Next_Playoff_Round(), 0);  // each team plays once a week
}

// All three wild cards of each league win; the second round is reseeded so seed 1 meets the worst
// one left, the first-round slots that fed them moving with them. League 1's teams and slots are
// league 0's moved on by 16 and by 8 (4 in the second round).
TEST_F(PlayoffsTest, WinnersMoveOnAndTheSecondRoundIsReseeded) {
    for (int nLeague = 0; nLeague < 2; nLeague++) {
        int t = 16 * nLeague;
        Win(14 + t, 3 + t);
        Win(12 + t, 11 + t);
        Win(13 + t, 7 + t);
    }
    EXPECT_EQ(Get_Playoff_Team(16), 14);
    EXPECT_EQ(Get_Playoff_Team(17), 12);
    EXPECT_EQ(Get_Playoff_Team(18), 13);  // the winner from slot 5
    EXPECT_EQ(Get_Playoff_Score(5), 17);
    EXPECT_EQ(Get_Playoff_Score(4), 24);
    gCurrentWeek = kFirstPostseasonWeek + 1;
    EXPECT_EQ(Schedule_Next_Playoff_Round(), 4);
    for (int nLeague = 0; nLeague < 2; nLeague++) {
        SCOPED_TRACE(nLeague);
        int t = 16 * nLeague, s = 4 * nLeague;
        EXPECT_EQ(Get_Playoff_Team(18 + s), 12 + t);
        EXPECT_EQ(Get_Playoff_Team(17 + s), 13 + t);
        EXPECT_EQ(Get_Playoff_Team(2 + 2 * s), 13 + t);  // the feeders moved too
        EXPECT_EQ(Get_Playoff_Team(4 + 2 * s), 12 + t);
        EXPECT_EQ(Home_Team(12 + t, gCurrentWeek), 15 + t);
    }
}

TEST_F(PlayoffsTest, TheFinalMakesTheChampionAndItsRings) {
    Set_Playoff_Team(28, 15);
    Set_Playoff_Team(29, 31);
    int nRings = Get_Player_Byte_Stat(31, 0, BYTE_RINGS);
    Set_Player_Byte_Stat(31, 1, BYTE_RINGS, 127);  // a count that cannot rise
    gCurrentWeek = kFirstPostseasonWeek + 3;
    gSuperBowl = 0;
    EXPECT_EQ(Schedule_Next_Playoff_Round(), 0);
    gSuperBowl = 1;
    EXPECT_EQ(Schedule_Next_Playoff_Round(), 1);
    Win(31, 15);
    EXPECT_EQ(Get_Playoff_Team(30), 31);
    EXPECT_EQ(Get_Player_Byte_Stat(31, 0, BYTE_RINGS), nRings + 1);
    EXPECT_EQ(Get_Player_Byte_Stat(31, 1, BYTE_RINGS), 127);
    EXPECT_EQ(Get_Player_Byte_Stat(15, 0, BYTE_RINGS), nRings);
}

// A result the bracket cannot take is reported and leaves the bracket as it was: a winner or a
// loser outside it, or a winner already champion.
TEST_F(PlayoffsTest, AResultOutsideTheBracketChangesNothing) {
    Set_Playoff_Team(28, 15);
    Set_Playoff_Team(29, 31);
    Win(31, 15);
    ASSERT_EQ(Get_Playoff_Team(30), 31);
    const int nRings = Get_Player_Byte_Stat(31, 0, BYTE_RINGS);
    const struct {
        int nWinner, nLoser;
    } kCases[] = {{5, 14}, {14, 5}, {31, 15}};  // team 5 has no seed
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nWinner << " beat " << c.nLoser);
        int8_t anSlots[PLAYOFF_SLOT_COUNT];
        int32_t anScores[PLAYOFF_SLOT_COUNT];
        memcpy(anSlots, gPlayoffSlots, sizeof anSlots);
        memcpy(anScores, gPlayoffScores, sizeof anScores);
        gRecentErrors[0] = 0;
        Win(c.nWinner, c.nLoser);
        EXPECT_NE(strstr(gRecentErrors, "Teams not in the bracket in Record_Playoff_Result"),
                  nullptr);
        EXPECT_EQ(memcmp(anSlots, gPlayoffSlots, sizeof anSlots), 0);
        EXPECT_EQ(memcmp(anScores, gPlayoffScores, sizeof anScores), 0);
    }
    EXPECT_EQ(Get_Player_Byte_Stat(31, 0, BYTE_RINGS), nRings);
}

// Division rivals drawn together in the second round are parted.
TEST_F(PlayoffsTest, DivisionRivalsArePartedInTheSecondRound) {
    Set_Playoff_Team(16, 14);
    Set_Playoff_Team(17, 13);  // both of division 3
    Set_Playoff_Team(18, 3);
    Set_Playoff_Team(19, 7);
    Separate_Division_Rivals();
    EXPECT_EQ(Get_Playoff_Team(16), 3);
    EXPECT_EQ(Get_Playoff_Team(18), 14);
}

}  // namespace
