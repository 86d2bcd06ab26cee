// Down, distance and scoring: what a play's outcome does to the downs, the clock and the score,
// and the red-zone trips counted before each snap.
#include <string.h>

#include "database/games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"

#define FIRST_DOWN_YARDS 10
#define TOUCHDOWN_POINTS 6
#define SAFETY_POINTS 2
#define TWO_POINT_POINTS 2
#define TRY_YARD_LINE 2
#define FREE_KICK_YARD_LINE 80
#define TEAM_STAT_RED_ZONE_TRIPS 1
#define TEAM_STAT_RED_ZONE_TOUCHDOWNS 2
#define TEAM_STAT_RED_ZONE_FIELD_GOALS 3
#define TEAM_STAT_RED_ZONE_START 9

// Every game's red-zone drives by the yard line of the first down that began them inside the 20,
// kept for the developer's red-zone report.
static int s_aanRedZoneCounts[RED_ZONE_COUNT_KINDS][RED_ZONE_LINE + 1];

static void Count_Red_Zone_Drive(GAME* pGame, int bSide, int nKind) {
    // Update_Red_Zone_Entry stores this start line. It is 0 when the trip did not begin on a first
    // down, and the range test below skips that case.
    int nLine = pGame->aabTeamStats[bSide][TEAM_STAT_RED_ZONE_START];
    if (nLine >= 1 && nLine <= RED_ZONE_LINE)
        s_aanRedZoneCounts[nKind][nLine]++;
}

int Get_Red_Zone_Count(int nKind, int nYardLine) {
    // Any kind or yard line outside the table reads as 0 instead of indexing out of bounds.
    if (nKind < 0 || nKind >= RED_ZONE_COUNT_KINDS || nYardLine < 1 || nYardLine > RED_ZONE_LINE)
        return 0;
    return s_aanRedZoneCounts[nKind][nYardLine];
}

void Clear_Red_Zone_Counts(void) {
    memset(s_aanRedZoneCounts, 0, sizeof(s_aanRedZoneCounts));
}

static int Get_Down(GAME* pGame) {
    return pGame->nFlags & GAME_FLAG_DOWN_MASK;
}

static void Set_Down(GAME* pGame, int nDown) {
    // Only the down bits are replaced; every other flag bit is kept. The new down is masked, so it
    // cannot spill into the other bits.
    pGame->nFlags = (pGame->nFlags & ~GAME_FLAG_DOWN_MASK) | (nDown & GAME_FLAG_DOWN_MASK);
}

[[gnu::cold, gnu::noinline]] static void Repaint_Watched_Score_Box(GAME* pGame) {
    Draw_Live_Score_Box(pGame);
}

static void Repaint_Score_Box(GAME* pGame) {
    if (Is_Game_Watched(pGame))
        Repaint_Watched_Score_Box(pGame);
}

void Update_Red_Zone_Entry(GAME* pGame) {
    if (pGame == NULL)
        return;
    int nDown = Get_Down(pGame);
    // Only downs up to FOURTH_DOWN inside the 20 count. Kickoffs, free kicks and tries are
    // skipped.
    if (nDown > FOURTH_DOWN || pGame->nYardLine > RED_ZONE_LINE)
        return;
    int nTeam = Get_Offensive_Team(pGame);
    // IN_RED_ZONE allows one trip per drive. It stays set until Reset_Drive_Counters clears it.
    if (Get_Team_Stat(nTeam, IN_RED_ZONE) != 0)
        return;
    Set_Team_Stat(nTeam, IN_RED_ZONE, 1);
    int bSide = Get_Offensive_Side(pGame);
    Increment_Game_Team_Stat(pGame, bSide, TEAM_STAT_RED_ZONE_TRIPS);
    // The start line is stored only when the trip begins on a first down. Otherwise it is stored
    // as 0 and left out of the per-line counts, although the trip itself is still counted.
    Set_Game_Team_Stat(pGame, bSide, TEAM_STAT_RED_ZONE_START,
                       nDown == FIRST_DOWN ? pGame->nYardLine : 0);
    Count_Red_Zone_Drive(pGame, bSide, RED_ZONE_POSSESSIONS);
}

// Both teams' red-zone flags are cleared when a drive ends, with a report for a bad team.
void Reset_Drive_Counters(GAME* pGame) {
    // Both teams are cleared because the next drive may belong to either one.
    Set_Team_Stat(Get_Offensive_Team(pGame), IN_RED_ZONE, 0);
    Set_Team_Stat(Get_Defensive_Team(pGame), IN_RED_ZONE, 0);
}

static void Place_Kickoff(GAME* pGame) {
    Set_Down(pGame, KICKOFF);
    pGame->nYardLine = (int8_t)Get_Kickoff_Yard_Line();
}

// A try after a touchdown: a run or pass that reaches the goal line scores two; a kick has scored
// already. The scoring team kicks off next.
static void Settle_Try(GAME* pGame, int bSide) {
    int nResult = Get_Play_Result(&pGame->currentPlay);
    // A kicked try has already been scored elsewhere. A run or pass scores only if the play left
    // the yard line at 0 or below.
    if (nResult != RESULT_EXTRA_POINT_GOOD && nResult != RESULT_EXTRA_POINT_MISSED) {
        if (pGame->nYardLine > 0) {
            Set_Play_Result(&pGame->currentPlay, RESULT_TWO_POINT_FAILED);
        } else {
            Add_Game_Score(pGame, bSide, TWO_POINT_POINTS);
            Set_Play_Result(&pGame->currentPlay, RESULT_TWO_POINT_GOOD);
        }
        Repaint_Score_Box(pGame);
    }
    pGame->nPlaySeconds = 1;
    Place_Kickoff(pGame);
}

static void Settle_Field_Goal(GAME* pGame, int bSide) {
    Place_Kickoff(pGame);
    // A field goal is credited to the red zone only if the drive had entered it. The flags are
    // then cleared so the same drive cannot be counted again.
    if (Get_Team_Stat(Get_Offensive_Team(pGame), IN_RED_ZONE) != 0) {
        Increment_Game_Team_Stat(pGame, bSide, TEAM_STAT_RED_ZONE_FIELD_GOALS);
        Count_Red_Zone_Drive(pGame, bSide, RED_ZONE_FIELD_GOALS);
        Reset_Drive_Counters(pGame);
    }
}

// The team that conceded kicks from its own 20.
[[gnu::cold, gnu::noinline]] static void Settle_Safety(GAME* pGame, int bSide) {
    // The points go to the other side, 1 - bSide, not to the side that had the ball.
    Add_Game_Score(pGame, 1 - bSide, SAFETY_POINTS);
    Repaint_Score_Box(pGame);
    Set_Down(pGame, FREE_KICK);
    pGame->nYardLine = FREE_KICK_YARD_LINE;
}

// The red-zone touchdown is counted before the try begins (no game stat changes during a try).
static void Settle_Touchdown(GAME* pGame, int bSide) {
    if (Get_Team_Stat(Get_Offensive_Team(pGame), IN_RED_ZONE) != 0) {
        Increment_Game_Team_Stat(pGame, bSide, TEAM_STAT_RED_ZONE_TOUCHDOWNS);
        Count_Red_Zone_Drive(pGame, bSide, RED_ZONE_TOUCHDOWNS);
        Reset_Drive_Counters(pGame);
    }
    Add_Game_Score(pGame, bSide, TOUCHDOWN_POINTS);
    Repaint_Score_Box(pGame);
    Set_Down(pGame, CONVERSION_ATTEMPT);
    // After a touchdown, the try is snapped from the 2 with the down set to CONVERSION_ATTEMPT.
    pGame->nYardLine = TRY_YARD_LINE;
}

[[gnu::cold, gnu::noinline]] static void Turn_Over_On_Downs(GAME* pGame, int bSide) {
    if (pGame->nClock > REGULATION_SECONDS)
        Set_Overtime_Possession(pGame, bSide == HOME_SIDE);
    if (!Is_Game_Over(pGame)) {
        // The ball changes hands and the yard line is mirrored. For example, stopped 35 yards from
        // the goal gives the new offence 65 yards to go.
        pGame->nPossession = pGame->anTeams[1 - bSide];
        pGame->nYardLine = (int8_t)(100 - pGame->nYardLine);
        Set_Down(pGame, FIRST_DOWN);
    }
    // The drive counters are reset even when the game is over and the ball does not change hands.
    Reset_Drive_Counters(pGame);
}

// A play from scrimmage that kept the ball: a first down, the next down or a turnover on downs.
static void Settle_Down(GAME* pGame, int bSide, int nDown, int nToGo) {
    int nResult = Get_Play_Result(&pGame->currentPlay);
    // Third- and fourth-down tries are counted before the gain is tested, so every try counts,
    // whether or not it is converted.
    if (nDown == THIRD_DOWN)
        Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_THIRD_DOWN_TRIES, 1);
    else if (nDown == FOURTH_DOWN)
        Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_FOURTH_DOWN_TRIES, 1);
    // The gain is compared with the distance before the play. The new distance is capped by the
    // yard line, so a first down at the 6 is 1st and 6.
    if (pGame->nPlayYards >= nToGo) {
        if (nDown == THIRD_DOWN)
            Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_THIRD_DOWN_MADE, 1);
        else if (nDown == FOURTH_DOWN)
            Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_FOURTH_DOWN_MADE, 1);
        Set_Down(pGame, FIRST_DOWN);
        pGame->nYardsToGo = (int8_t)Min_Int(pGame->nYardLine, FIRST_DOWN_YARDS);
        Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_FIRST_DOWNS, 1);
        return;
    }
    // A penalty repeats the down. For example, 2nd and 7 with a 5-yard penalty becomes 2nd and 2.
    int nNext = nResult == RESULT_PENALTY ? nDown : nDown + 1;
    Set_Down(pGame, nNext);
    // A loss adds to the distance. For example, 3rd and 7 with a 3-yard loss becomes 4th and 10.
    pGame->nYardsToGo = (int8_t)(nToGo - pGame->nPlayYards);
    // The down after FOURTH_DOWN is TURNOVER_ON_DOWNS. Any higher value is reported as an error
    // and the down is left as set.
    if (nNext == TURNOVER_ON_DOWNS)
        Turn_Over_On_Downs(pGame, bSide);
    else if (nNext > TURNOVER_ON_DOWNS)
        Report_Error(
            "Invalid Down Number: %d (CONVERSION_ATTEMPT = 11)\nResult:%d\nPlay Yards:%d\n"
            "Yardline:%d\n",
            nNext, nResult, pGame->nPlayYards, pGame->nYardLine);
}

void Advance_Down_And_Distance(GAME* pGame) {
    if (pGame == NULL)
        return;
    int bSide = Get_Offensive_Side(pGame);
    int nDown = Get_Down(pGame);
    int nToGo = pGame->nYardsToGo;
    // A try uses no clock time. Any other play is capped at the seconds left in the period, so a
    // 7-second play with 4 seconds left adds only 4.
    if (nDown == CONVERSION_ATTEMPT)
        pGame->nPlaySeconds = 0;
    else
        pGame->nPlaySeconds = (int8_t)Min_Int(pGame->nPlaySeconds, Get_Period_Seconds_Left(pGame));
    pGame->nClock = (int16_t)(pGame->nClock + pGame->nPlaySeconds);
    Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_POSSESSION_SECONDS, pGame->nPlaySeconds);
    int bChanged = (pGame->nFlags & GAME_FLAG_POSSESSION_CHANGED) != 0;
    // After a change of possession the down becomes first down and the drive counters are cleared
    // before the result is settled. Settle_Down is then skipped.
    if (bChanged) {
        Set_Down(pGame, FIRST_DOWN);
        Reset_Drive_Counters(pGame);
    }
    // The yard line counts down toward the goal. A 12-yard gain from the 10 leaves -2, which the
    // checks below score as a touchdown.
    pGame->nYardLine = (int8_t)(pGame->nYardLine - pGame->nPlayYards);
    int nResult = Get_Play_Result(&pGame->currentPlay);
    // The order matters. A try is settled first, so a try that reaches the goal line is not scored
    // as a touchdown. Field goals and safeties are settled before the yard line is tested.
    if (nDown == CONVERSION_ATTEMPT)
        Settle_Try(pGame, bSide);
    else if (nResult == RESULT_FIELD_GOAL_GOOD)
        Settle_Field_Goal(pGame, bSide);
    else if (nResult == RESULT_SAFETY)
        Settle_Safety(pGame, bSide);
    else if (pGame->nYardLine <= 0)
        Settle_Touchdown(pGame, bSide);
    else if (nDown == KICKOFF || nDown == FREE_KICK || nDown == CHANGED_HANDS_BY_KICK)
        Set_Down(pGame, FIRST_DOWN);
    else if (!bChanged)
        Settle_Down(pGame, bSide, nDown, nToGo);
    // This recomputes the distance after every non-penalty first down, including kickoffs and
    // changes of possession, which Settle_Down never reaches. The distance is still capped by the
    // goal line.
    if (Get_Down(pGame) == FIRST_DOWN && Get_Play_Result(&pGame->currentPlay) != RESULT_PENALTY)
        pGame->nYardsToGo = (int8_t)Min_Int(pGame->nYardLine, FIRST_DOWN_YARDS);
    // The play is logged only after the down, distance, clock and score are all settled.
    Append_Play_To_Log(pGame);
}
