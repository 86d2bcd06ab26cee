// Setting up a game: the record, the players who can be credited, weather, crowd, line-ups and
// starters, then the game itself.
#include "database/games.h"
#include "database/games_writes.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "personnel/personnel.h"
#include "resources/resource.h"

#define STAT_GAMES_STARTED 1
#define DEFENCE_3_4 1

// A league team counts only while its control is not CONTROL_NOT_IN_USE; numbers from
// FREE_AGENT_TEAM through LAST_DRAFT_POOL_TEAM are accepted as they are, and any other number
// gives 0.
static int Is_Home_Team_Playable(int nTeam) {
    if (nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT)
        return Get_Team_Stat(nTeam, TEAM_CONTROL) != CONTROL_NOT_IN_USE;
    return nTeam >= FREE_AGENT_TEAM && nTeam <= LAST_DRAFT_POOL_TEAM;
}

// A fresh game clears the record and fills it before the teams are checked. A resumed advance
// keeps the stored record and returns 0 once that game is over. Otherwise the result is
// Begin_Game's.
int Play_Game(int nHome, int nVisitor, int nWeek, GAME* pGame) {
    if (pGame == NULL)
        return 0;
    if (!gResumeAdvance) {
        Clear_Game(pGame);
        // The kickoff comes from the home team's schedule only for a playable home team and a week
        // inside the schedule; otherwise the cleared value stays.
        if (Is_Home_Team_Playable(nHome) && nWeek >= 0 && nWeek < SCHEDULE_WEEKS)
            pGame->anInfo[GAME_INFO_KICKOFF] =
                (int16_t)Get_Team_Schedule_Stat(nHome, nWeek, SCHEDULE_KICKOFF);
        pGame->anTeams[HOME_SIDE] = (int8_t)nHome;
        pGame->anTeams[VISITOR_SIDE] = (int8_t)nVisitor;
        pGame->anInfo[GAME_INFO_POINT_SPREAD] =
            (int16_t)(Compute_Point_Spread(nVisitor, nHome) + GAME_INFO_OFFSET);
        pGame->anInfo[GAME_INFO_OVER_UNDER] =
            (int16_t)(Compute_Over_Under(nVisitor, nHome) + GAME_INFO_OFFSET);
    } else if (Is_Game_Over(pGame)) {
        return 0;
    }
    // This check comes after the fresh setup, so a bad pair still leaves a cleared record with its
    // teams, spread and over/under written, and returns 0.
    if (!Is_Home_Team_Playable(nHome) || !Is_Valid_Team(nVisitor)) {
        Report_Error("Invalid TNUM parameter to Play_Game(%d,%d,%d,)", nHome, nVisitor, nWeek);
        return 0;
    }
    Check_Team_Returners(nHome);
    Check_Team_Returners(nVisitor);
    // A resumed advance skips these steps, so its roster ids, line-ups, starter credits and page
    // head are not made a second time.
    if (!gResumeAdvance) {
        if ((Is_Human_Team(nHome) || Is_Human_Team(nVisitor)) && gSkipPregameDialog != 1)
            Host_Open_Dialog(IDD_GAME_MATCHUP, nHome, nVisitor);
        Snapshot_Game_Player_Ids(pGame);
        Prepare_Game(pGame);
        Write_Game_Html_Head(pGame);
    }
    return Begin_Game(pGame);
}

// Get_Credit_Row_Index later searches these ids for a player's game roster index. Taking them here
// fixes each index to the rosters as the game begins.
void Snapshot_Game_Player_Ids(GAME* pGame) {
    if (pGame == NULL)
        return;
    for (int bSide = VISITOR_SIDE; bSide <= HOME_SIDE; bSide++)
        for (int nSlot = 0; nSlot < GAME_ROSTER_SLOTS; nSlot++)
            pGame->aanRosterIds[bSide][nSlot] = Get_Player_ID(pGame->anTeams[bSide], nSlot);
}

// This is the last step of Prepare_Game, so the game starts with every used slot of both sides off
// the field.
void Clear_On_Field_Markers(GAME* pGame) {
    if (pGame == NULL)
        return;
    for (int bSide = VISITOR_SIDE; bSide <= HOME_SIDE; bSide++)
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            if (Is_Player_Slot_Used(pGame->anTeams[bSide], nSlot))
                Set_Player_Vital_Stat(pGame->anTeams[bSide], nSlot, VITAL_ON_FIELD, 0);
}

// Line-ups must be set before the starters are credited, because Credit_Game_Starters reads the
// base formations' line-ups that Set_Game_Lineups has just filled.
void Prepare_Game(GAME* pGame) {
    if (pGame == NULL)
        return;
    pGame->anInfo[GAME_INFO_WEEK] = (int16_t)gCurrentWeek;
    pGame->anInfo[GAME_INFO_YEAR] =
        (int16_t)(Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber);
    Set_Game_Weather(pGame);
    Set_Game_Attendance(pGame);
    Set_Game_Lineups(pGame);
    Credit_Game_Starters(pGame);
    Clear_On_Field_Markers(pGame);
}

// Backups take over once the game is decided, except for a person's team in a watched game.
// 1 when every spot of every formation was filled.
int Set_Side_Lineups(GAME* pGame, int nSide) {
    if (pGame == NULL || (nSide != VISITOR_SIDE && nSide != HOME_SIDE))
        return 0;
    int nTeam = pGame->anTeams[nSide];
    int bPersonWatches = Is_Game_Watched(pGame) && Is_Human_Team(nTeam);
    // The side plays its backups in LINEUP_MODE_REST_QB only when Should_Rest_Starters says so and
    // no person is watching his own team.
    int nMode =
        Should_Rest_Starters(pGame) && !bPersonWatches ? LINEUP_MODE_REST_QB : LINEUP_MODE_STARTERS;
    return Fill_Team_Formation_Lineups(nTeam, nMode);
}

void Set_Game_Lineups(GAME* pGame) {
    Set_Side_Lineups(pGame, VISITOR_SIDE);
    Set_Side_Lineups(pGame, HOME_SIDE);
}

static int Get_Base_Offensive_Formation(int nTeam) {
    int nSystem = Get_Team_Stat(nTeam, TEAM_OFFENSIVE_SYSTEM);
    // The system is clamped to 0..3 before the lookup. For example, system 5 becomes 3 and gives
    // formation 18, "Pistol"; system 0 gives 1, "Strong 'I'".
    static const int BASE_FORMATIONS[4] = {1, 4, 7, 18};
    return BASE_FORMATIONS[Clamp(nSystem, 0, 3)];
}

static int Get_Base_Defensive_Formation(int nTeam) {
    return Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME) == DEFENCE_3_4 ? FORMATION_3_4
                                                                      : FORMATION_4_3;
}

// The players of a base formation's line-up each get a game started; an empty spot is skipped.
// Their slots are found first and their rows asked of memory, so that the credits wait for it once.
// The team and its base formations are valid here, so the line-up is there to read.
static void Credit_Formation_Starters(GAME* pGame, int nTeam, int nFormation) {
    const int32_t* anIds = Get_Team_Formation_Lineup(nTeam, nFormation);
    int anSlots[FORMATION_SPOTS];
    int nStarters = 0;
    // A spot with id 0 or below is empty. An id found on another team, or not found at all, is
    // reported and skipped, so at most FORMATION_SPOTS slots reach anSlots.
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        int nId = anIds[nSpot];
        if (nId <= 0)
            continue;
        int nFoundTeam = NO_TEAM;
        int nSlot = NO_PLAYER;
        if (!Get_Player_By_ID(&nFoundTeam, &nSlot, nId) || nFoundTeam != nTeam) {
            Report_Error("Bad nPlayer %d,%d in Credit_Game_Starters()", nTeam, nId);
            continue;
        }
        Prefetch_Game_Credit_Rows(nTeam, nSlot);
        anSlots[nStarters++] = nSlot;
    }
    for (int n = 0; n < nStarters; n++)
        Credit_Player_Game_Event(nTeam, pGame, anSlots[n], -1, STAT_GAMES_STARTED, 1);
}

void Credit_Game_Starters(GAME* pGame) {
    if (pGame == NULL)
        return;
    for (int bSide = VISITOR_SIDE; bSide <= HOME_SIDE; bSide++) {
        int nTeam = pGame->anTeams[bSide];
        // Each side must pass both the player-index test with slot 0 and the same playability test
        // as the home team, or it is reported and gets no starters.
        if (!Is_Valid_Player_Index(nTeam, 0) || !Is_Home_Team_Playable(nTeam)) {
            Report_Error("Bad nPlayer %d,%d in Credit_Game_Starters()", nTeam, -1);
            continue;
        }
        Credit_Formation_Starters(pGame, nTeam, Get_Base_Offensive_Formation(nTeam));
        Credit_Formation_Starters(pGame, nTeam, Get_Base_Defensive_Formation(nTeam));
    }
}
