// The playoffs: each round scheduled in its week, the second round reseeded or its division rivals
// parted, and the results.
#include "core/core.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/season_standings_writes.h"
#include "database/teams.h"
#include "database/season_standings.h"
#include "season/season.h"

#define SECOND_ROUND_FIRST_SLOT 16
#define FINAL_FIRST_SLOT 28
#define CHAMPION_SLOT 30
#define LAST_ROUND 3
#define DIVISION_WINNER_VALUE 10000000
#define MAX_RINGS 127

// A division leader gets DIVISION_WINNER_VALUE added to its standings key, so it outranks any team
// whose key is below that amount; an inactive team is ranked by its key alone.
int Get_Playoff_Seeding_Value(int nTeam) {
    if (!Is_Team_Active(nTeam))
        return Get_Team_Standings_Key(nTeam);
    int nDivision = Get_Team_Division(nTeam);
    int nLeader = Get_Division_Standings_Team(nDivision, 0);
    return (nLeader == nTeam ? DIVISION_WINNER_VALUE : 0) + Get_Team_Standings_Key(nTeam);
}

// The larger of the two leagues' playoff fields, each being its division count plus the shared
// wild-card count.
int Get_Max_Playoff_Teams(void) {
    int nWildCards = Get_Universe_Stat(WILD_CARD_TEAMS);
    int nFirst = Count_League_Divisions(0) + nWildCards;
    int nSecond = Count_League_Divisions(1) + nWildCards;
    return nSecond > nFirst ? nSecond : nFirst;
}

// The best remaining team of the league's second round meets the worst one.
void Reseed_Second_Round(int nLeague) {
    // League 0 owns second-round slots 16..19 and league 1 owns 20..23; these form the pairs
    // (16,17) and (18,19), or (20,21) and (22,23).
    int nFirst = SECOND_ROUND_FIRST_SLOT + 4 * nLeague;
    int nBestSlot = nFirst, nBestValue = 0;
    for (int nSlot = nFirst; nSlot < nFirst + 4; nSlot++) {
        int nValue = Get_Playoff_Seeding_Value(Get_Playoff_Team(nSlot));
        // The first slot always seeds the search, so the starting value of 0 never wins over
        // negative values; on a tie the earlier slot stays.
        if (nSlot == nFirst || nValue > nBestValue) {
            nBestSlot = nSlot;
            nBestValue = nValue;
        }
    }
    // The best team is placed before the worst is searched for, so the best and the worst end up
    // as the second pair.
    Swap_Playoff_Slots(nBestSlot, nFirst + 3);
    int nWorstSlot = nFirst, nWorstValue = 0;
    for (int nSlot = nFirst; nSlot < nFirst + 4; nSlot++) {
        int nValue = Get_Playoff_Seeding_Value(Get_Playoff_Team(nSlot));
        if (nSlot == nFirst || nValue < nWorstValue) {
            nWorstSlot = nSlot;
            nWorstValue = nValue;
        }
    }
    Swap_Playoff_Slots(nWorstSlot, nFirst + 2);
}

// The first postseason week as the week loop sees it: week 2 at the earliest.
int Get_First_Playoff_Week(void) {
    int nWeek = Get_First_Postseason_Week();
    return nWeek > 2 ? nWeek : 2;
}

int Schedule_Next_Playoff_Round(void) {
    // Round 0 is the first playoff week; round 3, the final, is scheduled only when gSuperBowl is
    // set, and any other week schedules nothing.
    int nRound = gCurrentWeek - Get_First_Playoff_Week();
    if (nRound < 0 || nRound > LAST_ROUND || (nRound == LAST_ROUND && !gSuperBowl))
        return 0;
    // Reseeding applies only when a league can send more than 4 teams.
    if (nRound == 1 && Get_Max_Playoff_Teams() > 4) {
        Reseed_Second_Round(0);
        Reseed_Second_Round(1);
    }
    if (nRound == 1 && gNoSameDivisionDivisionalRound)
        Separate_Division_Rivals();
    // Each round plays adjacent slot pairs from its first slot: 8 pairs from 0, 4 from 16, 2 from
    // 24 and 1 from 28.
    static const int kRoundFirstSlots[] = {0, 16, 24, 28};
    static const int kRoundPairs[] = {8, 4, 2, 1};
    int nScheduled = 0;
    for (int k = 0; k < kRoundPairs[nRound]; k++) {
        int nSlot = kRoundFirstSlots[nRound] + 2 * k;
        int a = Get_Playoff_Team(nSlot), b = Get_Playoff_Team(nSlot + 1);
        // A pair with an empty slot gets no game.
        if (a == NO_TEAM || b == NO_TEAM)
            continue;
        // The higher seeding value hosts; on a tie team a hosts.
        int bBHome = Get_Playoff_Seeding_Value(b) > Get_Playoff_Seeding_Value(a);
        nScheduled += Schedule_Game(bBHome ? b : a, bBHome ? a : b, gCurrentWeek, k);
    }
    return nScheduled;
}

void Record_Playoff_Result(GAME* pGame) {
    if (pGame == NULL)
        return;
    int nVisitorScore = pGame->anScores[VISITOR_SIDE], nHomeScore = pGame->anScores[HOME_SIDE];
    // A tied score counts as a visitor win.
    int bHomeWon = nHomeScore > nVisitorScore;
    int nWinner = pGame->anTeams[bHomeWon ? HOME_SIDE : VISITOR_SIDE];
    int nLoser = pGame->anTeams[bHomeWon ? VISITOR_SIDE : HOME_SIDE];
    int nLoserSlot = Find_Playoff_Slot(nLoser), nWinnerSlot = Find_Playoff_Slot(nWinner);
    // Slot 30 and above hold only the champion, who plays no further game.
    if (nLoserSlot < 0 || nWinnerSlot < 0 || nWinnerSlot >= CHAMPION_SLOT) {
        Report_Error("Teams not in the bracket in Record_Playoff_Result(%d,%d)", nWinner, nLoser);
        return;
    }
    Set_Playoff_Score(nLoserSlot, bHomeWon ? nVisitorScore : nHomeScore);
    Set_Playoff_Score(nWinnerSlot, bHomeWon ? nHomeScore : nVisitorScore);
    // The winner moves up a round, e.g. slot 5 goes to 18, slot 25 to 28, and slot 29 to 30.
    int nNextSlot = nWinnerSlot / 2 + SECOND_ROUND_FIRST_SLOT;
    Set_Playoff_Team(nNextSlot, nWinner);
    if (nNextSlot != CHAMPION_SLOT)
        return;
    // Only the champion's players gain a ring, capped at MAX_RINGS so the byte stat cannot
    // overflow.
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        int nRings = Get_Player_Byte_Stat(nWinner, nSlot, BYTE_RINGS);
        if (nRings < MAX_RINGS)
            Set_Player_Byte_Stat(nWinner, nSlot, BYTE_RINGS, nRings + 1);
    }
}
