// The 32 franchises of the card game and the helmet art named after them.
#include <strings.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"

// Maps a team abbreviation to a franchise index, then builds a helmet image path from that index.
// Relocated abbreviations are checked first, some only for certain season years, before a
// case-insensitive search of the default team table. A null or unmatched abbreviation gives
// franchise 26.
#define FRANCHISE_ABBREVIATION_SIZE 8
#define FRANCHISE_BALTIMORE_MOVED 13  // the franchise that played as BAL before it moved
#define FRANCHISE_LOS_ANGELES 16
#define FRANCHISE_ARIZONA 0
#define FRANCHISE_UNKNOWN 26
#define BALTIMORE_LEFT_YEAR 1984
#define ST_LOUIS_LAST_YEAR 1987

static int Is_Abbreviation(const char* szAbbreviation, const char* szName) {
    return strcasecmp(szAbbreviation, szName) == 0;
}

// The moved franchises first; then the default team table; otherwise franchise 26.
int Get_Franchise_Index(const char* szAbbreviation) {
    if (!szAbbreviation)
        return FRANCHISE_UNKNOWN;
    int nYear = Get_Season_Year();
    // BAL before 1984 is franchise 13; from 1984 on, BAL falls through to the table search.
    if (Is_Abbreviation(szAbbreviation, "BAL") && nYear < BALTIMORE_LEFT_YEAR)
        return FRANCHISE_BALTIMORE_MOVED;
    if (Is_Abbreviation(szAbbreviation, "LAR") || Is_Abbreviation(szAbbreviation, "OAK"))
        return FRANCHISE_LOS_ANGELES;
    // STL counts as franchise 0 only through 1987; later STL seasons go to the table search.
    if ((Is_Abbreviation(szAbbreviation, "STL") && nYear <= ST_LOUIS_LAST_YEAR) ||
        Is_Abbreviation(szAbbreviation, "PHX"))
        return FRANCHISE_ARIZONA;
    // The first table entry that matches wins.
    for (int n = 0; n < FRANCHISE_COUNT; n++) {
        char szFranchise[FRANCHISE_ABBREVIATION_SIZE];
        Get_Default_Team_Abbreviation(n, szFranchise, sizeof(szFranchise));
        if (Is_Abbreviation(szAbbreviation, szFranchise))
            return n;
    }
    return FRANCHISE_UNKNOWN;
}

void Get_Helmet_Image_Path(char* szOut, int nSize, int nTeam, int bFacing) {
    char szAbbreviation[FRANCHISE_ABBREVIATION_SIZE * 4];
    Get_Team_String(szAbbreviation, sizeof(szAbbreviation), nTeam, TEAM_ABBREVIATION);
    // For example, index 16 facing gives "Helmet-16a.png"; not facing gives "Helmet-16.png".
    Format_String(szOut, nSize, "Gridiron//Helmets//Helmet-%d%s.png",
                  Get_Franchise_Index(szAbbreviation), bFacing ? "a" : "");
}
