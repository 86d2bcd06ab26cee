// The random schedule: weeks, byes and games for even and odd leagues, and the weighted draws.
#include <iterator>
#include <vector>

#include "season_test_fixture.h"

struct RANDOM_CASE {
    int nTeams;
    int nGames;
    int nYear;
    int nWeeks;      // weeks the rows use
    int nEmptyWeek;  // the whole league's bye week, -1 none
};

// Every team gets its games and at most one bye; the two rows of every game agree.
TEST_F(SeasonTest, RandomScheduleGivesEveryTeamItsGamesAndByes) {
    static const RANDOM_CASE kCases[] = {
        {24, 16, 1989, 16, -1}, {24, 16, 1990, 17, 8},  {32, 17, 2022, 18, 9},
        {29, 16, 1995, 17, -1}, {27, 14, 1985, 14, -1}, {7, 6, 1995, 7, -1},
    };
    for (const RANDOM_CASE& c : kCases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.nTeams << " teams in " << c.nYear);
        Set_League(c.nYear, c.nGames);
        Keep_Teams(c.nTeams);
        int nAttempts = 1;  // an attempt may fail; the driver makes up to 1,000
        while (!Generate_Random_Schedule() && nAttempts < 1000)
            nAttempts++;
        ASSERT_LT(nAttempts, 1000);
        int anGames[FIXTURE_TEAM_COUNT];
        Expect_Rows_Agree(c.nTeams, c.nWeeks, anGames);
        int nFullSeason = 0;
        for (int nTeam = 0; nTeam < c.nTeams; nTeam++) {
            int nByes = c.nWeeks - anGames[nTeam] - (c.nEmptyWeek >= 0 ? 1 : 0);
            EXPECT_TRUE(nByes == 0 || nByes == 1) << "team " << nTeam << ": " << anGames[nTeam];
            nFullSeason += nByes == 0;
            if (c.nTeams % 2 == 0 || c.nWeeks > c.nGames) {
                EXPECT_EQ(anGames[nTeam], c.nGames) << "team " << nTeam;
            }
            if (c.nEmptyWeek >= 0) {
                EXPECT_FALSE(Game_Scheduled_Today(nTeam, c.nEmptyWeek));
            }
        }
        if (c.nTeams == 27) {
            EXPECT_EQ(nFullSeason, 1);  // 26 byes for 27 teams
        }
        EXPECT_EQ(Find_First_Postseason_Week(), c.nWeeks);
        EXPECT_EQ(Last_Error(), "");
    }
}

// Seeded seasons pinned by a hash of their rows: the weights of the draws (leagues and divisions,
// rematches, venues, the home and away balance) and the byes decide every pairing.
TEST_F(SeasonTest, SeededRandomSchedulesArePinnedByAHash) {
    static const RANDOM_CASE kCases[] = {{32, 14, 1965, 14, -1}, {29, 16, 1995, 17, -1}};
    uint64_t uHash = kHashStart;
    for (const RANDOM_CASE& c : kCases) {
        SetUp();
        Set_League(c.nYear, c.nGames);
        Keep_Teams(c.nTeams);
        int nAttempts = 1;
        while (!Generate_Random_Schedule() && nAttempts < 1000)
            nAttempts++;
        uHash = Hash_Bytes(uHash, &nAttempts, sizeof nAttempts);
        for (int nTeam = 0; nTeam < c.nTeams; nTeam++) {
            for (int nWeek = 0; nWeek < c.nWeeks; nWeek++) {
                int nCode = Row(nTeam, nWeek, SCHEDULE_OPPONENT);
                uHash = Hash_Bytes(uHash, &nCode, sizeof nCode);
            }
        }
    }
    EXPECT_EQ(uHash, 0x89b11940a767ed18ULL);
}

TEST(RandomSchedule, OddLeaguesSitTeamsOutByThePlan) {
    int anByes[SCHEDULE_WEEKS] = {};
    ASSERT_EQ(Plan_Odd_League_Byes(29, 17, anByes), 1);
    for (int k = 0; k < 17; k++)
        EXPECT_EQ(anByes[k], k >= 5 && k <= 10 ? 3 : 1) << "week " << k;
    ASSERT_EQ(Plan_Odd_League_Byes(27, 14, anByes), 1);
    int nTotal = 0;
    for (int k = 0; k < 14; k++)
        nTotal += anByes[k];
    EXPECT_EQ(nTotal, 26);
    EXPECT_EQ(Plan_Odd_League_Byes(15, 17, anByes), 0);  // more byes than teams
    EXPECT_EQ(Plan_Odd_League_Byes(1, 17, anByes), 0);
    EXPECT_EQ(Plan_Odd_League_Byes(31, SCHEDULE_WEEKS, anByes), 1);  // every row used
    EXPECT_EQ(Plan_Odd_League_Byes(31, SCHEDULE_WEEKS + 1, anByes), 0);
}

// A failed attempt leaves no game of an earlier schedule behind.
TEST_F(SeasonTest, LeaguesWithoutASchedulePlanFailTheAttemptAtOnce) {
    Set_League(1995, 16);
    ASSERT_TRUE(Schedule_Game(0, 1, 3, 0));
    Keep_Teams(15);
    EXPECT_EQ(Generate_Random_Schedule(), 0);
    EXPECT_EQ(Row(0, 3, SCHEDULE_OPPONENT), 0);
    Keep_Teams(1);
    EXPECT_EQ(Generate_Random_Schedule(), 0);
    EXPECT_EQ(Find_First_Postseason_Week(), 0);
}

// Until the leagues merge in 1970 a visitor from the other league is turned away far more often.
TEST_F(SeasonTest, VisitorsFromTheOtherLeagueAreRareBefore1970) {
    const int kVisitor = 0, kHome = FIXTURE_TEAM_COUNT - 1;
    ASSERT_NE(Get_Team_League(kVisitor), Get_Team_League(kHome));
    int anAccepted[2] = {0, 0};
    for (int nYear : {1969, 1970}) {
        Set_League(nYear, 14);
        for (int n = 0; n < 400; n++)
            anAccepted[nYear - 1969] += !Is_Visitor_Rejected(kVisitor, kHome);
    }
    EXPECT_LT(anAccepted[0], 15);  // about 1 in 80
    EXPECT_GT(anAccepted[1], 20);  // about 1 in 12
}

// A division rival with more home than away games passes the balance tests, which look at the
// candidate's away surplus only.
TEST_F(SeasonTest, VisitorsAreRejectedForTheirAwaySurplusOnly) {
    Set_League(2010, 16);
    for (int nWeek = 0; nWeek < 4; nWeek++)
        Schedule_Game(1, 8 + nWeek, nWeek, 0);  // team 1 has four home games
    for (int n = 0; n < 200; n++)
        ASSERT_FALSE(Is_Visitor_Rejected(1, 0));
    for (int nWeek = 0; nWeek < 4; nWeek++)
        Schedule_Game(12 + nWeek, 2, nWeek, 1);  // team 2 has four away games
    int nRejected = 0;
    for (int n = 0; n < 200; n++)
        nRejected += Is_Visitor_Rejected(2, 0);
    EXPECT_GT(nRejected, 150);  // rejected unless three tests in a row let it pass
}

struct PERCENT_RANGE {
    int nLow, nHigh;
};

// Puts the generator just before the first run of percent draws (d(100)) that falls in the
// ranges, one range a draw.
static void Seek_Percent_Draws(const std::vector<PERCENT_RANGE>& ranges) {
    std::vector<int> draws;
    Seed_Random(FIXED_RANDOM_SEED);
    for (;;) {
        draws.push_back(Draw_Random(100));
        if (draws.size() < ranges.size())
            continue;
        size_t nStart = draws.size() - ranges.size();
        bool bFits = true;
        for (size_t n = 0; n < ranges.size(); n++)
            bFits = bFits && draws[nStart + n] >= ranges[n].nLow &&
                    draws[nStart + n] <= ranges[n].nHigh;
        if (!bFits)
            continue;
        Seed_Random(FIXED_RANDOM_SEED);
        for (size_t n = 0; n < nStart; n++)
            Draw_Random(100);
        return;
    }
}

// A candidate one game or more out of balance is turned away by a draw below 70; two or more, then
// also by one below 80; three or more, also by one below 90. The tests stop at the first refusal.
TEST_F(SeasonTest, TheBalanceDrawsTurnAnUnevenCandidateAwayBelow70_80And90) {
    Set_League(2010, 16);
    for (int nWeek = 0; nWeek < 4; nWeek++) {
        Schedule_Game(1, 8 + nWeek, nWeek, 0);   // team 1 has four home games
        Schedule_Game(12 + nWeek, 2, nWeek, 1);  // team 2, of team 0's division, four away games
    }
    static const struct {
        std::vector<PERCENT_RANGE> draws;
        bool bRejected;
    } kCases[] = {
        {{{70, 70}, {80, 99}, {90, 99}}, false},
        {{{70, 99}, {80, 80}, {90, 99}}, false},
        {{{70, 99}, {80, 99}, {90, 90}}, false},
        {{{69, 69}}, true},
        {{{70, 99}, {79, 79}}, true},
        {{{70, 99}, {80, 99}, {89, 89}}, true},
    };
    const struct {
        const char* szName;
        int (*pfnRejected)();
    } kCandidates[] = {
        {"home team 1", [] { return Is_Home_Team_Rejected(1); }},
        {"visitor 2 at team 0", [] { return Is_Visitor_Rejected(2, 0); }},
    };
    for (const auto& candidate : kCandidates) {
        for (size_t n = 0; n < std::size(kCases); n++) {
            const auto& c = kCases[n];
            SCOPED_TRACE(testing::Message() << candidate.szName << ", case " << n);
            Seek_Percent_Draws(c.draws);
            uint64_t uDraws = Count_Random_Draws();
            EXPECT_EQ(candidate.pfnRejected() != 0, c.bRejected);
            EXPECT_EQ(Count_Random_Draws() - uDraws, c.draws.size());
        }
    }
}
