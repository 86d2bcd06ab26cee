// The tables kept between calls (roster slots by position, unit ratings, lineup players) change
// nothing: games and betting lines come out the same as when everything is worked out anew.
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/finances.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/player_internal.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "common/random_peek.h"
#include "engine/game_test_fixture.h"
#include "personnel/personnel_internal.h"

namespace {

// What two games in a row leave: both play logs and scores, the lines and the draws made.
struct PLAYED {
    std::string stGames;
    uint64_t uDraws = 0;
};

class KeptTablesTest : public GameTest {
protected:
    void TearDown() override {
        Set_Derived_Caches_On(1);
        GameTest::TearDown();
    }

    void Append_Game(PLAYED* pPlayed, const GAME* pRecord) {
        pPlayed->stGames.append((const char*)pRecord->aPlayLog,
                                sizeof(PLAY) * (size_t)pRecord->nPlayCount);
        pPlayed->stGames.append((const char*)pRecord->anScores, sizeof pRecord->anScores);
        pPlayed->stGames.append((const char*)pRecord->anInfo, sizeof pRecord->anInfo);
    }

    // Between the games the home team's two quarterbacks change places, the visitor's first
    // receiver loses his hands, every defender of the visitor's fourth defensive play rushes and a
    // week passes (the hurt heal), so the second game's lines, lineups and play facts must see
    // them all.
    PLAYED Play_Two_Games(uint32_t uSeed, int bCachesOn) {
        SetUp();
        Set_Derived_Caches_On(bCachesOn);
        Seed_Random(uSeed);
        PLAYED played;
        uint64_t uFirstDraw = Count_Random_Draws();
        EXPECT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, &gGames[0]), 1);
        Append_Game(&played, &gGames[0]);
        Swap_Players(GAME_TEST_HOME, Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 0),
                     GAME_TEST_HOME, Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 1));
        Set_Player_Rating(GAME_TEST_VISITOR, Get_Team_Position_Player(GAME_TEST_VISITOR, POS_WR, 0),
                          RATING_FLOOR, RATING_HANDS);
        DEFENSIVE_PLAY* pPlay = &Edit_Team_Defensive_Playbook(GAME_TEST_VISITOR)->aPlays[3];
        for (int32_t& nRole : pPlay->anRoles)
            nRole = 0;
        Advance_All_Players_One_Week();
        EXPECT_EQ(Play_Game(GAME_TEST_VISITOR, GAME_TEST_HOME, GAME_TEST_WEEK, &gGames[1]), 1);
        Append_Game(&played, &gGames[1]);
        played.uDraws = Count_Random_Draws() - uFirstDraw;
        return played;
    }
};

TEST_F(KeptTablesTest, GamesAreTheSameWithTheTablesKeptOrWorkedOutAnew) {
    for (uint32_t uSeed : {1u, 7u, 20261212u}) {
        PLAYED anew = Play_Two_Games(uSeed, 0);
        PLAYED kept = Play_Two_Games(uSeed, 1);
        EXPECT_GT(anew.uDraws, 1000u) << "seed " << uSeed;
        EXPECT_EQ(kept.uDraws, anew.uDraws) << "seed " << uSeed;
        EXPECT_TRUE(kept.stGames == anew.stGames) << "seed " << uSeed;
    }
}

// Every formation's lineup of the team, filled now.
std::vector<int32_t> Fill_Lineups(int nTeam, int nMode = LINEUP_MODE_STARTERS) {
    Fill_Team_Formation_Lineups(nTeam, nMode);
    std::vector<int32_t> ids;
    for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
        const int32_t* pLineup = Get_Team_Formation_Lineup(nTeam, nFormation);
        ids.insert(ids.end(), pLineup, pLineup + FORMATION_SPOTS);
    }
    return ids;
}

void Injure_Position(int nTeam, int nPosition, int nWeeks) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot) &&
            Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition)
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, nWeeks);
    }
}

void Injure_Tight_Ends(int nTeam) {
    Injure_Position(nTeam, POS_TE, 3);
}

// A player of another position who fills a spot of the filled lineups; -1 when there is none.
int Find_Spare_In_Lineups(int nTeam) {
    for (int nFormation = 0; nFormation < FORMATION_COUNT; nFormation++) {
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
            int nOwner = NO_TEAM, nSlot = NO_PLAYER;
            Unpack_Player_Ref(Get_Formation_Lineup_Player(nFormation, nTeam, nSpot), &nOwner,
                              &nSlot);
            int nPosition = Get_Formation_Spot_Position(nFormation, nSpot, SPOT_FIELD_POSITION);
            if (nSlot >= 0 && nSlot < PLAYERS_PER_TEAM && nPosition < POSITION_COUNT &&
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) != nPosition)
                return nSlot;
        }
    }
    return -1;
}

// A refill in one mode after one in the other keeps only the formations that ask the same
// questions in both: the starting quarterback comes back after he rested, and rests again. The
// first fill may repair records: the second asks again what they move.
TEST_F(KeptTablesTest, ARefillInAnotherModeChoosesAnew) {
    const int nTeam = GAME_TEST_HOME;
    std::vector<int32_t> aanKept[2], aanAnew[2];
    for (int bCaches : {1, 0}) {
        Set_Derived_Caches_On(bCaches);
        Fill_Lineups(nTeam, LINEUP_MODE_STARTERS);
        Fill_Lineups(nTeam, LINEUP_MODE_STARTERS);
        std::vector<int32_t>* pFills = bCaches ? aanKept : aanAnew;
        pFills[0] = Fill_Lineups(nTeam, LINEUP_MODE_REST_QB);
        pFills[1] = Fill_Lineups(nTeam, LINEUP_MODE_STARTERS);
    }
    EXPECT_NE(aanAnew[0], aanAnew[1]);
    EXPECT_EQ(aanKept[0], aanAnew[0]);
    EXPECT_EQ(aanKept[1], aanAnew[1]);
}

// With the tight ends hurt, players of other positions fill their spots by depth-chart score:
// once the ratings of one of them fall, a refill must choose anew rather than from the scores
// kept before.
TEST_F(KeptTablesTest, RefillsFollowAChangeOfTheSparePlayerTheyChose) {
    const int nTeam = GAME_TEST_HOME;
    Injure_Tight_Ends(nTeam);
    std::vector<int32_t> before = Fill_Lineups(nTeam);
    int nSpare = Find_Spare_In_Lineups(nTeam);
    ASSERT_GE(nSpare, 0) << "no spot is filled by a spare player";
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(nTeam, nSpare, RATING_FLOOR, nRating);
    std::vector<int32_t> kept = Fill_Lineups(nTeam);
    Set_Derived_Caches_On(0);
    std::vector<int32_t> anew = Fill_Lineups(nTeam);
    EXPECT_NE(anew, before) << "the spare's fall changes no lineup";
    EXPECT_EQ(kept, anew);
}

void Injure_Player(int nTeam, int nSlot) {
    ASSERT_TRUE(nSlot >= 0 && nSlot < PLAYERS_PER_TEAM);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, 2);
}

// A refill after an injury keeps the formations the hurt player cannot reach: every lineup must
// still be the one a fill worked out anew gives, whether he filled a depth slot that many
// formations read, a returner's spot (also as a back, whose position the return units ask for
// nowhere else) or a spare's spot; and a healthy player whose ratings change may take or leave a
// spare's spot. The same holds when the other team's lineups are filled between the two fills, as
// in a game. In the off-season a punter out for two weeks still counts, so a fill asking for
// him fills the position minimums first: once the kicker is hurt for the year, that fill signs
// another, as one worked out anew from the same league does.
TEST_F(KeptTablesTest, RefillsAfterAnInjuryMatchAFillWorkedOutAnew) {
    const int nTeam = GAME_TEST_HOME;
    struct CHANGE {
        const char* szName;
        void (*pChange)(int nTeam);
        void (*pPrepare)(int nTeam);  // before the fills, when not NULL
        int nOnlyMode = -1;           // the one lineup mode the change is tried in; -1 both
    } kChanges[] = {
        {"a running back who returns kicks is hurt",
         [](int nTeam) { Injure_Player(nTeam, Get_Team_Returner(nTeam, KICK_RETURNER)); },
         [](int nTeam) {
             Set_Team_Returner(nTeam, KICK_RETURNER, Get_Team_Position_Player(nTeam, POS_RB, 0));
         }},
        {"the first quarterback is hurt",
         [](int nTeam) { Injure_Player(nTeam, Get_Team_Position_Player(nTeam, POS_QB, 0)); },
         nullptr},
        {"the second quarterback, who plays when the starters rest, is hurt",
         [](int nTeam) { Injure_Player(nTeam, Get_Team_Position_Player(nTeam, POS_QB, 1)); },
         nullptr, LINEUP_MODE_REST_QB},
        {"the first tackle is hurt",
         [](int nTeam) { Injure_Player(nTeam, Get_Team_Position_Player(nTeam, POS_T, 0)); },
         nullptr},
        {"the kick returner is hurt",
         [](int nTeam) { Injure_Player(nTeam, Get_Team_Returner(nTeam, KICK_RETURNER)); }, nullptr},
        {"a spare is hurt", [](int nTeam) { Injure_Player(nTeam, Find_Spare_In_Lineups(nTeam)); },
         nullptr},
        {"a spare's ratings fall",
         [](int nTeam) {
             int nSpare = Find_Spare_In_Lineups(nTeam);
             for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                 Set_Player_Rating(nTeam, nSpare, RATING_FLOOR, nRating);
         },
         nullptr},
        {"a bench player of the spare's position rises",
         [](int nTeam) {
             int nSpare = Find_Spare_In_Lineups(nTeam);
             int nPosition = Get_Player_Vital_Stat(nTeam, nSpare, VITAL_POSITION);
             int nLast = Count_Team_Position_Players(nTeam, nPosition) - 1;
             int nBench = Get_Team_Position_Player(nTeam, nPosition, nLast);
             if (nBench == nSpare)
                 nBench = Get_Team_Position_Player(nTeam, nPosition, nLast - 1);
             for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                 Set_Player_Rating(nTeam, nBench, 99.0f, nRating);
         },
         nullptr},
        {"in the off-season, the kicker is hurt for the year",
         [](int nTeam) { Injure_Position(nTeam, POS_K, 52); },
         [](int nTeam) {
             gCurrentWeek = OFF_SEASON_WEEK;
             Injure_Position(nTeam, POS_TE, 0);
             Injure_Position(nTeam, POS_P, 2);
         }},
    };
    for (int nMode : {LINEUP_MODE_STARTERS, LINEUP_MODE_REST_QB}) {
        for (const CHANGE& change : kChanges) {
            for (int bOtherFilled : {0, 1}) {
                if (change.nOnlyMode >= 0 && change.nOnlyMode != nMode)
                    continue;
                SetUp();
                Injure_Tight_Ends(nTeam);
                if (change.pPrepare != nullptr)
                    change.pPrepare(nTeam);
                // The first fill may repair records: a refill redoes it.
                Fill_Lineups(nTeam, nMode);
                std::vector<int32_t> before = Fill_Lineups(nTeam, nMode);
                if (bOtherFilled)
                    Fill_Lineups(GAME_TEST_VISITOR, nMode);
                change.pChange(nTeam);
                SAVED_STATE* pChanged = Take_League_Snapshot();  // as the kept fill finds it
                ASSERT_NE(pChanged, nullptr);
                std::vector<int32_t> kept = Fill_Lineups(nTeam, nMode);
                Restore_League_Snapshot(pChanged);  // a fill may sign a missing player
                Free_League_Snapshot(pChanged);
                Set_Derived_Caches_On(0);
                std::vector<int32_t> anew = Fill_Lineups(nTeam, nMode);
                Set_Derived_Caches_On(1);
                EXPECT_NE(anew, before) << change.szName << ": no lineup changes";
                EXPECT_EQ(kept, anew) << change.szName << " in mode " << nMode
                                      << (bOtherFilled ? ", the other team filled between" : "");
            }
        }
    }
}

// With every healthy player scored for the position, one among its best spares (bBest 1) or one
// outside them (bBest 0), found while the team's cache is open.
int Find_Scored_Spare(int nTeam, int nPosition, int bBest) {
    Open_Position_Player_Cache(nTeam);
    for (int nSlot = 0; nSlot < GAME_ROSTER_SLOTS; nSlot++) {
        if (Is_Healthy_Dressed_Player(nTeam, nSlot))
            Get_Cached_Depth_Chart_Score(nTeam, nSlot, nPosition);
    }
    const SPARE_ORDER* pOrder = Get_Spare_Order(nTeam, nPosition);
    int nFound = -1;
    for (int nSlot = 0; nSlot < GAME_ROSTER_SLOTS && pOrder != nullptr && nFound < 0; nSlot++) {
        int bInBest = std::count(pOrder->best.anSlots, pOrder->best.anSlots + pOrder->best.nCount,
                                 nSlot) > 0;
        if (Is_Healthy_Dressed_Player(nTeam, nSlot) && bInBest == bBest)
            nFound = nSlot;
    }
    Close_Position_Player_Cache();
    return nFound;
}

// The spare orders a refill carries past a changed player stay those worked out anew, whether he
// was among the best spares or outside them, and was hurt or lost his ratings.
TEST_F(KeptTablesTest, SpareOrdersCarryPastAChangedPlayer) {
    const int nTeam = GAME_TEST_HOME;
    for (int bBest : {0, 1}) {
        for (int bHurt : {0, 1}) {
            SetUp();
            Set_Derived_Caches_On(1);
            Injure_Tight_Ends(nTeam);
            Fill_Lineups(nTeam);
            Fill_Lineups(nTeam);
            int nSlot = Find_Scored_Spare(nTeam, POS_WR, bBest);
            ASSERT_GE(nSlot, 0);
            if (bHurt) {
                Injure_Player(nTeam, nSlot);
            } else {
                for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                    Set_Player_Rating(nTeam, nSlot, RATING_FLOOR, nRating);
            }
            std::vector<int32_t> kept = Fill_Lineups(nTeam);
            EXPECT_STREQ(Check_Kept_Tables(), "") << "best " << bBest << ", hurt " << bHurt;
            Set_Derived_Caches_On(0);
            EXPECT_EQ(kept, Fill_Lineups(nTeam)) << "best " << bBest << ", hurt " << bHurt;
        }
    }
}

// The slots found written since a version, kept for the next ask, follow the team and the version
// asked: each is asked twice, after an ask of another.
TEST_F(KeptTablesTest, WrittenSlotsFollowTheTeamAndTheVersionAsked) {
    const int nTeam = GAME_TEST_HOME;
    auto written = [](int nTeam, uint64_t uSince) {
        uint64_t auSlots[PLAYER_SLOT_WORDS];
        Find_Team_Players_Written_Since(nTeam, uSince, auSlots);
        return std::vector<uint64_t>(auSlots, auSlots + PLAYER_SLOT_WORDS);
    };
    std::vector<uint64_t> both(PLAYER_SLOT_WORDS, 0), later(PLAYER_SLOT_WORDS, 0);
    both[0] = (uint64_t)1 << 5 | (uint64_t)1 << 7;
    later[0] = (uint64_t)1 << 7;
    uint64_t uBefore = Get_League_Players_Version();
    Set_Player_Rating(nTeam, 5, RATING_FLOOR, RATING_SPEED);
    uint64_t uBetween = Get_League_Players_Version();
    Set_Player_Rating(nTeam, 7, RATING_FLOOR, RATING_SPEED);
    for (int nAsk = 0; nAsk < 2; nAsk++) {
        EXPECT_EQ(written(nTeam, uBefore), both);
        EXPECT_EQ(written(nTeam, uBetween), later);
        EXPECT_EQ(written(GAME_TEST_VISITOR, uBetween), std::vector<uint64_t>(PLAYER_SLOT_WORDS, 0));
    }
}

// A lineup entry set by hand between two fills is filled again, in a formation filled on its own
// (2), in one whose later twins ask the same questions (0) and in such a twin (3); with no player
// written since, or with a healthy bench player's ratings written.
TEST_F(KeptTablesTest, ALineupSetByHandIsFilledAgain) {
    const int nTeam = GAME_TEST_HOME;
    for (int bWritten : {0, 1}) {
        for (int nFormation : {0, 2, 3}) {
            SetUp();
            Injure_Tight_Ends(nTeam);
            Fill_Lineups(nTeam);
            std::vector<int32_t> before = Fill_Lineups(nTeam);
            int nLast = Count_Team_Position_Players(nTeam, POS_C) - 1;
            int nBench = Get_Team_Position_Player(nTeam, POS_C, nLast);
            Set_Formation_Lineup_Entry(nFormation, nTeam, 0, Get_Player_ID(nTeam, nBench));
            if (bWritten)
                Set_Player_Rating(nTeam, nBench, RATING_FLOOR, RATING_SPEED);
            EXPECT_EQ(Fill_Lineups(nTeam), before)
                << "formation " << nFormation << (bWritten ? ", a player written" : "");
        }
    }
}

// A twin of a spare player, in a later slot, scores the same: the earlier slot keeps the spot
// whether the spares are taken in the kept order or searched for anew.
TEST_F(KeptTablesTest, OfEqualSparesTheEarlierSlotPlays) {
    const int nTeam = GAME_TEST_HOME;
    Injure_Tight_Ends(nTeam);
    Fill_Lineups(nTeam);
    int nSpare = Find_Spare_In_Lineups(nTeam);
    ASSERT_GE(nSpare, 0) << "no spot is filled by a spare player";
    int nTwin = Find_Free_Player_Slot(nTeam);
    ASSERT_LT(nTwin, GAME_ROSTER_SLOTS);
    Copy_Player(nTeam, nTwin, nTeam, nSpare);
    Assign_New_Player_Id(nTeam, nTwin);
    std::vector<int32_t> kept = Fill_Lineups(nTeam);
    Set_Derived_Caches_On(0);
    std::vector<int32_t> anew = Fill_Lineups(nTeam);
    EXPECT_EQ(kept, anew);
    EXPECT_EQ(std::count(anew.begin(), anew.end(), Get_Player_ID(nTeam, nTwin)), 0);
}

// A running back's depth-chart score reads the season (backs are valued less from 1996 on): a
// score kept in 1995 is not read in 1996.
TEST_F(KeptTablesTest, KeptScoresFollowTheSeason) {
    const int nTeam = GAME_TEST_HOME;
    const int nBack = Get_Team_Position_Player(nTeam, POS_RB, 0);
    auto Score = [&] {
        Open_Position_Player_Cache(nTeam);
        int nScore = Get_Cached_Depth_Chart_Score(nTeam, nBack, POS_RB);
        Close_Position_Player_Cache();
        return nScore;
    };
    gSeasonNumber = 0;
    gUniverseStats[UNIVERSE_FIRST_YEAR] = 1995;
    int nBefore = Score();
    EXPECT_EQ(Score(), nBefore);
    gSeasonNumber = 1;
    int nKept = Score();
    Set_Derived_Caches_On(0);
    int nAnew = Score();
    EXPECT_NE(nAnew, nBefore) << "the season changes no score";
    EXPECT_EQ(nKept, nAnew);
}

// A fill takes over the spare orders of its team's last fill only while the scores they were
// ordered by are kept: not into the next season (backs are valued less from 1996 on), nor into
// the off-season, whose injury horizon the scores read.
TEST_F(KeptTablesTest, SpareOrdersAreNotTakenIntoTheNextSeason) {
    const int nTeam = GAME_TEST_HOME;
    struct CHANGE {
        const char* szName;
        void (*pChange)(void);
    } kChanges[] = {
        {"a new season", [] { gSeasonNumber = 1; }},
        {"the off-season", [] { gCurrentWeek = OFF_SEASON_WEEK; }},
    };
    for (const CHANGE& change : kChanges) {
        SetUp();
        gSeasonNumber = 0;
        gUniverseStats[UNIVERSE_FIRST_YEAR] = 1995;
        Open_Position_Player_Cache(nTeam);
        HEALTHY_ROSTER scratch;
        const HEALTHY_ROSTER* pRoster = Get_Healthy_Roster(nTeam, &scratch);
        for (int n = 0; n < pRoster->nCount; n++)
            Get_Cached_Depth_Chart_Score(nTeam, pRoster->anSlots[n], POS_RB);
        ASSERT_GT(Get_Spare_Order(nTeam, POS_RB)->best.nCount, 0) << change.szName;
        Close_Position_Player_Cache();
        change.pChange();
        Open_Position_Player_Cache(nTeam);
        EXPECT_EQ(Get_Spare_Order(nTeam, POS_RB)->best.nCount, 0)
            << change.szName << ": an order of scores no longer kept was taken over";
        Close_Position_Player_Cache();
    }
}

// The spare order the test works out itself from the scores the cache holds: the healthy players
// scored above 0, best first and of equal scores the lower slot first, as far as the order
// reaches; then, in slot order, those not scored yet.
std::vector<int> Expected_Spare_Order(int nTeam, int nPosition) {
    HEALTHY_ROSTER scratch;
    const HEALTHY_ROSTER* pRoster = Get_Healthy_Roster(nTeam, &scratch);
    std::vector<std::pair<int, int>> scored;  // (-score, slot)
    std::vector<int> unscored;
    for (int n = 0; n < pRoster->nCount; n++) {
        int nScore = Peek_Depth_Chart_Score(nTeam, pRoster->anSlots[n], nPosition);
        if (nScore == INT_MIN)
            unscored.push_back(pRoster->anSlots[n]);
        else if (nScore > 0)
            scored.push_back({-nScore, pRoster->anSlots[n]});
    }
    std::sort(scored.begin(), scored.end());
    std::vector<int> order;
    for (size_t n = 0; n < scored.size() && n < SPARE_ORDER_LENGTH; n++)
        order.push_back(scored[n].second);
    order.push_back(-1);
    order.insert(order.end(), unscored.begin(), unscored.end());
    return order;
}

std::vector<int> Read_Spare_Order(const SPARE_ORDER* pOrder) {
    std::vector<int> order(pOrder->best.anSlots, pOrder->best.anSlots + pOrder->best.nCount);
    order.push_back(-1);
    order.insert(order.end(), pOrder->unscored.anSlots,
                 pOrder->unscored.anSlots + pOrder->unscored.nCount);
    return order;
}

// An order taken up again after some of its unscored players were scored (as a spare search
// scores them) is the order of all the scores then, round after round of scoring.
TEST_F(KeptTablesTest, ASpareOrderTakesInNewScoresInItsPlace) {
    const int nTeam = GAME_TEST_HOME;
    for (int nPosition : {POS_RB, POS_TE, POS_CB, POS_K}) {
        SetUp();
        Open_Position_Player_Cache(nTeam);
        const SPARE_ORDER* pOrder = Get_Spare_Order(nTeam, nPosition);
        ASSERT_NE(pOrder, nullptr);
        ASSERT_GT(pOrder->unscored.nCount, SPARE_ORDER_LENGTH) << nPosition;
        for (int nStep : {3, 2, 1}) {
            std::vector<int> unscored(pOrder->unscored.anSlots,
                                      pOrder->unscored.anSlots + pOrder->unscored.nCount);
            for (size_t n = 0; n < unscored.size(); n += (size_t)nStep)
                Get_Cached_Depth_Chart_Score(nTeam, unscored[n], nPosition);
            pOrder = Get_Spare_Order(nTeam, nPosition);
            EXPECT_EQ(Read_Spare_Order(pOrder), Expected_Spare_Order(nTeam, nPosition))
                << "position " << nPosition << ", every " << nStep << "th scored";
        }
        EXPECT_EQ(pOrder->unscored.nCount, 0);
        Close_Position_Player_Cache();
    }
}

// Scores worked out after an order was made leave it to be taken up at its next use, also by the
// next fill, and the check sees it as that use would; a player written since has every order
// worked out anew from the roster.
TEST_F(KeptTablesTest, AnOrderLeftWithNewScoresIsTakenUpOrWorkedOutAnew) {
    const int nTeam = GAME_TEST_HOME;
    const int nPosition = POS_TE;
    Open_Position_Player_Cache(nTeam);
    const SPARE_ORDER* pOrder = Get_Spare_Order(nTeam, nPosition);
    std::vector<int> unscored(pOrder->unscored.anSlots,
                              pOrder->unscored.anSlots + pOrder->unscored.nCount);
    size_t n = 0;
    while (n < unscored.size() && Get_Cached_Depth_Chart_Score(nTeam, unscored[n], nPosition) <= 0)
        n++;
    ASSERT_LT(n + 1, unscored.size()) << "no player scores above 0 with one after him";
    const int nScored = unscored[n];
    Get_Spare_Order(nTeam, nPosition);  // takes him in
    Get_Cached_Depth_Chart_Score(nTeam, unscored[n + 1], nPosition);  // left to the next use
    Close_Position_Player_Cache();
    EXPECT_EQ(Are_Kept_Position_Answers_Current(), 1);

    Set_Player_Vital_Stat(nTeam, nScored, VITAL_EXPERIENCE,
                          Get_Player_Vital_Stat(nTeam, nScored, VITAL_EXPERIENCE) + 1);
    Open_Position_Player_Cache(nTeam);
    EXPECT_EQ(Read_Spare_Order(Get_Spare_Order(nTeam, nPosition)),
              Expected_Spare_Order(nTeam, nPosition));
    Close_Position_Player_Cache();
}

// The lines and the strengths behind them, as the league reads them now.
std::vector<int> Read_Lines(int nVisitor, int nHome) {
    std::vector<int> values = {Compute_Point_Spread(nVisitor, nHome),
                               Compute_Over_Under(nVisitor, nHome)};
    for (int nTeam : {nVisitor, nHome}) {
        for (int nUnit = UNIT_STAT_RUNNING; nUnit <= UNIT_STAT_SPECIAL_TEAMS; nUnit++)
            values.push_back(Get_Team_Stat_Rank(nTeam, nUnit));
        values.push_back(Get_Team_Overall_Strength(nTeam));
        values.push_back(Get_Team_Power_Score(nTeam));
        values.push_back(Get_Team_Power_Rank(nTeam));
        values.push_back(Get_Team_Offense_Rank(nTeam));
        values.push_back(Get_Team_Defense_Rank(nTeam));
        values.push_back(Get_Team_Position_Player(nTeam, POS_QB, 0));
    }
    return values;
}

std::vector<int> Read_Lines_Anew(int nVisitor, int nHome) {
    Set_Derived_Caches_On(0);
    std::vector<int> values = Read_Lines(nVisitor, nHome);
    Set_Derived_Caches_On(1);
    return values;
}

// Each change is made after the lines were read once, so that what was kept is stale unless the
// change reached it.
TEST_F(KeptTablesTest, LinesFollowEveryChangeOfRosterRatingOrResult) {
    const int nVisitor = GAME_TEST_VISITOR, nHome = GAME_TEST_HOME;
    struct CHANGE {
        const char* szName;
        void (*pChange)(void);
    } kChanges[] = {
        {"a starter's ratings fall",
         [] {
             int nQb = Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 0);
             for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                 Set_Player_Rating(GAME_TEST_HOME, nQb, RATING_FLOOR, nRating);
         }},
        {"two quarterbacks swap slots",
         [] {
             Swap_Players(GAME_TEST_VISITOR, Get_Team_Position_Player(GAME_TEST_VISITOR, POS_QB, 0),
                          GAME_TEST_VISITOR,
                          Get_Team_Position_Player(GAME_TEST_VISITOR, POS_QB, 1));
         }},
        {"a starter changes position",
         [] {
             Set_Player_Vital_Stat(GAME_TEST_HOME,
                                   Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 0),
                                   VITAL_POSITION, POS_K);
         }},
        {"a starter leaves the roster",
         [] {
             Clear_Player(GAME_TEST_VISITOR, Get_Team_Position_Player(GAME_TEST_VISITOR, POS_T, 0));
         }},
        {"a game is won by forty",
         [] {
             GAME* pRecord = &gGames[5];
             Clear_Game(pRecord);
             pRecord->anTeams[VISITOR_SIDE] = GAME_TEST_VISITOR;
             pRecord->anTeams[HOME_SIDE] = 9;
             pRecord->anInfo[GAME_INFO_WEEK] = 1;
             pRecord->anInfo[GAME_INFO_YEAR] = FIXTURE_FIRST_YEAR;
             pRecord->anScores[VISITOR_SIDE] = 47;
             pRecord->anScores[HOME_SIDE] = 7;
             pRecord->nClock = REGULATION_SECONDS;  // over
             Set_Team_Record_Char(GAME_TEST_VISITOR, YEARLY_WINS, 1);
         }},
    };
    for (const CHANGE& change : kChanges) {
        SetUp();
        std::vector<int> before = Read_Lines(nVisitor, nHome);
        change.pChange();
        std::vector<int> anew = Read_Lines_Anew(nVisitor, nHome);
        EXPECT_NE(anew, before) << change.szName << " changes nothing the test reads";
        EXPECT_EQ(Read_Lines(nVisitor, nHome), anew) << change.szName;
    }
}

// A league put back from a snapshot is read as it was, not as it was kept.
TEST_F(KeptTablesTest, ARestoredLeagueIsReadAsRestored) {
    SAVED_STATE* pSnapshot = Take_League_Snapshot();
    ASSERT_NE(pSnapshot, nullptr);
    std::vector<int> before = Read_Lines(GAME_TEST_VISITOR, GAME_TEST_HOME);
    Swap_Players(GAME_TEST_HOME, Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 0),
                 GAME_TEST_HOME, Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 1));
    Set_Player_Rating(GAME_TEST_HOME, 0, RATING_FLOOR, RATING_ACCURACY);
    ASSERT_NE(Read_Lines(GAME_TEST_VISITOR, GAME_TEST_HOME), before);
    Restore_League_Snapshot(pSnapshot);
    Free_League_Snapshot(pSnapshot);
    EXPECT_EQ(Read_Lines(GAME_TEST_VISITOR, GAME_TEST_HOME), before);
}

// A write behind the database's door, which notes nothing, leaves a kept table stale: the check
// names the first table that differs, and it draws nothing from the generator.
TEST_F(KeptTablesTest, TheCheckNamesTheTableAnUnnotedWriteLeftStale) {
    struct {
        const char* szTable;
        void (*pWrite)(PLAYER* pQuarterback);
    } cases[] = {
        {"roster index", [](PLAYER* p) { p->anVitalStats[VITAL_POSITION] = POS_K; }},
        {"composite ratings", [](PLAYER* p) { p->afRatings[RATING_ACCURACY] -= 20.0f; }},
        {"team payrolls", [](PLAYER* p) { p->anVitalStats[VITAL_SALARY] += 100000; }},
        {"depth-chart scores", [](PLAYER* p) { p->anVitalStats[VITAL_INJURY_WEEKS] = 4; }},
    };
    for (const auto& c : cases) {
        SetUp();
        Seed_Random(5);
        ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, &gGames[0]), 1);
        EXPECT_STREQ(Check_Kept_Tables(), "");
        int nSlot = Get_Team_Position_Player(GAME_TEST_HOME, POS_QB, 0);
        Get_Player_Rating(GAME_TEST_HOME, nSlot, RATING_PASSING);  // kept again for his version
        Get_Team_Financial_Stat(GAME_TEST_HOME, FIN_PAYROLL);
        Fill_Lineups(GAME_TEST_HOME);
        c.pWrite(Test_Unnoted_Player_Record(GAME_TEST_HOME, nSlot));
        uint32_t uNext = Peek_Random_Number();
        uint64_t uDraws = Count_Random_Draws();
        EXPECT_STREQ(Check_Kept_Tables(), c.szTable);
        EXPECT_EQ(Random_Number(), uNext) << c.szTable;
        EXPECT_EQ(Count_Random_Draws(), uDraws + 1) << c.szTable;
        SetUp();  // the league renewed: nothing is stale
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
    // New player ids leave the kept roster index and spare orders naming players by their old
    // ones; the check names the first table it finds stale.
    Seed_Random(5);
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, &gGames[0]), 1);
    Fill_Lineups(GAME_TEST_HOME);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        PLAYER* pPlayer = Test_Unnoted_Player_Record(GAME_TEST_HOME, nSlot);
        if (pPlayer->anVitalStats[VITAL_PLAYER_ID] > 0)
            pPlayer->anVitalStats[VITAL_PLAYER_ID] += 100000;
    }
    EXPECT_EQ(Are_Kept_Position_Answers_Current(), 0);
    EXPECT_STREQ(Check_Kept_Tables(), "roster index");
    // The program's game-end check (VANTO_CHECK_KEPT_TABLES) reports it, naming the game.
    ASSERT_EQ(gRecentErrors[0], '\0');
    Report_Stale_Kept_Tables_After_Game(&gGames[0]);
    std::string stExpected = "after the game of teams " +
                             std::to_string(gGames[0].anTeams[VISITOR_SIDE]) + " at " +
                             std::to_string(gGames[0].anTeams[HOME_SIDE]) +
                             " the kept roster index differ";
    EXPECT_NE(strstr(gRecentErrors, stExpected.c_str()), nullptr) << gRecentErrors;
    SetUp();  // the league renewed for the check at the case's end
}

// The receiver threat's first two receivers are kept against the team's abilities, which a write
// noted as an injury alone does not move: a receiver's ratings written so leave the pair stale.
TEST_F(KeptTablesTest, AReceiverPairIsStaleAfterRatingsNotedAsAnInjury) {
    Seed_Random(5);
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, &gGames[0]), 1);
    EXPECT_EQ(Are_Kept_Receiver_Pairs_Current(), 1);
    int nSlot = Get_Team_Position_Player(GAME_TEST_HOME, POS_WR, 0);
    for (float& fRating : Edit_Player_Record(GAME_TEST_HOME, nSlot, EDIT_PLAYER_INJURY)->afRatings)
        fRating *= 0.5f;
    EXPECT_EQ(Are_Kept_Receiver_Pairs_Current(), 0);
    SetUp();  // the league renewed for the check at the case's end
}

}  // namespace
