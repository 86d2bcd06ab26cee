// The commentary of a watched play: the events the play models report as they happen, each
// queued in the current play and told at once in a phrase with its tokens filled in.
#include <stdlib.h>
#include <string.h>

#include "database/games.h"
#include "database/player_stats.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define NARRATION_LINE_SIZE 256
#define TOKEN_VALUE_SIZE 128
// Each event takes 16 bytes: kind, variant, number (a signed byte), second and flag at offsets 0
// to 4, then two 4-byte player ids at 8 and 12. Bytes 5 to 7 stay zero from the memset.
#define EVENT_BYTES 16
#define EVENT_KIND 0
#define EVENT_VARIANT 1
#define EVENT_NUMBER 2
#define EVENT_SECOND 3
#define EVENT_FLAG 4
#define EVENT_PLAYER0 8
#define EVENT_PLAYER1 12
#define NO_PLAYER_ID (-1)
// nResult packs more than the result: each byte read through this mask is one value taken at the
// snap.
#define DOWN_AT_SNAP_MASK 0xFF
// The most yard markers a long-run line will list.
#define MAX_MARKERS 19

// Holds one rendered line per narration entry, written as the event is queued and read back by
// Get_Narration_Line.
static char gNarrationLines[PLAY_NARRATION_ENTRIES][NARRATION_LINE_SIZE];
static int gEndZoneToldInPlay;  // the end-zone phrase of a pass was used once in this play

// ---- the event slots ----------------------------------------------------------------------------

static int Get_Event_Id(const uint8_t* pEvent, int nOffset) {
    int32_t nId;
    // The ids sit at byte offsets inside a uint8_t array, so memcpy reads them without relying on
    // alignment.
    memcpy(&nId, pEvent + nOffset, sizeof(nId));
    return nId;
}

int Count_Play_Events(GAME* pGame) {
    // Counts every non-empty entry in the array, not just the entries before the first empty one.
    int nCount = 0;
    for (int n = 0; n < PLAY_NARRATION_ENTRIES; n++)
        nCount += pGame->currentPlay.aabNarration[n][EVENT_KIND] != NARRATION_ENTRY_EMPTY;
    return nCount;
}

void Get_Narration_Line(int n, char* st, int nSize) {
    // An index outside the entries yields an empty line.
    safe_strncpy(st, n >= 0 && n < PLAY_NARRATION_ENTRIES ? gNarrationLines[n] : "", nSize);
}

// ---- variant choice -----------------------------------------------------------------------------

static int Any_Variant(void) {
    return (int)(Random_Unit() * NARRATION_VARIANTS);
}

static int Get_Snap_Word(GAME* pGame, int nShift) {
    // Shift 0 gives the down at the snap (see the KICKOFF test in the possession case). The
    // YARD_LINE and TO_GO shifts give the snap's yard line and yards to go.
    return ((uint32_t)pGame->currentPlay.nResult >> nShift) & DOWN_AT_SNAP_MASK;
}

static int Get_Call_Type(GAME* pGame) {
    return Get_Offensive_Play_Type(Get_Offensive_Team(pGame), pGame->currentPlay.nOffensiveCall);
}

static int Is_Possession_Changed(GAME* pGame) {
    return (pGame->nFlags & GAME_FLAG_POSSESSION_CHANGED) != 0;
}

static int Choose_Series_Variant(GAME* pGame) {
    // Checked in order: a conversion gives 8, goal to go gives 5 to 7, first and ten gives 0 to 2,
    // then a coin flip gives 1 to 4. Past that, third and 7 gives 9 and second and 4 gives 15 to
    // 19.
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    if (nDown == CONVERSION_ATTEMPT)
        return 8;
    // Goal to go is when the distance to gain reaches the goal, for example first and 10 at the 8.
    if (pGame->nYardsToGo >= pGame->nYardLine)
        return 5 + Random_Below(3);
    if (nDown == FIRST_DOWN && pGame->nYardsToGo == 10)
        return Random_Below(3);
    // The coin flip comes before the short-yardage and late-down tests, so even third and 1 gets a
    // general phrase half the time.
    if (Random_Below(100) < 50)
        return 1 + Random_Below(4);
    if (pGame->nYardsToGo == 1)
        return 13 + Random_Below(2);
    if (nDown == THIRD_DOWN || nDown == FOURTH_DOWN)
        return pGame->nYardsToGo > 5 ? 9 : 10 + Random_Below(3);
    return 15 + Random_Below(5);
}

static int Choose_Kick_Result_Variant(int nYards, int bGood) {
    // Misses from beyond 57 yards give 18 or 19. A missed 52-yarder draws 8 to 19, and a made
    // 40-yarder draws 0 to 5.
    if (!bGood && nYards > 57)
        return 18 + Random_Below(2);
    if (nYards > 48)
        return bGood ? Random_Below(8) : Random_Below(12) + 8;
    return bGood ? Random_Below(6) : Random_Below(10) + 8;
}

static int Sign(int n) {
    // Returns -1, 0 or 1 by the sign of n.
    return (n > 0) - (n < 0);
}

// Whether the play's points put a different team in front.
static int Did_Play_Change_Lead(GAME* pGame) {
    // Rebuilds the margin before the play by taking off the points Add_Play_Points assigns for
    // this result. For example, home trails 14-17 and scores a touchdown to lead 20-17: after is 3
    // and before is -3, so the lead changed. A play that ends in a tie never counts.
    int anPoints[2] = {0, 0};
    // The side holding the ball is read from the HOME_BALL bit of the result word.
    int bHome = (pGame->currentPlay.nResult & PLAY_WORD_HOME_BALL) != 0;
    Add_Play_Points(bHome, Get_Play_Result(&pGame->currentPlay), anPoints);
    int nAfter = pGame->anScores[HOME_SIDE] - pGame->anScores[VISITOR_SIDE];
    int nBefore = nAfter - (anPoints[HOME_SIDE] - anPoints[VISITOR_SIDE]);
    return nAfter != 0 && Sign(nAfter) != Sign(nBefore);
}

static int Choose_Quarter_End_Variant(GAME* pGame) {
    int bTied = pGame->anScores[VISITOR_SIDE] == pGame->anScores[HOME_SIDE];
    // Quarter 1 gives 0 to 2. Quarter 2 gives 9 when tied and 3 to 8 otherwise. Quarter 3 gives 10
    // to 12. Later quarters give 16 or 17 when tied, 18 or 19 when this play changed the lead, and
    // 13 to 15 otherwise.
    switch (Get_Game_Quarter(pGame)) {
    case 1: return Random_Below(3);
    case 2: return bTied ? 9 : Random_Below(6) + 3;
    case 3: return Random_Below(3) + 10;
    default:
        if (bTied)
            return Random_Below(2) + 16;
        if (Did_Play_Change_Lead(pGame))
            return Random_Below(2) + 18;
        return Random_Below(3) + 13;
    }
}

static int Choose_Punt_Away_Variant(GAME* pGame, int nYards) {
    // A punt under 35 yards that still stops more than 20 yards short of the goal, such as 30
    // yards from the 60, wraps to 7 to 9 or 0 to 4.
    if (nYards < 35 && nYards + 20 < Get_Snap_Word(pGame, PLAY_WORD_YARD_LINE_SHIFT))
        return (7 + Random_Below(8)) % 10;
    return nYards > 46 ? Random_Below(7) : Random_Below(5);
}

// Picks the phrase index for an event from its kind and the play's context. Several cases wrap
// with % 20. For example, (Random_Below(14) + 14) % 20 gives 14 to 19 or 0 to 7.
int Choose_Narration_Variant(GAME* pGame, int nKind, int nNumber, int nSecond, int nFlag,
                             int nPlayer0, int nPlayer1) {
    // These record whether the caller passed an id for the first and second player.
    int bFirst = nPlayer0 != NO_PLAYER_ID;
    int bSecond = nPlayer1 != NO_PLAYER_ID;
    int nResult = Get_Play_Result(&pGame->currentPlay);
    int nCallType = Get_Call_Type(pGame);
    int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    switch (nKind) {
    case NARRATION_SERIES_START: return Choose_Series_Variant(pGame);
    case NARRATION_SNAP:
        return Is_Shotgun_Formation(pGame->anFormations[Get_Offensive_Side(pGame)])
                   ? (Random_Below(14) + 14) % 20
                   : Random_Below(14);
    case NARRATION_BLOCK:
        // This test relies on the result codes of returned kicks lying in this numeric range.
        if (nResult >= RESULT_PUNT_RETURNED && nResult <= RESULT_KICKOFF_RETURN_TOUCHDOWN)
            return bSecond ? Random_Below(10) : Random_Below(7);
        return bSecond ? Any_Variant() : (Random_Below(15) + 12) % 20;
    case NARRATION_PASS_BLOCK: return bFirst ? Any_Variant() : Random_Below(13) + 7;
    case NARRATION_SCRAMBLE:
        // Narrate_Pressure passes a second value of 0, and the rollout told at the snap passes 1.
        if (nSecond == 0)
            return Random_Below(15);
        if (nSecond == 2)
            return (Random_Below(15) + 15) % 20;
        return bSecond ? Any_Variant() : Random_Below(19) + 1;
    case NARRATION_COVERAGE:
        if (nSecond != 0)
            return Random_Below(2) + 13;
        // 72 times in 100 this draws 0 to 12, and otherwise 15 to 19.
        return Random_Below(100) < 72 ? Random_Below(13) : Random_Below(5) + 15;
    case NARRATION_RECEIVER_OPEN:
    case NARRATION_EXTRA_YARDS: return bSecond ? Any_Variant() : Random_Below(17);
    case NARRATION_THROW:
        // A throw under 5 yards draws 0 to 12, one of 5 to 20 yards draws 0 to 6, and a longer one
        // draws 13 to 19 or 0 to 6.
        if (nNumber < 5)
            return Random_Below(13);
        return nNumber <= 20 ? Random_Below(7) : (Random_Below(14) + 13) % 20;
    case NARRATION_KNOCKED_DOWN:
        // Taking 26 draws modulo 20 makes 0 to 5 twice as likely as 6 to 19.
        return Is_Possession_Changed(pGame) ? Random_Below(14) + 6 : Random_Below(26) % 20;
    case NARRATION_BREAKS_TACKLE: return bSecond ? Any_Variant() : Random_Below(10) + 10;
    case NARRATION_TACKLED:
        if (nFlag && Is_Offense_Hurrying(pGame))
            return Random_Below(5) + 15;
        return nFlag ? Random_Below(7) + 12 : Random_Below(12);
    case NARRATION_HANDOFF:
        return nCallType == PLAY_PITCH ? Random_Below(8) + 12 : Random_Below(14);
    case NARRATION_BITES: return bFirst ? Any_Variant() : Random_Below(9) + 11;
    case NARRATION_LONG_RUN:
        // Long runs on a kickoff or free kick draw 8 to 19, and those after a change of possession
        // or on a punt call draw 6 to 19.
        if (nDown == KICKOFF || nDown == FREE_KICK)
            return Random_Below(12) + 8;
        if (Is_Possession_Changed(pGame) || nCallType == PLAY_PUNT)
            return Random_Below(14) + 6;
        return Any_Variant();
    case NARRATION_POSSESSION:
        // On a kickoff, an onside kick kept by the receivers draws 16 to 19 and any other result
        // draws 10 to 15.
        if (Get_Snap_Word(pGame, 0) == KICKOFF)
            return nResult == RESULT_ONSIDE_RECEIVING_TEAM ? Random_Below(4) + 16
                                                           : Random_Below(6) + 10;
        // After a change of possession, (10 to 19) % 15 gives 10 to 14 or 0 to 4.
        return Is_Possession_Changed(pGame) ? (Random_Below(10) + 10) % 15 : Random_Below(10);
    case NARRATION_PICKED_UP: return Random_Below(12);
    case NARRATION_TOUCHDOWN:
        // A conversion draws 15 to 19, a pass or a run of more than 3 yards draws 0 to 9, and a
        // short run draws 10 to 14.
        if (nDown == CONVERSION_ATTEMPT)
            return Random_Below(5) + 15;
        if (nNumber > 3 || nResult == RESULT_TOUCHDOWN_PASS)
            return Random_Below(10);
        return Random_Below(5) + 10;
    case NARRATION_RETURNER_BACK:
        return nCallType == PLAY_PUNT ? Random_Below(10) : Random_Below(10) + 10;
    case NARRATION_KICK_AWAY:
        return nDown == KICKOFF ? Random_Below(10) + 10 : Choose_Punt_Away_Variant(pGame, nNumber);
    case NARRATION_KICK_FIELDED:
        if (nFlag == KICK_FIELDED_FAIR_CATCH)
            return Random_Below(5) + 15;
        return nFlag == KICK_FIELDED_TOUCHBACK ? Random_Below(5) + 10 : Random_Below(10);
    case NARRATION_FLAG: return Random_Below(10) + (nFlag ? 10 : 0);
    case NARRATION_FIELD_GOAL_UNIT:
        if (nNumber < 30)
            return Random_Below(15);
        return nNumber < 50 ? Random_Below(10) : (Random_Below(15) + 15) % 20;
    case NARRATION_KICK_RESULT: return Choose_Kick_Result_Variant(nNumber, nFlag);
    case NARRATION_QUARTERBACK_RUN:
        if (Get_Snap_Word(pGame, PLAY_WORD_YARD_LINE_SHIFT) < 6)
            return (Random_Below(20) % 16 + 16) % 20;
        if (Get_Snap_Word(pGame, PLAY_WORD_TO_GO_SHIFT) < 6)
            return 15 - Random_Below(20) % 16;
        return Random_Below(12);
    case NARRATION_END_OF_QUARTER: return Choose_Quarter_End_Variant(pGame);
    default: return Any_Variant();
    }
}

// ---- tokens -------------------------------------------------------------------------------------

static const char* const kTokens[] = {"$PLAYER0",
                                      "$PLAYER1",
                                      "$OFFENSIVETEAM",
                                      "$DEFENSIVETEAM",
                                      "$OFFENSIVECITY",
                                      "$DEFENSIVECITY",
                                      "$TEAM0",
                                      "$CITY0",
                                      "$TEAM1",
                                      "$CITY1",
                                      "$QUARTER",
                                      "$QB",
                                      "$RB",
                                      "$YARDLINE",
                                      "$LOCATION",
                                      "$DOWN",
                                      "$TOGO",
                                      "$YARDSTOGO",
                                      "$LONGRUN",
                                      "$FULLNAME0",
                                      "$WINNERTEAM",
                                      "$WINNERCITY",
                                      "$WINNERSCORE",
                                      "$DIFFERENCE"};
// Get_Token_Value switches on the index into kTokens, so this list and the enum below must stay in
// the same order.
#define TOKEN_COUNT ((int)(sizeof(kTokens) / sizeof(kTokens[0])))

enum TOKEN {
    TOKEN_PLAYER0 = 0,
    TOKEN_PLAYER1,
    TOKEN_OFFENSIVE_TEAM,
    TOKEN_DEFENSIVE_TEAM,
    TOKEN_OFFENSIVE_CITY,
    TOKEN_DEFENSIVE_CITY,
    TOKEN_TEAM0,
    TOKEN_CITY0,
    TOKEN_TEAM1,
    TOKEN_CITY1,
    TOKEN_QUARTER,
    TOKEN_QB,
    TOKEN_RB,
    TOKEN_YARDLINE,
    TOKEN_LOCATION,
    TOKEN_DOWN,
    TOKEN_TOGO,
    TOKEN_YARDSTOGO,
    TOKEN_LONGRUN,
    TOKEN_FULLNAME0,
    TOKEN_WINNER_TEAM,
    TOKEN_WINNER_CITY,
    TOKEN_WINNER_SCORE,
    TOKEN_DIFFERENCE
};

int Is_Narration_Token(const char* szText) {
    for (int n = 0; n < TOKEN_COUNT; n++) {
        // This is a prefix test: it is true when szText begins with any token, such as
        // "$PLAYER0's".
        if (strncmp(szText, kTokens[n], strlen(kTokens[n])) == 0)
            return 1;
    }
    return 0;
}

// The first token of the text in list order, with where it stands; -1 when none is left.
static int Find_First_Token(const char* szText, const char** ppAt) {
    // Tokens are sought in list order, not reading order. Render_Narration_Event replaces one
    // token and searches again, so replacements follow this list.
    for (int n = 0; n < TOKEN_COUNT; n++) {
        const char* p = strstr(szText, kTokens[n]);
        if (p != NULL) {
            *ppAt = p;
            return n;
        }
    }
    return -1;
}

// A player by id: his team and slot; 0 when the id is not found.
static int Find_Event_Player(int nId, int* pTeam, int* pSlot) {
    // Ids of 0 or below are never looked up, so NO_PLAYER_ID always fails here.
    return nId > 0 && Get_Player_By_ID(pTeam, pSlot, nId);
}

static int Get_Player_Token(int nId, int bFullName, int bCity, int bTeam, char* st, int nSize) {
    int nTeam = 0, nSlot = 0;
    if (!Find_Event_Player(nId, &nTeam, &nSlot))
        return 0;
    // When several flags are set, the team name wins over the city, the city over the full name,
    // and the last name is the default.
    if (bTeam)
        Get_Team_Short_Name(nTeam, st, nSize);
    else if (bCity)
        Get_Team_City(nTeam, st, nSize);
    else if (bFullName)
        Get_Player_Full_Name(nTeam, nSlot, st, nSize);
    else
        Get_Player_Last_Name(nTeam, nSlot, st, nSize);
    return 1;
}

static int Get_Slot_Last_Name(GAME* pGame, int bSide, int nSlot, char* st, int nSize) {
    // A slot that names nobody returns 0, and that makes the whole line fall back in
    // Render_Narration_Event.
    if (nSlot == NO_SLOT_BYTE || nSlot == NO_SLOT_BYTE)
        return 0;
    return Get_Player_Token(Get_Play_Player_Id(pGame, bSide, nSlot), 0, 0, 0, st, nSize);
}

// A returned kick: the ball has gone to the receiving team, now the offence.
static int Is_Kick_Return_Play(GAME* pGame) {
    switch (Get_Play_Result(&pGame->currentPlay)) {
    case RESULT_KICKOFF_RETURNED:
    case RESULT_KICKOFF_RETURN_TOUCHDOWN:
    case RESULT_PUNT_RETURNED:
    case RESULT_PUNT_RETURN_TOUCHDOWN: return 1;
    default: return 0;
    }
}

// Where an event happened, as yards to the goal of the team with the ball: the yard line less
// the event's number. A kick's events count from the snap spot toward the receiving team's goal,
// so on a returned kick the spot is read from the other end, in the receivers' direction.
static int Get_Event_Yard_Line(GAME* pGame, int nNumber) {
    if (Is_Kick_Return_Play(pGame))
        return 100 - (Get_Snap_Word(pGame, PLAY_WORD_YARD_LINE_SHIFT) - nNumber);
    return pGame->nYardLine - nNumber;
}

// The spot of an event in words.
static void Format_Yard_Line_Token(GAME* pGame, int nNumber, int s, char* st, int nSize) {
    int nLine = Get_Event_Yard_Line(pGame, nNumber);
    if (nLine == 50) {
        static const char* const kMidfield[] = {"at midfield", "on the 50-yard line", "at the 50"};
        safe_strncpy(st, kMidfield[s % 3], nSize);
        return;
    }
    // Any spot at or past either goal is told as the end zone.
    if (nLine <= 0 || nLine >= 100) {
        safe_strncpy(st, "in the end zone", nSize);
        return;
    }
    int nMarker = nLine < 50 ? nLine : 100 - nLine;
    if (nMarker <= 10) {
        switch (s % 4) {
        case 0: safe_strncpy(st, "near the end zone", nSize); break;
        case 1:
            Format_String(st, nSize, "near the %d-yard line", Max_Int(5, (nMarker + 2) / 5 * 5));
            break;
        case 2: Format_String(st, nSize, "on the %d-yard line", nMarker); break;
        default: Format_String(st, nSize, "at the %d-yard line", nMarker); break;
        }
        return;
    }
    if (nMarker >= 48 && s % 2 == 0) {
        safe_strncpy(st, "near midfield", nSize);
        return;
    }
    char szTeam[TOKEN_VALUE_SIZE];
    // Lines under 50 lie in the defence's half, so the defence's name is told, as in "on the
    // <defence> 30-yard line".
    Get_Team_Short_Name(nLine < 50 ? Get_Defensive_Team(pGame) : Get_Offensive_Team(pGame), szTeam,
                        sizeof(szTeam));
    static const char* const kForms[] = {"near the %s %d-yard line", "on the %s %d-yard line",
                                         "at the %s %d-yard line"};
    Format_String(st, nSize, kForms[s % 3], szTeam, nMarker);
}

// The yard markers a long run passes: "to the 40 ... 45 ... 50 ... 45".
static void Format_Long_Run_Token(GAME* pGame, int nStart, int nYards, char* st, int nSize) {
    int nFrom = Get_Event_Yard_Line(pGame, nStart);
    int nTo = nFrom - nYards;
    int nMarkers = 0;
    st[0] = '\0';
    // Steps down one yard at a time from just short of the start and keeps multiples of 5. Marks
    // past 50 fold back. From 62 for 27 yards this gives "to the 40 ... 45 ... 50 ... 45 ... 40",
    // and the walk stops at the goal line.
    for (int nLine = nFrom - 1; nLine > nTo && nLine > 0 && nMarkers < MAX_MARKERS; nLine--) {
        if (nLine % 5 != 0)
            continue;
        int nMarker = nLine <= 50 ? nLine : 100 - nLine;
        Append_Format_String(st, nSize, nMarkers == 0 ? "to the %d" : " ... %d", nMarker);
        nMarkers++;
    }
    if (nMarkers == 0)
        safe_strncpy(st, "upfield", nSize);
}

static const char* Get_Pass_Depth_Phrase(int nBand, int bOutside) {
    static const char* const kPhrases[5][2] = {{"underneath", "in the flat"},
                                               {"over the middle", "out wide"},
                                               {"downfield", "near the sideline"},
                                               {"deep downfield", "down the sideline"},
                                               {"in the end zone", "in the corner"}};
    // The clamp keeps any band inside the table.
    return kPhrases[Clamp(nBand, 0, 4)][bOutside ? 1 : 0];
}

const char* Get_Run_Direction_Phrase(int nHole, int nSelector) {
    static const char* const kPhrases[10][3] = {
        {"up the middle", "up the middle", "inside"},
        {"up the middle", "up the middle", "inside"},
        {"up the middle", "inside", "to the right side"},
        {"up the middle", "inside", "to the left side"},
        {"to the right", "to the right side", "off-tackle"},
        {"to the left", "to the left side", "off-tackle"},
        {"to the right", "outside", "outside"},
        {"to the left", "outside", "outside"},
        {"to the right", "outside", "around the right side"},
        {"to the left", "outside", "around the left side"}};
    // The clamp and abs(nSelector) % 3 keep any hole and selector inside the table.
    return kPhrases[Clamp(nHole, 0, 9)][abs(nSelector) % 3];
}

// The route of the receiver at an on-field spot: spot k runs receiver k - 1's route; -1 for the
// passer's spot or a player not on the field.
int Get_Target_Route(GAME* pGame, int nSlot) {
    int nSpot = Find_On_Field_Spot(pGame, Get_Offensive_Side(pGame), nSlot);
    if (nSpot <= 0 || nSpot > PLAY_RECEIVERS)
        return NO_ROUTE;
    return Get_Offensive_Play_Route(Get_Offensive_Team(pGame), pGame->currentPlay.nOffensiveCall,
                                    nSpot - 1);
}

// The last drawn point of a route: the one before its trailing (0, 0) points.
static ROUTE_POINT Get_Route_End(int nRoute) {
    ROUTE_POINT last = {0.0, 0.0};
    // Stops at the first (0, 0) point, so a route that starts with one ends at (0, 0).
    for (int n = 0; n < ROUTE_POINT_COUNT; n++) {
        ROUTE_POINT point = Get_Pass_Route_Point(nRoute, n);
        if (point.x == 0.0 && point.y == 0.0)
            break;
        last = point;
    }
    return last;
}

// The pass location of a target: the depth band of the throw within the route's depths, outside
// when the route ends wide; past the goal line the end zone (its inside phrase once a play).
const char* Get_Pass_Location_Phrase(GAME* pGame, int nTargetSlot, int nDepth) {
    int nRoute = Get_Target_Route(pGame, nTargetSlot);
    if (nRoute == NO_ROUTE)
        return "downfield";
    // The throw's depth is first clamped into the route's own range. For example, depth 14 on a
    // route spanning 5 to 12 becomes 12, which is band 1.
    nDepth = Clamp(nDepth, Get_Route_Min_Depth(nRoute), Get_Route_Max_Depth(nRoute));
    int nBand = nDepth <= 0 ? 0 : nDepth <= 10 ? 1 : nDepth <= 20 ? 2 : 3;
    int nKind = Get_Route_Kind(nRoute);
    // Backfield and delayed routes count as outside only when they end at x of 3.0 or more, and
    // other routes at -1.5 or more.
    double fWide = nKind == ROUTE_KIND_BACKFIELD || nKind == ROUTE_KIND_DELAYED ? 3.0 : -1.5;
    int bOutside = Get_Route_End(nRoute).x >= fWide;
    // A route that can reach the goal gets band 4 the first time in a play, so an outside route
    // says "in the corner". Later in the same play it always says "in the end zone".
    if (Get_Route_Max_Depth(nRoute) >= pGame->nYardLine) {
        if (gEndZoneToldInPlay)
            return Get_Pass_Depth_Phrase(4, 0);
        gEndZoneToldInPlay = 1;
        nBand = 4;
    }
    return Get_Pass_Depth_Phrase(nBand, bOutside);
}

int Find_On_Field_Spot(GAME* pGame, int bSide, int nSlot) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        // Returns the first spot holding the slot, or -1 when none does.
        if (pGame->aabOnField[bSide][nSpot] == nSlot)
            return nSpot;
    }
    return -1;
}

static void Format_Location_Token(GAME* pGame, const uint8_t* pEvent, int s, char* st, int nSize) {
    int nType = Get_Call_Type(pGame);
    if (nType == PLAY_END_AROUND || nType == 15 || nType == 22) {
        safe_strncpy(st, "around the outside", nSize);
    } else if (nType >= PLAY_DIVE && nType < PLAY_PASS) {
        safe_strncpy(st, Get_Run_Direction_Phrase(Get_Play_Run_Hole(pGame), s), nSize);
    } else if (nType >= PLAY_PASS && nType <= PLAY_OPTION) {
        int nTeam = 0, nSlot = 0;
        // The pass phrase is used only when player0 is on the offence. The event's number, read
        // back as signed, is the throw's depth.
        if (Find_Event_Player(Get_Event_Id(pEvent, EVENT_PLAYER0), &nTeam, &nSlot) &&
            nTeam == Get_Offensive_Team(pGame))
            safe_strncpy(st, Get_Pass_Location_Phrase(pGame, nSlot, (int8_t)pEvent[EVENT_NUMBER]),
                         nSize);
        else
            safe_strncpy(st, "downfield", nSize);
    } else {
        safe_strncpy(st, Get_Run_Direction_Phrase(s % 9, s / 9), nSize);
    }
}

// The leading team's nickname, city, score and margin.
static void Format_Winner_Token(GAME* pGame, int nToken, char* st, int nSize) {
    // A tie counts as the home side leading, and the difference is then zero. A visitor leading
    // 21-17 gives that team, 21 and 4.
    int bHomeLeads = pGame->anScores[HOME_SIDE] >= pGame->anScores[VISITOR_SIDE];
    int nWinner = pGame->anTeams[bHomeLeads ? HOME_SIDE : VISITOR_SIDE];
    int nHigh = Max_Int(pGame->anScores[HOME_SIDE], pGame->anScores[VISITOR_SIDE]);
    int nLow = Min_Int(pGame->anScores[HOME_SIDE], pGame->anScores[VISITOR_SIDE]);
    if (nToken == TOKEN_WINNER_TEAM)
        Get_Team_Nickname(nWinner, st, nSize);
    else if (nToken == TOKEN_WINNER_CITY)
        Get_Team_City(nWinner, st, nSize);
    else
        Get_Cardinal_Words(st, nSize, nToken == TOKEN_WINNER_SCORE ? nHigh : nHigh - nLow);
}

// The value of one token; 0 when it cannot be given.
static int Get_Token_Value(GAME* pGame, const uint8_t* pEvent, int nToken, char* st, int nSize) {
    int nId0 = Get_Event_Id(pEvent, EVENT_PLAYER0);
    int nId1 = Get_Event_Id(pEvent, EVENT_PLAYER1);
    // A wording selector taken from player0's id and the variant: id 123 with variant 5 gives 123
    // % 15 = 3. It is the same each time an event is rendered, and 0 when no player is given.
    int s = nId0 < 0 ? 0 : nId0 % (pEvent[EVENT_VARIANT] + 10);
    int bOffence = Get_Offensive_Side(pGame);
    switch (nToken) {
    case TOKEN_PLAYER0: return Get_Player_Token(nId0, 0, 0, 0, st, nSize);
    case TOKEN_PLAYER1: return Get_Player_Token(nId1, 0, 0, 0, st, nSize);
    case TOKEN_OFFENSIVE_TEAM: Get_Team_Short_Name(Get_Offensive_Team(pGame), st, nSize); return 1;
    case TOKEN_DEFENSIVE_TEAM: Get_Team_Short_Name(Get_Defensive_Team(pGame), st, nSize); return 1;
    case TOKEN_OFFENSIVE_CITY: Get_Team_City(Get_Offensive_Team(pGame), st, nSize); return 1;
    case TOKEN_DEFENSIVE_CITY: Get_Team_City(Get_Defensive_Team(pGame), st, nSize); return 1;
    case TOKEN_TEAM0: return Get_Player_Token(nId0, 0, 0, 1, st, nSize);
    case TOKEN_CITY0: return Get_Player_Token(nId0, 0, 1, 0, st, nSize);
    case TOKEN_TEAM1: return Get_Player_Token(nId1, 0, 0, 1, st, nSize);
    case TOKEN_CITY1: return Get_Player_Token(nId1, 0, 1, 0, st, nSize);
    case TOKEN_QUARTER: Get_Ordinal_Words(st, nSize, Get_Game_Quarter(pGame)); return 1;
    case TOKEN_QB:
        // $QB names whoever holds the offence's spot 0.
        return Get_Slot_Last_Name(pGame, bOffence, pGame->aabOnField[bOffence][0], st, nSize);
    case TOKEN_RB:
        return Get_Slot_Last_Name(pGame, bOffence, Get_Ball_Carrier_Slot(pGame), st, nSize);
    case TOKEN_YARDLINE:
        Format_Yard_Line_Token(pGame, (int8_t)pEvent[EVENT_NUMBER], s, st, nSize);
        return 1;
    case TOKEN_LOCATION: Format_Location_Token(pGame, pEvent, s, st, nSize); return 1;
    case TOKEN_DOWN:
        // The down bits are zero-based, so 1 is added before writing the ordinal.
        Get_Ordinal_Words(st, nSize, (pGame->nFlags & GAME_FLAG_DOWN_MASK) + 1);
        return 1;
    case TOKEN_TOGO: Get_Cardinal_Words(st, nSize, pGame->nYardsToGo); return 1;
    case TOKEN_YARDSTOGO: {
        char szWords[TOKEN_VALUE_SIZE];
        Get_Cardinal_Words(szWords, sizeof(szWords), pGame->nYardsToGo);
        Format_String(st, nSize, pGame->nYardsToGo < 2 ? "%s yard" : "%s yards", szWords);
        return 1;
    }
    case TOKEN_LONGRUN:
        // The second value is read back as a signed byte here, though it was stored unsigned.
        Format_Long_Run_Token(pGame, (int8_t)pEvent[EVENT_NUMBER], (int8_t)pEvent[EVENT_SECOND], st,
                              nSize);
        return 1;
    case TOKEN_FULLNAME0: return Get_Player_Token(nId0, 1, 0, 0, st, nSize);
    case TOKEN_WINNER_TEAM:
    case TOKEN_WINNER_CITY:
    case TOKEN_WINNER_SCORE:
    case TOKEN_DIFFERENCE: Format_Winner_Token(pGame, nToken, st, nSize); return 1;
    default: safe_strncpy(st, "<ERROR>", nSize); return 1;
    }
}

void Render_Narration_Event(GAME* pGame, const uint8_t* pEvent, char* st, int nSize) {
    int nKind = pEvent[EVENT_KIND];
    int nVariant = pEvent[EVENT_VARIANT];
    // An out-of-range kind or variant yields "..." before the phrase table is indexed.
    if (nKind >= NARRATION_KIND_COUNT || nVariant >= NARRATION_VARIANTS) {
        safe_strncpy(st, "...", nSize);
        return;
    }
    char szLine[NARRATION_LINE_SIZE], szValue[TOKEN_VALUE_SIZE];
    safe_strncpy(szLine, NARRATION_PHRASES[nKind][nVariant], sizeof(szLine));
    const char* pAt = NULL;
    // Each pass cuts the line at the token, appends the token's value and then the text after it,
    // and searches again from the start. A value that cannot be given drops the whole line for
    // "Hit hard." on a hit and "..." otherwise.
    for (int nToken = Find_First_Token(szLine, &pAt); nToken >= 0;
         nToken = Find_First_Token(szLine, &pAt)) {
        if (!Get_Token_Value(pGame, pEvent, nToken, szValue, sizeof(szValue))) {
            safe_strncpy(st, nKind == NARRATION_HIT ? "Hit hard." : "...", nSize);
            return;
        }
        char szRest[NARRATION_LINE_SIZE];
        // The rest is saved before szLine is cut at the token, since the appends write over that
        // part of the line.
        safe_strncpy(szRest, pAt + strlen(kTokens[nToken]), sizeof(szRest));
        int nOffset = (int)(pAt - szLine);
        szLine[nOffset] = '\0';
        safe_strncat(szLine, szValue, sizeof(szLine));
        safe_strncat(szLine, szRest, sizeof(szLine));
    }
    safe_strncpy(st, szLine, nSize);
}

// ---- queuing --------------------------------------------------------------------------------------

static int Is_Narrating(GAME* pGame) {
    // When fast-forwarding, the sequences below still pass their Is_Game_Watched test and make
    // their draws, but no events are queued.
    return Is_Game_Watched(pGame) && !Is_Fast_Forwarding();
}

void Narrate_Play_Event(GAME* pGame, int nKind, int nNumber, int nSecond, int nFlag, int nPlayer0,
                        int nPlayer1) {
    if (pGame == NULL || !Is_Narrating(pGame) || nKind < 0 || nKind >= NARRATION_KIND_COUNT)
        return;
    int nEntry = 0;
    // Uses the first empty entry, and an event is dropped when every entry is full.
    while (nEntry < PLAY_NARRATION_ENTRIES &&
           pGame->currentPlay.aabNarration[nEntry][EVENT_KIND] != NARRATION_ENTRY_EMPTY)
        nEntry++;
    if (nEntry == PLAY_NARRATION_ENTRIES)
        return;
    // The first event queued in a play clears the end-zone flag, so the end-zone phrase is told
    // once in each play.
    if (nEntry == 0)
        gEndZoneToldInPlay = 0;
    uint8_t* pEvent = pGame->currentPlay.aabNarration[nEntry];
    memset(pEvent, 0, EVENT_BYTES);
    pEvent[EVENT_KIND] = (uint8_t)nKind;
    // The variant is drawn once and kept in the event, so rendering it again gives the same phrase
    // and wording selector.
    pEvent[EVENT_VARIANT] = (uint8_t)Choose_Narration_Variant(pGame, nKind, nNumber, nSecond, nFlag,
                                                              nPlayer0, nPlayer1);
    // The number is stored as a signed byte and read back through int8_t, so values outside -128
    // to 127 wrap.
    pEvent[EVENT_NUMBER] = (uint8_t)(int8_t)nNumber;
    pEvent[EVENT_SECOND] = (uint8_t)nSecond;
    pEvent[EVENT_FLAG] = (uint8_t)nFlag;
    int32_t anIds[2] = {nPlayer0, nPlayer1};
    memcpy(pEvent + EVENT_PLAYER0, &anIds[0], sizeof(int32_t));
    memcpy(pEvent + EVENT_PLAYER1, &anIds[1], sizeof(int32_t));
    // The line is rendered at once into the slot with the same entry index.
    Render_Narration_Event(pGame, pEvent, gNarrationLines[nEntry], NARRATION_LINE_SIZE);
}

// ---- event sequences ------------------------------------------------------------------------------
// Told only while the game is watched: an unwatched game makes none of their draws.

// The id of a side's on-field player; -1 for nobody.
static int Side_Id(GAME* pGame, int bSide, int nSlot) {
    // A slot of NO_SLOT_BYTE yields NO_PLAYER_ID, so the event names nobody.
    if (nSlot == NO_SLOT_BYTE || nSlot == NO_SLOT_BYTE)
        return NO_PLAYER_ID;
    return Get_Play_Player_Id(pGame, bSide, nSlot);
}

static int Offence_Id(GAME* pGame, int nSlot) {
    return Side_Id(pGame, Get_Offensive_Side(pGame), nSlot);
}

static int Defence_Id(GAME* pGame, int nSlot) {
    return Side_Id(pGame, Get_Defensive_Side(pGame), nSlot);
}

static int Quarterback_Id(GAME* pGame) {
    return Offence_Id(pGame, pGame->aabOnField[Get_Offensive_Side(pGame)][0]);
}

static void Narrate_Fake(GAME* pGame) {
    // Names the quarterback first and the play-action back second.
    Narrate_Play_Event(pGame, NARRATION_FAKE, 0, 0, 0, Quarterback_Id(pGame),
                       Offence_Id(pGame, Find_Play_Action_Back(pGame)));
}

// A defender biting on the fake, when the call has one to name.
static void Narrate_Biter(GAME* pGame) {
    int nBiter = Defence_Id(pGame, Find_Defensive_Play_Action_Player(pGame));
    // Nothing is told when the call gives no play-action defender.
    if (nBiter != NO_PLAYER_ID)
        Narrate_Play_Event(pGame, NARRATION_BITES, 0, 0, 0, nBiter, NO_PLAYER_ID);
}

static int Percent_Draw(void) {
    return (int)(Random_Unit() * 100);
}

void Narrate_Snap(GAME* pGame) {
    if (!Is_Game_Watched(pGame))
        return;
    Narrate_Play_Event(pGame, NARRATION_SERIES_START, 0, 0, 0, NO_PLAYER_ID, NO_PLAYER_ID);
    Narrate_Play_Event(pGame, NARRATION_SNAP, 0, 0, 0, Quarterback_Id(pGame), NO_PLAYER_ID);
    // A rollout or option adds a scramble with a second value of 1 straight after the snap.
    if (Is_Rollout_Or_Option_Play(Get_Offensive_Team(pGame), pGame->currentPlay.nOffensiveCall))
        Narrate_Play_Event(pGame, NARRATION_SCRAMBLE, 0, 1, 0, Quarterback_Id(pGame), NO_PLAYER_ID);
}

void Narrate_Run_Start(GAME* pGame) {
    if (!Is_Game_Watched(pGame))
        return;
    int nTeam = Get_Offensive_Team(pGame);
    int nCall = pGame->currentPlay.nOffensiveCall;
    int bReadOption = Is_Read_Option_Play(nTeam, nCall);
    int nCarrierId = Offence_Id(pGame, Get_Ball_Carrier_Slot(pGame));
    // Only half of play-action calls that are not read options get a phrase. Of those, half are a
    // fake and a quarter a biter, so 25 and 12.5 in 100 overall.
    if (Is_Play_Action_Play(nTeam, nCall) && !bReadOption && Percent_Draw() < 50) {
        if (Percent_Draw() < 50) {
            Narrate_Fake(pGame);
        } else if (Random_Below(2) == 0) {
            Narrate_Biter(pGame);
        }
    }
    int nPrimary = Get_Offensive_Play_Primary_Player(nTeam, nCall);
    int bNoHandoff = nPrimary == 1;
    // A call whose primary player is 1 has no handoff. A read option still tells one when the
    // clock plus the call number is odd, as with 301 + 4.
    if (bNoHandoff && !(bReadOption && (pGame->nClock + nCall) % 2 == 1))
        return;
    Narrate_Play_Event(pGame, NARRATION_HANDOFF, 0, 0, 0, Quarterback_Id(pGame), nCarrierId);
}

void Narrate_Pressure(GAME* pGame, int nRusherId) {
    if (!Is_Game_Watched(pGame))
        return;
    Narrate_Play_Event(pGame, NARRATION_PRESSURE, 0, 0, 0, Quarterback_Id(pGame), nRusherId);
    if (Is_Rollout_Or_Option_Play(Get_Offensive_Team(pGame), pGame->currentPlay.nOffensiveCall))
        return;
    // A higher value makes an escape rarer and a scramble possible. A value of 40 or less never
    // scrambles, given draws from 0 up.
    int nScrambles = 0;  // read from the quarterback's predicted touchdown passes
    int nTeam = 0, nSlot = 0;
    if (Find_Event_Player(Quarterback_Id(pGame), &nTeam, &nSlot))
        nScrambles = Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, OFF_PASSING_TOUCHDOWNS);
    // Each Percent_Draw is a fresh draw, and the else-if makes its two draws only when the first
    // test fails.
    if (Percent_Draw() < 20 && nScrambles < Percent_Draw())
        Narrate_Play_Event(pGame, NARRATION_ESCAPE, 0, 0, 0, Quarterback_Id(pGame), nRusherId);
    else if (Percent_Draw() <= 9 && Percent_Draw() < nScrambles - 40)
        Narrate_Play_Event(pGame, NARRATION_SCRAMBLE, 0, 0, 0, Quarterback_Id(pGame), nRusherId);
}

void Narrate_Sack(GAME* pGame, int nSacker) {
    if (!Is_Game_Watched(pGame))
        return;
    Narrate_Play_Event(pGame, NARRATION_SACK, 0, 0, 0, Defence_Id(pGame, nSacker), NO_PLAYER_ID);
}

// The protection told first on a pass: a block, pressure, or on an incompletion a fake.
static void Narrate_Protection(GAME* pGame, int bCompleted, int nDistance) {
    // On a completion, 40 times in 100 the protection is told as a block, and on an incompletion
    // 15 times.
    int nChance = bCompleted ? 40 : 15;
    if (Percent_Draw() < nChance) {
        int nBlocker = Pick_Pass_Blocker(pGame);
        int nRusher = Pick_Random_Rusher(pGame);
        int bSide = Get_Offensive_Side(pGame);
        // With no blocker found, protection stays at 20 and a slot from spots 6 to 10 is named
        // instead.
        float fProtection = 20.0f;
        if (nBlocker != NO_SLOT_BYTE) {
            int nTeam = pGame->anTeams[bSide];
            fProtection = (Get_Player_Rating(nTeam, nBlocker, RATING_PASS_BLOCKING) +
                           Get_Player_Rating(nTeam, nBlocker, RATING_RUN_BLOCKING)) /
                          2.0f;
        } else {
            nBlocker = pGame->aabOnField[bSide][6 + Random_Below(5)];
        }
        // The draw runs from 50 to 100, so a protection of 20 is never told. A blocker averaging
        // 80 passes on 30 of the 51 values.
        if (50 + (int)(Random_Unit() * 51) < fProtection)
            Narrate_Play_Event(
                pGame,
                Is_Blitz_Play(Get_Defensive_Team(pGame), pGame->currentPlay.nDefensiveCall)
                    ? NARRATION_BLITZ
                    : NARRATION_PASS_BLOCK,
                0, 0, 0, Offence_Id(pGame, nBlocker), Defence_Id(pGame, nRusher));
        // The pressure and fake checks below are skipped whether or not the block was told.
        return;
    }
    // On a completion the chance shrinks with distance: 10 yards gives 15 in 100, and 40 yards or
    // more gives none. On an incompletion it is 70 against a blitz and 35 otherwise.
    int nPressure =
        bCompleted
            ? (40 - nDistance) / 2
            : (Is_Blitz_Play(Get_Defensive_Team(pGame), pGame->currentPlay.nDefensiveCall) ? 70
                                                                                           : 35);
    if (Percent_Draw() < nPressure) {
        Narrate_Pressure(pGame, Defence_Id(pGame, Pick_Random_Rusher(pGame)));
        return;
    }
    int nTeam = Get_Offensive_Team(pGame);
    // The fake or biter is told only for an incomplete play-action pass.
    if (bCompleted || !Is_Play_Action_Play(nTeam, pGame->currentPlay.nOffensiveCall))
        return;
    if (Random_Below(2) == 0) {
        if (Random_Below(100) < 30)
            Narrate_Fake(pGame);
    } else if (Random_Below(100) < 20) {
        Narrate_Biter(pGame);
    }
}

// The protection, a receiver coming open and the throw; the target's id.
static int Narrate_Throw(GAME* pGame, int nTarget, int bCompleted, int nDistance) {
    int nTargetId = Offence_Id(pGame, nTarget);
    Narrate_Protection(pGame, bCompleted, nDistance);
    // A receiver coming open is told 40 times in 100 on completions and 10 times on incompletions.
    if (Percent_Draw() < (bCompleted ? 40 : 10))
        Narrate_Play_Event(pGame, NARRATION_RECEIVER_OPEN, nDistance, 0, 0, nTargetId,
                           NO_PLAYER_ID);
    Narrate_Play_Event(pGame, NARRATION_THROW, nDistance, 0, 0, nTargetId, Quarterback_Id(pGame));
    return nTargetId;
}

void Narrate_Incomplete_Pass(GAME* pGame, int nTarget, int nDefender, int nDistance) {
    if (!Is_Game_Watched(pGame))
        return;
    int nTargetId = Narrate_Throw(pGame, nTarget, 0, nDistance);
    // A defender given counts as a pass knocked down. Otherwise 20 in 100 are drops and the rest
    // are plain incompletions.
    if (nDefender != NO_SLOT_BYTE && nDefender != NO_PLAYER) {
        Narrate_Play_Event(pGame, NARRATION_KNOCKED_DOWN, 0, 0, 0, Defence_Id(pGame, nDefender),
                           NO_PLAYER_ID);
    } else if (Percent_Draw() < 20) {
        Narrate_Play_Event(pGame, NARRATION_DROP, 0, 0, 0, nTargetId, NO_PLAYER_ID);
    } else {
        Narrate_Play_Event(pGame, NARRATION_INCOMPLETE, 0, 0, 0, NO_PLAYER_ID, NO_PLAYER_ID);
    }
}

// What follows the catch: hits, broken tackles and open field, by the yards after the catch.
static void Narrate_After_Catch(GAME* pGame, int nTargetId, int nDistance, int nAfter) {
    if (nAfter > 4) {
        if (Percent_Draw() < 10) {
            int nTackler = Choose_Game_Event_Player(pGame, 2, 2, 0);
            int nTacklerId = Defence_Id(pGame, nTackler);
            Narrate_Play_Event(pGame, NARRATION_HIT, 0, 0, 0, nTacklerId, NO_PLAYER_ID);
            Narrate_Play_Event(pGame, NARRATION_BREAKS_TACKLE, 0, 0, 0, nTargetId, nTacklerId);
        }
        // The draw runs from 9 to 13, so 12 yards after the catch tells room to run on 3 of its 5
        // values.
        if (9 + (int)(Random_Unit() * 5) < nAfter)
            Narrate_Play_Event(pGame, NARRATION_ROOM_TO_RUN, 0, 0, 0, nTargetId, NO_PLAYER_ID);
        if (nAfter > 20)
            Narrate_Play_Event(pGame, NARRATION_LONG_RUN, nDistance, nAfter, 0, nTargetId,
                               NO_PLAYER_ID);
    } else if (nAfter >= 1) {
        // The chance is 3 percent per yard, so 4 yards gives 12 in 100.
        if (Percent_Draw() < 3 * nAfter) {
            int nTacklerId = Defence_Id(pGame, Choose_Game_Event_Player(pGame, 2, 2, 0));
            Narrate_Play_Event(pGame, NARRATION_HIT, 0, 0, 0, nTacklerId, NO_PLAYER_ID);
            Narrate_Play_Event(pGame, NARRATION_EXTRA_YARDS, 0, 0, 0, nTargetId, NO_PLAYER_ID);
        }
    } else if (Percent_Draw() < 30) {
        int nTacklerId = Defence_Id(pGame, Choose_Game_Event_Player(pGame, 2, 2, 0));
        Narrate_Play_Event(pGame, NARRATION_HIT, 0, 0, 0, nTacklerId, NO_PLAYER_ID);
    }
}

void Narrate_Completed_Pass(GAME* pGame, int nTarget, int nYardsAfterCatch, int nDistance) {
    if (!Is_Game_Watched(pGame))
        return;
    int nTargetId = Narrate_Throw(pGame, nTarget, 1, nDistance);
    Narrate_Play_Event(pGame, NARRATION_CATCH, 0, 0, 0, nTargetId, NO_PLAYER_ID);
    Narrate_After_Catch(pGame, nTargetId, nDistance, nYardsAfterCatch);
    int nResult = Get_Play_Result(&pGame->currentPlay);
    int nGain = nDistance + nYardsAfterCatch;
    if (nResult == RESULT_COMPLETE) {
        Narrate_Play_Event(pGame, NARRATION_TACKLED, nGain, 0, 0, NO_PLAYER_ID, NO_PLAYER_ID);
        // When the play's seconds use up what is left of the half, only the tackle is told.
        if (pGame->nPlaySeconds >= Get_Half_Seconds_Left(pGame))
            return;
        // A gain that reaches the distance to gain tells a first down. On fourth down a shorter
        // gain tells a turnover on downs.
        if (nGain >= pGame->nYardsToGo)
            Narrate_Play_Event(pGame, NARRATION_FIRST_DOWN, 0, 0, 0, NO_PLAYER_ID, NO_PLAYER_ID);
        else if ((pGame->nFlags & GAME_FLAG_DOWN_MASK) == FOURTH_DOWN)
            Narrate_Play_Event(pGame, NARRATION_TURNOVER_ON_DOWNS, 0, 0, 0, NO_PLAYER_ID,
                               NO_PLAYER_ID);
    } else if (nResult == RESULT_TOUCHDOWN_PASS) {
        Narrate_Play_Event(pGame, NARRATION_TOUCHDOWN, nGain, 0, 0, nTargetId, NO_PLAYER_ID);
    }
}

// A drop back is told for a pass from under the center that is no rollout, bootleg or fake.
int Is_Drop_Back_Play(GAME* pGame) {
    int nTeam = Get_Offensive_Team(pGame);
    int nCall = pGame->currentPlay.nOffensiveCall;
    // Shotgun formations are excluded before the call itself is looked at.
    if (Is_Shotgun_Formation(pGame->anFormations[Get_Offensive_Side(pGame)]))
        return 0;
    return !Is_Rollout_Or_Option_Play(nTeam, nCall) && !Is_Play_Action_Play(nTeam, nCall);
}
