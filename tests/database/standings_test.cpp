// Standings on the five-team short-season league: the ranking's tie rule, the head-to-head bonus,
// division places, magic numbers, past seasons' places and finalists.
#include <stdint.h>

#include "database/league_writes.h"
#include "database/season_standings.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "records_fixture.h"

namespace {

enum { ARCHERS, BEARS, COMETS, DUKES, EAGLES };

class StandingsTest : public ShortSeasonTest {
protected:
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Char(nTeam, YEARLY_WINS, nWins);
        Set_Team_Record_Char(nTeam, YEARLY_LOSSES, nLosses);
    }

    static int League_Place(int nTeam) {
        return Get_Team_Yearly_Int(nTeam, gSeasonNumber, YEARLY_LEAGUE_PLACE);
    }
};

// Before any game every key is 0: the highest team number ranks first, and in a division the
// season's parity decides which of two level teams leads.
TEST_F(StandingsTest, LevelTeamsFallByNumberAndSeason) {
    const struct {
        int nSeason;
        int nDivisionLeader;
    } kCases[] = {{3, BEARS}, {4, ARCHERS}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nSeason);
        gSeasonNumber = c.nSeason;
        Update_Standings();
        for (int nTeam = ARCHERS; nTeam <= EAGLES; nTeam++)
            EXPECT_EQ(League_Place(nTeam), EAGLES - nTeam);
        EXPECT_EQ(Get_Division_Standings_Team(0, 0), c.nDivisionLeader);
        EXPECT_EQ(Get_Division_Standings_Team(0, 1), c.nDivisionLeader == BEARS ? ARCHERS : BEARS);
        EXPECT_EQ(Get_Division_Standings_Team(0, 2), NO_TEAM);
        EXPECT_EQ(Get_Division_Standings_Team(1, 0), COMETS);
        EXPECT_EQ(Get_Division_Standings_Team(2, 0), NO_TEAM);
    }
}

// Archers and Bears are both 1-1; the Archers beat the Bears and lost only outside the league.
TEST_F(StandingsTest, HeadToHeadWinsAndLeagueRecordOrderLevelTeams) {
    Play(0, BEARS, ARCHERS, 14, 21);
    Play(1, DUKES, BEARS, 3, 17);
    Play(1, ARCHERS, EAGLES, 7, 28);
    Set_Record(ARCHERS, 1, 1);
    Set_Record(BEARS, 1, 1);
    Set_Record(DUKES, 0, 1);
    Set_Record(EAGLES, 1, 0);
    EXPECT_EQ(Get_Team_Standings_Key(ARCHERS), 4000 + 100);
    EXPECT_EQ(Get_Team_Standings_Key(BEARS), -100);
    EXPECT_EQ(Get_Team_Standings_Key(COMETS), 0);  // no game played
    EXPECT_EQ(Get_Team_Standings_Key(NO_TEAM), -2147483647);
    // Division: the head-to-head game, then division and league records.
    EXPECT_EQ(Get_Team_Division_Key(ARCHERS), 1000 + 100 + 1);
    EXPECT_EQ(Get_Team_Division_Key(BEARS), -1000 - 100 - 1);
    Update_Standings();
    EXPECT_EQ(Get_Division_Standings_Team(0, 0), ARCHERS);
    EXPECT_EQ(League_Place(EAGLES), 0);
    EXPECT_EQ(League_Place(ARCHERS), 1);
    // Level with the Archers, the Eagles of the other league are still no head-to-head opponent.
    Set_Record(EAGLES, 1, 1);
    EXPECT_EQ(Get_Team_Standings_Key(ARCHERS), 4000 + 100);
}

// Archers, Bears and Comets are all 2-1 (their other games are not stored). The Archers beat the
// Bears twice but lost to the Comets: one loss to a level team costs the bonus; the Comets beat
// their only level opponent.
TEST_F(StandingsTest, OneHeadToHeadLossCostsTheBonus) {
    Play(0, BEARS, ARCHERS, 14, 21);
    Play(1, ARCHERS, COMETS, 3, 17);
    Play(2, ARCHERS, BEARS, 24, 10);
    for (int nTeam : {ARCHERS, BEARS, COMETS})
        Set_Record(nTeam, 2, 1);
    EXPECT_EQ(Get_Team_Standings_Key(ARCHERS), 10000 + 100);
    EXPECT_EQ(Get_Team_Standings_Key(BEARS), 10000 - 200);
    EXPECT_EQ(Get_Team_Standings_Key(COMETS), 10000 + 4000 + 100);
}

// Three games a season; a league of two divisions has no wild-card line.
TEST_F(StandingsTest, MagicNumbers) {
    const struct {
        const char* szName;
        int nArchers[2], nBears[2];
        int nArchersMagic, nBearsMagic;
    } kCases[] = {
        {"a leader that cannot be caught has clinched", {2, 0}, {0, 2}, 0, INT32_MIN},
        {"one win or one chaser's loss to go", {1, 0}, {0, 1}, 2, -2},
        {"level after one game each", {1, 1}, {1, 1}, 2, -2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Set_Record(ARCHERS, c.nArchers[0], c.nArchers[1]);
        Set_Record(BEARS, c.nBears[0], c.nBears[1]);
        Update_Standings();
        int nLeader = Get_Division_Standings_Team(0, 0);
        int nChaser = Get_Division_Standings_Team(0, 1);
        EXPECT_EQ(Get_League_Best_Runner_Up(0, 0), NO_TEAM);
        EXPECT_EQ(Get_Team_Magic_Number(nLeader), c.nArchersMagic);
        EXPECT_EQ(Get_Team_Magic_Number(nChaser), c.nBearsMagic);
        EXPECT_EQ(Has_Team_Clinched(nLeader), c.nArchersMagic == 0);
        EXPECT_FALSE(Has_Team_Clinched(nChaser));
    }
    EXPECT_EQ(Get_Team_Magic_Number(COMETS), 0);  // alone in its division
}

// With a third division the league has a wild-card line: the best runner-ups of its divisions.
TEST_F(StandingsTest, ThreeDivisionsGiveAWildCardLine) {
    enum { FOXES = 5, GEESE, HAWKS };
    Add_Team(FOXES, "Fife", "Foxes", 2);
    Add_Team(GEESE, "Gask", "Geese", 2);
    Add_Team(HAWKS, "Hull", "Hawks", 1);
    const int kRecords[][3] = {{ARCHERS, 3, 0}, {BEARS, 2, 1}, {COMETS, 3, 0},
                               {HAWKS, 1, 2},   {FOXES, 3, 0}, {GEESE, 0, 3}};
    for (const auto& record : kRecords)
        Set_Record(record[0], record[1], record[2]);
    Update_Standings();
    EXPECT_EQ(Get_League_Best_Runner_Up(0, 0), BEARS);
    EXPECT_EQ(Get_League_Best_Runner_Up(0, 1), HAWKS);
    // At 1-2 the Hawks can reach neither the Comets' 3 wins nor the Bears' 2; at 1-1 they can
    // still reach the Bears' 2, though not the Comets' 3.
    EXPECT_EQ(Get_Team_Magic_Number(HAWKS), INT32_MIN);
    Set_Record(HAWKS, 1, 1);
    Update_Standings();
    EXPECT_EQ(Get_Team_Magic_Number(HAWKS), -1);
    // Of two level runner-ups the earlier division's keeps the line.
    Set_Record(HAWKS, 2, 1);
    Update_Standings();
    ASSERT_EQ(Get_Team_Standings_Key(HAWKS), Get_Team_Standings_Key(BEARS));
    EXPECT_EQ(Get_League_Best_Runner_Up(0, 0), BEARS);
    EXPECT_EQ(Get_League_Best_Runner_Up(0, 1), HAWKS);
}

// In a 17-game season the Archers chase the Bears. Before the postseason a team is in contention
// from .450 on (4-5-1 is exactly .450), unless it has clinched or is out of reach; in the
// postseason every team is.
TEST_F(StandingsTest, ContentionFromPoint450UntilClinchedOrEliminated) {
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 17;
    const struct {
        const char* szName;
        int nArchers[3], nBears[3];  // wins, losses, ties
        int nWeek;
        int bInContention;
    } kCases[] = {
        {"exactly .450", {4, 5, 1}, {5, 4, 1}, 2, 1},
        {"below .450", {4, 6, 0}, {6, 4, 0}, 2, 0},
        {"clinched", {12, 0, 0}, {0, 12, 0}, 2, 0},
        {"out of reach", {5, 6, 0}, {13, 0, 0}, 2, 0},
        {"postseason", {0, 12, 0}, {12, 0, 0}, kFirstPostseasonWeek, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        gCurrentWeek = c.nWeek;
        Set_Record(ARCHERS, c.nArchers[0], c.nArchers[1]);
        Set_Record(BEARS, c.nBears[0], c.nBears[1]);
        Set_Team_Record_Char(ARCHERS, YEARLY_TIES, c.nArchers[2]);
        Set_Team_Record_Char(BEARS, YEARLY_TIES, c.nBears[2]);
        Update_Standings();
        EXPECT_EQ(Is_Team_In_Contention(ARCHERS), c.bInContention);
    }
}

TEST_F(StandingsTest, PastSeasonPlacesByWinsThenTies) {
    Update_Standings();
    const int kPast = kSeason - 1;
    Set_Team_Yearly_Char(DUKES, kPast, YEARLY_WINS, 5);
    Set_Team_Yearly_Char(EAGLES, kPast, YEARLY_WINS, 5);
    Set_Team_Yearly_Char(EAGLES, kPast, YEARLY_TIES, 1);
    Set_Team_Yearly_Char(ARCHERS, kPast, YEARLY_WINS, 3);
    Set_Team_Yearly_Char(BEARS, kPast, YEARLY_WINS, 7);
    EXPECT_EQ(Get_Division_Team_At_Place(4, 0, kPast), EAGLES);
    EXPECT_EQ(Get_Division_Team_At_Place(4, 1, kPast), DUKES);
    EXPECT_EQ(Get_Division_Team_At_Place(0, 0, kPast), BEARS);
    EXPECT_EQ(Get_Division_Team_At_Place(0, 2, kPast), NO_TEAM);
    EXPECT_EQ(Get_Division_Team_At_Place(0, 0, kSeason), Get_Division_Standings_Team(0, 0));
}

// A title level is the champion's or the finalist's; any other team, a playoff winner too, has
// only its division's lead to show.
TEST_F(StandingsTest, TitleLevelIsTheFinalOrTheDivisionLead) {
    const int kRecords[][3] = {{ARCHERS, 0, 3}, {BEARS, 3, 0}, {DUKES, 3, 0}, {EAGLES, 0, 3}};
    for (const auto& record : kRecords)
        Set_Record(record[0], record[1], record[2]);
    Update_Standings();
    Set_Playoff_Team(16, BEARS);
    Set_Playoff_Team(28, ARCHERS);
    Set_Playoff_Team(30, DUKES);
    const int kLevels[][2] = {{DUKES, TITLE_LEVEL_CHAMPION},
                              {ARCHERS, TITLE_LEVEL_LEAGUE},
                              {BEARS, TITLE_LEVEL_DIVISION},
                              {COMETS, TITLE_LEVEL_DIVISION},  // alone in its division
                              {EAGLES, TITLE_LEVEL_NONE}};
    for (const auto& level : kLevels)
        EXPECT_EQ(Get_Team_Title_Level(level[0]), level[1]) << level[0];
}

// A swap of two second-round slots takes the first-round slots that feed them along, scores too.
TEST_F(StandingsTest, SwappedSecondRoundSlotsTakeTheirFeedersAlong) {
    const int kFeeders[4] = {ARCHERS, BEARS, COMETS, DUKES};  // slots 0, 1 feed 16; 2, 3 feed 17
    for (int nSlot = 0; nSlot < 4; nSlot++) {
        Set_Playoff_Team(nSlot, kFeeders[nSlot]);
        Set_Playoff_Score(nSlot, 10 + nSlot);
    }
    Set_Playoff_Team(16, BEARS);
    Set_Playoff_Team(17, COMETS);
    Swap_Playoff_Slots(16, 17);
    EXPECT_EQ(Get_Playoff_Team(16), COMETS);
    EXPECT_EQ(Get_Playoff_Team(17), BEARS);
    const int kTeams[4] = {COMETS, DUKES, ARCHERS, BEARS};
    const int kScores[4] = {12, 13, 10, 11};
    for (int nSlot = 0; nSlot < 4; nSlot++) {
        EXPECT_EQ(Get_Playoff_Team(nSlot), kTeams[nSlot]) << nSlot;
        EXPECT_EQ(Get_Playoff_Score(nSlot), kScores[nSlot]) << nSlot;
    }
}

// A pair of second-round slots whose first holds a team of the second's division is parted by
// a swap of the pair's first slot with the other pair's; an empty slot has no division.
TEST_F(StandingsTest, DivisionRivalsArePartedInTheSecondRound) {
    const int N = NO_TEAM;
    const struct {
        int anBefore[4], anAfter[4];
    } kCases[] = {
        {{ARCHERS, BEARS, COMETS, DUKES}, {COMETS, BEARS, ARCHERS, DUKES}},
        {{ARCHERS, COMETS, DUKES, N}, {ARCHERS, COMETS, DUKES, N}},
        {{N, N, ARCHERS, DUKES}, {N, N, ARCHERS, DUKES}},
        {{N, N, DUKES, EAGLES}, {DUKES, N, N, EAGLES}},
    };
    for (const auto& c : kCases) {
        for (int n = 0; n < 4; n++)
            Set_Playoff_Team(16 + n, c.anBefore[n]);
        Separate_Division_Rivals();
        for (int n = 0; n < 4; n++)
            EXPECT_EQ(Get_Playoff_Team(16 + n), c.anAfter[n])
                << c.anBefore[0] << " slot " << 16 + n;
    }
}

// The finish stored at the season's end comes from standings brought up to date first.
TEST_F(StandingsTest, StoredFinishesFollowTheLatestResults) {
    gCurrentWeek = kFirstPostseasonWeek;
    Set_Record(BEARS, 3, 0);
    Set_Record(ARCHERS, 0, 3);
    Store_Team_Yearly_Standings();
    EXPECT_EQ(Get_Team_Yearly_Int(BEARS, kSeason, YEARLY_FINISH), 5);    // division winner
    EXPECT_EQ(Get_Team_Yearly_Int(ARCHERS, kSeason, YEARLY_FINISH), 3);  // second in its division
}

TEST_F(StandingsTest, PastFinalistsByLeague) {
    const int kPast = kSeason - 1;
    Set_Team_Yearly_Int(DUKES, kPast, YEARLY_FINISH, 8);
    Set_Team_Yearly_Int(ARCHERS, kPast, YEARLY_FINISH, 7);
    Set_Team_Yearly_Int(BEARS, kPast, YEARLY_FINISH, 6);
    Set_Team_Yearly_Int(EAGLES, kPast, YEARLY_FINISH, 6);
    const struct {
        int nKind, bFlag, nTeam;
    } kCases[] = {
        {28, 1, DUKES}, {28, 0, ARCHERS}, {24, 1, ARCHERS}, {26, 1, DUKES},
        {24, 0, BEARS}, {26, 0, EAGLES},  {25, 1, NO_TEAM},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind * 10 + c.bFlag);
        EXPECT_EQ(Get_Past_Finalist(c.nKind, c.bFlag, 1), c.nTeam);
    }
    EXPECT_EQ(Get_Past_Finalist(28, 1, 0), NO_TEAM);  // this season has no finish yet
}

}  // namespace
