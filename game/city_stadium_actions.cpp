// The City Editor's and the Stadium Editor's actions.
#include "game/city_stadium_actions.h"

#include <stdint.h>

#include "core/core.h"
#include "database/field_limits.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "game/field_limit_refusals.h"

// ---- cities -------------------------------------------------------------------------------------

static const char* const kCityStatLabels[CITY_EDITED_STATS] = {
    "City Population", "Region Population", "New Population / Year", "Per Capita Income",
    "Altitude",        "Longitude",         "Latitude",              "Time Zone",
};

// An id outside the edited figures gives an empty label instead of reading past the table.
const char* Get_City_Stat_Label(int nStat) {
    return nStat >= 0 && nStat < CITY_EDITED_STATS ? kCityStatLabels[nStat] : "";
}

static int Is_Degree_Stat(int nStat) {
    return nStat == CITY_LONGITUDE || nStat == CITY_LATITUDE;
}

// Degrees are refused in whole degrees, as they are typed.
static int Check_City_Stat(int nStat, int nValue, ACTION_RESULT* pRefusal) {
    // Figures other than degrees go to the shared limit check, which writes their refusal. Degrees
    // get their own message, with the limits held in thousandths turned into whole degrees by
    // integer division: a limit of 90000 shows as 90, and one of -90500 shows as -90.
    const FIELD_LIMIT* pLimit = Find_Field_Limit(LIMITED_CITY_STAT, nStat);
    if (!Is_Degree_Stat(nStat))
        return Check_Field_Value(pLimit, nValue, kCityStatLabels[nStat], 0, pRefusal);
    if (Is_Within_Field_Limit(pLimit, nValue))
        return 1;
    *pRefusal = Action_Refused("%s must be a number of degrees from %d to %d.",
                               kCityStatLabels[nStat], pLimit->nMin / DEGREE_THOUSANDTHS,
                               pLimit->nMax / DEGREE_THOUSANDTHS);
    return 0;
}

static int Is_City_In_Use(int nCity) {
    return nCity >= 0 && nCity < Count_Cities();
}

// Every figure is checked before any is written, so a refusal leaves the city, its figures and its
// photo as they were. *pnRefused names the first figure in CITY_STAT order that fails, and stays
// -1 when the city itself is refused.
ACTION_RESULT Edit_City(int nCity, const CITY_EDIT* pEdit, int* pnRefused) {
    *pnRefused = -1;
    if (!Is_City_In_Use(nCity))
        return Action_Refused("There is no city %d.", nCity);
    ACTION_RESULT refusal;
    for (int nStat = 0; nStat < CITY_EDITED_STATS; nStat++) {
        if (!Check_City_Stat(nStat, pEdit->anStats[nStat], &refusal)) {
            *pnRefused = nStat;
            return refusal;
        }
    }
    for (int nStat = 0; nStat < CITY_EDITED_STATS; nStat++)
        Set_City_Stat(nCity, nStat, pEdit->anStats[nStat]);
    // The photo is written unchecked, empty or not, once all figures have passed.
    Set_City_Photo(nCity, pEdit->szPhoto);
    return Action_Done(0);
}

ACTION_RESULT Choose_City_Photo(int nCity, const char* szPhoto) {
    if (!Is_City_In_Use(nCity))
        return Action_Refused("There is no city %d.", nCity);
    Set_City_Photo(nCity, szPhoto);
    return Action_Done(0);
}

ACTION_RESULT Rename_City(int nCity, const char* szName, int* pnCity) {
    *pnCity = nCity;
    if (!Is_City_In_Use(nCity))
        return Action_Refused("There is no city %d.", nCity);
    if (szName[0] == '\0')
        return Action_Refused("%s", "All cities must have a name. If you wish to erase a city, "
                                    "return to the City Editor and hit the 'Erase City' button.");
    Set_City_Name(nCity, szName);
    // The name is read back as stored, because sorting can move the city to another index. Looking
    // it up by that name finds the city's new place.
    char szKept[CITY_NAME_SIZE];
    Get_City_Name(nCity, szKept, (int)sizeof szKept);
    Sort_Cities();
    int nFound = Find_City_By_Name(szKept);
    // If the lookup finds nothing, *pnCity keeps the old index it was given at the start.
    if (nFound >= 0)
        *pnCity = nFound;
    return Action_Done(0);
}

ACTION_RESULT Add_League_City(int* pnCity) {
    *pnCity = Add_City();
    // A negative index from Add_City means the table already holds CITY_COUNT cities.
    if (*pnCity < 0)
        return Action_Refused("Cannot exceed %d cities in database", CITY_COUNT);
    return Action_Done(0);
}

ACTION_RESULT Erase_League_City(int nCity) {
    if (!Is_City_In_Use(nCity))
        return Action_Refused("There is no city %d.", nCity);
    gCurrentCity = nCity;  // the city the database erases
    // gCurrentCity stays set to this city even when the erase is refused.
    if (!Erase_City())
        return Action_Refused("%s",
                              "Every team needs a home city, so the last city cannot be erased.");
    return Action_Done(0);
}

ACTION_RESULT Sort_League_Cities(void) {
    Sort_Cities();
    return Action_Done(0);
}

// ---- the stadium --------------------------------------------------------------------------------

#define GRADE_BASE 800
#define GRADE_STEP 100
#define STADIUM_NAME TEAM_HOME_LOCATION  // team string 3

static const int kGradeStats[STADIUM_GRADES] = {STADIUM_CONVENIENCE, STADIUM_COMFORT,
                                                STADIUM_SIGHT_LINES};

int Get_Stadium_Grade_Item(int nValue) {
    // Rounds to the nearest step of 100 above the base of 800. For example, 950 gives (950 + 50) /
    // 100 - 8 = 2, and 849 gives 899 / 100 - 8 = 0. Values below 750 clamp to item 0, and values
    // from 1250 up clamp to item 4. Stored grades therefore run from 800 to 1200.
    int nItem = (nValue + GRADE_STEP / 2) / GRADE_STEP - GRADE_BASE / GRADE_STEP;
    return Clamp(nItem, 0, STADIUM_GRADE_ITEMS - 1);
}

void Read_Stadium(int nTeam, STADIUM_EDIT* pEdit) {
    Get_Team_String(pEdit->szName, TEAM_STRING_SIZE, nTeam, STADIUM_NAME);
    pEdit->nCapacity = Get_Team_Stadium_Stat(nTeam, STADIUM_CAPACITY);
    pEdit->nStructure = Get_Team_Stadium_Stat(nTeam, STADIUM_STRUCTURE);
    pEdit->nSurface = Get_Team_Stadium_Stat(nTeam, STADIUM_SURFACE);
    for (int n = 0; n < STADIUM_GRADES; n++)
        pEdit->anGradeItems[n] = Get_Stadium_Grade_Item(Get_Team_Stadium_Stat(nTeam, kGradeStats[n]));
}

ACTION_RESULT Edit_Stadium(int nTeam, const STADIUM_EDIT* pEdit) {
    if (!Is_Valid_Team(nTeam))
        return Action_Refused("There is no team %d.", nTeam);
    ACTION_RESULT refusal;
    // Capacity is the only figure that can refuse the edit. Since it is checked before the first
    // write, a refusal changes nothing.
    if (!Check_Field_Value(Find_Field_Limit(LIMITED_STADIUM_STAT, STADIUM_CAPACITY),
                           pEdit->nCapacity, "Capacity", 1, &refusal))
        return refusal;
    const FIELD_LIMIT* pStructures = Find_Field_Limit(LIMITED_STADIUM_STAT, STADIUM_STRUCTURE);
    // The name is written unchecked.
    Set_Team_String(nTeam, STADIUM_NAME, pEdit->szName);
    Set_Team_Stadium_Stat(nTeam, STADIUM_CAPACITY, pEdit->nCapacity);
    // A structure outside its limit, a surface other than 0 or 1, or a grade item outside 0..4 is
    // skipped without a refusal. The old stored value then stays, while the other figures are
    // still written.
    if (Is_Within_Field_Limit(pStructures, pEdit->nStructure))
        Set_Team_Stadium_Stat(nTeam, STADIUM_STRUCTURE, pEdit->nStructure);
    if (pEdit->nSurface == 0 || pEdit->nSurface == 1)
        Set_Team_Stadium_Stat(nTeam, STADIUM_SURFACE, pEdit->nSurface);
    for (int n = 0; n < STADIUM_GRADES; n++) {
        int nItem = pEdit->anGradeItems[n];
        if (nItem >= 0 && nItem < STADIUM_GRADE_ITEMS)
            Set_Team_Stadium_Stat(nTeam, kGradeStats[n], GRADE_BASE + GRADE_STEP * nItem);
    }
    return Action_Done(0);
}
