// The one-sentence summary of a logged play, as the play-by-play texts and the box score show it.
#include <ctype.h>
#include <stdint.h>
#include <string.h>

#include "database/games.h"
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

// Every name buffer in this file, and each st handed to the name helpers, is this many bytes.
#define SUMMARY_NAME_SIZE 96
#define LARGEST_YARDS 100
// A fallback team value that prints a fixed label instead of a team's city.
#define AVERAGE_TEAM (-1)

// The full names the sentences show, kept by player id against his record's version: a game
// names the same few dozen players snap after snap. An entry fills one cache line; a longer name
// is not kept.
#define KEPT_NAME_COUNT 256
#define KEPT_NAME_SIZE 40
// Entries are direct-mapped by id modulo KEPT_NAME_COUNT, so ids 44 and 300 share a slot and evict
// each other. A hit needs the id, team, slot and version all to match.
typedef struct KEPT_NAME {
    int32_t nId;  // 0 for none
    int16_t nTeam;
    int16_t nSlot;
    uint64_t uVersion;
    char szName[KEPT_NAME_SIZE];
} KEPT_NAME;
// Static storage starts zeroed, so every slot begins with nId 0, which marks it empty.
static KEPT_NAME s_aKeptNames[KEPT_NAME_COUNT];

// Get_Player_Full_Name into st's SUMMARY_NAME_SIZE bytes.
static void Get_Kept_Full_Name(int nId, int nTeam, int nSlot, char* st) {
    uint64_t uVersion = Get_Player_Version(nTeam, nSlot);
    // With no version or with derived caches off, the cache is bypassed entirely and nothing is
    // stored.
    if (uVersion == 0 || !Are_Derived_Caches_On()) {
        Get_Player_Full_Name(nTeam, nSlot, st, SUMMARY_NAME_SIZE);
        return;
    }
    KEPT_NAME* pKept = &s_aKeptNames[(unsigned)nId % KEPT_NAME_COUNT];
    // Any differing field, including a version changed by an edit to the player's record, counts
    // as a miss and refetches the name.
    if (pKept->nId != nId || pKept->nTeam != nTeam || pKept->nSlot != nSlot ||
        pKept->uVersion != uVersion) {
        Get_Player_Full_Name(nTeam, nSlot, st, SUMMARY_NAME_SIZE);
        int nLength = (int)strlen(st);
        // A name of 40 or more characters is still returned in st but never stored, so the slot
        // keeps its old entry and that name is fetched on every call.
        if (nLength >= KEPT_NAME_SIZE)
            return;
        // The copy includes the terminator, which fits because the length is at most 39.
        memcpy(pKept->szName, st, (size_t)nLength + 1);
        pKept->nId = nId;
        pKept->nTeam = (int16_t)nTeam;
        pKept->nSlot = (int16_t)nSlot;
        pKept->uVersion = uVersion;
        return;
    }
    // A hit copies the whole 40-byte field, which holds a terminated name, into st.
    memcpy(st, pKept->szName, sizeof(pKept->szName));
}

int Are_Kept_Summary_Names_Current(void) {
    // A consistency check: empty slots and slots whose player version has moved on are skipped,
    // since their next use refetches them. Every other slot must still match the player's id and
    // re-read name, and the first mismatch returns 0.
    for (const KEPT_NAME& kept : s_aKeptNames) {
        if (kept.nId == 0 || Get_Player_Version(kept.nTeam, kept.nSlot) != kept.uVersion)
            continue;
        char szName[SUMMARY_NAME_SIZE];
        Get_Player_Full_Name(kept.nTeam, kept.nSlot, szName, sizeof(szName));
        if (Get_Player_Vital_Stat(kept.nTeam, kept.nSlot, VITAL_PLAYER_ID) != kept.nId ||
            strcmp(szName, kept.szName) != 0)
            return 0;
    }
    return 1;
}

// A play's player by id into st's SUMMARY_NAME_SIZE bytes; a missing one is told by the city of
// a team of the play.
static void Get_Summary_Name(int nId, int nFallbackTeam, char* st) {
    int nTeam = 0, nSlot = 0;
    // Ids of 0 or below, and ids not found, fall through to the fallback text.
    if (nId > 0 && Get_Player_By_ID(&nTeam, &nSlot, nId)) {
        Get_Kept_Full_Name(nId, nTeam, nSlot, st);
        return;
    }
    if (nFallbackTeam == AVERAGE_TEAM)
        safe_strncpy(st, "NFL Average", SUMMARY_NAME_SIZE);
    else
        Get_Team_City(nFallbackTeam, st, SUMMARY_NAME_SIZE);
}

static void Put_Run(LINE_TEXT* p, const char* szRunner, const char* szWay, int nYards) {
    // Yardage wording: 1 is singular, 0 is "no gain", and -3 prints "for a 3-yard loss".
    if (nYards > 1)
        Put_Format(p, "%s rushes %s for %d yards", szRunner, szWay, nYards);
    else if (nYards == 1)
        Put_Format(p, "%s rushes %s for 1 yard", szRunner, szWay);
    else if (nYards == 0)
        Put_Format(p, "%s rushes %s for no gain", szRunner, szWay);
    else
        Put_Format(p, "%s rushes %s for a %d-yard loss", szRunner, szWay, -nYards);
}

void Write_Play_Summary_Sentence(GAME* pGame, const PLAY* pPlay, char* st, int nSize) {
    int nResult = Get_Play_Result(pPlay);
    int bHome = (pPlay->nResult & PLAY_WORD_HOME_BALL) != 0;
    int nBallTeam = pGame->anTeams[bHome ? HOME_SIDE : VISITOR_SIDE];
    int nOtherTeam = pGame->anTeams[bHome ? VISITOR_SIDE : HOME_SIDE];
    // On a safety, unnamed players fall back to the city of the team without the ball; otherwise
    // they fall back to the team with it.
    int nFallback = nResult == RESULT_SAFETY ? nOtherTeam : nBallTeam;
    // What y and y2 hold depends on the result. For a penalty, y2 is the penalty number; for a
    // returned punt, it is the return yards; for a kickoff return, it is a field spot.
    int y = pPlay->nYard1;
    int y2 = pPlay->nYard2;
    char p1[SUMMARY_NAME_SIZE], p2[SUMMARY_NAME_SIZE];
    Get_Summary_Name(pPlay->nPlayer1, nFallback, p1);
    Get_Summary_Name(pPlay->nPlayer2, nFallback, p2);
    // An out-of-range yardage is reported, but the sentence is still written. Missed field goals
    // are exempt from the check.
    if ((y < -LARGEST_YARDS || y > LARGEST_YARDS) && nResult != RESULT_FIELD_GOAL_MISSED)
        Report_Error("Write_Play_Summary_Sentence: pPlay->nYard1 = %d", y);
    st[0] = '\0';
    LINE_TEXT line;
    Start_Line_Text(&line, st, nSize);
    switch (nResult) {
    // p1 and p2 take different roles in each case: for passes p2 is the thrower and p1 the target,
    // as the argument order shows.
    case RESULT_INCOMPLETE: Put_Format(&line, "%s incomplete to %s", p2, p1); break;
    case RESULT_COMPLETE:
        if (y > 0)
            Put_Format(&line, "%s %d-yard pass to %s", p2, y, p1);
        else if (y < 0)
            Put_Format(&line, "%s pass to %s for (%d-yard loss)", p2, p1, -y);
        else
            Put_Format(&line, "%s pass to %s for no gain", p2, p1);
        break;
    case RESULT_INTERCEPTED:
        Put_Format(&line, "Pass to %s intercepted by %s", p2, p1);
        break;
    case RESULT_SACK:
        // Sack yardage is stored as a loss, so y = -7 prints "7-yard loss".
        Put_Format(&line, "%s sacked by %s for %d-yard loss", p1, p2, -y);
        break;
    case RESULT_KNOCKED_DOWN:
        Put_Format(&line, "Pass to %s knocked down by %s", p2, p1);
        break;
    case RESULT_FUMBLE_LOST:
    // Lost and recovered fumbles share one sentence.
    case RESULT_FUMBLE_RECOVERED:
        Put_Format(&line, "%s fumble recovered by %s", p2, p1);
        break;
    case RESULT_TOUCHDOWN_PASS:
        Put_Format(&line, "%s %d-yard TD pass to %s", p2, y, p1);
        break;
    case RESULT_INTERCEPTION_TOUCHDOWN:
        Put_Format(&line, "%s returns interception for a TD!", p1);
        break;
    case RESULT_SAFETY: Put_Format(&line, "%s tackled by %s for a safety", p1, p2); break;
    case RESULT_RUN: Put_Run(&line, p1, "left", y); break;
    case RESULT_PLAIN_RUN: Put_Run(&line, p1, "up the middle", y); break;
    case RESULT_OTHER_RUN: Put_Run(&line, p1, "right", y); break;
    case RESULT_TOUCHDOWN_RUN: Put_Format(&line, "%s %d-yard TD run!", p1, y); break;
    case RESULT_FUMBLE_TOUCHDOWN:
        Put_Format(&line, "%s fumble recovered by %s for TD", p2, p1);
        break;
    case RESULT_FIELD_GOAL_GOOD: Put_Format(&line, "%s kicks %d-yard FG", p1, y); break;
    case RESULT_FIELD_GOAL_MISSED: Put_Format(&line, "%s misses %d-yard FG", p1, y); break;
    case RESULT_PUNT_RETURNED:
        if (y2 != 0)
            Put_Format(&line, "%d-yard punt returned %d yards by %s", y, y2, p1);
        else
            Put_Format(&line, "%d-yard punt - Fair catch by %s", y, p1);
        break;
    case RESULT_PUNT_TOUCHBACK:
        PUT_LITERAL(&line, "Punt went into endzone for a touchback");
        break;
    case RESULT_PUNT_RETURN_TOUCHDOWN:
        Put_Format(&line, "Punt returned by %s for a TD!", p1);
        break;
    case RESULT_PUNT_FUMBLED:
        Put_Format(&line, "%s fumbles punt - %s recovers", p1, p2);
        break;
    case RESULT_KICKOFF_RETURNED:
        // A spot below 50 reads as the opponent's yard line. Otherwise it becomes the returner's
        // own line: y2 = 72 prints "to his 28".
        if (y2 < 50)
            Put_Format(&line, "%s returns kickoff to opponent's %d!", p1, y2);
        else
            Put_Format(&line, "%s returns kickoff %d yards to his %d", p1, y, 100 - y2);
        break;
    case RESULT_KICKOFF_TOUCHBACK:
        PUT_LITERAL(&line, "Kickoff downed in endzone for a touchback");
        break;
    case RESULT_KICKOFF_RETURN_TOUCHDOWN:
        Put_Format(&line, "%s returned kickoff for a TD!", p1);
        break;
    case RESULT_KICKOFF_FUMBLED:
        Put_Format(&line, "Kickoff return fumbled by %s -- %s recovers", p1, p2);
        break;
    case RESULT_ONSIDE_KICKING_TEAM:
    case RESULT_ONSIDE_RECEIVING_TEAM: {
        char szTeam[SUMMARY_NAME_SIZE];
        Get_Team_Short_Name(nBallTeam, szTeam, sizeof(szTeam));
        // The team's short name is written straight into st through Format_String rather than the
        // line writer. Only a recovery by the kicking team gets the exclamation mark.
        Format_String(st, nSize,
                      nResult == RESULT_ONSIDE_KICKING_TEAM ? "Onside kick recovered by %s!"
                                                            : "Onside kick recovered by %s",
                      szTeam);
        break;
    }
    case RESULT_EXTRA_POINT_GOOD: Put_Format(&line, "%s kicked the extra point", p1); break;
    case RESULT_EXTRA_POINT_MISSED:
        Put_Format(&line, "%s missed the extra point", p1);
        break;
    case RESULT_TWO_POINT_GOOD:
        Put_Format(&line, "2-pt conversion successful (%s)", p1);
        break;
    case RESULT_TWO_POINT_FAILED:
        Put_Format(&line, "2-pt conversion failed (%s)", p1);
        break;
    case RESULT_PENALTY: {
        char szPenalty[SUMMARY_NAME_SIZE];
        Get_Penalty_Name(y2, szPenalty, sizeof(szPenalty));
        // The first letter of the penalty name is capitalised; the cast to unsigned char keeps
        // toupper in range for any byte.
        szPenalty[0] = (char)toupper((unsigned char)szPenalty[0]);
        Put_Format(&line, "%s (%s): %d yards", szPenalty, p1, y);
        break;
    }
    // An unknown result is reported, and no sentence text is put for it.
    default: Report_Error("UNHANDLED nResult (%d) in PLAY", nResult); break;
    }
}
