// Whether a league's settings can be played: a season's games, playoffs included, each need one
// of the block's game records, and each league's playoff teams must make a bracket (three teams
// cannot: two of them would wait for opponents who never come).
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/saved_game_internal.h"

// At most eight teams from one league reach the playoffs, however many division winners and wild
// cards it has.
#define MAX_LEAGUE_SEEDS 8
#define UNSEATABLE_PLAYOFF_TEAMS 3

// Counts the league's divisions that hold at least one team in use. A team whose division falls
// outside 0..DIVISION_COUNT-1 is not counted, and the division number divided by
// DIVISIONS_PER_LEAGUE gives its league.
static int Count_Block_League_Divisions(const SAVED_STATE* pBlock, int nLeague) {
    int anTeams[DIVISIONS_PER_LEAGUE] = {0};
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        const int32_t* anStats = pBlock->aTeams[nTeam].anStats;
        int nDivision = anStats[TEAM_DIVISION];
        if (anStats[TEAM_CONTROL] != CONTROL_NOT_IN_USE &&
            nDivision / DIVISIONS_PER_LEAGUE == nLeague && nDivision >= 0 &&
            nDivision < DIVISION_COUNT)
            anTeams[nDivision % DIVISIONS_PER_LEAGUE]++;
    }
    int nDivisions = 0;
    // Each division with one or more teams counts once, so teams only in divisions 0 and 2 give 2.
    for (int nCount : anTeams)
        nDivisions += nCount > 0;
    return nDivisions;
}

// Returns 1 with the reason written to szWhy, or 0 when the settings can be played. A negative
// wild-card setting counts as none.
int Find_Block_League_Settings_Fault(const SAVED_STATE* pBlock, char* szWhy, int nSize) {
    int nWildCards = Max_Int(pBlock->anUniverseStats[WILD_CARD_TEAMS], 0);
    int nPostseasonGames = 1;  // the final
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++) {
        int nDivisions = Count_Block_League_Divisions(pBlock, nLeague);
        // A league with no teams in use adds no playoff games.
        if (nDivisions == 0)
            continue;
        // For example, 2 divisions and 1 wild card make 3 teams and a fault, while 4 divisions and
        // 6 wild cards are held to 8.
        int nPlayoffTeams = Min_Int(nDivisions + nWildCards, MAX_LEAGUE_SEEDS);
        if (nPlayoffTeams == UNSEATABLE_PLAYOFF_TEAMS) {
            Format_String(szWhy, nSize,
                          "conference %d would send 3 teams to the playoffs (%d division winners "
                          "and %d wild cards), and 3 teams cannot make a bracket; use 2, or 4 to 8",
                          nLeague + 1, nDivisions, nWildCards);
            return 1;
        }
        // A knockout bracket of n teams plays n-1 games, so two leagues of 6 playoff teams give 5
        // + 5 + the final = 11.
        nPostseasonGames += nPlayoffTeams - 1;
    }
    int nTeams = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        nTeams += pBlock->aTeams[nTeam].anStats[TEAM_CONTROL] != CONTROL_NOT_IN_USE;
    int nGames = Clamp(pBlock->anUniverseStats[UNIVERSE_SEASON_GAMES], 0, MAX_SEASON_GAMES);
    // Each regular-season game uses two teams' slots, rounded up: 31 teams playing 17 games need
    // (527+1)/2 = 264 records, plus the postseason games.
    int nRecords = (nGames * nTeams + 1) / 2 + nPostseasonGames;
    if (nRecords > GAME_COUNT) {
        Format_String(szWhy, nSize,
                      "%d teams playing %d games and %d playoff games need %d game records, more "
                      "than the %d a league holds; use fewer teams or fewer games a season",
                      nTeams, nGames, nPostseasonGames, nRecords, GAME_COUNT);
        return 1;
    }
    return 0;
}

int Find_League_Settings_Fault(char* szWhy, int nSize) {
    return Find_Block_League_Settings_Fault(&gSavedState, szWhy, nSize);
}
