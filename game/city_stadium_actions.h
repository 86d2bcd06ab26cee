// The City Editor's and the Stadium Editor's actions: a city's figures, photo and name, cities
// added, erased and sorted, and a team's stadium. Each answers as every league action does
// (game/league_actions.h).
#pragma once

#include "database/league_block.h"
#include "database/saved_state.h"
#include "game/league_actions.h"

// The city figures the editor shows, by CITY_STAT id: CITY_POPULATION .. CITY_TIME_ZONE.
#define CITY_EDITED_STATS (CITY_TIME_ZONE + 1)
#define DEGREE_THOUSANDTHS 1000  // longitude and latitude are kept in thousandths of a degree

typedef struct CITY_EDIT {
    int anStats[CITY_EDITED_STATS];  // by CITY_STAT id
    char szPhoto[CITY_PHOTO_SIZE];   // empty: none chosen
} CITY_EDIT;

// The label the editor gives a city figure, which a refusal names.
const char* Get_City_Stat_Label(int nStat);
// The city's figures and photo; a figure beyond its limit is refused with the label and the limit
// (*pnRefused is its CITY_STAT id, else -1) and nothing changes.
ACTION_RESULT Edit_City(int nCity, const CITY_EDIT* pEdit, int* pnRefused);
ACTION_RESULT Choose_City_Photo(int nCity, const char* szPhoto);
// The city renamed and the cities sorted by name again; its new place in *pnCity. An empty name is
// refused.
ACTION_RESULT Rename_City(int nCity, const char* szName, int* pnCity);
// A new city with the default figures, its place in *pnCity; refused when the table is full.
ACTION_RESULT Add_League_City(int* pnCity);
// The city erased and its teams moved to city 0; refused for the last city of a league with teams.
ACTION_RESULT Erase_League_City(int nCity);
ACTION_RESULT Sort_League_Cities(void);

// A team's stadium as the Stadium Editor shows it: the grades are the list's items 0..4.
#define STADIUM_GRADE_ITEMS 5
#define STADIUM_GRADES 3  // convenience, comfort, sight lines
typedef struct STADIUM_EDIT {
    char szName[TEAM_STRING_SIZE];
    int nCapacity;
    int nStructure;
    int nSurface;
    int anGradeItems[STADIUM_GRADES];
} STADIUM_EDIT;

int Get_Stadium_Grade_Item(int nValue);  // the item a stored grade shows as
void Read_Stadium(int nTeam, STADIUM_EDIT* pEdit);
// The stadium's name and figures; a capacity beyond its limit is refused and nothing changes. Its
// picture and value are left as they are.
ACTION_RESULT Edit_Stadium(int nTeam, const STADIUM_EDIT* pEdit);
