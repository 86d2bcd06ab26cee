// Crediting a play's statistics to a player, both teams and the game's counters.
#include <string.h>

#include <functional>
#include <string>
#include <utility>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/game_credit_rows.h"
#include "engine/game_test_fixture.h"

namespace {

class GameStatsTest : public GameTest {
protected:
    int nRunner = NO_PLAYER;  // a running back of the home team

    void SetUp() override {
        GameTest::SetUp();
        Snapshot_Game_Player_Ids(pGame);
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE && nRunner == NO_PLAYER; nSlot++)
            if (Fixture_Slot_Position(nSlot) == POS_RB)
                nRunner = nSlot;
    }

    int Season(int nStat) const {
        return Get_Player_Stat(GAME_TEST_HOME, nRunner, 0, nStat);
    }
    // The season's statistic as the current season, the career and the season's line keep it.
    int Kept(int nKind, int nStat) const {
        if (nKind == SEASON_FIRST_LINE)
            return Get_Current_Season_Line_Stat(GAME_TEST_HOME, nRunner, nStat);
        return Get_Player_Stat(GAME_TEST_HOME, nRunner, nKind, nStat);
    }
    int Totals(int nTeam, int nCategory, int nStat) const {
        return Get_Team_Totals_Stat(nTeam, nCategory, SEASON_CURRENT, nStat);
    }
    int Counter(int nCounter) const {
        return Get_Game_Player_Counter(pGame, HOME_SIDE, nRunner, nCounter);
    }
};

struct CREDIT_CASE {
    const char* szName;
    int nWeek, nDown, nCall, nInjuryWeeks, nPosition;
    int bSeason, bTotals, bCounter;
};

// Rushing yards (statistic 8) go to the season (its line and the career too), both teams' totals
// and game counter 1; the same while a game is played, which keeps what a credit reads of the
// runner until his record changes.
TEST_F(GameStatsTest, WhatACreditReaches) {
    const CREDIT_CASE kCases[] = {
        {"a regular-season run", GAME_TEST_WEEK, FIRST_DOWN, 3, 0, POS_RB, 1, 1, 1},
        {"a playoff run", GAME_TEST_FIRST_POSTSEASON_WEEK, FIRST_DOWN, 3, 0, POS_RB, 0, 1, 1},
        {"a two-point try", GAME_TEST_WEEK, CONVERSION_ATTEMPT, 3, 0, POS_RB, 0, 0, 0},
        {"an injured runner", GAME_TEST_WEEK, FIRST_DOWN, 3, 2, POS_RB, 0, 1, 0},
        {"a runner moved to the line", GAME_TEST_WEEK, FIRST_DOWN, 3, 0, POS_G, 0, 0, 0},
        {"a runner healed and back", GAME_TEST_WEEK, FIRST_DOWN, 3, 0, POS_RB, 1, 1, 1},
    };
    for (int bPlayed = 0; bPlayed <= 1; bPlayed++) {
        if (bPlayed)
            Open_Game_Credit_Rows(pGame);
        for (const CREDIT_CASE& c : kCases) {
            SCOPED_TRACE(std::string(c.szName) + (bPlayed ? ", played" : ""));
            gCurrentWeek = c.nWeek;
            Set_Down(c.nDown);
            pGame->currentPlay.nOffensiveCall = (int8_t)c.nCall;
            Set_Player_Vital_Stat(GAME_TEST_HOME, nRunner, VITAL_INJURY_WEEKS, c.nInjuryWeeks);
            Set_Player_Vital_Stat(GAME_TEST_HOME, nRunner, VITAL_POSITION, c.nPosition);
            const int kKinds[] = {SEASON_CURRENT, SEASON_CAREER, SEASON_FIRST_LINE};
            int anKept[3];
            for (int k = 0; k < 3; k++)
                anKept[k] = Kept(kKinds[k], 8);
            int nOwn = Totals(GAME_TEST_HOME, 0, 8);
            int nOpponent = Totals(GAME_TEST_VISITOR, 4, 8), nCounter = Counter(1);

            Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, 8, 7);

            for (int k = 0; k < 3; k++)
                EXPECT_EQ(Kept(kKinds[k], 8) - anKept[k], c.bSeason * 7) << "kind " << kKinds[k];
            EXPECT_EQ(Totals(GAME_TEST_HOME, 0, 8) - nOwn, c.bTotals * 7);
            EXPECT_EQ(Totals(GAME_TEST_VISITOR, 4, 8) - nOpponent, c.bTotals * 7);
            EXPECT_EQ(Counter(1) - nCounter, c.bCounter * 7);
        }
        Close_Game_Credit_Rows();
    }
}

// A lineman's credit in his own group reaches his season only: no team's totals and, while a game
// is played too, no game counter of his.
TEST_F(GameStatsTest, ALinemansCreditReachesHisSeasonOnly) {
    int nGuard = 0;
    while (Fixture_Slot_Position(nGuard) != POS_G)
        nGuard++;
    for (int bPlayed = 0; bPlayed <= 1; bPlayed++) {
        SCOPED_TRACE(bPlayed ? "played" : "not played");
        if (bPlayed)
            Open_Game_Credit_Rows(pGame);
        Set_Down(FIRST_DOWN);
        int nSeason = Get_Player_Stat(GAME_TEST_HOME, nGuard, SEASON_CURRENT, 8);
        int nOwn = Totals(GAME_TEST_HOME, 0, 8);
        static GAME before;
        before = *pGame;
        Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nGuard, GROUP_LINE, 8, 5);
        EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nGuard, SEASON_CURRENT, 8) - nSeason, 5);
        EXPECT_EQ(Totals(GAME_TEST_HOME, 0, 8), nOwn);
        EXPECT_EQ(memcmp(before.aaanPlayerCounters, pGame->aaanPlayerCounters,
                         sizeof(before.aaanPlayerCounters)),
                  0);
        Close_Game_Credit_Rows();
    }
}

// A run credits the runner and the linemen at its hole (spots 6-7, 7-9 or 9-10); a hole out of
// range credits the runner alone.
TEST_F(GameStatsTest, ARunCreditsTheLinemenAtItsHoleOnly) {
    static const int kFirstSpot[3] = {6, 7, 9}, kLastSpot[3] = {7, 9, 10};
    const int kLineSpot = 6;  // the five linemen stand at spots 6-10
    for (int nSpot = kLineSpot, nSlot = 0; nSpot < FORMATION_SPOTS; nSpot++, nSlot++) {
        while (Fixture_Slot_Position(nSlot) != POS_C && Fixture_Slot_Position(nSlot) != POS_G &&
               Fixture_Slot_Position(nSlot) != POS_T)
            nSlot++;
        pGame->aabOnField[HOME_SIDE][nSpot] = (uint8_t)nSlot;
    }
    auto Attempts = [](int nSlot) { return Get_Player_Stat(GAME_TEST_HOME, nSlot, 0, 7); };
    const uint8_t* abSpotSlots = pGame->aabOnField[HOME_SIDE];
    for (int nHole = -1; nHole <= 3; nHole++) {
        SCOPED_TRACE(nHole);
        int anBefore[FORMATION_SPOTS];
        for (int nSpot = kLineSpot; nSpot < FORMATION_SPOTS; nSpot++)
            anBefore[nSpot] = Attempts(abSpotSlots[nSpot]);
        int nRunnerBefore = Attempts(nRunner);
        Credit_Rushing_Line(nRunner, pGame, 4, nHole);
        EXPECT_EQ(Attempts(nRunner) - nRunnerBefore, 1);
        for (int nSpot = kLineSpot; nSpot < FORMATION_SPOTS; nSpot++) {
            int bAtHole = nHole >= 0 && nHole <= 2 && nSpot >= kFirstSpot[nHole] &&
                          nSpot <= kLastSpot[nHole];
            EXPECT_EQ(Attempts(abSpotSlots[nSpot]) - anBefore[nSpot], bAtHole) << nSpot;
        }
    }
}

// A game opened anew reads its own roster list: a credit row kept from the game before does not
// carry the runner's place in that game's list over (in the playoffs, where a credit writes no
// season statistic to his record, so nothing else renews the row).
TEST_F(GameStatsTest, ANewGameCreditsByItsOwnRosterList) {
    gCurrentWeek = GAME_TEST_FIRST_POSTSEASON_WEEK;
    Set_Down(FIRST_DOWN);
    pGame->currentPlay.nOffensiveCall = 3;
    int32_t* anIds = pGame->aanRosterIds[HOME_SIDE];
    const int nId = Get_Player_ID(GAME_TEST_HOME, nRunner);
    int nAt = 0;
    while (nAt < GAME_ROSTER_SLOTS && anIds[nAt] != nId)
        nAt++;
    ASSERT_LT(nAt, GAME_ROSTER_SLOTS);
    const int nOther = nAt == 0 ? 1 : 0;
    for (int nGame = 0; nGame < 2; nGame++) {
        SCOPED_TRACE(nGame);
        if (nGame == 1)  // the next game lists the runner in another place
            std::swap(anIds[nAt], anIds[nOther]);
        const int nPlace = nGame == 0 ? nAt : nOther;
        int nBefore = Get_Game_Player_Counter(pGame, HOME_SIDE, nPlace, 1);
        Open_Game_Credit_Rows(pGame);
        Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, 8, 7);
        Close_Game_Credit_Rows();
        EXPECT_EQ(Get_Game_Player_Counter(pGame, HOME_SIDE, nPlace, 1) - nBefore, 7);
    }
}

// A run's statistics credited together (games, carries and yards: counters 0 and 1 for the last
// two) reach what each alone reaches: an injured runner's games still count, and a statistic out of
// range among them is left out.
TEST_F(GameStatsTest, CreditsTogetherReachWhatEachReachesAlone) {
    const struct {
        const char* szName;
        int nWeek, nDown, nInjuryWeeks;
        int bGames, bSeason, bTotals, bCounter;
    } kCases[] = {
        {"a regular-season run", GAME_TEST_WEEK, FIRST_DOWN, 0, 1, 1, 1, 1},
        {"a playoff run", GAME_TEST_FIRST_POSTSEASON_WEEK, FIRST_DOWN, 0, 0, 0, 1, 1},
        {"a two-point try", GAME_TEST_WEEK, CONVERSION_ATTEMPT, 0, 0, 0, 0, 0},
        {"an injured runner", GAME_TEST_WEEK, FIRST_DOWN, 2, 1, 0, 1, 0},
    };
    const STAT_CREDIT kRun[] = {{STAT_GAMES, 1}, {7, 1}, {8, 7}};
    const STAT_CREDIT kWithBad[] = {{STAT_GAMES, 1}, {7, 1}, {-1, 5}, {8, 7}, {20, 5}};
    for (const auto& c : kCases) {
        for (int bBad = 0; bBad <= 1; bBad++) {
            SCOPED_TRACE(std::string(c.szName) + (bBad ? ", with a bad statistic" : ""));
            gCurrentWeek = c.nWeek;
            Set_Down(c.nDown);
            pGame->currentPlay.nOffensiveCall = 3;
            Set_Player_Vital_Stat(GAME_TEST_HOME, nRunner, VITAL_INJURY_WEEKS, c.nInjuryWeeks);
            const int kStats[] = {STAT_GAMES, 7, 8};
            int anSeason[3], anCareer[3], anOwn[3], anOpponent[3];
            for (int k = 0; k < 3; k++) {
                anSeason[k] = Kept(SEASON_FIRST_LINE, kStats[k]);
                anCareer[k] = Kept(SEASON_CAREER, kStats[k]);
                anOwn[k] = Totals(GAME_TEST_HOME, 0, kStats[k]);
                anOpponent[k] = Totals(GAME_TEST_VISITOR, 4, kStats[k]);
            }
            int anCounters[2] = {Counter(0), Counter(1)};

            if (bBad)
                Credit_Player_Game_Events(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, kWithBad, 5);
            else
                Credit_Player_Game_Events(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, kRun, 3);

            const int kAmounts[] = {1, 1, 7};
            for (int k = 0; k < 3; k++) {
                int bSeason = k == 0 ? c.bGames : c.bSeason;
                EXPECT_EQ(Kept(SEASON_FIRST_LINE, kStats[k]) - anSeason[k], bSeason * kAmounts[k])
                    << "line, stat " << kStats[k];
                EXPECT_EQ(Kept(SEASON_CAREER, kStats[k]) - anCareer[k], bSeason * kAmounts[k])
                    << "career, stat " << kStats[k];
                EXPECT_EQ(Totals(GAME_TEST_HOME, 0, kStats[k]) - anOwn[k], c.bTotals * kAmounts[k])
                    << "stat " << kStats[k];
                EXPECT_EQ(Totals(GAME_TEST_VISITOR, 4, kStats[k]) - anOpponent[k],
                          c.bTotals * kAmounts[k])
                    << "stat " << kStats[k];
            }
            EXPECT_EQ(Counter(0) - anCounters[0], c.bCounter * 1);
            EXPECT_EQ(Counter(1) - anCounters[1], c.bCounter * 7);
        }
    }
}

// A credit asked for a group reaches only a player of that group; returns reach the backs,
// receivers and defenders, but neither the quarterback nor a lineman.
TEST_F(GameStatsTest, ACreditReachesOnlyThePlayersOfItsGroup) {
    const struct {
        int nPosition, nGroup, bCredited;
    } kCases[] = {
        {POS_RB, GROUP_SKILL, 1},   {POS_QB, GROUP_SKILL, 1},  {POS_LB, GROUP_SKILL, 0},
        {POS_G, GROUP_SKILL, 0},    {POS_K, GROUP_SKILL, 0},   {POS_RB, GROUP_DEFENCE, 0},
        {POS_LB, GROUP_DEFENCE, 1}, {POS_G, GROUP_LINE, 1},    {POS_RB, GROUP_KICKERS, 0},
        {POS_WR, RETURN_GROUP, 1},  {POS_CB, RETURN_GROUP, 1}, {POS_QB, RETURN_GROUP, 0},
        {POS_T, RETURN_GROUP, 0},   {POS_P, RETURN_GROUP, 0},
    };
    for (const auto& c : kCases) {
        int nSlot = 0;
        while (Fixture_Slot_Position(nSlot) != c.nPosition)
            nSlot++;
        int nBefore = Get_Player_Stat(GAME_TEST_HOME, nSlot, SEASON_CURRENT, 8);
        Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nSlot, c.nGroup, 8, 3);
        EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nSlot, SEASON_CURRENT, 8) - nBefore,
                  c.bCredited * 3)
            << "position " << c.nPosition << ", group " << c.nGroup;
    }
}

TEST_F(GameStatsTest, AWrongGroupOrSideCreditsNothing) {
    Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nRunner, GROUP_DEFENCE, 2, 1);
    EXPECT_EQ(Season(2), 0);
    Increment_Game_Team_Total(pGame, 2, 5, 1);
    EXPECT_NE(std::string(gRecentErrors).find("Invalid bTeam passed to Increment_Game_Team_Total"),
              std::string::npos);
    // A counter past the last changes nothing of the record.
    static GAME before;
    before = *pGame;
    Increment_Game_Team_Stat(pGame, VISITOR_SIDE, GAME_TEAM_STAT_COUNT);
    EXPECT_NE(std::string(gRecentErrors).find("Invalid nStat passed to Increment_Game_Team_Stat"),
              std::string::npos);
    EXPECT_EQ(memcmp(&before, pGame, sizeof before), 0);
}

// A player of a team outside the game reaches his season and his team's totals, no opponent's.
TEST_F(GameStatsTest, ATeamOutsideTheGameHasNoOpponent) {
    const int kOutside = 0;
    ASSERT_TRUE(Is_Player_Slot_Used(kOutside, nRunner));
    int nSeason = Get_Player_Stat(kOutside, nRunner, SEASON_CURRENT, 8);
    int nOwn = Totals(kOutside, 0, 8);
    int anOpponents[2] = {Totals(GAME_TEST_VISITOR, 4, 8), Totals(GAME_TEST_HOME, 4, 8)};
    Credit_Player_Game_Event(kOutside, pGame, nRunner, GROUP_SKILL, 8, 7);
    EXPECT_EQ(Get_Player_Stat(kOutside, nRunner, SEASON_CURRENT, 8) - nSeason, 7);
    EXPECT_EQ(Totals(kOutside, 0, 8) - nOwn, 7);
    EXPECT_EQ(Totals(GAME_TEST_VISITOR, 4, 8), anOpponents[0]);
    EXPECT_EQ(Totals(GAME_TEST_HOME, 4, 8), anOpponents[1]);
}

TEST_F(GameStatsTest, KickedTryCountsForTheKicker) {
    int nKicker = FIXTURE_ROSTER_SIZE - 2;
    ASSERT_EQ(Fixture_Slot_Position(nKicker), POS_K);
    Set_Down(CONVERSION_ATTEMPT);
    pGame->currentPlay.nOffensiveCall = HARD_CODED_FIELD_GOAL_PLAY;
    Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nKicker, GROUP_KICKERS, 9, 1);
    EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nKicker, 0, 9), 1);
    EXPECT_EQ(pGame->aaanPlayerCounters[HOME_SIDE][nKicker][1], 1);
}

// After the final whistle a player put on the field counts a game, also when an overtime
// touchdown ended the game with its try left pending; a player who stayed off it does not.
TEST_F(GameStatsTest, AGameCountsForThePlayersOnTheFieldHoweverItEnded) {
    int nBench = nRunner + 1;
    ASSERT_TRUE(Is_Player_Slot_Used(GAME_TEST_HOME, nBench));
    for (int nDown : {FIRST_DOWN, CONVERSION_ATTEMPT}) {
        SCOPED_TRACE(nDown);
        Set_Down(nDown);
        pGame->currentPlay.nOffensiveCall = 3;  // the winning run
        Set_Player_Vital_Stat(GAME_TEST_HOME, nRunner, VITAL_ON_FIELD, 1);
        Set_Player_Vital_Stat(GAME_TEST_HOME, nBench, VITAL_ON_FIELD, 0);
        int nGames = Season(STAT_GAMES);
        int nBenchGames = Get_Player_Stat(GAME_TEST_HOME, nBench, SEASON_CURRENT, STAT_GAMES);

        Credit_Games_Played(pGame);

        EXPECT_EQ(Season(STAT_GAMES) - nGames, 1);
        EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nBench, SEASON_CURRENT, STAT_GAMES), nBenchGames);
    }
}

// A solo sack is two halves and a tackle; a shared one a half and an assist each.
TEST_F(GameStatsTest, SacksSplitIntoHalves) {
    Set_Game_Lineups(pGame);
    Set_Default_Formations(pGame);
    int nQuarterback = 0;
    ASSERT_EQ(Fixture_Slot_Position(nQuarterback), POS_QB);
    int anSeen[2] = {0, 0};
    for (int i = 0; i < 30; i++) {
        int anBefore[3] = {0, 0, 0};
        int anAfter[3] = {0, 0, 0};
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            for (int k = 0; k < 3; k++)
                anBefore[k] += Get_Player_Stat(GAME_TEST_VISITOR, nSlot, 0, 2 + k);
        pGame->nPlayYards = -6;
        Credit_Sack(pGame, nQuarterback);
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            for (int k = 0; k < 3; k++)
                anAfter[k] += Get_Player_Stat(GAME_TEST_VISITOR, nSlot, 0, 2 + k);
        int nTackles = anAfter[0] - anBefore[0], nAssists = anAfter[1] - anBefore[1];
        EXPECT_EQ(anAfter[2] - anBefore[2], 2);
        EXPECT_TRUE((nTackles == 1 && nAssists == 0) || (nTackles == 0 && nAssists == 2));
        anSeen[nAssists == 2]++;
    }
    EXPECT_GT(anSeen[0], 0);
    EXPECT_GT(anSeen[1], 0);
    EXPECT_EQ(pGame->aanTeamTotals[VISITOR_SIDE][11], 30);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][9], -180);
    EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nQuarterback, 0, 15), 180);
}

// A counter goes to the first game roster index that holds the id the slot has now, and to none
// when the game did not take that id; the same while a game is played, which keeps the indexes.
TEST_F(GameStatsTest, ACounterFollowsThePlayersIdOnTheGameRoster) {
    int nOwnId = Get_Player_ID(GAME_TEST_HOME, nRunner);
    const struct {
        const char* szName;
        int nId, nIndex;
    } kCases[] = {
        {"his own id", nOwnId, nRunner},
        {"an id the game did not take", nOwnId + 100000, -1},
        {"the id of the first slot", Get_Player_ID(GAME_TEST_HOME, 0), 0},
        {"his own id again", nOwnId, nRunner},
    };
    for (int bPlayed = 0; bPlayed <= 1; bPlayed++) {
        if (bPlayed)
            Open_Game_Credit_Rows(pGame);
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.szName);
            Set_Player_ID(GAME_TEST_HOME, nRunner, c.nId);
            static GAME before;
            before = *pGame;
            Add_Player_Game_Counter(pGame, HOME_SIDE, nRunner, 1, 1);
            for (int i = 0; i < GAME_ROSTER_SLOTS; i++)
                EXPECT_EQ(pGame->aaanPlayerCounters[HOME_SIDE][i][1] -
                              before.aaanPlayerCounters[HOME_SIDE][i][1],
                          i == c.nIndex)
                    << "index " << i << (bPlayed ? ", played" : "");
        }
        Close_Game_Credit_Rows();
    }
}

// What a played game kept of its players ends with it: a credit after it finds the season's line
// as it is, and the record's ids taken anew are read as they are, by a game opened anew too.
TEST_F(GameStatsTest, TheKeptIndexesEndWithTheGame) {
    Seed_Random(5);
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    ASSERT_GT(pGame->aaanPlayerCounters[HOME_SIDE][nRunner][1], 0);  // his carries were kept
    Set_Player_Vital_Stat(GAME_TEST_HOME, nRunner, VITAL_INJURY_WEEKS, 0);
    Set_Down(FIRST_DOWN);
    Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, 8, 7);
    int nSeason = gSeasonNumber;
    gSeasonNumber++;
    Credit_Player_Game_Event(GAME_TEST_HOME, pGame, nRunner, GROUP_SKILL, 8, 5);
    EXPECT_EQ(Get_Current_Season_Line_Stat(GAME_TEST_HOME, nRunner, 8), 5);
    gSeasonNumber = nSeason;
    int nId = pGame->aanRosterIds[HOME_SIDE][nRunner];
    pGame->aanRosterIds[HOME_SIDE][nRunner] = pGame->aanRosterIds[HOME_SIDE][0];
    pGame->aanRosterIds[HOME_SIDE][0] = nId;
    int nFirst = pGame->aaanPlayerCounters[HOME_SIDE][0][1];
    Add_Player_Game_Counter(pGame, HOME_SIDE, nRunner, 1, 1);
    EXPECT_EQ(pGame->aaanPlayerCounters[HOME_SIDE][0][1], nFirst + 1);
    // A game opened anew on the same record (as a resumed one) starts with no kept index.
    Open_Game_Credit_Rows(pGame);
    Add_Player_Game_Counter(pGame, HOME_SIDE, nRunner, 1, 1);
    Close_Game_Credit_Rows();
    EXPECT_EQ(pGame->aaanPlayerCounters[HOME_SIDE][0][1], nFirst + 2);
}

// While a game is played the slots on the field are marked once; a new game, or a move of players,
// marks them anew. Outside a played game every filling marks them.
TEST_F(GameStatsTest, OnFieldMarksAreWrittenAnewForANewGameOrAMoveOfPlayers) {
    Set_Game_Lineups(pGame);
    int nOther = FIXTURE_ROSTER_SIZE - 3;
    const struct {
        const char* szName;
        int bPlayed;
        std::function<void(GAME*)> between;
    } kCases[] = {
        {"a new game", 1,
         [](GAME* p) {
             Close_Game_Credit_Rows();
             Open_Game_Credit_Rows(p);
         }},
        {"a move of players", 1,
         [nOther](GAME* p) {
             int nSlot = p->aabOnField[HOME_SIDE][0];
             for (int n = 0; n < 2; n++)
                 EXPECT_EQ(Swap_Players(GAME_TEST_HOME, nSlot, GAME_TEST_HOME, nOther), 1);
         }},
        {"no game played", 0, [](GAME*) {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        if (c.bPlayed)
            Open_Game_Credit_Rows(pGame);
        Set_Default_Formations(pGame);
        int nSlot = pGame->aabOnField[HOME_SIDE][0];
        ASSERT_NE(nSlot, NO_SLOT_BYTE);
        ASSERT_EQ(Get_Player_Vital_Stat(GAME_TEST_HOME, nSlot, VITAL_ON_FIELD), 1);
        Set_Player_Vital_Stat(GAME_TEST_HOME, nSlot, VITAL_ON_FIELD, 0);
        c.between(pGame);
        Set_Default_Formations(pGame);
        EXPECT_EQ(pGame->aabOnField[HOME_SIDE][0], nSlot);
        EXPECT_EQ(Get_Player_Vital_Stat(GAME_TEST_HOME, nSlot, VITAL_ON_FIELD), 1);
        Close_Game_Credit_Rows();
    }
}

// Within a played game a lineup that differs at any one spot from the one last marked in its
// formation is marked: every spot takes part in the comparison.
TEST_F(GameStatsTest, ALineupChangedAtAnyOneSpotIsMarked) {
    Set_Game_Lineups(pGame);
    Open_Game_Credit_Rows(pGame);
    pGame->anFormations[HOME_SIDE] = FORMATION_PRO_SET;
    uint8_t anSlots[FORMATION_SPOTS];
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        anSlots[nSpot] = (uint8_t)nSpot;
    const int nNewcomer = FIXTURE_ROSTER_SIZE - 1;  // in none of the lineups above
    Mark_Game_Players_On_Field(pGame, HOME_SIDE, anSlots);
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        SCOPED_TRACE(nSpot);
        uint8_t anChanged[FORMATION_SPOTS];
        memcpy(anChanged, anSlots, sizeof anChanged);
        anChanged[nSpot] = (uint8_t)nNewcomer;
        Set_Player_Vital_Stat(GAME_TEST_HOME, nNewcomer, VITAL_ON_FIELD, 0);
        Mark_Game_Players_On_Field(pGame, HOME_SIDE, anChanged);
        EXPECT_EQ(Get_Player_Vital_Stat(GAME_TEST_HOME, nNewcomer, VITAL_ON_FIELD), 1);
        Mark_Game_Players_On_Field(pGame, HOME_SIDE, anSlots);
    }
    Close_Game_Credit_Rows();
}

// A counter past the last, or before the first, adds to nothing in the game record.
TEST_F(GameStatsTest, ACounterOutOfRangeAddsNothing) {
    static GAME before;
    before = *pGame;
    for (int nCounter : {-1, GAME_PLAYER_COUNTERS})
        Add_Player_Game_Counter(pGame, HOME_SIDE, nRunner, nCounter, 1);
    EXPECT_EQ(memcmp(&before, pGame, sizeof before), 0);
}

TEST_F(GameStatsTest, GameScoreWeighsTheCounters) {
    const int kCounters[5] = {30, 20, 250, 2, 1};
    for (int c = 0; c < 5; c++)
        pGame->aaanPlayerCounters[HOME_SIDE][0][c] = (int16_t)kCounters[c];
    EXPECT_EQ(Get_Player_Game_Score(pGame, HOME_SIDE, 0), 355);
    EXPECT_EQ(Get_Player_Game_Score(pGame, 2, 0), 0);
    EXPECT_EQ(Get_Player_Game_Score(pGame, HOME_SIDE, GAME_ROSTER_SLOTS), 0);
}

}  // namespace
