// The Leaders page's four top-ten lists and the view they are built for (leader_lists.cpp).
#pragma once

// The Leaders page's lists: four lists of ten, the view in preferences 113..118.
#define LEADER_LIST_COUNT 4
#define LEADER_LIST_ROWS 10
enum LEADERS_KIND {
    LEADERS_FIRST_LEAGUE = 0,
    LEADERS_SECOND_LEAGUE = 1,
    LEADERS_BOTH_LEAGUES = 2,
    LEADERS_ALL_TIME = 3
};
// The bytes of preference 118: the season kind, the expanded all-time list (0 none, 1..4) and the
// record-book table (0 career, 1 season, 2 game).
enum LEADER_VIEW_BYTE { LEADER_VIEW_SEASON = 0, LEADER_VIEW_EXPANDED = 1, LEADER_VIEW_TABLE = 2 };
typedef struct LEADER_ROW {
    int nTeam;  // NO_TEAM for an empty row
    int nSlot;  // -1 for an empty row
    int nValue;
} LEADER_ROW;
extern LEADER_ROW gLeaderLists[LEADER_LIST_COUNT][LEADER_LIST_ROWS];

int Get_Leaders_Kind(void);
int Get_Leaders_View_Byte(int nByte);
void Set_Leaders_View_Byte(int nByte, int nValue);
int Get_Leader_List_Category(int nList);  // 0..29, or 30 while its chooser is open
void Build_Leader_Lists(void);
