// The new-game options over the fixture league: the shuffle mixes the league teams' and free
// agents' players only, equal markets give every city and team the same footing, and the rating
// variation pulls as the Options dialog says.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/personnel_internal.h"
#include "personnel/value_test_support.h"
#include "common/value_digest.h"

#include <vector>

class NewGameOptionsTest : public PersonnelValueTest {
protected:
    void SetUp() override {
        Copy_Data_Files();
        PersonnelValueTest::SetUp();
        Seed_Random(FIXED_RANDOM_SEED);
    }

    static std::vector<int> Roster_Ids(int nTeam) {
        std::vector<int> anIds;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            anIds.push_back(Get_Player_ID(nTeam, nSlot));
        return anIds;
    }

    static float Rating_Sum(int nTeam, int nSlot) {
        float fSum = 0.0f;
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            fSum += Get_Player_Rating(nTeam, nSlot, nRating);
        return fSum;
    }

    static int Count_Players(int nFirst, int nLast) {
        int nCount = 0;
        for (int nTeam = nFirst; nTeam <= nLast; nTeam++) {
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
                nCount += Is_Valid_Team(nTeam) && Is_Player_Slot_Used(nTeam, nSlot);
        }
        return nCount;
    }
};

TEST_F(NewGameOptionsTest, ShuffleLeavesTheHallOfFameAndDraftPoolsAlone) {
    Add_Test_Player(HALL_OF_FAME_TEAM, 0, POS_QB, 60, 15, 70.0f);
    Add_Test_Player(FIRST_DRAFT_POOL_TEAM, 0, POS_WR, 21, 0, 55.0f);
    std::vector<std::vector<int>> aKept;
    for (int nTeam = HALL_OF_FAME_TEAM; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++)
        aKept.push_back(Roster_Ids(nTeam));
    std::vector<int> anTeamZero = Roster_Ids(0);
    int nLeagueAndPool = Count_Players(0, FREE_AGENT_TEAM);

    Shuffle_Players_Pass();

    for (int nTeam = HALL_OF_FAME_TEAM; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++)
        EXPECT_EQ(Roster_Ids(nTeam), aKept[nTeam - HALL_OF_FAME_TEAM]) << nTeam;
    EXPECT_EQ(Count_Players(0, FREE_AGENT_TEAM), nLeagueAndPool);
    EXPECT_NE(Roster_Ids(0), anTeamZero);  // the league's players did move
    EXPECT_LT(Count_Players(FREE_AGENT_TEAM, FREE_AGENT_TEAM), FIXTURE_FREE_AGENT_COUNT);
}

TEST_F(NewGameOptionsTest, EqualMarketsGiveEveryCityAndTeamTheSameFooting) {
    Equalize_Cities();
    Equalize_Team_Finances();
    EXPECT_EQ(Get_City_Stat(3, 0), 1000000);
    EXPECT_EQ(Get_City_Stat(3, 5), 3 * 4000 + 70000);
    EXPECT_EQ(Get_City_Stat(12, 6), 2 * 2000 + 25000);
    for (int nTeam : {0, 17, 31}) {
        EXPECT_EQ(Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT), 1000);
        EXPECT_EQ(Get_Team_Financial_Stat(nTeam, FIN_CASH), Get_Base_Team_Cash());
    }
}

// Fictional players: new names, every team at least at its minimum roster, one career line a
// year, and games within the season's games. Last season's figures are held to their limits, a
// defender's stat 4 to 26 and a passer's stat 5 to 3900, before a tenth of noise at most (less
// for these regular starters).
TEST_F(NewGameOptionsTest, FictionalPlayersLeaveNoRealRecord) {
    const struct {
        int nTeam, nPosition, nStat, nValue, nLimit;
    } kCapped[] = {{3, POS_DE, 4, 645, 26}, {4, POS_QB, 5, 5000, 3900}};
    auto Last_Season_Line = [](int nTeam, int nSlot) {
        for (int n = 0; n < SEASON_LINK_COUNT; n++) {
            int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
            if (nLine >= 0 && Get_Season_Line_Year(nLine) == FIXTURE_FIRST_YEAR - 1)
                return nLine;
        }
        return -1;
    };
    int anCappedIds[2];
    for (int n = 0; n < 2; n++) {
        const auto& c = kCapped[n];
        Set_Player_Vital_Stat(c.nTeam, 0, VITAL_POSITION, c.nPosition);
        int nLine = Last_Season_Line(c.nTeam, 0);
        ASSERT_GE(nLine, 0);
        Set_Season_Line_Stat(nLine, c.nStat, c.nValue);
        anCappedIds[n] = Get_Player_ID(c.nTeam, 0);
    }
    char szBefore[TEXT_BUFFER_SIZE], szAfter[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(3, 0, szBefore, sizeof szBefore);
    int nId = Get_Player_ID(3, 0);
    Create_Fictional_Players();
    EXPECT_EQ(Last_Error(), "");  // no write past a record's stored stats
    int nTeam, nSlot;
    Rebuild_Player_ID_Hash();
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    Get_Player_Full_Name(nTeam, nSlot, szAfter, sizeof szAfter);
    EXPECT_STRNE(szBefore, szAfter);
    for (int n = 0; n < 2; n++) {
        const auto& c = kCapped[n];
        SCOPED_TRACE(c.nPosition);
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, anCappedIds[n]));
        int nLine = Last_Season_Line(nTeam, nSlot);
        ASSERT_GE(nLine, 0);
        for (int nValue : {Get_Season_Line_Stat(nLine, c.nStat),
                           Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, c.nStat)}) {
            EXPECT_LE(nValue, c.nLimit);
            EXPECT_GE(nValue, c.nLimit * 4 / 5);
        }
    }
    static const int kMinimum[POSITION_COUNT] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
    int nGames = Get_Universe_Stat(UNIVERSE_SEASON_GAMES);
    for (int t = 0; t < FIXTURE_TEAM_COUNT; t++) {
        int anCount[POSITION_COUNT] = {0};
        for (int s = 0; s < PLAYERS_PER_TEAM; s++) {
            if (!Is_Player_Slot_Used(t, s))
                continue;
            anCount[Get_Player_Vital_Stat(t, s, VITAL_POSITION)]++;
            int nPreviousYear = 0;
            for (int n = 0; n < SEASON_LINK_COUNT; n++) {
                int nLine = Get_Player_Season_Line(t, s, n);
                if (nLine < 0)
                    continue;
                EXPECT_NE(Get_Season_Line_Year(nLine), nPreviousYear) << t << "," << s;
                nPreviousYear = Get_Season_Line_Year(nLine);
                EXPECT_LE(Get_Season_Line_Stat(nLine, 0), nGames);
                EXPECT_LE(Get_Season_Line_Stat(nLine, 1), Get_Season_Line_Stat(nLine, 0));
            }
        }
        for (int p = 0; p < POSITION_COUNT; p++)
            EXPECT_GE(anCount[p], kMinimum[p]) << "team " << t << " position " << p;
    }
}

// The variation's pull toward the mean follows the Options dialog's Reversion To Mean, whatever
// the League Editor's aging: at -100 % nobody drops; at +100 % nobody of potential 66 or more
// (three pull steps) rises. The seeded ratings after both are pinned.
TEST_F(NewGameOptionsTest, RatingVariationFollowsReversionToMean) {
    ValueDigest digest;
    const struct {
        int nReversion, nLeagueAging;
        float fNoRiseFrom;  // potential from which no player may rise
    } kCases[] = {{-100, 400, 1000.0f}, {100, -100, 66.0f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nReversion);
        Build_Fixture_League();
        gDifficulty = 3;
        gAgingModifier = (int16_t)c.nReversion;
        Set_Universe_Stat(UNIVERSE_AGING, c.nLeagueAging);
        std::vector<float> afBefore, afPotential;
        for (int t = 0; t < FIXTURE_TEAM_COUNT; t++) {
            for (int s = 0; s < PLAYERS_PER_TEAM; s++) {
                afBefore.push_back(Is_Player_Slot_Used(t, s) ? Rating_Sum(t, s) : 0.0f);
                afPotential.push_back(Is_Player_Slot_Used(t, s) ? Get_Player_Potential(t, s) : 0);
            }
        }
        Randomize_Player_Ratings();
        int nRises = 0, nDrops = 0, nBarredRises = 0;
        for (int t = 0; t < FIXTURE_TEAM_COUNT; t++) {
            for (int s = 0; s < PLAYERS_PER_TEAM; s++) {
                if (!Is_Player_Slot_Used(t, s))
                    continue;
                for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
                    float fRating = Get_Player_Rating(t, s, nRating);
                    digest.Add(&fRating, sizeof fRating);
                }
                float fChange = Rating_Sum(t, s) - afBefore[t * PLAYERS_PER_TEAM + s];
                nRises += fChange > 0.001f;
                nDrops += fChange < -0.001f;
                nBarredRises +=
                    fChange > 0.001f && afPotential[t * PLAYERS_PER_TEAM + s] >= c.fNoRiseFrom;
            }
        }
        EXPECT_GT(nRises + nDrops, 0);
        if (c.nReversion < 0)
            EXPECT_EQ(nDrops, 0);
        else
            EXPECT_GT(nDrops, 0);
        EXPECT_EQ(nBarredRises, 0);
    }
    EXPECT_EQ(digest.Value(), 0x4f2c681b0d2def23ULL)
        << "new value 0x" << std::hex << digest.Value();
}

// The rating variation touches young players at a high difficulty and never a veteran at the
// lowest; Reversion To Mean pulls a promising player down and never up.
TEST_F(NewGameOptionsTest, RatingVariationTouchesTheYoungAndPullsDownThePromising) {
    const int nTeam = 1;
    const struct {
        int nAge, nExperience, nDifficulty, nAging;
        float fRating;
        bool bSomeRise, bSomeFall;
    } kCases[] = {{35, 10, 0, 0, 70.0f, false, false},   // a chance of -50 per mille
                  {21, 0, 3, -100, 70.0f, true, false},  // no pull: only rises
                  // a potential past six thresholds pulls 0.018: never up by more than 0.01
                  {21, 0, 3, 0, 80.0f, false, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nAge << " " << c.nDifficulty << " " << c.nAging);
        std::vector<float> afBefore;
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
            Add_Test_Player(nTeam, nSlot, Fixture_Slot_Position(nSlot), c.nAge, c.nExperience,
                            c.fRating);
            afBefore.push_back(Compute_Position_Rating(nTeam, nSlot, Fixture_Slot_Position(nSlot)));
        }
        gDifficulty = c.nDifficulty;
        gAgingModifier = (int16_t)c.nAging;
        Randomize_Player_Ratings();
        bool bRose = false, bFell = false;
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
            float fAfter = Compute_Position_Rating(nTeam, nSlot, Fixture_Slot_Position(nSlot));
            bRose |= fAfter > afBefore[(size_t)nSlot];
            bFell |= fAfter < afBefore[(size_t)nSlot];
        }
        EXPECT_EQ(bRose, c.bSomeRise);
        EXPECT_EQ(bFell, c.bSomeFall);
    }
}

// A new game brings a free-agent pool above an average of 62 down to it: each overall r becomes
// (r - 50) x 12 / (m - 50) + 50 for the pool's average m. A pool at 62 or below keeps its ratings.
TEST_F(NewGameOptionsTest, AFreeAgentPoolAboveSixtyTwoIsBroughtToIt) {
    int nCount = Find_Free_Player_Slot(FREE_AGENT_TEAM);
    ASSERT_GE(nCount, 3);
    for (float fRating : {50.0f, 80.0f}) {
        SCOPED_TRACE(fRating);
        std::vector<float> before;
        float fSum = 0.0f;
        for (int nSlot = 0; nSlot < nCount; nSlot++) {
            Add_Test_Player(FREE_AGENT_TEAM, nSlot, POS_WR, 27, 5, fRating + 3.0f * nSlot);
            before.push_back(Get_Player_Overall_Rating(FREE_AGENT_TEAM, nSlot));
            fSum += before.back();
        }
        float fMean = fSum / nCount;
        Normalize_Free_Agent_Ratings();
        for (int nSlot = 0; nSlot < nCount; nSlot++) {
            float fExpected = fMean > 62.0f ? (before[nSlot] - 50.0f) * 12.0f / (fMean - 50.0f) + 50.0f
                                            : before[nSlot];
            EXPECT_NEAR(Get_Player_Overall_Rating(FREE_AGENT_TEAM, nSlot), fExpected,
                        fExpected * 0.006f)
                << nSlot;
        }
    }
}

// A new game holds a player of 24 or younger to 78 plus 6 for each season he played; an older one,
// or one below his ceiling or at it when truncated, keeps his ratings; a held player keeps his
// potential as far as it goes.
TEST_F(NewGameOptionsTest, YoungPlayersAreHeldToTheirExperiencesCeiling) {
    const struct {
        int nAge, nExperience, nCeiling;  // 0: not held
        float fOverall;                   // 0: above 92
    } kCases[] = {{23, 0, 78, 0}, {24, 0, 78, 0}, {24, 2, 90, 0},
                  {25, 0, 0, 0},  {24, 3, 0, 0},  {24, 1, 0, 84.6f}};
    const int nCount = (int)(sizeof kCases / sizeof kCases[0]);
    float afOverall[nCount];
    int anGrowth[nCount];
    for (int n = 0; n < nCount; n++) {
        int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + n, POS_WR,
                                    kCases[n].nAge, kCases[n].nExperience, 95.0f);
        if (kCases[n].fOverall > 0)
            Scale_Player_Ratings_To_Overall(FREE_AGENT_TEAM, nSlot, kCases[n].fOverall);
        afOverall[n] = Compute_Position_Rating(FREE_AGENT_TEAM, nSlot, POS_WR);
        anGrowth[n] = Get_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_GROWTH_RATE);
        if (kCases[n].fOverall > 0)
            ASSERT_EQ((int)afOverall[n], (int)kCases[n].fOverall);
        else
            ASSERT_GT(afOverall[n], 92.0f);
    }
    Cap_Young_Player_Overall();
    for (int n = 0; n < nCount; n++) {
        SCOPED_TRACE(testing::Message()
                     << "age " << kCases[n].nAge << ", " << kCases[n].nExperience << " seasons");
        int nSlot = TEST_FREE_AGENT_SLOT + n;
        float fOverall = Compute_Position_Rating(FREE_AGENT_TEAM, nSlot, POS_WR);
        int nGrowth = Get_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_GROWTH_RATE);
        if (kCases[n].nCeiling == 0) {
            EXPECT_EQ(fOverall, afOverall[n]);
            EXPECT_EQ(nGrowth, anGrowth[n]);
        } else {
            EXPECT_NEAR(fOverall, (float)kCases[n].nCeiling, 1.0f);
            // The potential the lower ratings lost is steered back through the growth rate.
            EXPECT_GT(nGrowth, anGrowth[n]);
        }
    }
}

// Steering a potential up gives a player whose prime starts within a year, or has started, two
// years past his age to grow, to 25 at the earliest; a younger player keeps his prime.
TEST_F(NewGameOptionsTest, SteeringPotentialUpPushesAPrimeAboutToStart) {
    const struct {
        int nAge, nPrimeStart, nPrimeStartAfter;
    } kCases[] = {{25, 27, 27}, {26, 27, 28}, {28, 27, 30}, {22, 23, 25}};
    for (const auto& c : kCases) {
        int nSlot =
            Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, c.nAge, 0, 60.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_PRIME_START, c.nPrimeStart);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_PRIME_END, 34);
        ASSERT_LT((int)Get_Player_Potential(FREE_AGENT_TEAM, nSlot), 90) << c.nAge;
        Set_Player_Potential_For_Overall(FREE_AGENT_TEAM, nSlot, 90);
        EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_PRIME_START),
                  c.nPrimeStartAfter)
            << "age " << c.nAge << ", prime from " << c.nPrimeStart;
    }
}
