// Before a person's team plays, and after its renewals: the positions whose healthy players cannot
// fill the formations of the team's plays, and a roster below its floor, are told, so that a
// season is not played with others filling in unseen. A notice is told once: the same one waits
// until something in it changes.
#include <string.h>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/playbooks.h"
#include "season/season.h"

#define SHORTAGE_TEXT_SIZE 2048  // the notice and its position lines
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

// "Center: 0 healthy, 1 needed" lines of the positions short; 0 when none is. In the off-season a
// player counts when he is healed by the next season.
static int Format_Team_Shortages(int nTeam, char* szOut, int nSize) {
    int anNeeded[POSITION_COUNT];
    Count_Formation_Needs(nTeam, anNeeded);
    szOut[0] = 0;
    int nShort = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        int nHealthy = Count_Team_Available_Position_Players(nTeam, nPosition);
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

// The whole notice: the positions short, then a roster below its floor; empty when neither is.
static void Format_Team_Notice(int nTeam, char* szOut, int nSize) {
    char szName[TEAM_LABEL_SIZE], szLines[SHORTAGE_TEXT_SIZE], szPart[SHORTAGE_TEXT_SIZE];
    Get_Team_Label(nTeam, szName, sizeof szName);
    szOut[0] = 0;
    if (Format_Team_Shortages(nTeam, szLines, sizeof szLines)) {
        Format_String(szOut, nSize,
                      "The %s have too few healthy players for the formations of their plays:"
                      "\n\n%s\nPlayers of other positions fill those places in their games. Sign "
                      "or trade for players, or change a player's position, to fill them.",
                      szName, szLines);
    }
    int nPlayers = Find_Free_Player_Slot(nTeam), nFloor = Get_Team_Roster_Floor(nTeam);
    if (nPlayers < nFloor) {
        Format_String(szPart, sizeof szPart,
                      "%sThe %s have %d players; the minimum roster size is %d players. Sign free "
                      "agents or trade for players to reach it.",
                      szOut[0] ? "\n\n" : "", szName, nPlayers, nFloor);
        safe_strncat(szOut, szPart, nSize);
    }
}

// The notice last told to each team, so that the same one is not told again; empty for none.
static char gToldNotices[LEAGUE_TEAM_COUNT][SHORTAGE_TEXT_SIZE];

void Forget_Told_Lineup_Shortages(void) {
    memset(gToldNotices, 0, sizeof gToldNotices);
}

void Tell_Team_Lineup_Shortages(int nTeam) {
    if (nTeam < 0 || nTeam >= LEAGUE_TEAM_COUNT || !Is_Human_Team(nTeam))
        return;
    char szNotice[SHORTAGE_TEXT_SIZE];
    Format_Team_Notice(nTeam, szNotice, sizeof szNotice);
    if (strcmp(szNotice, gToldNotices[nTeam]) == 0)
        return;
    safe_strncpy(gToldNotices[nTeam], szNotice, sizeof gToldNotices[nTeam]);
    if (szNotice[0])
        Show_Message_Box("Lineup Shortage", "%s", szNotice);
}

// In the postseason only the teams still in the bracket play on; a finished season has no game
// ahead until its renewals.
static int Has_Games_Ahead(int nTeam) {
    if (gCurrentWeek < Get_First_Playoff_Week())
        return 1;
    if (gCurrentWeek == OFF_SEASON_WEEK || Is_Season_Complete())
        return 0;
    return Find_Playoff_Slot(nTeam) >= 0 && Get_Team_Playoff_Losses(nTeam) == 0;
}

void Tell_Lineup_Shortages(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Has_Games_Ahead(nTeam))
            Tell_Team_Lineup_Shortages(nTeam);
    }
}
