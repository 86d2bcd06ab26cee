// A franchise's seasons year by year: the seasons its league played and those of the league it was
// made from. A league made from one played before it (the default universes are) keeps the older
// league's seasons in the rows its own seasons reach last: the season k years before its first in
// row YEARLY_ROWS - k, for as long as its own seasons have not reached that row. A saved game of
// a league without them has those rows empty, and shows its own seasons only.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/teams_writes.h"

// What a franchise's history shows of a season.
typedef struct FRANCHISE_SEASON {
    int anChars[3];  // wins, losses, ties
    int anInts[YEARLY_INT_COUNT];
} FRANCHISE_SEASON;

static const int kHistoryChars[3] = {YEARLY_WINS, YEARLY_LOSSES, YEARLY_TIES};

int Get_Earlier_Season_Row(int nYearsBefore) {
    int nRow = YEARLY_ROWS - nYearsBefore;
    if (nYearsBefore < 1 || nYearsBefore > EARLIER_SEASONS_KEPT || nRow <= gSeasonNumber)
        return -1;
    return nRow;
}

static int Is_Earlier_Season_Row(int nRow) {
    return Get_Earlier_Season_Row(YEARLY_ROWS - nRow) == nRow;
}

int Get_History_Row_Year(int nRow) {
    int nFirstYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    return Is_Earlier_Season_Row(nRow) ? nFirstYear - (YEARLY_ROWS - nRow) : nFirstYear + nRow;
}

static int Has_Season_Games(int nTeam, int nRow) {
    int nGames = 0;
    for (int nStat : kHistoryChars)
        nGames += Get_Team_Yearly_Char(nTeam, nRow, nStat);
    return nGames > 0;
}

int List_Team_History_Rows(int nTeam, int* anRows, int nMax) {
    int nCount = 0;
    for (int nYearsBefore = EARLIER_SEASONS_KEPT; nYearsBefore >= 1; nYearsBefore--) {
        int nRow = Get_Earlier_Season_Row(nYearsBefore);
        if (nRow >= 0 && nCount < nMax && Has_Season_Games(nTeam, nRow))
            anRows[nCount++] = nRow;
    }
    int nPlayed = Clamp(gSeasonNumber, 0, YEARLY_ROWS);
    for (int nRow = 0; nRow < nPlayed && nCount < nMax; nRow++)
        anRows[nCount++] = nRow;
    return nCount;
}

static void Read_History_Season(int nTeam, int nRow, FRANCHISE_SEASON* pSeason) {
    for (int n = 0; n < 3; n++)
        pSeason->anChars[n] = Get_Team_Yearly_Char(nTeam, nRow, kHistoryChars[n]);
    for (int n = 0; n < YEARLY_INT_COUNT; n++)
        pSeason->anInts[n] = Get_Team_Yearly_Int(nTeam, nRow, n);
}

static void Write_History_Season(int nTeam, int nRow, const FRANCHISE_SEASON* pSeason) {
    for (int n = 0; n < 3; n++)
        Set_Team_Yearly_Char(nTeam, nRow, kHistoryChars[n], pSeason->anChars[n]);
    for (int n = 0; n < YEARLY_INT_COUNT; n++)
        Set_Team_Yearly_Int(nTeam, nRow, n, pSeason->anInts[n]);
}

static void Clear_Team_Season_Rows(int nTeam) {
    for (int nRow = 0; nRow < YEARLY_ROWS; nRow++) {
        for (int nByte = 0; nByte < YEARLY_CHAR_BYTES; nByte++)
            Set_Team_Yearly_Char(nTeam, nRow, nByte, 0);
        for (int nInt = 0; nInt < YEARLY_INT_COUNT; nInt++)
            Set_Team_Yearly_Int(nTeam, nRow, nInt, 0);
    }
}

// The team's seasons with games, by years before the current season (index 1..kept), as the
// current season would see them as its league's first.
static void Gather_Team_Seasons(int nTeam, FRANCHISE_SEASON* aSeasons, int* abHeld) {
    int nPlayed = Clamp(gSeasonNumber, 0, YEARLY_ROWS);
    for (int nRow = 0; nRow < YEARLY_ROWS; nRow++) {
        int nYearsBefore;
        if (nRow < nPlayed)
            nYearsBefore = nPlayed - nRow;
        else if (Is_Earlier_Season_Row(nRow))
            nYearsBefore = nPlayed + YEARLY_ROWS - nRow;
        else
            continue;
        if (nYearsBefore > EARLIER_SEASONS_KEPT || !Has_Season_Games(nTeam, nRow))
            continue;
        Read_History_Season(nTeam, nRow, &aSeasons[nYearsBefore]);
        abHeld[nYearsBefore] = 1;
    }
}

void Keep_Played_Seasons_As_Earlier(void) {
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        FRANCHISE_SEASON aSeasons[EARLIER_SEASONS_KEPT + 1] = {};
        int abHeld[EARLIER_SEASONS_KEPT + 1] = {};
        Gather_Team_Seasons(nTeam, aSeasons, abHeld);
        Clear_Team_Season_Rows(nTeam);
        for (int nYearsBefore = 1; nYearsBefore <= EARLIER_SEASONS_KEPT; nYearsBefore++) {
            if (abHeld[nYearsBefore])
                Write_History_Season(nTeam, YEARLY_ROWS - nYearsBefore, &aSeasons[nYearsBefore]);
        }
    }
}
