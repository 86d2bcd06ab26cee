// The game's options and a new game's settings: the Options dialog's preferences, the New Game
// dialog's season, teams and start, Owner Mode, the database notes, the injury stop and the
// pre-game choice of a game a person's team plays. Each answers as every league action does
// (game/league_actions.h).
#pragma once

#include "database/league_block.h"
#include "game/game.h"
#include "game/league_actions.h"

// ---- the Options dialog ---------------------------------------------------------------------------
#define DIFFICULTY_LEVELS 4    // "Fan", "Coach", "Head Coach", "Vanto"
#define SLOWEST_TEXT_SPEED 500  // milliseconds a line: "Very Slow"; 0 is "Instant"

typedef struct GAME_OPTIONS {
    int bCommissionerMode, bPerfectScouting, bComputerOffersTrades, bSoundEffects, bDarkText,
        bAutoSave, bAutoFillRosters, bShowNewsTicker, bStandingsOutput, bAwardsOutput,
        bFinancesOutput;
    int bReplayMode;  // kept off for a season after the last historical one
    int nTextDisplaySpeed;  // 0..SLOWEST_TEXT_SPEED
    int nAutomaticOffensivePlays, nAutomaticDefensivePlays;  // 0 manual, 1 automatic
    int nDifficulty;     // 0..DIFFICULTY_LEVELS-1
    int nOwnerMode;      // 0 General Manager Mode, 1 Owner Mode
    int nAgingModifier;  // Reversion To Mean, -100..+100 percent
} GAME_OPTIONS;

void Read_Game_Options(GAME_OPTIONS* pOptions);
// Every option at once; a value outside its choices is refused and nothing changes.
ACTION_RESULT Set_Game_Options(const GAME_OPTIONS* pOptions);
// Owner Mode on or off: in it the person sets prices and budgets.
ACTION_RESULT Switch_Owner_Mode(int bOn);

// ---- the small setting dialogs --------------------------------------------------------------------
ACTION_RESULT Edit_Database_Notes(const char* szNotes);
// Weeks out that stop play when a person's player is hurt; bOn off keeps the weeks for next time.
ACTION_RESULT Set_Injury_Contingency(int bOn, int nWeeks);

// ---- the pre-game choice of a game a person's team plays -------------------------------------------
enum GAME_COACHING {
    COACH_THIS_GAME,     // the person calls the plays
    SIMULATE_THIS_GAME,  // the computer plays it
    SIMULATE_THE_RUN,    // the computer plays it and every game of the run, without asking
};
ACTION_RESULT Choose_Game_Coaching(int nWeek, int nVisitor, int nHome, int nCoaching);

// ---- a new game -----------------------------------------------------------------------------------
#define MANAGER_NAME_SIZE 64

typedef struct NEW_GAME_CHOICES {
    int nSeason;                        // the season chosen, whose universe is loaded
    int nUserTeam;                      // the team the person runs
    int abHuman[LEAGUE_TEAM_COUNT];     // other teams people run
    int nDifficulty;
    char szManagerName[MANAGER_NAME_SIZE];
    int bReplayMode;                    // taken for the historical seasons only
    NEW_GAME_OPTIONS options;
} NEW_GAME_CHOICES;

// The universe of a season loaded for the New Game dialog to show, with that season's ratings.
ACTION_RESULT Load_New_Game_Season(int nYear);
// The loaded universe made a new game with the choices: who runs which team, the difficulty, the
// manager, the options, the start, on the Standings page.
ACTION_RESULT Start_New_Game(const NEW_GAME_CHOICES* pChoices);
// The league kept before the New Game dialog put back, with the tables a load rebuilds.
ACTION_RESULT Put_Back_League_Before_New_Game(void);
// The team's projected revenue worked out anew and kept, as the New Game dialog shows a team's
// franchise value: the revenue.
int Renew_Team_Projected_Revenue(int nTeam);
// "databases/universe-<year>.dat", the universe file of a season.
void Format_Universe_Path(int nYear, char* szPath, int nSize);
