// League-wide settings: the universe stats, the block head's shorts and texts, the league and
// division names.
#include <string.h>
#include <strings.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"

// ---- universe stats ----------------------------------------------------------------------------

// Reading the season-games entry also repairs it: more than 17 is written back as 17.
int Get_Universe_Stat(int nStat) {
    // An index outside the table reads as 0.
    if (nStat < 0 || nStat >= UNIVERSE_STAT_COUNT)
        return 0;
    if (nStat == UNIVERSE_SEASON_GAMES && gUniverseStats[nStat] > MAX_SEASON_GAMES)
        gUniverseStats[nStat] = MAX_SEASON_GAMES;
    return gUniverseStats[nStat];
}

// An index outside the table is ignored. Too many wild cards are reported, but the value is still
// stored.
void Set_Universe_Stat(int nStat, int nValue) {
    if (nStat < 0 || nStat >= UNIVERSE_STAT_COUNT)
        return;
    if (nStat == WILD_CARD_TEAMS && nValue > MAX_WILD_CARD_TEAMS)
        Report_Error("nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, %d)", nValue);
    gUniverseStats[nStat] = nValue;
}

// The value scaled by one of the percentage settings: value x (100 + setting) / 100.
int Modify_For_Universe_Stat(int nValue, int nStat) {
    // A setting outside the range is only reported, and the scaling still runs. With value 1000, a
    // setting of 20 gives 1200 and a setting of -50 gives 500.
    if (nStat < UNIVERSE_SALARY_DEMANDS || nStat > UNIVERSE_INJURY_SEVERITY)
        Report_Error("Invalid nStat in Modify_For_Universe_Stat()");
    return Mul_Div(nValue, 100 + Get_Universe_Stat(nStat), 100);
}

void Adjust_Trade_Goodwill(int nAmount) {
    // The sum is held to the limit, so 1900 goodwill plus 300 stays at 2000.
    int nGoodwill = gUniverseStats[UNIVERSE_TRADE_GOODWILL] + nAmount;
    gUniverseStats[UNIVERSE_TRADE_GOODWILL] =
        Clamp(nGoodwill, -TRADE_GOODWILL_LIMIT, TRADE_GOODWILL_LIMIT);
}

// ---- the block head ----------------------------------------------------------------------------

// The shorts from block offset 1,856 are read and written one entry at a time by index.
static char* Get_Head_Short_Address(int nIndex) {
    // For an index outside the range this returns NULL, so the getter then reads 0 and the setter
    // changes nothing.
    if (nIndex < 0 || nIndex >= HEAD_SHORT_COUNT)
        return NULL;
    // Each entry is two bytes, so index 3 lies six bytes past HEAD_SHORTS_OFFSET.
    return reinterpret_cast<char*>(&gSavedState) + HEAD_SHORTS_OFFSET + 2 * nIndex;
}

int Get_Head_Short(int nIndex) {
    const char* pShort = Get_Head_Short_Address(nIndex);
    int16_t nValue = 0;
    // The bytes are copied rather than read through an int16_t pointer, because the address is a
    // byte offset into the block.
    if (pShort)
        memcpy(&nValue, pShort, sizeof(nValue));
    return nValue;
}

void Set_Head_Short(int nIndex, int nValue) {
    char* pShort = Get_Head_Short_Address(nIndex);
    // Only values that fit in 16 bits are stored as given.
    int16_t nShort = (int16_t)nValue;
    if (pShort)
        memcpy(pShort, &nShort, sizeof(nShort));
}

void Get_Database_Notes(char* szOut, int nSize) {
    // The copy is limited to the smaller of the caller's buffer and the stored field.
    safe_strncpy(szOut, gSavedState.szDatabaseNotes,
                 Min_Int(nSize, (int)sizeof(gSavedState.szDatabaseNotes)));
}

void Set_Database_Notes(const char* szText) {
    safe_strncpy(gSavedState.szDatabaseNotes, szText, sizeof(gSavedState.szDatabaseNotes));
}

void Get_Skin_Name(char* szOut, int nSize) {
    safe_strncpy(szOut, gSkinName, Min_Int(nSize, (int)sizeof(gSkinName)));
}

void Set_Skin_Name(const char* szText) {
    safe_strncpy(gSkinName, szText, sizeof(gSkinName));
}

void Get_Saved_Game_Name(char* szOut, int nSize) {
    safe_strncpy(szOut, gSavedState.szSavedGameName,
                 Min_Int(nSize, (int)sizeof(gSavedState.szSavedGameName)));
}

void Set_Saved_Game_Name(const char* szText) {
    safe_strncpy(gSavedState.szSavedGameName, szText, sizeof(gSavedState.szSavedGameName));
}

void Get_Manager_Name(char* szOut, int nSize) {
    safe_strncpy(szOut, gSavedState.szManagerName,
                 Min_Int(nSize, (int)sizeof(gSavedState.szManagerName)));
}

void Set_Manager_Name(const char* szText) {
    safe_strncpy(gSavedState.szManagerName, szText, sizeof(gSavedState.szManagerName));
}

// ---- league and division names -----------------------------------------------------------------

// Whether the index is below the count; otherwise reports the function's message with it.
static int Is_Name_Index(int nIndex, int nCount, const char* szFunction) {
    if (nIndex >= 0 && nIndex < nCount)
        return 1;
    // The function name goes into the message, so the report shows which caller passed the bad
    // index.
    Report_Error("Invalid %s(%d) call.", szFunction, nIndex);
    return 0;
}

void Get_League_Name(int nLeague, char* szOut, int nSize) {
    if (Is_Name_Index(nLeague, LEAGUE_COUNT, "Get_League_Name"))
        safe_strncpy(szOut, gLeagueNames[nLeague], Min_Int(nSize, LEAGUE_NAME_SIZE));
}

void Set_League_Abbreviation(int nLeague, const char* szText) {
    if (Is_Name_Index(nLeague, LEAGUE_COUNT, "Set_League_Abbreviation"))
        safe_strncpy(gLeagueNames[nLeague], szText, LEAGUE_NAME_SIZE);
}

// The match ignores case. A null name or a name that matches nothing also returns 0, the first
// league.
int Find_League_By_Name(const char* szName) {
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++) {
        if (szName && strcasecmp(gLeagueNames[nLeague], szName) == 0)
            return nLeague;
    }
    return 0;
}

void Get_Division_Name(int nDivision, char* szOut, int nSize) {
    if (Is_Name_Index(nDivision, DIVISION_COUNT, "Get_Division_Name"))
        safe_strncpy(szOut, gDivisionNames[nDivision], Min_Int(nSize, DIVISION_NAME_SIZE));
}

void Set_Division_Name(int nDivision, const char* szText) {
    if (Is_Name_Index(nDivision, DIVISION_COUNT, "Set_Division_Name"))
        safe_strncpy(gDivisionNames[nDivision], szText, DIVISION_NAME_SIZE);
}

// A league or division with no teams loses its name, so the name is not shown for an empty group.
void Clear_Unused_League_Names(void) {
    for (int nLeague = 0; nLeague < LEAGUE_COUNT; nLeague++) {
        if (Count_League_Teams(nLeague) == 0)
            gLeagueNames[nLeague][0] = 0;
    }
    for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
        if (Count_Division_Teams(nDivision) == 0)
            gDivisionNames[nDivision][0] = 0;
    }
}

// Every team changes league (division + 4 mod 8), and the league names follow.
void Swap_Leagues(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        // Teams not in use keep their stored division.
        if (!Is_Team_Active(nTeam))
            continue;
        int nDivision = Get_Team_Stat(nTeam, TEAM_DIVISION);
        // For example, division 1 becomes 5 and division 6 becomes 2.
        Set_Team_Stat(nTeam, TEAM_DIVISION, (nDivision + 4) % DIVISION_COUNT);
    }
    // The two names are exchanged through a temporary copy, using the field's full size.
    char szName[LEAGUE_NAME_SIZE];
    memcpy(szName, gLeagueNames[0], LEAGUE_NAME_SIZE);
    memcpy(gLeagueNames[0], gLeagueNames[1], LEAGUE_NAME_SIZE);
    memcpy(gLeagueNames[1], szName, LEAGUE_NAME_SIZE);
}
