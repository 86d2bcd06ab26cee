// Find Players' search: the rosters searched and the limits a player is found within, on the
// fixture league.
#include <gtest/gtest.h>
#include <ctype.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"

namespace {

// FIND_TEAM and FIND_SLOT pick the one fixture player whom every case of LimitsOfTheSearch looks
// for. His age, position and last name are read through these two numbers, and his salary is set
// through them.
#define FIND_TEAM 3
#define FIND_SLOT 2

// SetUp runs before each test, so the salary and fantasy-draft flag that one test sets do not
// carry into the next test.
class PlayerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        // With no draft round the college pool is left out of the search, as TheRostersSearched
        // shows. A case that wants the pool searched sets a round itself.
        gDraftRound = NO_DRAFT_ROUND;
    }

    // These limits let him through. nPosition = POSITION_COUNT stands for any position, and then
    // the rating minimums are not applied. The salary limit of 50000 equals the salary the test
    // gives him. The name and rating minimums start zeroed, and the open case still finds him.
    static FIND_PLAYERS_LIMITS Open_Limits() {
        FIND_PLAYERS_LIMITS limits = {};
        limits.nPosition = POSITION_COUNT;
        limits.nMaxAge = 99;
        limits.nMaxSalary = 50000;
        return limits;
    }
};

TEST_F(PlayerSearchTest, LimitsOfTheSearch) {
    int nAge = Get_Player_Exact_Age(FIND_TEAM, FIND_SLOT);
    int nPosition = Get_Player_Vital_Stat(FIND_TEAM, FIND_SLOT, VITAL_POSITION);
    // Setting his salary exactly to 50000 puts him on the limit's boundary: a limit of 50000 finds
    // him and 49999 does not.
    Set_Player_Vital_Stat(FIND_TEAM, FIND_SLOT, VITAL_SALARY, 50000);
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Last_Name(FIND_TEAM, FIND_SLOT, szName, sizeof szName);
    // A lower-case copy of his last name, so the name case checks that matching ignores letter
    // case.
    for (char* p = szName; *p; p++)
        *p = (char)tolower((unsigned char)*p);

    // Each case starts from Open_Limits and changes one limit. The changers are captureless
    // lambdas so they convert to function pointers, which is why his age, position and name are
    // passed in as arguments.
    struct {
        const char* szWhat;
        void (*pChange)(FIND_PLAYERS_LIMITS*, int nAge, int nPosition, const char* szName);
        bool bFound;
    } kCases[] = {
        {"open limits", [](FIND_PLAYERS_LIMITS*, int, int, const char*) {}, true},
        {"salary at the limit",
         [](FIND_PLAYERS_LIMITS* p, int, int, const char*) { p->nMaxSalary = 50000; }, true},
        {"salary below him",
         [](FIND_PLAYERS_LIMITS* p, int, int, const char*) { p->nMaxSalary = 49999; }, false},
        {"age limit equal to his age",
         [](FIND_PLAYERS_LIMITS* p, int nA, int, const char*) { p->nMaxAge = nA; }, false},
        {"age limit above him",
         [](FIND_PLAYERS_LIMITS* p, int nA, int, const char*) { p->nMaxAge = nA + 1; }, true},
        {"any player ignores the rating minimums",
         [](FIND_PLAYERS_LIMITS* p, int, int, const char*) { p->anRatings[0] = 99; }, true},
        {"his position with rating minimums he meets",
         [](FIND_PLAYERS_LIMITS* p, int, int nP, const char*) {
             p->nPosition = nP;
             p->anRatings[0] = 20;
         },
         true},
        {"his position with a rating minimum above him",
         [](FIND_PLAYERS_LIMITS* p, int, int nP, const char*) {
             p->nPosition = nP;
             // With his own position chosen, the minimums are applied, and a minimum of 100 on the
             // first rating excludes him.
             p->anRatings[0] = 100;
         },
         false},
        {"another position",
         [](FIND_PLAYERS_LIMITS* p, int, int nP, const char*) {
             // The next position, wrapping to 0 after the last one, so it always differs from his.
             p->nPosition = (nP + 1) % POSITION_COUNT;
         },
         false},
        {"part of his name in lower case",
         [](FIND_PLAYERS_LIMITS* p, int, int, const char* sz) {
             // sz + 1 drops his first letter, so the search text is an inner part of the
             // lower-cased name and not its start.
             safe_strncpy(p->szName, sz + 1, sizeof p->szName);
         },
         true},
        {"a name he does not have",
         [](FIND_PLAYERS_LIMITS* p, int, int, const char*) {
             safe_strncpy(p->szName, "qqzz", sizeof p->szName);
         },
         false},
    };
    for (const auto& c : kCases) {
        // Fresh limits for each case, so one case's change cannot leak into the next.
        FIND_PLAYERS_LIMITS limits = Open_Limits();
        c.pChange(&limits, nAge, nPosition, szName);
        EXPECT_EQ(Is_Found_Player(FIND_TEAM, FIND_SLOT, &limits) != 0, c.bFound) << c.szWhat;
    }

    // While a fantasy draft deals the players, one already drafted is not found.
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
    FIND_PLAYERS_LIMITS limits = Open_Limits();
    // With the fantasy-draft flag set, VITAL_DRAFTED_TO decides the result: NO_TEAM (not yet
    // dealt) is found, while team 5 (already drafted) is not.
    for (int nDraftedTo : {NO_TEAM, 5}) {
        Set_Player_Vital_Stat(FIND_TEAM, FIND_SLOT, VITAL_DRAFTED_TO, nDraftedTo);
        EXPECT_EQ(Is_Found_Player(FIND_TEAM, FIND_SLOT, &limits) != 0, nDraftedTo == NO_TEAM);
    }
}

// The Hall of Fame is never searched; the college pool only while the draft runs.
TEST_F(PlayerSearchTest, TheRostersSearched) {
    struct {
        int nTeam;
        int nDraftRound;
        bool bSearched;
    } const kCases[] = {
        {FIND_TEAM, NO_DRAFT_ROUND, true},          {FREE_AGENT_TEAM, NO_DRAFT_ROUND, true},
        {HALL_OF_FAME_TEAM, NO_DRAFT_ROUND, false}, {FIRST_DRAFT_POOL_TEAM, NO_DRAFT_ROUND, false},
        {FIRST_DRAFT_POOL_TEAM, 0, true},
    };
    for (const auto& c : kCases) {
        // gDraftRound is global and is set for each case. Round 0 counts as a running draft, but
        // NO_DRAFT_ROUND does not.
        gDraftRound = c.nDraftRound;
        EXPECT_EQ(Is_Searched_Roster(c.nTeam) != 0, c.bSearched) << c.nTeam << " " << c.nDraftRound;
    }
}

}  // namespace
