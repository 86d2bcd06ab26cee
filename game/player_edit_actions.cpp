// The player editors' actions: one player's record, position, ratings, season lines, a copy of
// him and his removal.
#include "game/player_edit_actions.h"

#include "core/core.h"
#include "database/field_limits.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// VITAL_DRAFT_RECORD packs the drafting team times 10000 plus the year, so team 7 in 1998 is
// 71998; VITAL_DRAFT_PICK packs the round times 100000, a middle part and the pick below 1000, so
// 312045 is round 3, pick 45, with 12000 between.
#define DRAFT_TEAM_FACTOR 10000
#define DRAFT_ROUND_FACTOR 100000
#define DRAFT_PICK_MODULUS 1000
#define MOST_UNIFORM_NUMBER 99  // a larger number would come back negative from its byte

// Each entry's index is the index of its value in EDITED_PLAYER's anVitals: the checks and the
// stores read the two side by side.
const PLAYER_EDIT_VITAL kPlayerEditVitals[PLAYER_EDIT_VITALS] = {
    {"Birthdate (YYYYMMDD)", VITAL_BIRTH_DATE},
    {"Peak Start", VITAL_PRIME_START},
    {"Peak End", VITAL_PRIME_END},
    {"Potential", VITAL_POTENTIAL},
    {"Longevity", VITAL_DECLINE_RATE},
    {"Height", VITAL_HEIGHT},
    {"Weight", VITAL_WEIGHT},
    {"Injured Weeks", VITAL_INJURY_WEEKS},
};

// The draft parts each hold a part of one vital stat: the year of the draft record, the round and
// pick of the draft pick.
const FIELD_LIMIT kDraftYearLimit = {LIMITED_VITAL_STAT, VITAL_DRAFT_RECORD, 0,
                                     DRAFT_TEAM_FACTOR - 1};
// The year's top of 9999 and the pick's top of 999 keep each typed part below the factor it is
// packed under, so it cannot spill into the next part.
const FIELD_LIMIT kDraftRoundLimit = {LIMITED_VITAL_STAT, VITAL_DRAFT_PICK, 0, FANTASY_DRAFT_ROUNDS};
const FIELD_LIMIT kDraftPickLimit = {LIMITED_VITAL_STAT, VITAL_DRAFT_PICK, 0,
                                     DRAFT_PICK_MODULUS - 1};

// Integer division truncates toward zero, so an undrafted pick of -1 shows as round 0, pick -1,
// and the middle part of a packed pick never shows.
PLAYER_DRAFT_SHOWN Get_Player_Draft_Shown(int nTeam, int nSlot) {
    int nRecord = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD);
    int nPick = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK);
    int nItem = nRecord / DRAFT_TEAM_FACTOR;
    PLAYER_DRAFT_SHOWN shown;
    // A drafting team outside 0 to the active team count, the count itself allowed, shows as item
    // 0.
    shown.nDraftedBy = nItem >= 0 && nItem <= Count_Active_Teams() ? nItem : 0;
    shown.nYear = nRecord % DRAFT_TEAM_FACTOR;
    shown.nRound = nPick / DRAFT_ROUND_FACTOR;
    shown.nPick = nPick % DRAFT_PICK_MODULUS;
    return shown;
}

static int Get_Plain_Position(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // A stored number at or above POSITION_COUNT is translated, so the result is always one of the
    // plain positions.
    return nPosition >= POSITION_COUNT ? Translate_Expanded_Position(nPosition) : nPosition;
}

// The actions below that change a player refuse an empty slot with this before anything else.
ACTION_RESULT Refuse_Missing_Player(int nTeam, int nSlot) {
    return Action_Refused("There is no player in slot %d of team %d.", nSlot, nTeam);
}

// ---- the editor's OK ----------------------------------------------------------------------------

// The first value of the edit outside its field's limit, as the refusal names it; "" when none.
// A limit of NULL takes any value.
struct LIMITED_VALUE {
    const char* szLabel;
    const FIELD_LIMIT* pLimit;
    int nValue;
};

// Returns 1 with the refusal in *pResult, or 0 leaving *pResult alone; callers chain the checks
// with ||, so the first value outside its limit is the one named.
static int Refuse_Outside(const LIMITED_VALUE& v, ACTION_RESULT* pResult) {
    if (Is_Within_Field_Limit(v.pLimit, v.nValue))
        return 0;
    *pResult = Action_Refused("%s must be from %d to %d.", v.szLabel, v.pLimit->nMin,
                              v.pLimit->nMax);
    return 1;
}

static const FIELD_LIMIT* Find_Vital_Limit(int nVital) {
    return Find_Field_Limit(LIMITED_VITAL_STAT, nVital);
}

// Vitals are checked in table order, the birth date by its own rule and the rest by their vital
// limits, then the contract; the salary is not refused here but raised to the minimum when stored.
static int Refuse_Edit_Vitals(const EDITED_PLAYER* p, ACTION_RESULT* pResult) {
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++) {
        const PLAYER_EDIT_VITAL& f = kPlayerEditVitals[n];
        if (f.nVital == VITAL_BIRTH_DATE) {
            if (Is_Birth_Date_Within_Limits(p->anVitals[n]))
                continue;
            *pResult = Action_Refused("%s must be 0 or a date of the years %d to %d.", f.szLabel,
                                      EARLIEST_LEAGUE_YEAR, LATEST_LEAGUE_YEAR);
            return 1;
        }
        if (Refuse_Outside({f.szLabel, Find_Vital_Limit(f.nVital), p->anVitals[n]}, pResult))
            return 1;
    }
    const LIMITED_VALUE contract[] = {
        {"Signing Bonus", Find_Vital_Limit(VITAL_SIGNING_BONUS), p->nBonus},
        {"Contract Years", Find_Vital_Limit(VITAL_CONTRACT_LENGTH), p->nContractYears},
        {"Years Remaining", Find_Vital_Limit(VITAL_CONTRACT_YEARS_LEFT), p->nYearsLeft},
    };
    for (const LIMITED_VALUE& v : contract) {
        if (Refuse_Outside(v, pResult))
            return 1;
    }
    return 0;
}

// Draft parts still shown as stored are taken as they are (an undrafted player's pick of -1
// among them); a changed one must lie within its limit.
static int Refuse_Edit_Draft(int nTeam, int nSlot, const PLAYER_DRAFT_SHOWN& typed,
                             ACTION_RESULT* pResult) {
    PLAYER_DRAFT_SHOWN stored = Get_Player_Draft_Shown(nTeam, nSlot);
    // A change to either drafted-by or year sends the year to its check; the team number has no
    // limit here, and a negative one is stored as 0.
    if ((typed.nDraftedBy != stored.nDraftedBy || typed.nYear != stored.nYear) &&
        Refuse_Outside({"Draft Year", &kDraftYearLimit, typed.nYear}, pResult))
        return 1;
    if (typed.nRound == stored.nRound && typed.nPick == stored.nPick)
        return 0;
    // Round and pick are checked together when either changed: an undrafted player shown as round
    // 0, pick -1, given round 2 alone is refused, his pick of -1 being below 0.
    return Refuse_Outside({"Draft Round", &kDraftRoundLimit, typed.nRound}, pResult) ||
           Refuse_Outside({"Pick #", &kDraftPickLimit, typed.nPick}, pResult);
}

static int Refuse_Edit_Season(int nTeam, int nSlot, const EDITED_PLAYER* p, ACTION_RESULT* pResult) {
    int nLines = Count_Player_Season_Links(nTeam, nSlot);
    // Views below SEASON_FIRST_LINE are not season lines; from it up each view is one line, so
    // with 3 lines the views run 0 to SEASON_FIRST_LINE + 2.
    if (p->nSeasonView < 0 || p->nSeasonView >= SEASON_FIRST_LINE + nLines) {
        *pResult = Action_Refused("He has no season %d to edit.", p->nSeasonView);
        return 1;
    }
    // Only a line view has a year to check, and only statistics marked edited are checked, all
    // against the one shared statistic limit.
    if (p->nSeasonView >= SEASON_FIRST_LINE &&
        Refuse_Outside(
            {"Year", Find_Field_Limit(LIMITED_SEASON_LINE, SEASON_LINE_YEAR), p->nLineYear},
            pResult))
        return 1;
    const FIELD_LIMIT* pStatLimit = Find_Field_Limit(LIMITED_STATISTIC, ANY_OTHER_FIELD);
    for (int i = 0; i < PLAYER_EDIT_STATS; i++) {
        if (p->abStatEdited[i] && Refuse_Outside({"A statistic", pStatLimit, p->anStats[i]}, pResult))
            return 1;
    }
    return 0;
}

// A value left as stored stays; another is raised to the least the field takes.
static int Edited_Contract_Value(int nTeam, int nSlot, int nVital, int nTyped, int nLeast) {
    int nStored = Get_Player_Vital_Stat(nTeam, nSlot, nVital);
    // A stored 300 typed again stays 300 even under a minimum of 400, while a typed 350 becomes
    // 400.
    return nTyped == nStored ? nStored : Max_Int(nTyped, nLeast);
}

static void Store_Edited_Contract(int nTeam, int nSlot, const EDITED_PLAYER* p) {
    // The minimum salary follows the experience as stored, which Edit_Player has already set from
    // the typed seasons; the bonus is stored as typed, having passed its limit check.
    int nMinimum = Get_League_Minimum_Salary(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY,
                          Edited_Contract_Value(nTeam, nSlot, VITAL_SALARY, p->nSalary, nMinimum));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, p->nBonus);
    Set_Player_Vital_Stat(
        nTeam, nSlot, VITAL_CONTRACT_LENGTH,
        Edited_Contract_Value(nTeam, nSlot, VITAL_CONTRACT_LENGTH, p->nContractYears, 1));
    Set_Player_Vital_Stat(
        nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT,
        Edited_Contract_Value(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, p->nYearsLeft, 1));
}

// A changed pick keeps the pick within the round that it holds besides the round and overall pick
// shown: the rookie contract prices his draft slot by it.
static void Store_Edited_Draft_Data(int nTeam, int nSlot, const PLAYER_DRAFT_SHOWN& typed) {
    PLAYER_DRAFT_SHOWN stored = Get_Player_Draft_Shown(nTeam, nSlot);
    if (typed.nDraftedBy != stored.nDraftedBy || typed.nYear != stored.nYear)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD,
                              Max_Int(typed.nDraftedBy, 0) * DRAFT_TEAM_FACTOR + typed.nYear);
    if (typed.nRound == stored.nRound && typed.nPick == stored.nPick)
        return;
    int nPick = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK);
    // The middle part is kept from the stored pick, or 0 for an undrafted one: stored 312045 keeps
    // 12000, so round 4, pick 50 stores 412050.
    int nInRound = nPick < 0 ? 0 : nPick % DRAFT_ROUND_FACTOR - nPick % DRAFT_PICK_MODULUS;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK,
                          typed.nRound * DRAFT_ROUND_FACTOR + nInRound + typed.nPick);
}

// The viewed line's year and team (a typed team is one a line can name: a college season's is a
// draft pool's), then the statistics of the viewed season. An offensive lineman's predicted sacks
// allowed, rushes and yards follow from his blocking.
static void Store_Edited_Season(int nTeam, int nSlot, const EDITED_PLAYER* p) {
    if (p->nSeasonView >= SEASON_FIRST_LINE) {
        // A line view minus SEASON_FIRST_LINE is the player's line index; its year is always
        // written, its team only when changed, clamped to 0 to LAST_DRAFT_POOL_TEAM.
        int nLine = Get_Player_Season_Line(nTeam, nSlot, p->nSeasonView - SEASON_FIRST_LINE);
        Set_Season_Line_Year(nLine, p->nLineYear);
        if (p->nLineTeam != Get_Season_Line_Team(nLine))
            Set_Season_Line_Team(nLine, Clamp(p->nLineTeam, 0, LAST_DRAFT_POOL_TEAM));
    }
    for (int i = 0; i < PLAYER_EDIT_STATS; i++) {
        if (p->abStatEdited[i])
            Set_Player_Stat(nTeam, nSlot, p->nSeasonView, i, p->anStats[i]);
    }
    // This runs after the typed statistics are stored, so the lineman's derived figures are worked
    // from them.
    if (Get_Position_Group(Get_Plain_Position(nTeam, nSlot)) == GROUP_LINE)
        Derive_Lineman_Stats(nTeam, nSlot);
}

ACTION_RESULT Edit_Player(int nTeam, int nSlot, const EDITED_PLAYER* p) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    ACTION_RESULT refused;
    // All three checks come before any write, so a refusal leaves the player as he was.
    if (Refuse_Edit_Vitals(p, &refused) || Refuse_Edit_Draft(nTeam, nSlot, p->draft, &refused) ||
        Refuse_Edit_Season(nTeam, nSlot, p, &refused))
        return refused;
    Set_Player_First_Name(nTeam, nSlot, p->szFirstName);
    Set_Player_Last_Name(nTeam, nSlot, p->szLastName);
    char szCollege[sizeof p->szCollege];
    safe_strncpy(szCollege, p->szCollege, (int)sizeof szCollege);
    Set_Player_College_Name(nTeam, nSlot, szCollege);
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++)
        Set_Player_Vital_Stat(nTeam, nSlot, kPlayerEditVitals[n].nVital, p->anVitals[n]);
    // A draft prospect's seasons before his first one stay below 0.
    const FIELD_LIMIT* pSeasons = Find_Vital_Limit(VITAL_EXPERIENCE);
    // Seasons outside the experience limit are clamped, not refused.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE,
                          Clamp(p->nSeasons, pSeasons->nMin, pSeasons->nMax));
    // A uniform typed as 120 is stored as 99 and one below 0 as 0, without a refusal.
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER,
                         Clamp(p->nUniform, 0, MOST_UNIFORM_NUMBER));
    // Experience is stored before the contract, since the minimum salary there is read from it.
    Store_Edited_Contract(nTeam, nSlot, p);
    Store_Edited_Draft_Data(nTeam, nSlot, p->draft);
    int bById = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PHOTO_SOURCE) == PLAYER_PHOTO_BY_ID;
    // The source is written only when the box disagrees with the stored choice, so an unchanged
    // box keeps any other stored source; a cleared box writes 0.
    if ((p->bPhotoById != 0) != bById)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PHOTO_SOURCE,
                              p->bPhotoById ? PLAYER_PHOTO_BY_ID : 0);
    Store_Edited_Season(nTeam, nSlot, p);
    return Action_Done(0);
}

// ---- position and ratings -----------------------------------------------------------------------

int Does_Position_Change_Clear_Statistics(int nTeam, int nSlot, int nPosition) {
    // True when the current plain position and the new one fall in different groups by
    // Get_Position_Group_QB4; a move within one group keeps the statistics.
    return Get_Position_Group_QB4(Get_Plain_Position(nTeam, nSlot)) !=
           Get_Position_Group_QB4(nPosition);
}

// A league read with a player of no position removes him, so "Any Position" is not stored.
static ACTION_RESULT Refuse_Any_Position(int nTeam, int nSlot) {
    char szPosition[POSITION_NAME_SIZE];
    Get_Position_Name(Get_Plain_Position(nTeam, nSlot), szPosition, (int)sizeof szPosition);
    return Action_Refused("A player must play one of the fifteen positions: a player of \"Any "
                          "Position\" would be removed from the league when the game is "
                          "loaded.\n\nHis position stays %s.",
                          szPosition);
}

ACTION_RESULT Change_Player_Position(int nTeam, int nSlot, int nPosition, int nRole) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // Only a plain position is taken; nRole below 0 keeps the stored depth-chart role, and one at
    // or above EXPANDED_POSITION_LIMIT is refused.
    if (nPosition < 0 || nPosition >= POSITION_COUNT)
        return Refuse_Any_Position(nTeam, nSlot);
    if (nRole >= EXPANDED_POSITION_LIMIT)
        return Action_Refused("There is no depth-chart role %d.", nRole);
    int bClear = Does_Position_Change_Clear_Statistics(nTeam, nSlot, nPosition);
    // A change of group erases his history and gives the predicted season the new position's
    // averages.
    if (bClear) {
        Clear_Player_Stat_History(nTeam, nSlot);
        for (int nStat = 0; nStat < PLAYER_EDIT_STATS; nStat++)
            Set_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, nStat,
                            Get_Average_Stat(nPosition, nStat));
    }
    if (nRole >= 0)
        Set_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION, nRole);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, nPosition);
    // The depth chart is rebuilt after the new position is stored, and only on a group change.
    if (bClear)
        Set_Team_Depth_Chart(nTeam);
    return Action_Done(0);
}

ACTION_RESULT Edit_Player_Ratings(int nTeam, int nSlot, const float afRatings[RATING_COUNT]) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        const FIELD_LIMIT* pLimit = Find_Field_Limit(LIMITED_RATING, nRating);
        // Every rating is checked before any is set, so one refusal writes none; a rating with no
        // limit takes any value, and 99.5 against a top of 99 is refused.
        if (pLimit == NULL || (afRatings[nRating] >= pLimit->nMin && afRatings[nRating] <= pLimit->nMax))
            continue;
        char szName[TEXT_BUFFER_SIZE];
        Get_Rating_Name(nRating, szName, (int)sizeof szName);
        return Action_Refused("%s must be from %d to %d.", szName, pLimit->nMin, pLimit->nMax);
    }
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(nTeam, nSlot, afRatings[nRating], nRating);
    return Action_Done(0);
}

ACTION_RESULT Recalculate_Player_Ratings(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Calculate_Player_Ratings(nTeam, nSlot);
    return Action_Done(0);
}

// ---- season lines and statistics ----------------------------------------------------------------

ACTION_RESULT Add_Season_Line(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // The new line is for the current season year and names the player's own team.
    Add_Player_Season_Line(nTeam, nSlot, Get_Season_Year(), nTeam);
    return Action_Done(0);
}

ACTION_RESULT Remove_Season_Line(int nTeam, int nSlot, int nLink) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    // nLink counts from 0 among his lines; the season editor's view of this line is
    // SEASON_FIRST_LINE + nLink.
    if (nLink < 0 || nLink >= Count_Player_Season_Links(nTeam, nSlot))
        return Action_Refused("He has no season line %d.", nLink);
    Erase_Player_Season_Line(nTeam, nSlot, nLink);
    return Action_Done(0);
}

ACTION_RESULT Clear_Player_Statistics(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Clear_Player_Stat_History(nTeam, nSlot);
    return Action_Done(0);
}

// ---- copy and removal ---------------------------------------------------------------------------

ACTION_RESULT Duplicate_Player(int nTeam, int nSlot, int* pNewSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    uint8_t nFree = Get_First_Empty_Player_Slot(nTeam);
    if (nFree == NO_SLOT_BYTE) {
        char szNickname[TEAM_STRING_SIZE];
        Get_Team_String(szNickname, (int)sizeof szNickname, nTeam, TEAM_NICKNAME);
        return Action_Refused("The %s do not have space for another player.", szNickname);
    }
    if (!Copy_Player_With_Season_Lines(nTeam, nFree, nTeam, nSlot))
        return Action_Refused("The league's career records are full: there is no room for the "
                              "copy's season lines.");
    // The copy gets a new id only after copying, so it does not keep the original's, and is named
    // New Player; *pNewSlot is set only on success.
    Assign_New_Player_Id(nTeam, nFree);
    Set_Player_First_Name(nTeam, nFree, "New");
    Set_Player_Last_Name(nTeam, nFree, "Player");
    *pNewSlot = nFree;
    return Action_Done(0);
}

ACTION_RESULT Remove_Player(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return Refuse_Missing_Player(nTeam, nSlot);
    Delete_Player(nTeam, nSlot);
    return Action_Done(0);
}
