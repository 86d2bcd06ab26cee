// The game's options and a new game's settings, set through the league's doors.
#include "game/game_option_actions.h"

#include <string.h>

#include "core/core.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "personnel/personnel.h"
#include "season/season.h"

#define STANDINGS_PAGE 40030      // the page a new game opens on
#define AGING_MODIFIER_LIMIT 100  // percent either way
#define DATABASE_NOTES_LIMIT 500

// ---- the Options dialog ---------------------------------------------------------------------------

// The options kept as a user preference that is on or off.
struct OPTION_SWITCH {
    // Member pointer to an on/off field of GAME_OPTIONS. Read_Game_Options and Set_Game_Options
    // walk the same table, so each field and its preference stay paired in both directions.
    int GAME_OPTIONS::*pbValue;
    int nPreference;
};
static const OPTION_SWITCH kOptionSwitches[] = {
    {&GAME_OPTIONS::bCommissionerMode, PREF_COMMISSIONER_MODE},
    {&GAME_OPTIONS::bPerfectScouting, PREF_PERFECT_SCOUTING},
    {&GAME_OPTIONS::bComputerOffersTrades, PREF_RETIRED_SETTING},
    {&GAME_OPTIONS::bSoundEffects, PREF_SOUND_EFFECTS},
    {&GAME_OPTIONS::bDarkText, PREF_DARK_TEXT},
    {&GAME_OPTIONS::bAutoSave, PREF_AUTO_SAVE},
    {&GAME_OPTIONS::bAutoFillRosters, PREF_AUTO_FILL_ROSTERS},
    {&GAME_OPTIONS::bShowNewsTicker, PREF_SHOW_NEWS_TICKER},
    {&GAME_OPTIONS::bStandingsOutput, PREF_STANDINGS_OUTPUT},
    {&GAME_OPTIONS::bAwardsOutput, PREF_AWARDS_OUTPUT},
    {&GAME_OPTIONS::bFinancesOutput, PREF_FINANCES_OUTPUT},
};

// The options kept as a user preference that is one of a list's choices.
struct OPTION_CHOICE {
    // The field, its preference and its inclusive bounds. Set_Game_Options checks the bounds
    // before any write and names szName in the refusal.
    int GAME_OPTIONS::*pnValue;
    int nPreference;
    int nLeast, nMost;
    const char* szName;
};
// Example: Difficulty Level takes 0 to DIFFICULTY_LEVELS - 1, that is 0 to 3, and the two
// automatic-play settings take 0 or 1.
static const OPTION_CHOICE kOptionChoices[] = {
    {&GAME_OPTIONS::nTextDisplaySpeed, PREF_TEXT_DISPLAY_SPEED, 0, SLOWEST_TEXT_SPEED,
     "Text Display Speed"},
    {&GAME_OPTIONS::nAutomaticOffensivePlays, PREF_AUTOMATIC_OFFENSIVE_PLAYS, 0, 1,
     "Offensive Plays"},
    {&GAME_OPTIONS::nAutomaticDefensivePlays, PREF_AUTOMATIC_DEFENSIVE_PLAYS, 0, 1,
     "Defensive Plays"},
    {&GAME_OPTIONS::nDifficulty, PREF_DIFFICULTY, 0, DIFFICULTY_LEVELS - 1, "Difficulty Level"},
    {&GAME_OPTIONS::nOwnerMode, PREF_OWNER_MODE, 0, 1, "Financial Responsibilities"},
};

static int Is_Replay_Season(void) {
    // Any season up to and including LAST_REPLAY_RATINGS_YEAR counts as a replay season.
    return Get_Season_Year() <= LAST_REPLAY_RATINGS_YEAR;
}

void Read_Game_Options(GAME_OPTIONS* pOptions) {
    // Zeroed first, so any field that neither table covers reads 0.
    memset(pOptions, 0, sizeof *pOptions);
    for (const OPTION_SWITCH& option : kOptionSwitches)
        pOptions->*option.pbValue = Get_User_Preference(option.nPreference) != 0;
    for (const OPTION_CHOICE& option : kOptionChoices)
        pOptions->*option.pnValue = Get_User_Preference(option.nPreference);
    // Replay mode reads as off for any season after LAST_REPLAY_RATINGS_YEAR, whatever gReplayMode
    // holds.
    pOptions->bReplayMode = Is_Replay_Season() && gReplayMode != 0;
    pOptions->nAgingModifier = gAgingModifier;
}

ACTION_RESULT Set_Game_Options(const GAME_OPTIONS* pOptions) {
    // Every choice and the aging modifier are checked before the first preference is written, so a
    // refused call changes nothing. Example: nDifficulty 4 fails 4 > 3 and is refused as
    // "Difficulty Level must be from 0 to 3."
    for (const OPTION_CHOICE& option : kOptionChoices) {
        int nValue = pOptions->*option.pnValue;
        if (nValue < option.nLeast || nValue > option.nMost)
            return Action_Refused("%s must be from %d to %d.", option.szName, option.nLeast,
                                  option.nMost);
    }
    // The modifier is taken from -100 to 100 inclusive, so 101 is refused.
    if (pOptions->nAgingModifier < -AGING_MODIFIER_LIMIT ||
        pOptions->nAgingModifier > AGING_MODIFIER_LIMIT)
        return Action_Refused("Reversion To Mean must be from %d%% to +%d%%.",
                              -AGING_MODIFIER_LIMIT, AGING_MODIFIER_LIMIT);
    for (const OPTION_SWITCH& option : kOptionSwitches)
        Set_User_Preference(option.nPreference, pOptions->*option.pbValue != 0);
    for (const OPTION_CHOICE& option : kOptionChoices)
        Set_User_Preference(option.nPreference, pOptions->*option.pnValue);
    Set_User_Preference(PREF_FAME_TABLE, pOptions->nDifficulty);  // follows the level chosen
    // The ratings import is stored on only when both conditions hold. A later season stores off
    // even with bReplayMode set.
    Set_Ratings_Import_Setting(Is_Replay_Season() && pOptions->bReplayMode);
    // The range checked above, -100 to 100, fits in int16_t.
    gAgingModifier = (int16_t)pOptions->nAgingModifier;
    return Action_Done(0);
}

ACTION_RESULT Switch_Owner_Mode(int bOn) {
    // Stored as 0 or 1 with no check, so this action is never refused.
    Set_User_Preference(PREF_OWNER_MODE, bOn != 0);
    return Action_Done(0);
}

// ---- the small setting dialogs --------------------------------------------------------------------

ACTION_RESULT Edit_Database_Notes(const char* szNotes) {
    // A length at or above the limit is refused, so at most 499 characters are taken: a
    // 500-character text is refused.
    if (strlen(szNotes) >= DATABASE_NOTES_LIMIT)
        return Action_Refused("Database notes are limited to %d characters.",
                              DATABASE_NOTES_LIMIT);
    Set_Database_Notes(szNotes);
    return Action_Done(0);
}

ACTION_RESULT Set_Injury_Contingency(int bOn, int nWeeks) {
    // Because weeks below 1 are refused, 0 is never stored and the sign below always carries
    // meaning.
    if (nWeeks < 1)
        return Action_Refused("%s", "An injury stops play after one week out or more.");
    // The sign holds on/off and the magnitude holds the weeks. On with 3 stores 3, and off with 3
    // stores -3, so the weeks survive switching off.
    Set_User_Preference(PREF_INJURY_CONTINGENCY, bOn ? nWeeks : -nWeeks);
    return Action_Done(0);
}

// ---- the pre-game choice --------------------------------------------------------------------------

ACTION_RESULT Choose_Game_Coaching(int nWeek, int nVisitor, int nHome, int nCoaching) {
    // This range relies on the enum's order, COACH_THIS_GAME 0 through SIMULATE_THE_RUN 2.
    if (nCoaching < COACH_THIS_GAME || nCoaching > SIMULATE_THE_RUN)
        return Action_Refused("There is no coaching choice %d.", nCoaching);
    // Only the week's range and whether both teams are active are checked, not whether the two
    // teams meet that week.
    if (nWeek < 0 || nWeek >= SCHEDULE_WEEKS || !Is_Team_Active(nVisitor) || !Is_Team_Active(nHome))
        return Action_Refused("There is no game of teams %d and %d in week %d.", nVisitor, nHome,
                              nWeek);
    int bCoached = nCoaching == COACH_THIS_GAME;
    // Both teams' calendar entries for the week get the same flag, which is set only for
    // COACH_THIS_GAME.
    Set_Calendar_PBP_Flag(nWeek, nVisitor, bCoached);
    Set_Calendar_PBP_Flag(nWeek, nHome, bCoached);
    // Only the run choice also stops the pre-game dialog from asking again.
    if (nCoaching == SIMULATE_THE_RUN)
        Set_User_Preference(PREF_SKIP_PREGAME_DIALOG, 1);
    return Action_Done(0);
}

// ---- a new game -----------------------------------------------------------------------------------

void Format_Universe_Path(int nYear, char* szPath, int nSize) {
    // Example: the year 1999 gives "databases/universe-1999.dat".
    Format_String(szPath, nSize, "databases/universe-%d.dat", nYear);
}

ACTION_RESULT Load_New_Game_Season(int nYear) {
    char szPath[TEXT_BUFFER_SIZE];
    Format_Universe_Path(nYear, szPath, (int)sizeof szPath);
    if (!Load_Universe(szPath))  // it told why
        return Action_Refused("%s", "");
    Load_Season_Player_Ratings(0);
    return Action_Done(0);
}

// Who runs which team, the difficulty and the manager's name.
static void Take_Team_Choices(const NEW_GAME_CHOICES* pChoices) {
    // Every team is made computer-run first, so a team a person ran before and did not choose now
    // goes back to the computer.
    Set_All_Teams_Computer();
    int nTeams = Count_Active_Teams();
    // Only the first Count_Active_Teams() entries of abHuman are read.
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        if (pChoices->abHuman[nTeam])
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
    }
    // The user's team is made human even when its abHuman entry is 0.
    Set_Team_Stat(pChoices->nUserTeam, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREF_DIFFICULTY, pChoices->nDifficulty);
    // The fame table follows the difficulty, as Set_Game_Options also does.
    Set_User_Preference(PREF_FAME_TABLE, pChoices->nDifficulty);
    Set_Team_String(pChoices->nUserTeam, TEAM_MANAGER_NAME, pChoices->szManagerName);
}

ACTION_RESULT Start_New_Game(const NEW_GAME_CHOICES* pChoices) {
    // Both checks here and the difficulty check below refuse before anything is written.
    if (!gDatabaseLoaded || !Is_Team_Active(pChoices->nUserTeam))
        return Action_Refused("There is no team %d to run in the league loaded.",
                              pChoices->nUserTeam);
    // Checked here because Take_Team_Choices writes the difficulty without a range check.
    if (pChoices->nDifficulty < 0 || pChoices->nDifficulty >= DIFFICULTY_LEVELS)
        return Action_Refused("Difficulty Level must be from 0 to %d.", DIFFICULTY_LEVELS - 1);
    Take_Team_Choices(pChoices);
    // The league kept aside is dropped only after both checks have passed.
    Drop_League_Copy();
    // The ratings import is on only for a historical season with replay mode asked for.
    Set_Ratings_Import_Setting(pChoices->bReplayMode &&
                               pChoices->nSeason <= LAST_REPLAY_RATINGS_YEAR);
    Load_Season_Player_Ratings(0);
    Apply_New_Game_Options(&pChoices->options);
    Set_New_Game_Defaults();
    // The team chosen is the user's, whichever human team comes first, and its manager's name is
    // the one the fame file keeps.
    Set_User_Team(pChoices->nUserTeam);
    gDialogTeam = pChoices->nUserTeam;
    char szManager[TEAM_STRING_SIZE];
    // The name is read back from the team string that Take_Team_Choices just wrote, then given to
    // the manager and to the fame file.
    Get_Team_String(szManager, sizeof szManager, pChoices->nUserTeam, TEAM_MANAGER_NAME);
    Set_Manager_Name(szManager);
    Store_Manager_Name_In_Fame_File(szManager);
    // The page is set before Start_Game(1), which takes the download path: it opens the download
    // progress window and installs photos and logos.
    gCurrentPage = STANDINGS_PAGE;
    Log_Debug_Line("Start_Game(TRUE)");
    Start_Game(1);
    return Action_Done(0);
}

int Renew_Team_Projected_Revenue(int nTeam) {
    int nRevenue = Update_Team_Projected_Revenue(nTeam);
    // The result is thrown away. Action_Done is called for its kept-table check, and with 0 the
    // host is not told of any change.
    Action_Done(0);
    return nRevenue;
}

ACTION_RESULT Put_Back_League_Before_New_Game(void) {
    // Refused with nothing changed when no copy can be put back.
    if (!Put_Back_League_Copy())
        return Action_Refused("%s", "No league was kept to put back.");
    // On success the tables are rebuilt and the database is marked loaded, as a load does.
    Rebuild_Tables_After_League_Change();
    gDatabaseLoaded = 1;
    return Action_Done(0);
}
