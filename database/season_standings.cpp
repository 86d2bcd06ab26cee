// The standings brought up to date: the ranking, the playoff field seeded from it while the
// regular season runs (the seeds seated in the bracket, division rivals parted in the second
// round), and each team's finish of the season stored in its season row.
#include <string.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/season_standings.h"
#include "database/teams_writes.h"

#define MAX_LEAGUE_SEEDS 8
#define SECOND_ROUND_FIRST_SLOT 16
#define NO_SEAT (-1)

// The bracket slot of each seed, by the number of a league's playoff teams and the league.
static const int kSeats[MAX_LEAGUE_SEEDS][2][MAX_LEAGUE_SEEDS] = {
    {{28}, {29}},
    {{24, 25}, {26, 27}},
    {{17, 19, 26}, {21, 23, 27}},
    {{17, 19, 18, 16}, {21, 23, 22, 20}},
    {{17, 19, 18, 1, 0}, {21, 23, 22, 9, 8}},
    {{17, 19, 5, 1, 0, 4}, {21, 23, 13, 9, 8, 12}},
    {{19, 3, 5, 1, 0, 4, 2}, {23, 11, 13, 9, 8, 12, 10}},
    {{7, 3, 5, 1, 0, 4, 2, 6}, {15, 11, 13, 9, 8, 12, 10, 14}},
};

int Get_Playoff_Seat(int nTeams, int nLeague, int nSeedIndex) {
    if (nTeams < 1 || nTeams > MAX_LEAGUE_SEEDS || nLeague < 0 || nLeague > 1 || nSeedIndex < 0 ||
        nSeedIndex >= nTeams)
        return NO_SEAT;
    return kSeats[nTeams - 1][nLeague][nSeedIndex];
}

static void Clear_Bracket_Slots(void) {
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++) {
        Set_Playoff_Team(nSlot, NO_TEAM);
        Set_Playoff_Score(nSlot, 0);
    }
}

void Clear_Playoff_Bracket(void) {
    Clear_Bracket_Slots();
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            Set_Team_Stat(nTeam, TEAM_PLAYOFF_SEED, 0);
    }
}

static int Is_Seeded(const int* anSeeds, int nCount, int nTeam) {
    for (int n = 0; n < nCount; n++) {
        if (anSeeds[n] == nTeam)
            return 1;
    }
    return 0;
}

// The unseeded team of the candidates with the highest standings key; the first wins a tie.
// The standings keys of one seeding, each worked out once: seeding changes none of them.
typedef struct SEEDING_KEYS {
    STANDINGS_TALLY tally;
    uint8_t abKnown[LEAGUE_TEAM_COUNT];
    int anKeys[LEAGUE_TEAM_COUNT];
} SEEDING_KEYS;

static int Get_Seeding_Key(SEEDING_KEYS* pKeys, int nTeam) {
    if (nTeam < 0 || nTeam >= LEAGUE_TEAM_COUNT)
        return Get_Team_Standings_Key(nTeam);
    if (!pKeys->abKnown[nTeam]) {
        pKeys->anKeys[nTeam] = Get_Tallied_Standings_Key(&pKeys->tally, nTeam);
        pKeys->abKnown[nTeam] = 1;
    }
    return pKeys->anKeys[nTeam];
}

static int Best_Unseeded(const int* anCandidates, int nCandidates, const int* anSeeds, int nSeeded,
                         SEEDING_KEYS* pKeys) {
    int nBest = NO_TEAM;
    int nBestKey = 0;
    for (int n = 0; n < nCandidates; n++) {
        int nTeam = anCandidates[n];
        if (!Is_Team_Active(nTeam) || Is_Seeded(anSeeds, nSeeded, nTeam))
            continue;
        int nKey = Get_Seeding_Key(pKeys, nTeam);
        if (nBest == NO_TEAM || nKey > nBestKey) {
            nBest = nTeam;
            nBestKey = nKey;
        }
    }
    return nBest;
}

// The league's teams in use in team order, from the tally's groups; their count.
static int List_League_Teams(const RESULTS_TALLY* pTally, int nLeague,
                             int anTeams[LEAGUE_TEAM_COUNT]) {
    int nCount = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam) && pTally->anLeagues[nTeam] == nLeague)
            anTeams[nCount++] = nTeam;
    }
    return nCount;
}

// A league's seeds seated in the bracket; each seeded team's seed goes to anTeamSeeds. The keys
// are shared by the leagues: seating a league's seeds changes none of them.
static void Seed_League(int nLeague, int* anTeamSeeds, SEEDING_KEYS* pKeys) {
    int anLeaders[DIVISIONS_PER_LEAGUE], nDivisions = 0;
    for (int n = 0; n < DIVISIONS_PER_LEAGUE; n++) {
        int nDivision = nLeague * DIVISIONS_PER_LEAGUE + n;
        if (Count_Division_Teams(nDivision) > 0)
            anLeaders[nDivisions++] = Get_Division_Standings_Team(nDivision, 0);
    }
    int nTeams = nDivisions + Get_Universe_Stat(WILD_CARD_TEAMS);
    if (nTeams > MAX_LEAGUE_SEEDS)
        nTeams = MAX_LEAGUE_SEEDS;
    int anLeagueTeams[LEAGUE_TEAM_COUNT];
    int nLeagueTeams = List_League_Teams(&pKeys->tally.results, nLeague, anLeagueTeams);
    int anSeeds[MAX_LEAGUE_SEEDS];
    for (int nSeed = 0; nSeed < nTeams; nSeed++) {
        anSeeds[nSeed] = nSeed < nDivisions
                             ? Best_Unseeded(anLeaders, nDivisions, anSeeds, nSeed, pKeys)
                             : Best_Unseeded(anLeagueTeams, nLeagueTeams, anSeeds, nSeed, pKeys);
    }
    for (int nSeed = 0; nSeed < nTeams; nSeed++) {
        if (anSeeds[nSeed] == NO_TEAM)
            continue;
        Set_Playoff_Team(Get_Playoff_Seat(nTeams, nLeague, nSeed), anSeeds[nSeed]);
        if (anSeeds[nSeed] >= 0 && anSeeds[nSeed] < LEAGUE_TEAM_COUNT)
            anTeamSeeds[anSeeds[nSeed]] = nSeed + 1;
        else
            Set_Team_Stat(anSeeds[nSeed], TEAM_PLAYOFF_SEED, nSeed + 1);
    }
}

// Each team's seed is written once, when it is worked out: a seed that stays is not written
// (a team's write is noted as a change to its players).
void Seed_Playoff_Teams(void) {
    Clear_Bracket_Slots();
    int anTeamSeeds[LEAGUE_TEAM_COUNT] = {0};
    int nLeagues = Count_Active_Leagues();
    SEEDING_KEYS keys;
    memset(keys.abKnown, 0, sizeof keys.abKnown);
    Tally_Standings(&keys.tally);
    for (int nLeague = 0; nLeague < nLeagues && nLeague < 2; nLeague++) {
        Seed_League(nLeague, anTeamSeeds, &keys);
        Separate_Division_Rivals();
    }
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam) || anTeamSeeds[nTeam] != 0)
            Set_Team_Stat(nTeam, TEAM_PLAYOFF_SEED, anTeamSeeds[nTeam]);
    }
}

void Refresh_Standings(void) {
    Update_Standings();
    if (gCurrentWeek < Get_Regular_Season_Week_Count())
        Seed_Playoff_Teams();
}

// The teams and scores change places; from the second round on, so do the slots that feed them.
void Swap_Playoff_Slots(int a, int b) {
    if (a < 0 || a >= PLAYOFF_SLOT_COUNT || b < 0 || b >= PLAYOFF_SLOT_COUNT || a == b)
        return;
    int nTeam = Get_Playoff_Team(a), nScore = Get_Playoff_Score(a);
    Set_Playoff_Team(a, Get_Playoff_Team(b));
    Set_Playoff_Score(a, Get_Playoff_Score(b));
    Set_Playoff_Team(b, nTeam);
    Set_Playoff_Score(b, nScore);
    if (a >= SECOND_ROUND_FIRST_SLOT && b >= SECOND_ROUND_FIRST_SLOT) {
        Swap_Playoff_Slots(2 * a - 32, 2 * b - 32);
        Swap_Playoff_Slots(2 * a - 31, 2 * b - 31);
    }
}

static int Are_Slots_Division_Rivals(int a, int b) {
    int nFirst = Get_Playoff_Team(a);
    return Is_Team_Active(nFirst) && Is_Team_Active(Get_Playoff_Team(b)) &&
           Get_Team_Division(nFirst) == Get_Team_Division(Get_Playoff_Team(b));
}

void Separate_Division_Rivals(void) {
    for (int nFirst = SECOND_ROUND_FIRST_SLOT; nFirst < SECOND_ROUND_FIRST_SLOT + 8; nFirst += 4) {
        if (Are_Slots_Division_Rivals(nFirst, nFirst + 1))
            Swap_Playoff_Slots(nFirst, nFirst + 2);
        if (Are_Slots_Division_Rivals(nFirst + 2, nFirst + 3))
            Swap_Playoff_Slots(nFirst, nFirst + 2);
    }
}

void Store_Team_Yearly_Standings(void) {
    Refresh_Standings();
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            Store_Team_Season_Finish(nTeam);
    }
}

void Store_Team_Season_Finish(int nTeam) {
    Set_Team_Yearly_Int(nTeam, Get_Current_Season_Index(), YEARLY_FINISH,
                        Record_Team_Season_Finish(nTeam));
}
