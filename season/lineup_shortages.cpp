// Before a person's team plays: the positions whose healthy players cannot fill the formations of
// the team's plays are told, so that a season is not played with others filling in unseen.
#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/playbooks.h"
#include "season/season.h"

#define SHORTAGE_TEXT_SIZE 2048
#define SHORTAGE_LINE_SIZE 128

// The players of each position the team's plays put on the field at once: the deepest spot of the
// position in any offensive or defensive formation its plays use (the kicking units take whom
// they find), and a kicker and a punter.
static void Count_Formation_Needs(int nTeam, int* anNeeded) {
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        anNeeded[nPosition] = nPosition == POS_K || nPosition == POS_P;
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT + DEFENSIVE_PLAY_COUNT; nPlay++) {
        int bDefence = nPlay >= OFFENSIVE_PLAY_COUNT;
        int nCall = bDefence ? nPlay - OFFENSIVE_PLAY_COUNT : nPlay;
        if (bDefence ? !Is_Defensive_Play_Defined(nTeam, nCall)
                     : !Is_Offensive_Play_Defined(nTeam, nCall))
            continue;
        int nFormation = bDefence ? Get_Defensive_Play_Formation(nTeam, nCall)
                                  : Get_Offensive_Play_Formation(nTeam, nCall);
        if (nFormation >= FIRST_SPECIAL_FORMATION)
            continue;
        for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
            int nPosition = Get_Formation_Spot_Position(nFormation, nSpot, SPOT_FIELD_POSITION);
            int nDepth = Get_Formation_Spot_Position(nFormation, nSpot, SPOT_FIELD_DEPTH);
            if (nPosition >= 0 && nPosition < POSITION_COUNT)
                anNeeded[nPosition] = Max_Int(anNeeded[nPosition], nDepth + 1);
        }
    }
}

// "Center: 0 healthy, 1 needed" lines of the positions short; 0 when none is.
static int Format_Team_Shortages(int nTeam, char* szOut, int nSize) {
    int anNeeded[POSITION_COUNT];
    Count_Formation_Needs(nTeam, anNeeded);
    szOut[0] = 0;
    int nShort = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        uint8_t anSlots[PLAYERS_PER_TEAM];
        int nHealthy =
            List_Team_Uninjured_Position_Players(nTeam, nPosition, anSlots, PLAYERS_PER_TEAM);
        if (nHealthy >= anNeeded[nPosition])
            continue;
        char szName[SHORTAGE_LINE_SIZE], szLine[SHORTAGE_LINE_SIZE];
        Get_Position_Name(nPosition, szName, sizeof szName);
        Format_String(szLine, sizeof szLine, "%s: %d healthy, %d needed\n", szName, nHealthy,
                      anNeeded[nPosition]);
        safe_strncat(szOut, szLine, nSize);
        nShort++;
    }
    return nShort;
}

// In the postseason only the teams still in the bracket play on.
static int Has_Games_Ahead(int nTeam) {
    return gCurrentWeek < Get_First_Playoff_Week() ||
           (Find_Playoff_Slot(nTeam) >= 0 && Get_Team_Playoff_Losses(nTeam) == 0);
}

void Tell_Lineup_Shortages(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        char szLines[SHORTAGE_TEXT_SIZE];
        if (!Is_Human_Team(nTeam) || !Has_Games_Ahead(nTeam) ||
            !Format_Team_Shortages(nTeam, szLines, sizeof szLines))
            continue;
        char szName[TEAM_LABEL_SIZE];
        Get_Team_Label(nTeam, szName, sizeof szName);
        Show_Message_Box("Lineup Shortage",
                         "The %s have too few healthy players for the formations of their "
                         "plays:\n\n%s\nPlayers of other positions fill those places in their "
                         "games. Sign or trade for players, or change a player's position, to "
                         "fill them.",
                         szName, szLines);
    }
}
