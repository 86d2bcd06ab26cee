// The league's city table: records, sorting and the Cities.txt exchange.
#include <stdio.h>
#include <string.h>

#include <string>

#include "core/core.h"
#include "database/field_limits.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/teams_writes.h"

// Keeps the league's table of cities (name, photo and a row of stats per record) and the files and
// dialogs that move it to and from Cities.txt. Used records sit at the front of gCities, so
// counting, sorting, adding and lookups only scan that prefix. Every reordering goes through
// Swap_Cities, which carries each active team's city index and gCurrentCity along with the record
// that moves. Erasing and importing both end by compacting the table and moving any team left
// without a used city to city 0. The table below gives the stats that Add_City puts into a new
// record.
static const int32_t kDefaultCityStats[CITY_STAT_COUNT] = {
    1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0,
};

// A decimal number with a fraction, truncated; 0 for what is not a number (which is reported). A
// value outside the stat's limit is skipped (0) with a line in the debug log.
static int32_t Parse_City_Stat(const char* szPath, const char* szCity, int nStat,
                               const char* szField) {
    double fValue = Read_Decimal_Field(szPath, szField);
    const FIELD_LIMIT* pLimit = Find_Field_Limit(LIMITED_CITY_STAT, nStat);
    // The limits are widened by one on each side before truncation, so with nMin 0 and nMax 100 a
    // field of -0.5 or 100.9 is kept (as 0 and 100), while -1 or 101 is skipped; a NaN fails both
    // tests and is skipped too.
    if (!(fValue > pLimit->nMin - 1.0 && fValue < pLimit->nMax + 1.0)) {
        char szWhere[TEXT_BUFFER_SIZE];
        Format_String(szWhere, sizeof(szWhere), "%s, city %s, stat %d", szPath, szCity, nStat);
        Log_Skipped_Field(szWhere, szField, pLimit->nMin, pLimit->nMax);
        return 0;
    }
    return (int32_t)fValue;
}

static int Is_City_Index(int nCity) {
    return nCity >= 0 && nCity < CITY_COUNT;
}

// ---- fields ------------------------------------------------------------------------------------

void Set_City_Name(int nCity, const char* szText) {
    if (!Is_City_Index(nCity)) {
        Report_Error("Invalid nCity in Set_City_Name()");
        return;
    }
    safe_strncpy(gCities[nCity].szName, szText, CITY_NAME_SIZE);
}

void Set_City_Photo(int nCity, const char* szText) {
    if (!Is_City_Index(nCity)) {
        Report_Error("Invalid nCity in Set_City_Photo()");
        return;
    }
    safe_strncpy(gCities[nCity].szPhoto, szText, CITY_PHOTO_SIZE);
}

void Set_City_Stat(int nCity, int nStat, int nValue) {
    if (!Is_City_Index(nCity)) {
        Report_Error("Invalid nCity in Set_City_Stat()");
        return;
    }
    if (nStat < 0 || nStat >= CITY_STAT_COUNT) {
        Report_Error("Invalid nStat in Set_City_Stat()");
        return;
    }
    gCities[nCity].anStats[nStat] = nValue;
}

// An index outside the table gives an empty string; the copy is bounded by the smaller of the
// caller's size and the field's size.
void Get_City_Name(int nCity, char* szOut, int nSize) {
    safe_strncpy(szOut, Is_City_Index(nCity) ? gCities[nCity].szName : "",
                 Min_Int(nSize, CITY_NAME_SIZE));
}

void Get_City_Photo(int nCity, char* szOut, int nSize) {
    safe_strncpy(szOut, Is_City_Index(nCity) ? gCities[nCity].szPhoto : "",
                 Min_Int(nSize, CITY_PHOTO_SIZE));
}

// A bad city or stat index reads as 0, with no error reported, unlike the setters.
int Get_City_Stat(int nCity, int nStat) {
    if (!Is_City_Index(nCity) || nStat < 0 || nStat >= CITY_STAT_COUNT)
        return 0;
    return gCities[nCity].anStats[nStat];
}

// A record counts as used exactly when its name is non-empty; Count_Cities, Compact_Cities and
// Read_City_Line all rely on this.
int Is_City_Used(int nCity) {
    return Is_City_Index(nCity) && gCities[nCity].szName[0] != 0;
}

// Zeroing the whole record also empties the name, so the slot then reads as unused.
void Clear_City(int nCity) {
    if (Is_City_Index(nCity))
        memset(&gCities[nCity], 0, sizeof(CITY));
}

void Set_Default_City_Stats(int nCity) {
    for (int nStat = 0; nStat < CITY_STAT_COUNT; nStat++)
        Set_City_Stat(nCity, nStat, kDefaultCityStats[nStat]);
}

// ---- order -------------------------------------------------------------------------------------

// Exchanges two records; the teams and the editor's current city follow their cities.
void Swap_Cities(int nCityA, int nCityB) {
    // Swapping a city with itself, or with an index outside the table, changes nothing.
    if (!Is_City_Index(nCityA) || !Is_City_Index(nCityB) || nCityA == nCityB)
        return;
    CITY city = gCities[nCityA];
    gCities[nCityA] = gCities[nCityB];
    gCities[nCityB] = city;
    // Only active teams are repointed; an inactive team keeps whatever index it had.
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        int nCity = Get_Team_Stat(nTeam, TEAM_CITY_INDEX);
        if (nCity == nCityA)
            Set_Team_Stat(nTeam, TEAM_CITY_INDEX, nCityB);
        else if (nCity == nCityB)
            Set_Team_Stat(nTeam, TEAM_CITY_INDEX, nCityA);
    }
    if (gCurrentCity == nCityA)
        gCurrentCity = nCityB;
    else if (gCurrentCity == nCityB)
        gCurrentCity = nCityA;
}

// Used records close up at the front in their order. An empty record only trades places with a
// used one, so an erased city (and the editor's current city with it) stops right after them.
void Compact_Cities(void) {
    // Each pass moves every gap at least one step toward the back past the used records after it,
    // so CITY_COUNT passes are enough for a gap to cross the whole table.
    for (int nPass = 0; nPass < CITY_COUNT; nPass++) {
        for (int nCity = 0; nCity + 1 < CITY_COUNT; nCity++) {
            if (!Is_City_Used(nCity) && Is_City_Used(nCity + 1))
                Swap_Cities(nCity, nCity + 1);
        }
    }
}

void Sort_Cities(void) {
    // The sort covers only the leading used records, so the table must already be compact; strcmp
    // orders by byte value, so upper-case names come before lower-case ones.
    int nCities = Count_Cities();
    for (int nPass = 0; nPass < nCities; nPass++) {
        for (int nCity = 0; nCity + 1 < nCities; nCity++) {
            if (strcmp(gCities[nCity].szName, gCities[nCity + 1].szName) > 0)
                Swap_Cities(nCity, nCity + 1);
        }
    }
}

int Count_Cities(void) {
    int nCity = 0;
    // The count stops at the first empty name, so any used record after a gap is not counted.
    while (nCity < CITY_COUNT && gCities[nCity].szName[0] != 0)
        nCity++;
    return nCity;
}

int Find_City_By_Name(const char* szName) {
    int nCities = Count_Cities();
    for (int nCity = 0; nCity < nCities; nCity++) {
        // The match ignores case, unlike the ordering used by Sort_Cities; the first match wins
        // and -1 means none.
        if (strcasecmp(gCities[nCity].szName, szName) == 0)
            return nCity;
    }
    return -1;
}

int Add_City(void) {
    // The new record goes into the first slot after the used prefix, and -1 is returned when that
    // slot would be past the table.
    int nCity = Count_Cities();
    if (nCity >= CITY_COUNT)
        return -1;
    Set_City_Name(nCity, "New City");
    Set_City_Photo(nCity, "Default");
    Set_Default_City_Stats(nCity);
    gCurrentCity = nCity;
    return nCity;
}

// A team whose city index points past the cities now in use moves to city 0.
static void Repoint_Homeless_Teams(const char* szAfter) {
    int nCities = Count_Cities();
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        int nCity = Get_Team_Stat(nTeam, TEAM_CITY_INDEX);
        // A negative index counts as homeless as well as one at or past the count.
        if (!Is_Team_Active(nTeam) || (nCity >= 0 && nCity < nCities))
            continue;
        Log_Debug_Line("Team %d had city %d of %d after %s; it now has city 0.", nTeam, nCity,
                       nCities, szAfter);
        Set_Team_Stat(nTeam, TEAM_CITY_INDEX, 0);
    }
}

// Every team in use needs a city, so the last one stays while there is a team. The teams of the
// erased city move to city 0.
int Erase_City(void) {
    if (!Is_City_Index(gCurrentCity))
        return 0;
    // Returns 0 without erasing when no city is current or when the last city would go while
    // active teams remain.
    if (Count_Cities() <= 1 && Count_Active_Teams() > 0)
        return 0;
    Clear_City(gCurrentCity);
    // The cleared record trades places with each used one after it, and gCurrentCity follows it;
    // erasing city 2 of 5 leaves the gap and gCurrentCity at 4, the count becomes 4, and the step
    // below makes city 3 current.
    Compact_Cities();
    Repoint_Homeless_Teams("the city was erased");
    if (gCurrentCity >= Count_Cities())
        gCurrentCity--;
    return 1;
}

// ---- Cities.txt --------------------------------------------------------------------------------

static int Ask_City_File_Question(const char* szFormat, const char* szCaption) {
    char szText[TEXT_BUFFER_SIZE];
    Format_String(szText, sizeof(szText), szFormat, CITIES_FILE_NAME);
    // MB_DEFBUTTON2 makes No the default button, and only an explicit Yes returns 1.
    return Do_Message_Box(szText, szCaption, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

// The file it replaces stays whole until the export is.
void Export_Cities_File(void) {
    if (!Ask_City_File_Question("Do you want to export the current cities to the file \"%s\"?",
                                "Confirm City Export"))
        return;
    std::string stCities;
    int nCities = Count_Cities();
    // Each line is the name followed by every stat as a decimal integer, comma-separated, in stat
    // order.
    for (int nCity = 0; nCity < nCities; nCity++) {
        stCities += gCities[nCity].szName;
        for (int nStat = 0; nStat < CITY_STAT_COUNT; nStat++) {
            stCities += ',';
            stCities += std::to_string(gCities[nCity].anStats[nStat]);
        }
        stCities += '\n';
    }
    if (Replace_File_Contents(CITIES_FILE_NAME, stCities.data(), stCities.size()) != REPLACE_DONE) {
        Show_Message_Box("City Export Error", "Couldn't write \"%s\": %s.", CITIES_FILE_NAME,
                         Get_Errno_Text());
        return;
    }
    Show_Message_Box("City Export Complete", "%d cities exported to \"%s\"", nCities,
                     CITIES_FILE_NAME);
}

// Reads one record from a line of the file; 1 when the line named a city.
static int Read_City_Line(const char* szPath, int nCity, char* szLine) {
    char szField[TEXT_BUFFER_SIZE];
    // Pop_Field takes the next comma-separated field off the front of szLine; an empty first field
    // means the line holds no city and the record stays cleared.
    Pop_Field(szField, sizeof(szField), szLine, ',');
    if (szField[0] == 0)
        return 0;
    Set_City_Name(nCity, szField);
    // Reading stops at CITY_STAT_COUNT fields or the end of the line; stats missing from a short
    // line keep the 0 from Clear_City, and fields beyond the last stat are ignored.
    for (int nStat = 0; nStat < CITY_STAT_COUNT && szLine[0] != 0; nStat++) {
        Pop_Field(szField, sizeof(szField), szLine, ',');
        gCities[nCity].anStats[nStat] =
            Parse_City_Stat(szPath, gCities[nCity].szName, nStat, szField);
    }
    return 1;
}

// A file without a single named city leaves the table as it was and gives 0.
int Read_Cities_File(const char* szPath) {
    FILE* pFile = Platform_Open_File(szPath, "rt");
    if (pFile == NULL)
        return -1;
    // The copy is static, so this table-sized buffer lives outside the stack.
    static CITY aBefore[CITY_COUNT];
    memcpy(aBefore, gCities, sizeof(aBefore));
    int nRead = 0;
    // At most CITY_COUNT lines are read, one per slot, and each slot is cleared first, so a line
    // without a name leaves a gap for Compact_Cities to close.
    for (int nCity = 0; nCity < CITY_COUNT; nCity++) {
        char szLine[TEXT_BUFFER_SIZE] = "";
        Clear_City(nCity);
        Read_Line(szLine, sizeof(szLine), pFile);
        nRead += Read_City_Line(szPath, nCity, szLine);
    }
    fclose(pFile);
    if (nRead == 0) {
        memcpy(gCities, aBefore, sizeof(aBefore));
        return 0;
    }
    // Compacting must come before sorting, because the sort only covers the used prefix; teams are
    // repointed afterwards, since their indexes may now lie past the new count.
    Compact_Cities();
    Sort_Cities();
    Repoint_Homeless_Teams("the city import");
    gCurrentCity = 0;
    return nRead;
}

void Import_Cities_File(void) {
    if (!Ask_City_File_Question("Do you want to import the current cities to the file "
                                "\"%s\"?\n\nThis will erase all current cities and stats.",
                                "Confirm City Import"))
        return;
    // The result is -1 when the file did not open, 0 when it named no city, and otherwise the
    // number of cities read.
    int nRead = Read_Cities_File(CITIES_FILE_NAME);
    if (nRead < 0) {
        Show_Message_Box("Import City Error", "Unable to open the city import file \"%s\".",
                         CITIES_FILE_NAME);
        return;
    }
    if (nRead == 0) {
        Show_Message_Box("Import City Error",
                         "No cities found in \"%s\"; the current cities are unchanged.",
                         CITIES_FILE_NAME);
        return;
    }
    Show_Message_Box("City Import Complete", "%d cities imported from \"%s\"", nRead,
                     CITIES_FILE_NAME);
}
