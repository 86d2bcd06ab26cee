// The box score's tables of a game: the scoring plays as they happen, then the team statistics
// and each side's offence and defence tables at the final whistle.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "database/games.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine.h"
#include "reports/reports.h"

// Builds a game's box score as HTML in the shared buffer gBoxScoreHtml, one appended piece at a
// time, under a size bound. Write_Scoring_Plays_Header empties the body and opens the scoring
// table, and Append_Scoring_Play_Row adds one row for each scoring play.
// Write_Box_Score_Team_Stats and Write_Box_Score_Player_Tables add the team and player tables, and
// Close_Box_Score_Html appends the final tags. Every piece passes through Append_Box_Piece, which
// drops all text after the first piece that does not fit. Track_Open_Table records whether the
// kept text leaves a table open, so that the closing can finish that table.
#define BOX_ROW_SIZE 1024
#define BOX_CELL_SIZE 160
#define BOX_NAME_SIZE 64
#define BOX_CLOSING_RESERVE 256  // kept free for the closing tags of a cut box score
// Every table these writers open with TABLE_OPEN ends with this piece. Its "</TABLE>" is the tag
// Track_Open_Table reads to mark the table closed.
#define TABLE_CLOSE "</TBODY></TABLE><BR>\n"
#define TABLE_OPEN \
    "<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY>"

// ---- the bounded body ---------------------------------------------------------------------------

static int gBoxLength;     // the body's length as last appended
// Only pieces that were actually kept update this flag. After a cut it therefore still describes
// the last kept piece, which is what Close_Box_Score_Html needs.
static int gBoxTableOpen;  // a table is open in the body
static int gBoxCut;        // the body reached its bound; later pieces are dropped

// Reads the length through Get_Tracked_Length, with gBoxLength as the tracked value.
// Reset_Box_Score_Html and Close_Box_Score_Html write the buffer directly, so each of them sets
// gBoxLength itself to keep it in step.
static int Box_Length(void) {
    return Get_Tracked_Length(gBoxScoreHtml, BOX_SCORE_HTML_SIZE, &gBoxLength);
}

// Notes whether the piece leaves a table open; a piece closing one after opening another counts
// by its last tag.
static void Track_Open_Table(const char* szPiece) {
    // Both scans keep only the last match of their tag. For example, the offence heading piece
    // opens a table and closes it again, so its last "</TABLE>" lies after its last "<TABLE" and
    // the flag ends up cleared.
    const char* szOpen = NULL;
    const char* szClose = NULL;
    for (const char* p = strstr(szPiece, "<TABLE"); p; p = strstr(p + 1, "<TABLE"))
        szOpen = p;
    for (const char* p = strstr(szPiece, "</TABLE>"); p; p = strstr(p + 1, "</TABLE>"))
        szClose = p;
    // When the piece holds neither tag, the flag keeps its value. A row appended inside an open
    // table therefore leaves the table marked open.
    if (szOpen && (!szClose || szOpen > szClose))
        gBoxTableOpen = 1;
    else if (szClose)
        gBoxTableOpen = 0;
}

// 0 when the piece did not fit and the body is cut.
static int Append_Box_Piece(const char* szPiece) {
    // After one piece fails, later pieces are refused as well, even short ones. This keeps the
    // kept body a prefix of the intended box score, with no later rows appearing after a gap.
    if (gBoxCut)
        return 0;
    // The limit keeps BOX_CLOSING_RESERVE bytes plus the terminator free at all times.
    // Close_Box_Score_Html's longest ending therefore always has room after a cut.
    if (!Append_Tracked_Text(gBoxScoreHtml, BOX_SCORE_HTML_SIZE, &gBoxLength, szPiece,
                             BOX_SCORE_HTML_SIZE - 1 - BOX_CLOSING_RESERVE)) {
        // A cut is permanent until Reset_Box_Score_Html clears it. The debug line reports the
        // length the body had when the cut happened.
        gBoxCut = 1;
        Log_Debug_Line("Box score cut at %d bytes: the rest of the game's tables do not fit",
                       Box_Length());
        return 0;
    }
    return 1;
}

// Only a piece that was kept changes the open-table flag. A dropped piece never makes the closing
// add or skip a "</TABLE>" for a table the body does not hold.
void Append_Box_Score_Html(const char* szPiece) {
    if (Append_Box_Piece(szPiece))
        Track_Open_Table(szPiece);
}

// A table's row: its cells hold escaped texts, numbers and fixed words, never a table's tag.
static void Append_Box_Score_Row(const char* szRow) {
    // Skips Track_Open_Table, because rows carry no table tag and its two scans would not change
    // the flag. Passing a table tag through here would leave the flag wrong.
    Append_Box_Piece(szRow);
}

void Reset_Box_Score_Html(void) {
    // Must run before the first piece of a game. Otherwise a cut or an open table from the
    // previous game would carry over, and new text would be measured against the old length.
    gBoxScoreHtml[0] = '\0';
    gBoxLength = 0;
    gBoxTableOpen = 0;
    gBoxCut = 0;
}

void Close_Box_Score_Html(void) {
    // Two endings are possible. When the body was cut while a table was open, that table is closed
    // first. In every case the enclosing cell, row, table and page are then closed.
    int nLength = Box_Length();
    const char* szEnd = gBoxCut && gBoxTableOpen
                            ? "</TBODY></TABLE><BR></TD></TR></TBODY></TABLE></HTML>"
                            : "<BR></TD></TR></TBODY></TABLE></HTML>";
    // The copy starts at the tracked end of the text. The reserve kept by Append_Box_Piece gives
    // even the longer ending room before BOX_SCORE_HTML_SIZE.
    safe_strncpy(gBoxScoreHtml + nLength, szEnd, BOX_SCORE_HTML_SIZE - nLength);
    gBoxLength = Box_Length();
    // The ending closes everything, so the flag is cleared. A later append then starts from a
    // closed state.
    gBoxTableOpen = 0;
}

// ---- small formats ------------------------------------------------------------------------------

// Tenths as "%d.%01d", keeping the sign of a value between -1 and 0.
static void Format_Tenths(char* st, int nSize, int nTenths) {
    char szText[32];
    // The whole part comes from integer division, which truncates toward zero. For example, 123
    // gives "12" and -123 gives "-12".
    int nLength = Format_Int(szText, sizeof(szText), nTenths / 10);
    // For -9 to -1 the whole part is 0, so the minus sign would be lost. It is written back as
    // "-0"; for example, -5 becomes "-0.5".
    if (nTenths < 0 && nTenths > -10)  // the sign of a value between -1 and 0
        nLength = (int)(stpcpy(szText, "-0") - szText);
    szText[nLength] = '.';
    // In C the remainder takes the sign of the dividend, so abs turns the -3 of -123 % 10 into the
    // digit 3, giving "-12.3".
    szText[nLength + 1] = (char)('0' + abs(nTenths % 10));
    szText[nLength + 2] = '\0';
    // The text is built in a local buffer and then copied, so a short destination receives it cut
    // at nSize.
    safe_strncpy(st, szText, nSize);
}

static const char* Plural(int n, const char* szMany) {
    // Returns the plural suffix for every count except exactly 1, so 0 also reads as plural: "0
    // times", but "1 time".
    return n == 1 ? "" : szMany;
}

static void Get_Escaped_Team_String(int nTeam, int nString, char* st, int nSize) {
    char szRaw[TEAM_STRING_SIZE] = "";
    // A team number outside 0 to HALL_OF_FAME_TEAM is never looked up. The raw text then stays
    // empty and the cell comes out blank; Write_Box_Score_Team_Stats passes -1 to get this effect.
    if (nTeam >= 0 && nTeam <= HALL_OF_FAME_TEAM)
        Get_Team_String(szRaw, sizeof(szRaw), nTeam, nString);
    Escape_Html(st, nSize, szRaw);
}

// ---- questions about plays ---------------------------------------------------------------------

int Is_Scoring_Play(int nResult) {
    // Tries after a touchdown count as scoring plays even when they fail, so the scoring table
    // shows a missed extra point or a failed two-point try as its own row.
    switch (nResult) {
    case RESULT_TOUCHDOWN_PASS:
    case RESULT_INTERCEPTION_TOUCHDOWN:
    case RESULT_SAFETY:
    case RESULT_TOUCHDOWN_RUN:
    case RESULT_FUMBLE_TOUCHDOWN:
    case RESULT_FIELD_GOAL_GOOD:
    case RESULT_PUNT_RETURN_TOUCHDOWN:
    case RESULT_KICKOFF_RETURN_TOUCHDOWN:
    case RESULT_EXTRA_POINT_GOOD:
    case RESULT_EXTRA_POINT_MISSED:
    case RESULT_TWO_POINT_GOOD:
    case RESULT_TWO_POINT_FAILED: return 1;
    default: return 0;
    }
}

static int Get_Play_Side(const PLAY* pPlay) {
    // The side is read from the PLAY_WORD_HOME_BALL bit carried in nResult itself, not from
    // Get_Play_Result. That bit marks the home side as the one the play is logged under.
    return (pPlay->nResult & PLAY_WORD_HOME_BALL) ? HOME_SIDE : VISITOR_SIDE;
}

int Get_Scoring_Side(GAME* pGame) {
    int bSide = Get_Play_Side(&pGame->currentPlay);
    // By default the points go to the side the play is logged under. For returns, fumble and
    // interception touchdowns and safeties, the other side scores, so 1 - bSide flips between the
    // two side indexes 0 and 1.
    switch (Get_Play_Result(&pGame->currentPlay)) {
    case RESULT_INTERCEPTION_TOUCHDOWN:
    case RESULT_SAFETY:
    case RESULT_FUMBLE_TOUCHDOWN:
    case RESULT_PUNT_RETURN_TOUCHDOWN:
    case RESULT_KICKOFF_RETURN_TOUCHDOWN: return 1 - bSide;
    default: return bSide;
    }
}

void Get_Quarter_Text(GAME* pGame, char* st, int nSize) {
    static const char* const kQuarters[] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT"};
    // nClock 1 to QUARTER_SECONDS gives the 1st quarter, and QUARTER_SECONDS + 1 gives the 2nd. A
    // clock of 0 gives (-1) / QUARTER_SECONDS + 1 = 1 under truncating division. Any time past
    // four quarters is clamped to "OT".
    int nQuarter = Clamp((pGame->nClock - 1) / QUARTER_SECONDS + 1, 1, 5);
    safe_strncpy(st, kQuarters[nQuarter - 1], nSize);
}

const char* Get_Scoring_Play_Type(int nResult) {
    static const char* const kTypes[] = {"Pass",
                                         "Pass",
                                         "Interception",
                                         "Sack",
                                         "Pass",
                                         "Sack",
                                         "Pass",
                                         "Interception",
                                         "Safety",
                                         "Rush",
                                         "Rush",
                                         "Rush",
                                         "Rush",
                                         "Fumble",
                                         "Fumble",
                                         "Field Goal",
                                         "Missed Field Goal",
                                         "Punt Return",
                                         "Punt Return",
                                         "Punt Return",
                                         "Punt Return",
                                         "Kickoff",
                                         "Kickoff",
                                         "Kickoff",
                                         "Kickoff",
                                         "Kickoff",
                                         "Kickoff",
                                         "Point After",
                                         "Point After",
                                         "Conversion",
                                         "Conversion",
                                         "Penalty"};
    // Results outside 0 to LAST_VALID_RESULT return an empty text and are never used to index the
    // table. Inside that range, the table's order must match the result numbering.
    if (nResult < 0 || nResult > LAST_VALID_RESULT)
        return "";
    return kTypes[nResult];
}

// A listed player as his box-score rows read him, looked up once: his position group and his
// place in the game's roster (-1 when the game did not list him).
typedef struct BOX_PLAYER {
    int nId;
    int nGroup;
    int nRosterIndex;
} BOX_PLAYER;

static void Find_Box_Player(GAME* pGame, int bSide, int nSlot, BOX_PLAYER* pPlayer) {
    int nTeam = pGame->anTeams[bSide];
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // A quarterback is put in GROUP_QUARTERBACK directly, whatever Get_Position_Group would give
    // for POS_QB. The quarterback counters are read only for players in that group.
    pPlayer->nGroup = nPosition == POS_QB ? GROUP_QUARTERBACK : Get_Position_Group(nPosition);
    pPlayer->nId = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID);
    pPlayer->nRosterIndex = -1;
    // Matches the player's id against the game's roster and keeps the first slot that holds it. If
    // no slot matches, the index stays -1 and all his counters read 0.
    for (int n = 0; n < GAME_ROSTER_SLOTS; n++) {
        if (pGame->aanRosterIds[bSide][n] == pPlayer->nId) {
            pPlayer->nRosterIndex = n;
            break;
        }
    }
}

static int Get_Player_Counter(GAME* pGame, int bSide, const BOX_PLAYER* pPlayer, int nGroup,
                              int nCounter) {
    // A counter is read only for the player's own group. For example, a quarterback's GROUP_SKILL
    // receiving counter reads 0 even when the game stored one for him, and out-of-range counter
    // numbers also read 0.
    if (pPlayer->nGroup != nGroup || nCounter < 0 || nCounter >= GAME_PLAYER_COUNTERS ||
        pPlayer->nRosterIndex < 0)
        return 0;
    return pGame->aaanPlayerCounters[bSide][pPlayer->nRosterIndex][nCounter];
}

// A player's game counter for the position group asked; 0 for another group or a player the
// game did not list.
int Get_Box_Player_Counter(GAME* pGame, int bSide, int nSlot, int nGroup, int nCounter) {
    BOX_PLAYER player;
    Find_Box_Player(pGame, bSide, nSlot, &player);
    return Get_Player_Counter(pGame, bSide, &player, nGroup, nCounter);
}

// The play-log matches of one measure: whose plays, which of the two players, which results.
typedef struct PLAY_MEASURE {
    int bOtherSide;
    int bSecondPlayer;
    int bSumYards;
    int anResults[4];  // -1 ends the list
} PLAY_MEASURE;

static const PLAY_MEASURE kMeasures[PLAYER_MEASURE_COUNT] = {
    {0, 1, 0, {RESULT_COMPLETE, RESULT_TOUCHDOWN_PASS, -1, -1}},
    {0, 0, 0, {RESULT_RUN, RESULT_PLAIN_RUN, RESULT_OTHER_RUN, RESULT_TOUCHDOWN_RUN}},
    {0, 0, 1, {RESULT_RUN, RESULT_PLAIN_RUN, RESULT_OTHER_RUN, RESULT_TOUCHDOWN_RUN}},
    {0, 0, 0, {RESULT_TOUCHDOWN_RUN, -1, -1, -1}},
    {0, 0, 0, {RESULT_COMPLETE, RESULT_TOUCHDOWN_PASS, -1, -1}},
    {0, 0, 0, {RESULT_TOUCHDOWN_PASS, -1, -1, -1}},
    {0, 1, 0, {RESULT_FUMBLE_RECOVERED, RESULT_FUMBLE_TOUCHDOWN, -1, -1}},
    {1, 0, 0, {RESULT_KNOCKED_DOWN, -1, -1, -1}},
    {1, 0, 0, {RESULT_FUMBLE_LOST, RESULT_FUMBLE_RECOVERED, RESULT_FUMBLE_TOUCHDOWN, -1}},
};

static int Is_Measured_Result(const PLAY_MEASURE* pMeasure, int nResult) {
    // Stops at the first -1 or after four entries, so a list that fills all four slots, like the
    // run results, needs no ending mark.
    for (int n = 0; n < 4 && pMeasure->anResults[n] >= 0; n++) {
        if (pMeasure->anResults[n] == nResult)
            return 1;
    }
    return 0;
}

int Count_Player_Plays(GAME* pGame, int bSide, int nSlot, int nMeasure) {
    // Scans the whole log on every call. The box score's tables get the same values from
    // Collect_Logged_Ids in a single pass instead.
    if (nMeasure < 0 || nMeasure >= PLAYER_MEASURE_COUNT)
        return 0;
    const PLAY_MEASURE* pMeasure = &kMeasures[nMeasure];
    int nId = Get_Player_Vital_Stat(pGame->anTeams[bSide], nSlot, VITAL_PLAYER_ID);
    // nPlayCount is clamped to the log's size, so a count that is negative or too large never
    // reads past aPlayLog.
    int nCount = Clamp(pGame->nPlayCount, 0, PLAY_LOG_SIZE);
    int nValue = 0;
    for (int n = 0; n < nCount; n++) {
        const PLAY* pPlay = &pGame->aPlayLog[n];
        // Compares a boolean with a boolean. When bOtherSide is 0, only plays logged under bSide
        // count. When it is 1, only the opponent's plays count, such as their passes this player
        // knocked down.
        if ((Get_Play_Side(pPlay) != bSide) != pMeasure->bOtherSide)
            continue;
        if ((pMeasure->bSecondPlayer ? pPlay->nPlayer2 : pPlay->nPlayer1) != nId)
            continue;
        if (Is_Measured_Result(pMeasure, Get_Play_Result(pPlay)))
            nValue += pMeasure->bSumYards ? pPlay->nYard1 : 1;
    }
    return nValue;
}

// Every measure of every player the play log names, counted in one pass over the log: a side's
// player ids sorted, with their values per measure.
typedef struct LOGGED_IDS {
    // Both sides hold the same number of ids, because they share one id list.
    int anCounts[2];
    // Each logged play can name two players, so one list needs room for twice the log's size.
    int32_t aanIds[2][2 * PLAY_LOG_SIZE];
    // The values are kept per side, so a player named by plays of both sides has his measures
    // counted under the right team.
    int aaanValues[2][2 * PLAY_LOG_SIZE][PLAYER_MEASURE_COUNT];
} LOGGED_IDS;

static int Find_Logged_Id(const LOGGED_IDS* pLogged, int bSide, int32_t nId) {
    const int32_t* pIds = pLogged->aanIds[bSide];
    const int32_t* pEnd = pIds + pLogged->anCounts[bSide];
    // The ids are sorted, so a binary search finds the player. It returns -1 when he never appears
    // in the log.
    const int32_t* pAt = std::lower_bound(pIds, pEnd, nId);
    return pAt != pEnd && *pAt == nId ? (int)(pAt - pIds) : -1;
}

static void Collect_Logged_Ids(GAME* pGame, LOGGED_IDS* pOut) {
    // The visitor side's list is filled with both ids of every play, then sorted and reduced to
    // distinct ids. The home side receives a copy, so one sorted list serves both sides' searches.
    int nCount = Clamp(pGame->nPlayCount, 0, PLAY_LOG_SIZE);
    int32_t* pIds = pOut->aanIds[VISITOR_SIDE];
    for (int n = 0; n < nCount; n++) {
        pIds[2 * n] = pGame->aPlayLog[n].nPlayer1;
        pIds[2 * n + 1] = pGame->aPlayLog[n].nPlayer2;
    }
    std::sort(pIds, pIds + 2 * nCount);
    int nIds = (int)(std::unique(pIds, pIds + 2 * nCount) - pIds);
    // Only the distinct ids are copied. Slots past nIds are never read, because every search is
    // bounded by anCounts.
    memcpy(pOut->aanIds[HOME_SIDE], pIds, (size_t)nIds * sizeof(pIds[0]));  // the same for both
    for (int bSide = 0; bSide < 2; bSide++) {
        pOut->anCounts[bSide] = nIds;
        // Only the first nIds value rows are zeroed. The struct can be reused from an earlier
        // game, and its older rows beyond that count are never read.
        memset(pOut->aaanValues[bSide], 0, (size_t)nIds * sizeof(pOut->aaanValues[bSide][0]));
    }
    for (int n = 0; n < nCount; n++) {
        const PLAY* pPlay = &pGame->aPlayLog[n];
        int nResult = Get_Play_Result(pPlay);
        for (int nMeasure = 0; nMeasure < PLAYER_MEASURE_COUNT; nMeasure++) {
            const PLAY_MEASURE* pMeasure = &kMeasures[nMeasure];
            if (!Is_Measured_Result(pMeasure, nResult))
                continue;
            // Each measure's value is filed under the side its player belongs to. For measures of
            // the opponent's plays, that is the side opposite the one the play is logged under.
            int bSide = pMeasure->bOtherSide ? 1 - Get_Play_Side(pPlay) : Get_Play_Side(pPlay);
            // Each id the lookup receives was put into the list from this very log, so the index
            // is always found and never -1 here.
            int nIndex = Find_Logged_Id(
                pOut, bSide, pMeasure->bSecondPlayer ? pPlay->nPlayer2 : pPlay->nPlayer1);
            // Adds the same amounts as Count_Player_Plays, so the two ways of counting agree for
            // every measure.
            pOut->aaanValues[bSide][nIndex][nMeasure] += pMeasure->bSumYards ? pPlay->nYard1 : 1;
        }
    }
}

// What the player tables read: the play log's tally and, for each listed player of a side, his
// lookup and the place of his id in the tally.
typedef struct BOX_TABLES {
    LOGGED_IDS logged;
    // The number of leading slots treated as listed for each side, from Get_Listed_Slot_Count.
    // Entries at or past it are never read.
    int anListed[2];
    char aszTeams[2][BOX_CELL_SIZE];  // each side's escaped abbreviation
    BOX_PLAYER aaPlayers[2][PLAYERS_PER_TEAM];
    // For each listed player, the place of his id in logged's sorted list, or -1 when the log
    // never names him.
    int aanLogged[2][PLAYERS_PER_TEAM];
} BOX_TABLES;

// Count_Player_Plays read from the tally; nIndex is the player's id's place in it, -1 for none.
static int Count_Logged_Plays(const LOGGED_IDS* pLogged, int bSide, int nIndex, int nMeasure) {
    return nIndex < 0 ? 0 : pLogged->aaanValues[bSide][nIndex][nMeasure];
}

int Count_Team_Plays(GAME* pGame, int bSide, int nResult, char* st, int nSize) {
    // The result is compared without the side bit, while the side comes from that bit, so each
    // play counts for at most one side.
    int nCount = Clamp(pGame->nPlayCount, 0, PLAY_LOG_SIZE);
    int nPlays = 0;
    // st is emptied first, so a side with no matching play gets an empty text. NULL or a size of 0
    // asks only for the count.
    if (st != NULL && nSize > 0)
        st[0] = '\0';
    for (int n = 0; n < nCount; n++) {
        const PLAY* pPlay = &pGame->aPlayLog[n];
        if (Get_Play_Side(pPlay) != bSide || Get_Play_Result(pPlay) != nResult)
            continue;
        if (st != NULL && nSize > 0)
            Append_Format_String(st, nSize, nPlays == 0 ? " (%d" : ", %d", pPlay->nYard1);
        nPlays++;
    }
    // The closing parenthesis is added only when a yardage was written, so an empty list leaves no
    // stray ")".
    if (nPlays > 0 && st != NULL && nSize > 0)
        safe_strncat(st, ")", nSize);
    return nPlays;
}

// ---- scoring plays ------------------------------------------------------------------------------

void Write_Scoring_Plays_Header(GAME* pGame) {
    // Clears the body and the cut state first, so this header must come before any other piece of
    // a game's box score.
    Reset_Box_Score_Html();
    char szVisitor[BOX_CELL_SIZE], szHome[BOX_CELL_SIZE], szRow[BOX_ROW_SIZE];
    Get_Escaped_Team_String(pGame->anTeams[VISITOR_SIDE], TEAM_ABBREVIATION, szVisitor,
                            sizeof(szVisitor));
    Get_Escaped_Team_String(pGame->anTeams[HOME_SIDE], TEAM_ABBREVIATION, szHome, sizeof(szHome));
    // The label cell spans five columns, matching the first five cells of each scoring row. The
    // last two columns head the visitor and home scores.
    Format_String(szRow, sizeof(szRow),
                  TABLE_OPEN
                  "<TR class=header0>\n<TD colspan=5 class=ltl>Scoring Plays</TD>\n"
                  "<TD width=\"6%%\" class=ltc>%s</TD>\n"
                  "<TD width=\"6%%\" class=ltr>%s</TD></TR>\n",
                  szVisitor, szHome);
    // The table is left open, and Track_Open_Table marks it open, so scoring rows can follow it.
    Append_Box_Score_Html(szRow);
}

void Append_Scoring_Play_Row(GAME* pGame) {
    // Reads currentPlay, so this must be called while the scoring play is still the current one.
    // The score cells show anScores as they stand at the call.
    int bSide = Get_Scoring_Side(pGame);
    char szTeam[BOX_CELL_SIZE], szQuarter[16], szClock[16], szSentence[BOX_CELL_SIZE];
    char szEscaped[2 * BOX_CELL_SIZE], szRow[BOX_ROW_SIZE];
    Get_Escaped_Team_String(pGame->anTeams[bSide], TEAM_ABBREVIATION, szTeam, sizeof(szTeam));
    Get_Quarter_Text(pGame, szQuarter, sizeof(szQuarter));
    Format_Game_Clock(pGame, 1, szClock, sizeof(szClock));
    // The sentence is escaped into a buffer twice as long, because escaping can lengthen the text.
    Write_Play_Summary_Sentence(pGame, &pGame->currentPlay, szSentence, sizeof(szSentence));
    Escape_Html(szEscaped, sizeof(szEscaped), szSentence);
    // Rows of the home side's scores get the "highlight" class, so each side's rows can be told
    // apart.
    Format_String(szRow, sizeof(szRow),
                  "<TR class=%s><TD width=\"6%%\" class=lml>%s</TD>\n"
                  "<TD width=\"6%%\" class=lmc>%s</TD><TD width=\"6%%\" class=lmc>%s</TD>"
                  "<TD width=\"20%%\" class=lmc>%s</TD><TD width=\"50%%\" class=lmc>%s</TD>"
                  "<TD width=\"6%%\" class=lmc>%d</TD><TD width=\"6%%\" class=lmc>%d</TD></TR>",
                  bSide == HOME_SIDE ? "highlight" : "none", szTeam, szQuarter, szClock,
                  Get_Scoring_Play_Type(Get_Play_Result(&pGame->currentPlay)), szEscaped,
                  pGame->anScores[VISITOR_SIDE], pGame->anScores[HOME_SIDE]);
    Append_Box_Score_Row(szRow);
}

// ---- team statistics ----------------------------------------------------------------------------

static int Byte_Stat(GAME* pGame, int bSide, int nStat) {
    // The stored byte is read as signed, so values run from -128 to 127. For example, a byte of
    // 0xFF reads as -1.
    return (int8_t)pGame->aabTeamStats[bSide][nStat];
}

static int Total(GAME* pGame, int bSide, int nStat) {
    return pGame->aanTeamTotals[bSide][nStat];
}

static void Format_Count_For_Yards(char* st, int nSize, int nCount, const char* szWord,
                                   int nYards) {
    char szAverage[16];
    // The average is Round_Ratio's result in tenths, shown by Format_Tenths. For example, 3 punts
    // for 125 yards reads "3 punts for 125 yards" with that average.
    Format_Tenths(szAverage, sizeof(szAverage), Round_Ratio(nYards, nCount, 10));
    Format_String(st, nSize, "%d %s%s for %d yards (%s avg)", nCount, szWord, Plural(nCount, "s"),
                  nYards, szAverage);
}

// The text of one side's value in a Team Stats row.
static void Format_Team_Stat(GAME* pGame, int bSide, int nRow, char* st, int nSize) {
    char szTenths[16], szMade[64], szMissed[64];
    int bOther = 1 - bSide;
    // The row numbers must match the order of kLabels in Write_Box_Score_Team_Stats. Row 15, the
    // last label, falls through to the default case.
    switch (nRow) {
    case 0:
        Format_String(st, nSize, "%d (%d First Downs)", Byte_Stat(pGame, bSide, 0),
                      Total(pGame, bSide, GAME_TOTAL_FIRST_DOWNS));
        break;
    case 1:
        Format_Tenths(szTenths, sizeof(szTenths),
                      Round_Ratio(Total(pGame, bSide, GAME_TOTAL_RUSHING_YARDS),
                                  Total(pGame, bSide, GAME_TOTAL_RUSHES), 10));
        Format_String(st, nSize, "%d for %d yards (%s avg)", Total(pGame, bSide, GAME_TOTAL_RUSHES),
                      Total(pGame, bSide, GAME_TOTAL_RUSHING_YARDS), szTenths);
        break;
    case 2: {
        // Only this side's own plays are counted, so interceptions here are those thrown by this
        // side, including those returned for a touchdown.
        int nTouchdowns = Count_Team_Plays(pGame, bSide, RESULT_TOUCHDOWN_PASS, NULL, 0);
        int nInterceptions = Count_Team_Plays(pGame, bSide, RESULT_INTERCEPTED, NULL, 0) +
                             Count_Team_Plays(pGame, bSide, RESULT_INTERCEPTION_TOUCHDOWN, NULL, 0);
        Format_String(st, nSize, "%d-for-%d (%d%%)", Total(pGame, bSide, GAME_TOTAL_COMPLETIONS),
                      Total(pGame, bSide, GAME_TOTAL_PASS_ATTEMPTS),
                      Round_Ratio(Total(pGame, bSide, GAME_TOTAL_COMPLETIONS),
                                  Total(pGame, bSide, GAME_TOTAL_PASS_ATTEMPTS), 100));
        if (nTouchdowns)
            Append_Format_String(st, nSize, ", %d TD", nTouchdowns);
        if (nInterceptions)
            Append_Format_String(st, nSize, ", %d INT", nInterceptions);
        break;
    }
    case 3:
        Format_Tenths(szTenths, sizeof(szTenths),
                      Round_Ratio(Total(pGame, bSide, GAME_TOTAL_PASSING_YARDS),
                                  Total(pGame, bSide, GAME_TOTAL_PASS_ATTEMPTS), 10));
        Format_String(st, nSize, "%d yards (%s per play)",
                      Total(pGame, bSide, GAME_TOTAL_PASSING_YARDS), szTenths);
        break;
    case 4:
        // Sacks are totals of the defence that made them, so the sacks this side suffered are read
        // from the other side's totals.
        Format_String(st, nSize, "%d time%s for %d yards", Total(pGame, bOther, GAME_TOTAL_SACKS),
                      Plural(Total(pGame, bOther, GAME_TOTAL_SACKS), "s"),
                      Total(pGame, bOther, GAME_TOTAL_SACK_YARDS));
        break;
    case 5: Format_String(st, nSize, "%d", Total(pGame, bSide, GAME_TOTAL_TURNOVERS)); break;
    case 6:
        Format_String(st, nSize, "%d (%d lost)", Byte_Stat(pGame, bSide, 7),
                      Byte_Stat(pGame, bSide, 8));
        break;
    case 7:
        Format_String(st, nSize, "%d %s for %d yards", Total(pGame, bSide, GAME_TOTAL_PENALTIES),
                      Total(pGame, bSide, GAME_TOTAL_PENALTIES) == 1 ? "penalty" : "penalties",
                      Total(pGame, bSide, GAME_TOTAL_PENALTY_YARDS));
        break;
    case 8:
        Format_Count_For_Yards(st, nSize, Byte_Stat(pGame, bSide, 6), "punt",
                               Total(pGame, bSide, GAME_TOTAL_PUNT_YARDS));
        break;
    case 9:
        Format_Count_For_Yards(st, nSize, Byte_Stat(pGame, bSide, 4), "return",
                               Total(pGame, bSide, GAME_TOTAL_PUNT_RETURN_YARDS));
        break;
    case 10:
        Format_Count_For_Yards(st, nSize, Byte_Stat(pGame, bSide, 5), "return",
                               Total(pGame, bSide, GAME_TOTAL_KICK_RETURN_YARDS));
        break;
    case 11: {
        // Each count also writes its list of yardages. For example, "2 Made (42, 37), 1 Missed
        // (51)".
        int nMade = Count_Team_Plays(pGame, bSide, RESULT_FIELD_GOAL_GOOD, szMade, sizeof(szMade));
        int nMissed =
            Count_Team_Plays(pGame, bSide, RESULT_FIELD_GOAL_MISSED, szMissed, sizeof(szMissed));
        Format_String(st, nSize, "%d Made%s, %d Missed%s", nMade, szMade, nMissed, szMissed);
        break;
    }
    case 12:
    case 13: {
        // Rows 12 and 13 differ only in which totals they read. A conversion rate of 5 made in 12
        // tries prints "5 for 12" with Round_Ratio's percentage.
        int nMade = Total(pGame, bSide,
                          nRow == 12 ? GAME_TOTAL_THIRD_DOWN_MADE : GAME_TOTAL_FOURTH_DOWN_MADE);
        int nTried = Total(pGame, bSide,
                           nRow == 12 ? GAME_TOTAL_THIRD_DOWN_TRIES : GAME_TOTAL_FOURTH_DOWN_TRIES);
        Format_String(st, nSize, "%d for %d (%d%%)", nMade, nTried,
                      Round_Ratio(nMade, nTried, 100));
        break;
    }
    case 14:
        // The first number adds the two scoring bytes, so red-zone trips ending in a field goal or
        // a touchdown both count as scores out of byte 1's trips.
        Format_String(st, nSize, "%d for %d (%d FG, %d TD)",
                      Byte_Stat(pGame, bSide, 2) + Byte_Stat(pGame, bSide, 3),
                      Byte_Stat(pGame, bSide, 1), Byte_Stat(pGame, bSide, 3),
                      Byte_Stat(pGame, bSide, 2));
        break;
    default:
        // Possession seconds are split into minutes and two-digit seconds. For example, 1825
        // prints "30:25".
        Format_String(st, nSize, "%d:%02d", Total(pGame, bSide, GAME_TOTAL_POSSESSION_SECONDS) / 60,
                      Total(pGame, bSide, GAME_TOTAL_POSSESSION_SECONDS) % 60);
        break;
    }
}

void Write_Box_Score_Team_Stats(GAME* pGame) {
    static const char* const kLabels[] = {"Plays From Scrimmage",
                                          "Rushing",
                                          "Pass Plays",
                                          "Passing",
                                          "Sacked",
                                          "Turnovers",
                                          "Fumbles",
                                          "Penalties",
                                          "Punts",
                                          "Punt Returns",
                                          "Kick Returns",
                                          "Field Goals",
                                          "Third Down",
                                          "Fourth Down",
                                          "Red Zone",
                                          "Time of Possession"};
    char szVisitor[BOX_CELL_SIZE], szHome[BOX_CELL_SIZE], szRow[BOX_ROW_SIZE];
    char aszValues[2][BOX_CELL_SIZE];
    // A team number above 37 is replaced by -1, which Get_Escaped_Team_String turns into a blank
    // heading cell.
    Get_Escaped_Team_String(pGame->anTeams[VISITOR_SIDE] > 37 ? -1 : pGame->anTeams[VISITOR_SIDE],
                            TEAM_NICKNAME, szVisitor, sizeof(szVisitor));
    Get_Escaped_Team_String(pGame->anTeams[HOME_SIDE] > 37 ? -1 : pGame->anTeams[HOME_SIDE],
                            TEAM_NICKNAME, szHome, sizeof(szHome));
    Format_String(szRow, sizeof(szRow),
                  TABLE_OPEN
                  "<TR class=header0>\n<TD width=\"33%%\" class=ltl>Team Stats</TD>\n"
                  "<TD width=\"34%%\" class=ltc>%s</TD><TD width=\"33%%\" class=ltr>%s</TD></TR>",
                  szVisitor, szHome);
    Append_Box_Score_Html(szRow);
    // The row count comes from the label table, and each row's number selects its case in
    // Format_Team_Stat. A new label needs a matching case there, or it gets the possession text.
    for (int nRow = 0; nRow < (int)(sizeof(kLabels) / sizeof(kLabels[0])); nRow++) {
        // Each value is cut to BOX_CELL_SIZE by Format_Team_Stat's formatting. These values hold
        // only numbers and fixed words, so they are not escaped.
        for (int bSide = 0; bSide < 2; bSide++)
            Format_Team_Stat(pGame, bSide, nRow, aszValues[bSide], BOX_CELL_SIZE);
        Format_String(
            szRow, sizeof(szRow),
            "<TR class=%s><TD class=lml>%s</TD>\n<TD class=lmc>%s</TD><TD class=lmc>%s</TD></TR>",
            nRow % 2 == 0 ? "none" : "highlight", kLabels[nRow], aszValues[0], aszValues[1]);
        Append_Box_Score_Row(szRow);
    }
    Append_Box_Score_Html(TABLE_CLOSE);
}

// ---- player tables ------------------------------------------------------------------------------

// Appends the first nLength bytes of sz at *pUsed, cut at the row's size; inline, so a literal's
// bytes are copied without a call.
static inline void Append_Row_Bytes(char* st, int nSize, int* pUsed, const char* sz,
                                    int nLength) {
    // Copies without a terminator and keeps one byte free for it. The caller writes the '\0' at
    // *pUsed after its last append.
    int nRoom = nSize - 1 - *pUsed;
    if (nLength <= nRoom) {
        memcpy(st + *pUsed, sz, (size_t)nLength);
        *pUsed += nLength;
    } else if (nRoom > 0) {
        memcpy(st + *pUsed, sz, (size_t)nRoom);
        *pUsed += nRoom;
    }
}

// The empty literal placed before szLiteral only compiles when the argument is a string literal.
// That makes sizeof the literal's length plus its terminator, which is why 1 is subtracted.
#define APPEND_ROW_LITERAL(st, nSize, pUsed, szLiteral) \
    Append_Row_Bytes((st), (nSize), (pUsed), "" szLiteral, (int)sizeof(szLiteral) - 1)

// Appends a short text, cut at the row's size.
static void Append_Row_Text(char* st, int nSize, int* pUsed, const char* sz) {
    int nUsed = *pUsed;
    // Copies up to the terminator or until one byte is left, with no terminator of its own. The
    // final '\0' is written by the row's builder.
    for (; *sz != '\0' && nUsed < nSize - 1; sz++)
        st[nUsed++] = *sz;
    *pUsed = nUsed;
}

// The opening cells of a player row: row class, name, team and position.
static void Format_Player_Cells(GAME* pGame, const BOX_TABLES* pTables, int bSide, int nSlot,
                                int nRow, char* st, int nSize) {
    int nTeam = pGame->anTeams[bSide];
    char szName[BOX_NAME_SIZE], szEscapedName[3 * BOX_NAME_SIZE], szPosition[16] = "";
    const char* szTeam = pTables->aszTeams[bSide];
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof(szName));
    Escape_Html(szEscapedName, sizeof(szEscapedName), szName);
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Positions in range get their abbreviation and POS_ANY gets "Any". Any other value leaves the
    // position cell empty.
    if (nPosition >= 0 && nPosition < POSITION_COUNT)
        Get_Position_Abbreviation(nPosition, szPosition, sizeof(szPosition));
    else if (nPosition == POS_ANY)
        safe_strncpy(szPosition, "Any", sizeof(szPosition));
    // With no room even for a terminator, st is left as it was. Later appends then find its end
    // with memchr.
    if (nSize < 1)
        return;
    int nUsed = 0;
    // The row's count among the rows already shown decides its shading, so even rows are
    // highlighted even when skipped players leave gaps in the slots.
    if (nRow % 2 == 0)
        APPEND_ROW_LITERAL(st, nSize, &nUsed, "<TR class=\"highlight\">");
    else
        APPEND_ROW_LITERAL(st, nSize, &nUsed, "<TR>");
    APPEND_ROW_LITERAL(st, nSize, &nUsed, "<TD class=lml>");
    Append_Row_Text(st, nSize, &nUsed, szEscapedName);
    APPEND_ROW_LITERAL(st, nSize, &nUsed, "</TD>\n<TD class=lmc>");
    // The team text was escaped once per side in Write_Box_Score_Player_Tables and is reused for
    // each of that side's rows.
    Append_Row_Text(st, nSize, &nUsed, szTeam);
    APPEND_ROW_LITERAL(st, nSize, &nUsed, "</TD><TD class=lmc>");
    Append_Row_Text(st, nSize, &nUsed, szPosition);
    APPEND_ROW_LITERAL(st, nSize, &nUsed, "</TD>");
    // Ends the text at the bytes used. A cut row still holds a string, though its tags may be left
    // unfinished.
    st[nUsed] = '\0';
}

typedef char NUMBER_TEXT[16];

// Appends "<TD class=lmc>%s</TD>" for each cell, then "</TR>", to the row st, cut at its size
// as Append_Format_String cuts.
static void Append_Number_Cells(char* st, int nSize, const char* const* apCells, int nCount) {
    // Finds where the row's text ends. When no terminator lies within nSize, nothing is appended,
    // so st is never read past its size.
    const char* pEnd = (const char*)memchr(st, 0, (size_t)nSize);
    if (pEnd == NULL)
        return;
    int nUsed = (int)(pEnd - st);
    for (int n = 0; n < nCount; n++) {
        APPEND_ROW_LITERAL(st, nSize, &nUsed, "<TD class=lmc>");
        Append_Row_Text(st, nSize, &nUsed, apCells[n]);
        APPEND_ROW_LITERAL(st, nSize, &nUsed, "</TD>");
    }
    APPEND_ROW_LITERAL(st, nSize, &nUsed, "</TR>");
    st[nUsed] = '\0';
}

// Points a group's cells at their texts, or at empty texts when the group has nothing to show.
static void Show_Cells(const char** apCells, const NUMBER_TEXT* aszValues, int nCount, int bShow) {
    // Blanks a whole group at once. A runner who threw no pass shows empty passing cells rather
    // than zeros.
    for (int n = 0; n < nCount; n++)
        apCells[n] = bShow ? aszValues[n] : "";
}

static void Append_Offense_Head(void) {
    static const char* const kHeads[] = {"Team", "Pos", "Cmp", "Att", "Yds", "TD",
                                         "Int",  "Rtg", "Att", "Yds", "Avg", "TD",
                                         "Fum",  "Rec", "Yds", "Avg", "TD"};
    // Built on the first call and kept for all later calls. Every side's table then reuses the
    // same text, 17 heads for team, position and the 15 number cells of each row.
    static char s_szHeads[BOX_ROW_SIZE * 2];  // the same for every table: put together once
    // This heading table opens and closes within one piece, so Track_Open_Table leaves it marked
    // closed. The column heads that follow reopen a table for the rows.
    Append_Box_Score_Html(
        "<TABLE cellSpacing=0 cellPadding=0 border=0 align=\"center\" width=968><TBODY>"
        "<TR class=header0>\n<TD width=\"282\" bgcolor=\"#FFFFFF\" class=ltc></TD>"
        "<TD width=\"271\" class=ltc>Passing</TD>"
        "<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD>"
        "<TD width=\"222\" bgcolor=\"#996699\" class=ltc>Rushing</TD>"
        "<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD>"
        "<TD width=\"178\" class=ltc>Receiving</TD></TBODY></TABLE>\n");
    // An empty static buffer means the heads have not been built yet. Once built, the first byte
    // is never '\0' again.
    if (s_szHeads[0] == '\0') {
        safe_strncpy(s_szHeads, TABLE_OPEN "<TR class=header1>\n<TD width=\"188\" class=ltl></TD>\n",
                     sizeof(s_szHeads));
        for (const char* szHead : kHeads)
            Append_Format_String(s_szHeads, sizeof(s_szHeads),
                                 "<TD width=\"46\" class=ltc>%s</TD>", szHead);
        safe_strncat(s_szHeads, "</TR>", sizeof(s_szHeads));
    }
    Append_Box_Score_Html(s_szHeads);
}

// One player's offence row; 0 when he has nothing to show.
static int Format_Offense_Row(GAME* pGame, const BOX_TABLES* pTables, int bSide, int nSlot,
                              int nRow, char* st, int nSize) {
    const LOGGED_IDS* pLogged = &pTables->logged;
    const BOX_PLAYER& player = pTables->aaPlayers[bSide][nSlot];
    int nLogged = pTables->aanLogged[bSide][nSlot];
    int nCompletions = Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_COMPLETIONS);
    // Attempts never drop below the completions counted in the log, even when the quarterback
    // counter is lower or the player is not in that group.
    int nAttempts =
        Max_Int(nCompletions, Get_Player_Counter(pGame, bSide, &player, GROUP_QUARTERBACK, 0));
    int nRushes = Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_RUSHES);
    int nReceptions = Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_RECEPTIONS);
    int nFumbles = Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_FUMBLES);
    // A player gets a row only if he passed, rushed, caught or fumbled. Counters such as yards
    // alone do not bring in a row.
    if (nAttempts <= 0 && nRushes <= 0 && nReceptions <= 0 && nFumbles <= 0)
        return 0;
    int nPassYards = Get_Player_Counter(pGame, bSide, &player, GROUP_QUARTERBACK, 2);
    int nPassTouchdowns = Get_Player_Counter(pGame, bSide, &player, GROUP_QUARTERBACK, 3);
    int nInterceptions = Get_Player_Counter(pGame, bSide, &player, GROUP_QUARTERBACK, 4);
    // The rating is shown through Format_Tenths, so its value is read as tenths.
    int nRating =
        Compute_Passer_Rating(nAttempts, nCompletions, nPassYards, nPassTouchdowns, nInterceptions);
    int nRushYards = Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_RUSHING_YARDS);
    // Receiving yards come from the GROUP_SKILL counter, so they read 0 for players of any other
    // group, even when the log counts receptions for them.
    int nReceivingYards = Get_Player_Counter(pGame, bSide, &player, GROUP_SKILL, 3);
    NUMBER_TEXT aszPassing[6], aszRushing[5], aszReceiving[4];
    int anPassing[5] = {nCompletions, nAttempts, nPassYards, nPassTouchdowns, nInterceptions};
    for (int n = 0; n < 5; n++)
        Format_Int(aszPassing[n], sizeof(NUMBER_TEXT), anPassing[n]);
    Format_Tenths(aszPassing[5], sizeof(NUMBER_TEXT), nRating);
    Format_Int(aszRushing[0], sizeof(NUMBER_TEXT), nRushes);
    Format_Int(aszRushing[1], sizeof(NUMBER_TEXT), nRushYards);
    Format_Tenths(aszRushing[2], sizeof(NUMBER_TEXT), Round_Ratio(nRushYards, nRushes, 10));
    Format_Int(aszRushing[3], sizeof(NUMBER_TEXT),
               Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_RUSHING_TOUCHDOWNS));
    // The fumble count sits in the rushing group, so it is shown only when the player also rushed.
    Format_Int(aszRushing[4], sizeof(NUMBER_TEXT), nFumbles);
    Format_Int(aszReceiving[0], sizeof(NUMBER_TEXT), nReceptions);
    Format_Int(aszReceiving[1], sizeof(NUMBER_TEXT), nReceivingYards);
    Format_Tenths(aszReceiving[2], sizeof(NUMBER_TEXT),
                  Round_Ratio(nReceivingYards, nReceptions, 10));
    Format_Int(aszReceiving[3], sizeof(NUMBER_TEXT),
               Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_RECEIVING_TOUCHDOWNS));
    const char* apCells[15];
    // Each group is shown only when its first count is not 0, and its values were formatted before
    // the decision was made.
    Show_Cells(apCells, aszPassing, 6, nAttempts != 0);
    Show_Cells(apCells + 6, aszRushing, 5, nRushes != 0);
    Show_Cells(apCells + 11, aszReceiving, 4, nReceptions != 0);
    Format_Player_Cells(pGame, pTables, bSide, nSlot, nRow, st, nSize);
    Append_Number_Cells(st, nSize, apCells, 15);
    return 1;
}

static int Get_Listed_Slot_Count(GAME* pGame, int bSide) {
    // The first free slot is taken as the number of listed players, clamped to the team's size, so
    // the slots below it are read as filled.
    return Clamp(Find_Free_Player_Slot(pGame->anTeams[bSide]), 0, PLAYERS_PER_TEAM);
}

static void Write_Offense_Table(GAME* pGame, const BOX_TABLES* pTables) {
    char szRow[BOX_ROW_SIZE];
    for (int bSide = 0; bSide < 2; bSide++) {
        Append_Offense_Head();
        int nRows = 0;
        // Slots are read in roster order, and players with nothing to show are skipped without
        // using up a row number.
        for (int nSlot = 0; nSlot < pTables->anListed[bSide]; nSlot++) {
            if (Format_Offense_Row(pGame, pTables, bSide, nSlot, nRows, szRow, sizeof(szRow))) {
                Append_Box_Score_Row(szRow);
                // nRows counts only the rows shown, so the shading keeps alternating after a
                // skipped player.
                nRows++;
            }
        }
        // Each side's table is closed here, even when no player row was written.
        Append_Box_Score_Html(TABLE_CLOSE);
    }
}

// One player's defence row; 0 when all seven values are 0.
static int Format_Defense_Row(GAME* pGame, const BOX_TABLES* pTables, int bSide, int nSlot,
                              int nRow, char* st, int nSize) {
    const LOGGED_IDS* pLogged = &pTables->logged;
    const BOX_PLAYER& player = pTables->aaPlayers[bSide][nSlot];
    int nLogged = pTables->aanLogged[bSide][nSlot];
    // The values follow the heading's order: tackles, assists, sacks, passes defensed, fumbles
    // recovered, interceptions and defensive touchdowns. Two of them come from the log tally and
    // the rest from GROUP_DEFENCE counters.
    int anValues[7] = {Get_Player_Counter(pGame, bSide, &player, GROUP_DEFENCE, 2),
                       Get_Player_Counter(pGame, bSide, &player, GROUP_DEFENCE, 3),
                       Get_Player_Counter(pGame, bSide, &player, GROUP_DEFENCE, 0),
                       Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_PASSES_DEFENSED),
                       Count_Logged_Plays(pLogged, bSide, nLogged, MEASURE_FUMBLES_RECOVERED),
                       Get_Player_Counter(pGame, bSide, &player, GROUP_DEFENCE, 1),
                       Get_Player_Counter(pGame, bSide, &player, GROUP_DEFENCE, 4)};
    int bAny = 0;
    for (int nValue : anValues)
        bAny |= nValue > 0;
    if (!bAny)
        return 0;
    NUMBER_TEXT aszValues[7];
    for (int n = 0; n < 7; n++) {
        aszValues[n][0] = '\0';
        // The sack counter is printed in halves. For example, 3 becomes 15 and prints "1.5", while
        // 2 prints "1.0". A 0 in any column leaves its cell empty.
        if (anValues[n] != 0 && n == 2)
            Format_String(aszValues[n], sizeof(NUMBER_TEXT), "%d.%d", anValues[n] * 5 / 10,
                          anValues[n] * 5 % 10);
        else if (anValues[n] != 0)
            Format_Int(aszValues[n], sizeof(NUMBER_TEXT), anValues[n]);
    }
    Format_Player_Cells(pGame, pTables, bSide, nSlot, nRow, st, nSize);
    const char* apCells[7];
    for (int n = 0; n < 7; n++)
        apCells[n] = aszValues[n];
    Append_Number_Cells(st, nSize, apCells, 7);
    return 1;
}

static void Write_Defense_Table(GAME* pGame, const BOX_TABLES* pTables) {
    char szRow[BOX_ROW_SIZE];
    for (int bSide = 0; bSide < 2; bSide++) {
        // Opens a table that stays open for the rows. Its header has ten cells: the name cell,
        // team and position, then the seven value columns.
        Append_Box_Score_Html(
            TABLE_OPEN
            "<TR class=header1>\n<TD width=\"188\" class=ltl></TD>\n"
            "<TD width=\"46\" class=ltc>Team</TD><TD width=\"46\" class=ltc>Pos</TD>"
            "<TD width=\"85\" class=ltc>Tackles</TD><TD width=\"85\" class=ltc>Assists</TD>"
            "<TD width=\"85\" class=ltc>Sacks</TD>"
            "<TD width=\"100\" class=ltc>Passes<br>Defensed</TD>"
            "<TD width=\"120\" class=ltc>Fumbles<br>Recovered</TD>"
            "<TD width=\"120\" class=ltc>Interceptions</TD>"
            "<TD width=\"95\" class=ltc>Defensive<br>Touchdowns</TD>");
        int nRows = 0;
        for (int nSlot = 0; nSlot < pTables->anListed[bSide]; nSlot++) {
            if (Format_Defense_Row(pGame, pTables, bSide, nSlot, nRows, szRow, sizeof(szRow))) {
                Append_Box_Score_Row(szRow);
                nRows++;
            }
        }
        Append_Box_Score_Html(TABLE_CLOSE);
    }
}

// The offence and defence tables of both sides, from one pass over the play log and one look at
// each listed player.
void Write_Box_Score_Player_Tables(GAME* pGame) {
    // Kept static because the log tally is large, which keeps it off the stack. Each field read
    // below is rewritten at the start of each call before use.
    static BOX_TABLES tables;
    // The log is tallied once, before any player is looked up, because each player's index into
    // the tally is found from this list.
    Collect_Logged_Ids(pGame, &tables.logged);
    for (int bSide = 0; bSide < 2; bSide++) {
        Get_Escaped_Team_String(pGame->anTeams[bSide], TEAM_ABBREVIATION, tables.aszTeams[bSide],
                                BOX_CELL_SIZE);
        tables.anListed[bSide] = Get_Listed_Slot_Count(pGame, bSide);
        for (int nSlot = 0; nSlot < tables.anListed[bSide]; nSlot++) {
            BOX_PLAYER* pPlayer = &tables.aaPlayers[bSide][nSlot];
            Find_Box_Player(pGame, bSide, nSlot, pPlayer);
            // Each listed player is looked up and matched to the tally once, and both tables then
            // reuse the result.
            tables.aanLogged[bSide][nSlot] = Find_Logged_Id(&tables.logged, bSide, pPlayer->nId);
        }
    }
    // Both sides' offence tables come before both sides' defence tables, each side's table opened
    // and closed in turn.
    Write_Offense_Table(pGame, &tables);
    Write_Defense_Table(pGame, &tables);
}
