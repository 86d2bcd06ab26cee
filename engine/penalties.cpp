// Flags on a play from scrimmage: whether one is thrown and of which kind, the player charged, the
// yards enforced (half the distance to the goal at most) and the statistics and telling of it.
#include "database/games.h"
#include "database/player_stats.h"
#include "engine/engine_internal.h"

#define PENALTY_SECONDS_LEFT 120  // no flags in the last two minutes of a half
#define STAT_TACKLES 2
#define STAT_PENALTIES 10
#define STAT_PENALTY_YARDS 11
#define MAX_INTERFERENCE_YARDS 120
#define UNDRAWN_PASS_DISTANCE 10
#define PENALTY_EVENT_FLAG 41

enum PENALTY_KIND {
    PENALTY_ENCROACHMENT = 0,
    PENALTY_ILLEGAL_CONTACT,
    PENALTY_DEFENSIVE_HOLDING,
    PENALTY_ROUGHING_PASSER,
    PENALTY_ROUGHING_KICKER,
    PENALTY_DEFENSIVE_ROUGHNESS,
    PENALTY_PASS_INTERFERENCE,
    PENALTY_OFFSIDES,
    PENALTY_FALSE_START,
    PENALTY_ILLEGAL_MOTION,
    PENALTY_OFFENSIVE_INTERFERENCE,
    PENALTY_OFFENSIVE_HOLDING,
    PENALTY_GROUNDING,
    PENALTY_CLIPPING,
    PENALTY_BLOCK_IN_BACK,
    PENALTY_OFFENSIVE_ROUGHNESS
};

static const char* const PENALTY_NAMES[PENALTY_KIND_COUNT] = {"Encroachment",
                                                              "Illegal Contact",
                                                              "Defensive Holding",
                                                              "Roughing The Passer",
                                                              "Roughing The Kicker",
                                                              "Unnecessary Roughness",
                                                              "Pass Interference",
                                                              "Offensive Offsides",
                                                              "False Start",
                                                              "Illegal Motion",
                                                              "Offensive Pass Interference",
                                                              "Offensive Holding",
                                                              "Intentional Grounding",
                                                              "Clipping",
                                                              "Block In The Back",
                                                              "Unnecessary Roughness"};

// Writes nothing when the buffer is null or its size is not positive, and an empty string for a
// kind outside the table.
void Get_Penalty_Name(int nKind, char* st, int nSize) {
    if (st == NULL || nSize <= 0)
        return;
    if (nKind < 0 || nKind >= PENALTY_KIND_COUNT) {
        st[0] = 0;
        return;
    }
    safe_strncpy(st, PENALTY_NAMES[nKind], nSize);
}

// The flag as drawn: its kind, the player charged (a roster slot), the signed yards, the automatic
// first down, and the receiver and pass distance of a coverage foul (-1 when not drawn).
typedef struct PENALTY_CALL {
    // A PENALTY_KIND, or -1 while nothing has been drawn.
    int nKind;
    // Starts as NO_SLOT_BYTE and is cast to uint8_t when the player id is looked up for narration.
    int nSlot;
    // Positive for defensive fouls, negative for offensive ones, before Enforce_Yards cuts it to
    // the field.
    int nYards;
    int bFirstDown;
    int nTarget;
    int nDistance;
} PENALTY_CALL;

// Depends on the enum order: every kind declared from PENALTY_OFFSIDES on counts as the offence's,
// so a new kind must be placed on the right side of it.
static int Is_Offensive_Foul(int nKind) {
    return nKind >= PENALTY_OFFSIDES;
}

// Leaves nTarget and nDistance alone, so a coverage foul keeps what Draw_Coverage_Foul wrote into
// them.
static void Set_Call(PENALTY_CALL* pCall, int nKind, int nSlot, int nYards, int bFirstDown) {
    pCall->nKind = nKind;
    pCall->nSlot = nSlot;
    pCall->nYards = nYards;
    pCall->bFirstDown = bFirstDown;
}

// A fresh chance in 0..999.
static int Draw_Chance(void) {
    return Random_Below(1000);
}

// A defender in coverage on the receiver the pass would have gone to, and how deep it was.
static void Draw_Coverage_Foul(GAME* pGame, PENALTY_CALL* pCall) {
    // The depth is drawn between the route's minimum and maximum and then capped at nYardLine, the
    // distance to the goal. For example, a route of depth 5 to 15 run from the 8 gives at most 8.
    int bPrimary = 0;
    pCall->nTarget = Choose_Pass_Target(pGame, &bPrimary);
    int nRoute = Get_Offensive_Play_Route(Get_Offensive_Team(pGame),
                                          pGame->currentPlay.nOffensiveCall, pCall->nTarget);
    int nDistance = Random_Range(Get_Route_Min_Depth(nRoute), Get_Route_Max_Depth(nRoute));
    pCall->nDistance = Min_Int(nDistance, pGame->nYardLine);
    pCall->nSlot = Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 6 + Random_Below(2), 1);
}

// A disciplined line avoids some of its procedure and holding fouls.
static int Line_Avoids_Flag(float fDiscipline) {
    // The higher the discipline, the more of the Random_Float(2.0f) draws it exceeds.
    return fDiscipline > Random_Float(2.0f);
}

static int Charge_Lineman(GAME* pGame) {
    return Choose_Game_Event_Player(pGame, GROUP_LINE, STAT_PENALTIES, 1);
}

// The chain of independent draws, in order; the first that falls below its limit decides. A
// limit of 0 stands for a foul the play cannot draw (no draw in 0..999 falls below it), so every
// draw of the chain is taken until one hits.
enum FOUL_DRAW {
    DRAW_ENCROACHMENT,
    DRAW_DEFENSIVE_HOLDING,
    DRAW_ROUGHING_PASSER,
    DRAW_DEFENSIVE_ROUGHNESS,
    DRAW_ILLEGAL_CONTACT,
    DRAW_PASS_INTERFERENCE,
    DRAW_OFFSIDES,
    DRAW_FALSE_START,
    DRAW_OFFENSIVE_INTERFERENCE,
    DRAW_OFFENSIVE_HOLDING,
    DRAW_CLIPPING,
    DRAW_BLOCK_IN_BACK,
    DRAW_OFFENSIVE_ROUGHNESS,
    FOUL_DRAW_COUNT
};

// Each limit is a chance per thousand. Runs drop roughing the passer, non-passes drop the two
// coverage fouls, and third down drops every late offensive foul. On a first-down run the limits
// add up to 77, so a little under 8% of such snaps draw a flag.
static void Fill_Foul_Limits(int bRun, int bPass, int bEarlyDown, int anLimit[FOUL_DRAW_COUNT]) {
    anLimit[DRAW_ENCROACHMENT] = 10;
    anLimit[DRAW_DEFENSIVE_HOLDING] = 7;
    anLimit[DRAW_ROUGHING_PASSER] = bRun ? 0 : 2;
    anLimit[DRAW_DEFENSIVE_ROUGHNESS] = 2;
    anLimit[DRAW_ILLEGAL_CONTACT] = bPass ? 4 : 0;
    anLimit[DRAW_PASS_INTERFERENCE] = bPass ? 6 : 0;
    anLimit[DRAW_OFFSIDES] = 17;
    anLimit[DRAW_FALSE_START] = 15;
    anLimit[DRAW_OFFENSIVE_INTERFERENCE] = !bRun && bEarlyDown ? 5 : 0;
    anLimit[DRAW_OFFENSIVE_HOLDING] = bEarlyDown ? (bRun ? 20 : 5) : 0;
    anLimit[DRAW_CLIPPING] = bEarlyDown ? 1 : 0;
    anLimit[DRAW_BLOCK_IN_BACK] = bEarlyDown ? 3 : 0;
    anLimit[DRAW_OFFENSIVE_ROUGHNESS] = bEarlyDown ? 2 : 0;
}

// The foul of the draw that hit: its player and yards. 0 when a disciplined line avoids it.
[[gnu::cold, gnu::noinline]] static int Call_Foul(GAME* pGame, int nDraw, float fDiscipline,
                                                  PENALTY_CALL* pCall) {
    // The defensive fouls and offensive interference carry fixed yards; any other draw falls
    // through to the table of line fouls below.
    switch (nDraw) {
    case DRAW_ENCROACHMENT:
        Set_Call(pCall, PENALTY_ENCROACHMENT, Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 1),
                 5, 0);
        return 1;
    case DRAW_DEFENSIVE_HOLDING: {
        // One of three stat codes, picked at random, is passed to Choose_Game_Event_Player to pick
        // the defender charged.
        static const int HOLDING_STATS[3] = {6, 2, 7};
        int nStat = HOLDING_STATS[Random_Below(3)];
        Set_Call(pCall, PENALTY_DEFENSIVE_HOLDING,
                 Choose_Game_Event_Player(pGame, GROUP_DEFENCE, nStat, 1), 5, 1);
        return 1;
    }
    case DRAW_ROUGHING_PASSER:
        Set_Call(pCall, PENALTY_ROUGHING_PASSER,
                 Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 4, 1), 15, 1);
        return 1;
    case DRAW_DEFENSIVE_ROUGHNESS:
        Set_Call(pCall, PENALTY_DEFENSIVE_ROUGHNESS,
                 Choose_Game_Event_Player(pGame, GROUP_DEFENCE, 2, 1), 15, 1);
        return 1;
    case DRAW_ILLEGAL_CONTACT:
        // Draw_Coverage_Foul must run first, because Set_Call reads the slot it stored.
        Draw_Coverage_Foul(pGame, pCall);
        Set_Call(pCall, PENALTY_ILLEGAL_CONTACT, pCall->nSlot, 5, 1);
        return 1;
    case DRAW_PASS_INTERFERENCE:
        Draw_Coverage_Foul(pGame, pCall);
        // Keeps the foul at 1 yard or more even when the drawn depth is 0 or less; Enforce_Yards
        // still cuts it to the field.
        pCall->nDistance = Clamp(pCall->nDistance, 1, MAX_INTERFERENCE_YARDS);
        Set_Call(pCall, PENALTY_PASS_INTERFERENCE, pCall->nSlot, pCall->nDistance, 1);
        return 1;
    case DRAW_OFFENSIVE_INTERFERENCE:
        Set_Call(pCall, PENALTY_OFFENSIVE_INTERFERENCE,
                 Choose_Game_Event_Player(pGame, GROUP_SKILL, STAT_PENALTY_YARDS, 1), -10, 0);
        return 1;
    default: break;
    }
    // The line's fouls: procedure and holding can be avoided, the late ones cannot.
    static const int LINE_FOULS[][4] = {
        {DRAW_OFFSIDES, PENALTY_OFFSIDES, -5, 1},
        {DRAW_FALSE_START, PENALTY_FALSE_START, -5, 1},
        {DRAW_OFFENSIVE_HOLDING, PENALTY_OFFENSIVE_HOLDING, -10, 1},
        {DRAW_CLIPPING, PENALTY_CLIPPING, -15, 0},
        {DRAW_BLOCK_IN_BACK, PENALTY_BLOCK_IN_BACK, -10, 0},
        {DRAW_OFFENSIVE_ROUGHNESS, PENALTY_OFFENSIVE_ROUGHNESS, -15, 0}};
    // Each row gives the draw, the kind, the yards and whether a disciplined line can avoid it.
    for (const int* pFoul : LINE_FOULS) {
        if (pFoul[0] != nDraw)
            continue;
        // An avoided foul ends the chain with no flag at all; Draw_Penalty does not go on to later
        // draws.
        if (pFoul[3] && Line_Avoids_Flag(fDiscipline))
            return 0;
        Set_Call(pCall, pFoul[1], Charge_Lineman(pGame), pFoul[2], 0);
        return 1;
    }
    return 0;
}

// 0 when no flag is thrown.
static int Draw_Penalty(GAME* pGame, float fDiscipline, int bRun, int bPass, int nDown,
                        PENALTY_CALL* pCall) {
    int anLimit[FOUL_DRAW_COUNT];
    // First and second downs are the early downs; Check_For_Penalty has already turned away
    // anything past third down.
    Fill_Foul_Limits(bRun, bPass, nDown < THIRD_DOWN, anLimit);
    for (int nDraw = 0; nDraw < FOUL_DRAW_COUNT; nDraw++) {
        // The first hit returns Call_Foul's result, even when that is 0 because the line avoided
        // the foul.
        if (Draw_Chance() < anLimit[nDraw])
            return Call_Foul(pGame, nDraw, fDiscipline, pCall);
    }
    return 0;
}

// Half the distance to the goal at most; pass interference reaching the goal line puts the ball
// at the 1.
static int Enforce_Yards(int nKind, int nYards, int L) {
    // L is nYardLine, the distance to the goal. At L=20, a 15-yard roughing foul gives 10. At
    // L=30, a 20-yard interference foul is cut to 15, and one of 30 or more gives 29.
    if (nYards > 0) {
        if (nKind == PENALTY_PASS_INTERFERENCE && nYards >= L)
            return L - 1;
        return Min_Int(nYards, L / 2);
    }
    // Offensive fouls are limited to half the distance back to the offence's own goal, truncated
    // towards 0. At L=90, -15 becomes (90-100)/2 = -5.
    return Max_Int(nYards, (L - 100) / 2);
}

static void Credit_Penalty(GAME* pGame, const PENALTY_CALL* pCall, int bSide, int nAbsYards) {
    int nTeam = pGame->anTeams[bSide];
    // Player statistics are kept only when the charged slot is valid and that player really
    // belongs to the group the foul is expected from.
    int nGroup = Is_Offensive_Foul(pCall->nKind) ? GROUP_LINE : GROUP_DEFENCE;
    if (pCall->nKind != PENALTY_OFFENSIVE_INTERFERENCE &&
        Is_Valid_Player_Index(nTeam, pCall->nSlot) &&
        Get_Player_Position_Group(nTeam, pCall->nSlot) == nGroup) {
        Increment_Player_Stat(nTeam, pCall->nSlot, STAT_PENALTIES, 1);
        Increment_Player_Stat(nTeam, pCall->nSlot, STAT_PENALTY_YARDS, nAbsYards);
    }
    // Try plays leave the team penalty totals unchanged.
    if (!Is_Try_Play(pGame)) {
        Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_PENALTIES, 1);
        Increment_Game_Team_Total(pGame, bSide, GAME_TOTAL_PENALTY_YARDS, nAbsYards);
    }
}

// The snap goes off before the flag: a short run that counts as a run, or an incompletion.
static void Play_Out_Snap(GAME* pGame, const PENALTY_CALL* pCall, int bRun) {
    int bSide = Get_Offensive_Side(pGame);
    if (bRun) {
        uint8_t nCarrier = Get_Ball_Carrier_Slot(pGame);
        int nTackler = Choose_Game_Event_Player(pGame, GROUP_DEFENCE, STAT_TACKLES, 0);
        // Random_Below(7) - 2 gives a gain of -2 to 4 yards, capped at half the distance to the
        // goal; the gain is credited to the rushing line.
        int nGain = Min_Int(Random_Below(7) - 2, pGame->nYardLine / 2);
        Credit_Rushing_Line(nCarrier, pGame, nGain, Get_Run_Kind(pGame, 0));
        Narrate_Play_Event(pGame, KICK_EVENT_TACKLED, nGain, 0, 0,
                           Get_Play_Player_Id(pGame, bSide, nCarrier),
                           Get_Play_Player_Id(pGame, 1 - bSide, (uint8_t)nTackler));
        return;
    }
    int nDefender = Choose_Game_Event_Player(pGame, GROUP_DEFENCE, STAT_TACKLES, 0);
    // Only drop-back plays narrate the passer setting up before the incompletion.
    if (Is_Drop_Back_Play(pGame))
        Narrate_Play_Event(pGame, 2, 0, 0, 0,
                           Get_Play_Player_Id(pGame, bSide, Get_On_Field_Slot(pGame, bSide, 0)),
                           -1);
    int nTarget = pCall->nTarget;
    // A foul with no coverage draw falls back to the play's primary player, shifted down by one
    // and clamped into the receiver range.
    if (nTarget < 0)
        nTarget = Clamp(Get_Offensive_Play_Primary_Player(Get_Offensive_Team(pGame),
                                                          pGame->currentPlay.nOffensiveCall) -
                            1,
                        0, PLAY_RECEIVERS - 1);
    Narrate_Incomplete_Pass(pGame, nTarget, nDefender,
                            pCall->nDistance >= 0 ? pCall->nDistance : UNDRAWN_PASS_DISTANCE);
}

// These fouls stop the snap, so no play is told before the flag, and bSnap tells the narration so.
static int Is_Dead_Ball_Foul(int nKind) {
    return nKind == PENALTY_ENCROACHMENT || nKind == PENALTY_OFFSIDES ||
           nKind == PENALTY_FALSE_START;
}

// The snap happens for these kinds, but no play is narrated before the flag.
static int Is_Untold_Foul(int nKind) {
    return nKind == PENALTY_ROUGHING_KICKER || nKind == PENALTY_ILLEGAL_MOTION ||
           nKind == PENALTY_GROUNDING || nKind == PENALTY_BLOCK_IN_BACK;
}

// The flag thrown: enforced, credited and told, and the play's result set.
[[gnu::cold, gnu::noinline]] static void Enforce_Penalty(GAME* pGame, const PENALTY_CALL* pCall,
                                                         int bRun) {
    int bPenalised =
        Is_Offensive_Foul(pCall->nKind) ? Get_Offensive_Side(pGame) : Get_Defensive_Side(pGame);
    // Enforced yards are signed; nAbsYards feeds the statistics and the play record.
    int nYards = Enforce_Yards(pCall->nKind, pCall->nYards, pGame->nYardLine);
    int nAbsYards = nYards < 0 ? -nYards : nYards;
    Credit_Penalty(pGame, pCall, bPenalised, nAbsYards);
    // The snap is narrated before any play-out and before the flag, which keeps the telling in
    // order.
    Narrate_Snap(pGame);
    int bSnap = !Is_Dead_Ball_Foul(pCall->nKind);
    if (bSnap && !Is_Untold_Foul(pCall->nKind))
        Play_Out_Snap(pGame, pCall, bRun);
    int nPlayerId = Get_Play_Player_Id(pGame, bPenalised, (uint8_t)pCall->nSlot);
    Narrate_Play_Event(pGame, PENALTY_EVENT_FLAG, nYards, bPenalised, bSnap, nPlayerId, -1);
    pGame->currentPlay.nPlayer1 = nPlayerId;
    pGame->currentPlay.nYard1 = (int8_t)nAbsYards;
    // nYard2 stores the penalty kind in the play record, not a yardage.
    pGame->currentPlay.nYard2 = (int8_t)pCall->nKind;
    Set_Play_Result(&pGame->currentPlay, RESULT_PENALTY);
    // The penalty yards become the play's yards, replacing any gain told in Play_Out_Snap.
    pGame->nPlayYards = (int8_t)nYards;
    // An automatic first down is marked by setting the yards to go to 0.
    if (pCall->bFirstDown)
        pGame->nYardsToGo = 0;
    // Adds 5 to 9 seconds on top of the time the play already used.
    pGame->nPlaySeconds = (int8_t)(pGame->nPlaySeconds + 5 + Random_Below(5));
}

int Check_For_Penalty(GAME* pGame) {
    if (pGame == NULL)
        return 0;
    int nTeam = Get_Offensive_Team(pGame);
    int nCall = pGame->currentPlay.nOffensiveCall;
    int bRun = Is_Run_Play(nTeam, nCall);
    int bPass = Is_Pass_Play(nTeam, nCall);
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    // Only run and pass plays on first to third down can draw a flag, and none in the last two
    // minutes of a half.
    if ((!bRun && !bPass) || nDown > THIRD_DOWN ||
        Get_Half_Seconds_Left(pGame) < PENALTY_SECONDS_LEFT)
        return 0;
    float fDiscipline = Get_Line_Discipline_Strength(pGame);
    // nTarget and nDistance start at -1 so that Play_Out_Snap can tell whether a coverage foul
    // drew them.
    PENALTY_CALL call = {-1, NO_SLOT_BYTE, 0, 0, -1, -1};
    if (!Draw_Penalty(pGame, fDiscipline, bRun, bPass, nDown, &call))
        return 0;
    Enforce_Penalty(pGame, &call, bRun);
    return 1;
}
