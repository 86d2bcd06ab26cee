// A finished game's result: its box score and recap files, the post-game credits, the win, loss
// or tie of both teams, and the small live-score box of the news pages.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "database/games.h"
#include "database/games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"

#define REPORT_FOLDER "Output"
#define LAST_RESULT_WEEK 21
#define LAST_RESULT_TEAM 36
#define REPORT_ERROR_SIZE 128

static void Format_Report_File_Name(char* st, int nSize, const char* szKind, int nYear, int nGame) {
    Format_String(st, nSize, REPORT_FOLDER "\\%s-%02d-%03d.htm", szKind, nYear % 100, nGame);
}

void Get_Current_Game_Box_File_Name(char* st, int nSize) {
    Format_Report_File_Name(st, nSize, "Box", Get_Season_Year(), gGameNumber);
}

void Get_Current_Game_Recap_File_Name(char* st, int nSize) {
    Format_Report_File_Name(st, nSize, "Recap", Get_Season_Year(), gGameNumber);
}

// In the off-season a stored game belongs to the season just ended.
static int Get_Selected_Game_Year(void) {
    return Get_Season_Year() - (gCurrentWeek == OFF_SEASON_WEEK ? 1 : 0);
}

void Get_Selected_Game_Box_File_Name(char* st, int nSize) {
    Format_Report_File_Name(st, nSize, "Box", Get_Selected_Game_Year(), gSelectedGame);
}

void Get_Selected_Game_Recap_File_Name(char* st, int nSize) {
    Format_Report_File_Name(st, nSize, "Recap", Get_Selected_Game_Year(), gSelectedGame);
}

int gReportWriteFailureTold = 0;

// A failed write is told once, not once a game: again only after a write has worked.
static void Tell_Report_Write(const char* szName, const char* szError) {
    if (szError && !gReportWriteFailureTold)
        Show_Message_Box("File Write Error",
                         "Football Vanto could not write %s (%s). Box scores and recaps of games "
                         "are not kept until it can.",
                         szName, szError);
    gReportWriteFailureTold = szError != NULL;
}

// A temporary file beside szName, the report folder made first when it is missing.
static FILE* Create_Report_Temporary(const char* szName, char* szTemporary, size_t nSize) {
    FILE* pFile = Platform_Create_Temporary_File(szName, szTemporary, nSize);
    if (pFile == NULL && errno == ENOENT && Platform_Make_Directory(REPORT_FOLDER))
        pFile = Platform_Create_Temporary_File(szName, szTemporary, nSize);
    return pFile;
}

// The head and the body as the whole file, through a file of its own that takes the name only
// when complete, so a full disk leaves no empty or cut report; 1 when written. Each piece goes to
// the file in one write, unbuffered.
static int Write_Whole_File(const char* szName, const char* szHead, size_t nHead,
                            const char* szBody, size_t nBody) {
    char szTemporary[REPORT_FILE_NAME_SIZE + 64];
    FILE* pFile = Create_Report_Temporary(szName, szTemporary, sizeof(szTemporary));
    if (pFile == NULL)
        return 0;
    setvbuf(pFile, NULL, _IONBF, 0);
    int bWritten = fwrite(szHead, 1, nHead, pFile) == nHead;
    bWritten = bWritten && fwrite(szBody, 1, nBody, pFile) == nBody;
    bWritten = fclose(pFile) == 0 && bWritten;
    if (bWritten && Platform_Rename_File(szTemporary, szName))
        return 1;
    int nError = errno;
    Platform_Remove_File(szTemporary);
    errno = nError;
    return 0;
}

// Writes the head and a body as one file.
static int Write_Report_File(const char* szName, const char* szBody, int nBodySize) {
    size_t nHead = strnlen(gGameHtmlHead, GAME_HTML_HEAD_SIZE - 1);
    size_t nBody = strnlen(szBody, (size_t)nBodySize - 1);
    int bWritten = Write_Whole_File(szName, gGameHtmlHead, nHead, szBody, nBody);
    char szError[REPORT_ERROR_SIZE] = "";
    if (!bWritten) {
        safe_strncpy(szError, Get_Errno_Text(), sizeof szError);
        Log_Debug_Line("Cannot write %s: %s", szName, szError);
    }
    Tell_Report_Write(szName, bWritten ? NULL : szError);
    return bWritten;
}

int Write_Box_Score_File(int bClear) {
    char szName[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Box_File_Name(szName, sizeof(szName));
    int bWritten = Write_Report_File(szName, gBoxScoreHtml, BOX_SCORE_HTML_SIZE);
    if (bClear)
        Publish_Box_Score_Cleared();
    return bWritten;
}

int Write_Recap_File(int bClear) {
    char szName[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Recap_File_Name(szName, sizeof(szName));
    int bWritten = Write_Report_File(szName, gRecapHtml, RECAP_HTML_SIZE);
    if (bClear)
        Clear_Game_Texts();
    return bWritten;
}

void Record_Game_Result(GAME* pGame, int nWeek) {
    if (pGame == NULL)
        return;
    if (Are_Game_Texts_Kept()) {  // a game played without its texts has no report to write
        Write_Box_Score_File(1);
        Write_Recap_File(1);
    }
    Credit_Games_Played(pGame);
    int nVisitor = pGame->anTeams[VISITOR_SIDE];
    int nHome = pGame->anTeams[HOME_SIDE];
    int nVisitorScore = pGame->anScores[VISITOR_SIDE];
    int nHomeScore = pGame->anScores[HOME_SIDE];
    if (nHomeScore > nVisitorScore) {
        Add_Team_Win(nHome, 1);
        Add_Team_Loss(nVisitor, 0);
    } else if (nVisitorScore > nHomeScore) {
        Add_Team_Win(nVisitor, 0);
        Add_Team_Loss(nHome, 1);
    } else {
        Add_Team_Tie(nVisitor, 0);
        Add_Team_Tie(nHome, 1);
    }
    // The week's play-by-play flag is cleared: later weeks are watched only when marked again.
    const int anTeams[2] = {nVisitor, nHome};
    for (int nTeam : anTeams) {
        if (nWeek >= 0 && nWeek <= LAST_RESULT_WEEK && nTeam >= 0 && nTeam <= LAST_RESULT_TEAM)
            Set_Calendar_PBP_Flag(nWeek, nTeam, 0);
    }
}

// ---- the live-score box ---------------------------------------------------------------------------

// A league game's score changed: the news pages' box is painted again.
void Draw_Live_Score_Box(GAME* pGame) {
    if (pGame == NULL)
        return;
    int nVisitor = pGame->anTeams[VISITOR_SIDE];
    int nHome = pGame->anTeams[HOME_SIDE];
    if (nHome > 35 || nVisitor > 35 || nHome == nVisitor)
        return;
    Host_Show_Score(pGame);
}
