// What a person changes of one player in the editors: his record as the Edit Player dialog holds
// it, his position, his ratings, his season lines and statistics, a copy of him and his removal.
// The player is named by team and slot; each action checks what it is given and refuses with the
// reason the dialog shows, or changes the league through the database's doors.
#pragma once

#include "database/field_limits.h"
#include "database/players.h"
#include "game/league_actions.h"

#define PLAYER_EDIT_STATS 20   // the stored statistics of a season, 0..19
#define PLAYER_EDIT_VITALS 8   // the vital stats the editor writes as typed, in kPlayerEditVitals
#define PLAYER_EDIT_FIRST_NAME_CHARS 11
#define PLAYER_EDIT_LAST_NAME_CHARS 19
#define PLAYER_EDIT_COLLEGE_CHARS 23
#define PLAYER_PHOTO_BY_ID 256  // the photo source of a photo named after his id

// A vital stat written as typed, with the label a refusal names it by.
typedef struct PLAYER_EDIT_VITAL {
    const char* szLabel;
    int nVital;
} PLAYER_EDIT_VITAL;
extern const PLAYER_EDIT_VITAL kPlayerEditVitals[PLAYER_EDIT_VITALS];

// The draft data as the editor shows it: the drafting team's item (0 unknown, else team + 1) and
// the year of the draft record, the round and overall pick of the draft pick.
typedef struct PLAYER_DRAFT_SHOWN {
    int nDraftedBy, nYear, nRound, nPick;
} PLAYER_DRAFT_SHOWN;

PLAYER_DRAFT_SHOWN Get_Player_Draft_Shown(int nTeam, int nSlot);
// The limits of the shown parts, which a changed part must keep.
extern const FIELD_LIMIT kDraftYearLimit, kDraftRoundLimit, kDraftPickLimit;

// The refusal of an action on a slot that holds no player.
ACTION_RESULT Refuse_Missing_Player(int nTeam, int nSlot);

// Everything the Edit Player dialog's OK writes. Money is in thousands.
typedef struct EDITED_PLAYER {
    char szFirstName[PLAYER_EDIT_FIRST_NAME_CHARS + 1];
    char szLastName[PLAYER_EDIT_LAST_NAME_CHARS + 1];
    char szCollege[PLAYER_EDIT_COLLEGE_CHARS + 1];
    int anVitals[PLAYER_EDIT_VITALS];  // in the order of kPlayerEditVitals
    int nSeasons, nUniform, nSalary, nBonus, nContractYears, nYearsLeft;
    PLAYER_DRAFT_SHOWN draft;
    int bPhotoById;
    int nSeasonView;           // the season whose statistics are edited: a SEASON_KIND
    int nLineYear, nLineTeam;  // the viewed season line's, when nSeasonView is one
    int abStatEdited[PLAYER_EDIT_STATS];  // the statistics his position has
    int anStats[PLAYER_EDIT_STATS];
} EDITED_PLAYER;

// The editor's OK. A field typed as stored keeps its stored value; a salary below the league
// minimum for his experience is raised to it and contract years of 0 are stored as 1; the draft
// record and pick are written only when their shown parts changed.
ACTION_RESULT Edit_Player(int nTeam, int nSlot, const EDITED_PLAYER* pEdit);

// Whether moving him to nPosition leaves his position group, which clears his statistics.
int Does_Position_Change_Clear_Statistics(int nTeam, int nSlot, int nPosition);
// His position (nRole: his depth-chart role as well, or -1 to keep it). A move out of his group
// clears his statistics, predicts the new position's averages and sorts his team again.
ACTION_RESULT Change_Player_Position(int nTeam, int nSlot, int nPosition, int nRole);

ACTION_RESULT Edit_Player_Ratings(int nTeam, int nSlot, const float afRatings[RATING_COUNT]);
// His ratings worked out anew from his predicted statistics.
ACTION_RESULT Recalculate_Player_Ratings(int nTeam, int nSlot);

// A season line of this season with his own team, added last.
ACTION_RESULT Add_Season_Line(int nTeam, int nSlot);
ACTION_RESULT Remove_Season_Line(int nTeam, int nSlot, int nLink);
// His real, simulated and predicted statistics and season lines cleared.
ACTION_RESULT Clear_Player_Statistics(int nTeam, int nSlot);

// A copy of him with his season lines, named "New Player", in his team's first free slot
// (*pNewSlot).
ACTION_RESULT Duplicate_Player(int nTeam, int nSlot, int* pNewSlot);
// He is eliminated from the league.
ACTION_RESULT Remove_Player(int nTeam, int nSlot);
