// The game-day screen's texts: a player's game line, the player of the game, where the ball is,
// the period, the down and distance, the weather and the team statistics rows.
#include "database/games.h"
#include "database/teams.h"
#include "engine/playbooks.h"
#include "pages/game_screen_internal.h"

#include <ctype.h>
#include <stdlib.h>

// Each fragment of a player line is formatted into a scratch buffer of this many characters before
// it is appended to the line.
#define LINE_PART_SIZE 48
// Both weather tables below must hold this many entries, because Get_Weather_Kind clamps every
// weather value into 0 to WEATHER_KIND_COUNT - 1 before indexing them.
#define WEATHER_KIND_COUNT 8
#define TEAM_STAT_ROWS 10
// A defender's tackles are shown only when fewer than this many other items (sacks, interceptions,
// touchdowns) are already on the line.
#define SAME_ITEMS_LIMIT 2

// This table and kWeatherPictures are indexed by the same weather kind, so an entry added to one
// must be added to the other at the same position.
static const char* const kWeatherTexts[WEATHER_KIND_COUNT] = {
    "Cloudy", "Flurries", "Drizzle", "Rain", "Sleet", "Snow", "Storms", "Sunny"};
static const char* const kWeatherPictures[WEATHER_KIND_COUNT] = {
    "Clouds", "Flurries", "Mixed", "Rain", "Sleet", "Snow", "Storms", "Sunny"};

// Resolves a roster slot of a game to a team and a slot. It returns 0 for a null game, a side
// other than 0 or 1, an index outside the roster, an empty slot (id 0) or an id that
// Find_Player_ID_Split cannot find; pTeam and pSlot are filled only through that lookup.
int Get_Game_Player_Ref(GAME* pGame, int nSide, int nIndex, int* pTeam, int* pSlot) {
    if (pGame == NULL || nSide < 0 || nSide > 1 || nIndex < 0 || nIndex >= GAME_ROSTER_SLOTS)
        return 0;
    int nId = pGame->aanRosterIds[nSide][nIndex];
    if (nId == 0)
        return 0;
    return Find_Player_ID_Split(pTeam, pSlot, nId) != 0;
}

// Formats up to two numbers into a fragment and appends it within nSize, so szOut must already
// hold a terminated string. The default b of 0 lets formats with a single number use it.
static void Append(char* szOut, int nSize, const char* szFormat, int a, int b = 0) {
    char szPart[LINE_PART_SIZE];
    Format_String(szPart, sizeof(szPart), szFormat, a, b);
    safe_strncat(szOut, szPart, nSize);
}

// Appends to szOut, which Format_Player_Game_Line clears first. The pair c[1]/c[0] is shown only
// when c[0] is at least 1.
static void Format_Quarterback_Line(char* szOut, int nSize, const int c[5]) {
    if (c[0] >= 1)
        Append(szOut, nSize, "%d/%d  ", c[1], c[0]);
    // Yards are dropped only when both touchdowns and interceptions are present: c = {20, 12, 180,
    // 2, 1} gives "12/20  2 td  1 int  ".
    if (!(c[3] && c[4]))
        Append(szOut, nSize, "%d yds  ", c[2]);
    if (c[3])
        Append(szOut, nSize, "%d td  ", c[3]);
    if (c[4])
        Append(szOut, nSize, "%d int  ", c[4]);
}

// Unlike the other two formatters, this one overwrites szOut, and a player with no counts at all
// gets an empty string.
static void Format_Skill_Line(char* szOut, int nSize, const int c[5]) {
    char szPart[LINE_PART_SIZE] = "";
    // With both rushes and receptions the two yard counts are summed: c = {5, 30, 3, 25, 1} gives
    // "55 tot yds, 1 td".
    if (c[0] && c[2]) {
        if (c[4])
            Format_String(szPart, sizeof(szPart), "%d tot yds, %d td", c[1] + c[3], c[4]);
        else
            Format_String(szPart, sizeof(szPart), "%d tot yds", c[1] + c[3]);
    } else if (c[0]) {
        if (c[4])
            Format_String(szPart, sizeof(szPart), "%d rsh  %d yds  %d td", c[0], c[1], c[4]);
        else
            Format_String(szPart, sizeof(szPart), "%d rsh  %d yds", c[0], c[1]);
    } else if (c[2]) {
        if (c[4])
            Format_String(szPart, sizeof(szPart), "%d rec  %d yds  %d td", c[2], c[3], c[4]);
        else
            Format_String(szPart, sizeof(szPart), "%d rec  %d yds", c[2], c[3]);
    } else if (c[4] >= 1) {
        Format_String(szPart, sizeof(szPart), "%d td", c[4]);
    }
    safe_strncpy(szOut, szPart, nSize);
}

// Sacks are counted in halves.
static void Format_Defender_Line(char* szOut, int nSize, const int c[5]) {
    // Counts the items already written, so that tackles can be left out of a crowded line.
    int nItems = 0;
    // c[0] is counted in halves: 2 gives "1 sack", 4 gives "2 sacks", and 3 gives "1.5 sacks" (3 /
    // 2 = 1, then ".5"). A zero or negative count shows nothing.
    if (c[0] == 2)
        Append(szOut, nSize, "1 sack  ", 0);
    else if (c[0] > 0 && c[0] % 2 == 0)
        Append(szOut, nSize, "%d sacks  ", c[0] / 2);
    else if (c[0] > 0)
        Append(szOut, nSize, "%d.%d sacks  ", c[0] / 2, 5);
    nItems += c[0] > 0;
    if (c[1]) {
        Append(szOut, nSize, "%d int  ", c[1]);
        nItems++;
    }
    if (c[4]) {
        Append(szOut, nSize, "%d td  ", c[4]);
        nItems++;
    }
    // Tackles show c[2] + c[3], but only when c[2] is at least 3. For example, c = {2, 1, 5, 2, 0}
    // already holds a sack and an interception, so no tackles are shown.
    if (c[2] >= 3 && nItems < SAME_ITEMS_LIMIT)
        Append(szOut, nSize, "%d tkl  ", c[2] + c[3]);
}

// Clears szOut first, so that an unresolved player or a position with no formatter leaves an empty
// string, and so that the appending formatters start from empty.
void Format_Player_Game_Line(char* szOut, int nSize, GAME* pGame, int nSide, int nIndex) {
    szOut[0] = 0;
    int nTeam, nSlot;
    if (!Get_Game_Player_Ref(pGame, nSide, nIndex, &nTeam, &nSlot))
        return;
    // The formatters read c[0] to c[4], so GAME_PLAYER_COUNTERS must be at least 5.
    int c[GAME_PLAYER_COUNTERS];
    for (int n = 0; n < GAME_PLAYER_COUNTERS; n++)
        c[n] = pGame->aaanPlayerCounters[nSide][nIndex][n];
    switch (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) {
    case POS_QB: Format_Quarterback_Line(szOut, nSize, c); break;
    case POS_RB:
    case POS_FB:
    case POS_TE:
    case POS_WR: Format_Skill_Line(szOut, nSize, c); break;
    case POS_K:
        // A kicker line appears only when c[2] or c[0] is at least 1, and reads "c[3]/c[2] FG,
        // c[1]/c[0] PAT".
        if (c[2] >= 1 || c[0] >= 1)
            Format_String(szOut, nSize, "%d/%d FG, %d/%d PAT", c[3], c[2], c[1], c[0]);
        break;
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: Format_Defender_Line(szOut, nSize, c); break;
    default: break;
    }
}

// Picks the occupied roster slot of nSide with the highest score. Only a strictly higher score
// replaces the current best, so ties keep the earlier slot. When no score is above 0, szOut stays
// empty. bLastName chooses the last name over the full name.
void Format_Player_Of_The_Game(GAME* pGame, int nSide, char* szOut, int nSize, int bLastName) {
    szOut[0] = 0;
    int nBest = -1, nBestScore = 0;
    for (int n = 0; n < GAME_ROSTER_SLOTS; n++) {
        if (pGame->aanRosterIds[nSide][n] == 0)
            continue;
        int nScore = Get_Player_Game_Score(pGame, nSide, n);
        if (nScore > nBestScore) {
            nBestScore = nScore;
            nBest = n;
        }
    }
    int nTeam, nSlot;
    if (nBest < 0 || !Get_Game_Player_Ref(pGame, nSide, nBest, &nTeam, &nSlot))
        return;
    char szName[64], szLine[96];
    if (bLastName)
        Get_Player_Last_Name(nTeam, nSlot, szName, sizeof(szName));
    else
        Get_Player_Full_Name(nTeam, nSlot, szName, sizeof(szName));
    Format_Player_Game_Line(szLine, sizeof(szLine), pGame, nSide, nBest);
    Format_String(szOut, nSize, "%s: %s", szName, szLine);
}

// Converts nYardLine into a distance from the nearer goal: 70 gives the offensive team's 30, and
// 20 gives the defensive team's 20.
void Format_Ball_Position(char* szOut, int nSize, GAME* pGame) {
    const int nPosition = pGame->nYardLine;
    if (nPosition == 50) {
        safe_strncpy(szOut, "50-Yard Line", nSize);
        return;
    }
    // Above 50 the ball is in the half of the team that has it.
    int nTeam = nPosition > 50 ? Get_Offensive_Team(pGame) : Get_Defensive_Team(pGame);
    char szName[TEAM_LABEL_SIZE];
    Get_Team_Short_Name(nTeam, szName, sizeof(szName));
    size_t nLength = strlen(szName);
    // A name ending in 's' takes only an apostrophe. The length check stops an empty name from
    // being read before its start.
    int bPlural = nLength > 0 && szName[nLength - 1] == 's';
    Format_String(szOut, nSize, bPlural ? "%s' %d" : "%s's %d", szName,
                  50 - abs(50 - nPosition));
}

// The quarter is shown only while the game runs. Once the game is over it is "FINAL", and any
// quarter above 4 shows "Overtime".
void Format_Game_Period(char* szOut, int nSize, GAME* pGame) {
    if (Is_Game_Over(pGame)) {
        safe_strncpy(szOut, "FINAL", nSize);
        return;
    }
    int nQuarter = Get_Game_Quarter(pGame);
    if (nQuarter > 4) {
        safe_strncpy(szOut, "Overtime", nSize);
        return;
    }
    char szOrdinal[16];
    Format_Ordinal_Number(szOrdinal, sizeof(szOrdinal), nQuarter);
    Format_String(szOut, nSize, "%s Quarter", szOrdinal);
}

void Format_Game_Situation(char* szOut, int nSize, GAME* pGame) {
    if (Is_Game_Over(pGame)) {
        safe_strncpy(szOut, "Game Over", nSize);
        return;
    }
    char szPlace[64];
    Format_Ball_Position(szPlace, sizeof(szPlace), pGame);
    // The down is held in the low bits of nFlags. KICKOFF, FREE_KICK and CONVERSION_ATTEMPT are
    // special values, and every other value is a down counted from 0.
    const int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    if (nDown == KICKOFF) {
        Format_String(szOut, nSize, "Kickoff (from %s)", szPlace);
    } else if (nDown == FREE_KICK) {
        safe_strncpy(szOut, "Free Kick (after safety)", nSize);
    } else if (nDown == CONVERSION_ATTEMPT) {
        int nCall = pGame->currentPlay.nOffensiveCall;
        // A point after is shown only when a call has been made (nCall of 0 or more) and that call
        // is a field-goal play. Any other call reads as a two-point try, which shows the raw yard
        // line.
        if (nCall >= 0 && Get_Offensive_Play_Type(Get_Offensive_Team(pGame), nCall) == PLAY_FIELD_GOAL)
            safe_strncpy(szOut, "Point After Touchdown", nSize);
        else
            Format_String(szOut, nSize, "Two Point Conversion (%d-yard line)", pGame->nYardLine);
    } else {
        char szDown[32];
        Get_Ordinal_Words(szDown, sizeof(szDown), nDown + 1);
        // toupper takes the character through unsigned char so that characters above 127 stay in
        // its valid input range.
        szDown[0] = (char)toupper((unsigned char)szDown[0]);
        // When the yards to go equal the ball's distance to the goal, the line reads "and goal":
        // nYardLine 8 with 8 to go on third down gives "Third and goal on the ...".
        if (pGame->nYardLine == pGame->nYardsToGo)
            Format_String(szOut, nSize, "%s and goal on the %s", szDown, szPlace);
        else
            Format_String(szOut, nSize, "%s and %d on the %s", szDown, pGame->nYardsToGo, szPlace);
    }
}

// A weather value outside the tables is shown as the first or last kind, so the lookups below
// always stay inside the tables.
static int Get_Weather_Kind(GAME* pGame) {
    return Clamp(Get_Game_Weather(pGame), 0, WEATHER_KIND_COUNT - 1);
}

void Get_Weather_Text(char* szOut, int nSize, GAME* pGame) {
    safe_strncpy(szOut, kWeatherTexts[Get_Weather_Kind(pGame)], nSize);
}

void Get_Weather_Image_Name(char* szOut, int nSize, GAME* pGame) {
    safe_strncpy(szOut, kWeatherPictures[Get_Weather_Kind(pGame)], nSize);
}

// A tenth-precise ratio rounded half up: n × 10 / d, floored so that a loss rounds the same way.
static int Tenths_Half_Up(int n, int d) {
    if (d <= 0)
        return 0;
    const int nTop = 20 * n + d, nBottom = 2 * d;
    // C++ division truncates toward zero, so a negative top is divided with its magnitude rounded
    // up. For n = -3 and d = 2 this gives -(61 / 4) = -15, which is -1.5.
    return nTop >= 0 ? nTop / nBottom : -((-nTop + nBottom - 1) / nBottom);
}

// Fills one of the TEAM_STAT_ROWS rows for a side from its 16-bit team totals. A row outside 0 to
// 9 leaves szOut empty.
void Format_Team_Stat_Cell(char* szOut, int nSize, GAME* pGame, int nSide, int nRow) {
    const int16_t* t = pGame->aanTeamTotals[nSide];
    szOut[0] = 0;
    switch (nRow) {
    case 0:
        Format_String(szOut, nSize, "%d",
                      t[GAME_TOTAL_RUSHING_YARDS] + t[GAME_TOTAL_PASSING_YARDS]);
        break;
    case 1:
        Format_String(szOut, nSize, "%d / %d", t[GAME_TOTAL_RUSHING_YARDS],
                      t[GAME_TOTAL_PASSING_YARDS]);
        break;
    case 2: {
        int n = Tenths_Half_Up(t[GAME_TOTAL_RUSHING_YARDS], t[GAME_TOTAL_RUSHES]);
        // The sign is written separately because -5 / 10 is 0; printed directly, -0.5 would lose
        // its minus sign.
        Format_String(szOut, nSize, "%s%d.%d", n < 0 ? "-" : "", abs(n) / 10, abs(n) % 10);
        break;
    }
    case 3: {
        // Per cent rounded half up: tenths of completions x 10.
        int nPercent = Tenths_Half_Up(t[GAME_TOTAL_COMPLETIONS] * 10, t[GAME_TOTAL_PASS_ATTEMPTS]);
        // For example, 13 completions in 20 attempts gives (2600 + 20) / 40 = 65, shown as "65%".
        // No attempts at all shows "0%".
        Format_String(szOut, nSize, "%d%%", nPercent);
        break;
    }
    case 4: Format_String(szOut, nSize, "%d", t[GAME_TOTAL_FIRST_DOWNS]); break;
    case 5: Format_String(szOut, nSize, "%d", t[GAME_TOTAL_TURNOVERS]); break;
    case 6: Format_String(szOut, nSize, "%d", t[GAME_TOTAL_SACKS]); break;
    case 7:
        if (t[GAME_TOTAL_PENALTIES] == 0)
            safe_strncpy(szOut, "None", nSize);
        else
            Format_String(szOut, nSize, "%d for %d", t[GAME_TOTAL_PENALTIES],
                          t[GAME_TOTAL_PENALTY_YARDS]);
        break;
    case 8:
        Format_String(szOut, nSize, "%d / %d", t[GAME_TOTAL_THIRD_DOWN_MADE],
                      t[GAME_TOTAL_THIRD_DOWN_TRIES]);
        break;
    case 9:
        // This row shows time of possession once the game is over, and the side's timeouts left
        // while the game is still running.
        if (Is_Game_Over(pGame)) {
            // Reading the total through uint16_t keeps values above 32767 positive: 1830 seconds
            // shows "30:30".
            int nSeconds = (uint16_t)t[GAME_TOTAL_POSSESSION_SECONDS];
            Format_String(szOut, nSize, "%d:%02d", nSeconds / 60, nSeconds % 60);
        } else {
            Format_String(szOut, nSize, "%d", pGame->anTimeouts[nSide]);
        }
        break;
    default: break;
    }
}
