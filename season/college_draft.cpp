// The college draft: seven rounds in draft order, the computer picking for every team that no
// person runs, the unmade picks logged, and the next season set up after the last pick.
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "personnel/personnel.h"
#include "season/season.h"

// The page compared with gCurrentPage when a round ends, so the round preference is only updated
// while this page is shown.
#define DRAFT_PAGE 40070
#define PREF_END_DRAFT_CHOSEN 5  // the user let the computer finish the draft
#define PREF_DRAFT_PAGE_ROUND 38
// An owner value at or above this flag marks a pick that will not be made; subtracting it gives
// the team whose pick is logged as unmade, and the lookup returns the flag itself when no entry is
// found.
#define UNMADE_PICK_FLAG 128
#define LAST_DRAFT_ROUND (DRAFT_ROUNDS - 1)
// A log entry is (year * 1000 + overall pick) * 100 + team, so the overall pick must stay below
// 1000 and the team below 100; year 1990, pick 37, team 12 gives 199003712.
#define PICK_LOG_YEAR_FACTOR 1000
#define PICK_LOG_TEAM_FACTOR 100
#define DRAFT_CAPTION_SIZE 64

static int Get_Current_Pick_Owner(void) {
    // The team at gDraftPick in the draft order is looked up, then the owner of that team's pick
    // in round gDraftRound is returned.
    return Get_Draft_Pick_Owner(0, gDraftRound, Get_Draft_Order_Team(gDraftPick));
}

static int Can_Own_Draft_Pick(int nTeam) {
    return Is_Team_Active(nTeam) || (nTeam >= FREE_AGENT_TEAM && nTeam <= LAST_DRAFT_POOL_TEAM);
}

// ---- the log of unmade picks -------------------------------------------------------------------

static void Log_Unmade_Draft_Pick(int nTeam) {
    int nKey = Get_Season_Year() * PICK_LOG_YEAR_FACTOR + Get_Overall_Draft_Pick_Number();
    // Takes the first zero entry, since entries fill from the front; when every entry is used, the
    // pick goes unlogged.
    for (int n = 0; n < DRAFT_PICK_LOG_SIZE; n++) {
        if (gDraftPickLog[n] == 0) {
            gDraftPickLog[n] = nKey * PICK_LOG_TEAM_FACTOR + nTeam;
            return;
        }
    }
}

int Get_Logged_Draft_Pick_Team(int nYear, int nOverallPick) {
    int nKey = nYear * PICK_LOG_YEAR_FACTOR + nOverallPick;
    // Stops at the first zero entry, because no entries follow it.
    for (int n = 0; n < DRAFT_PICK_LOG_SIZE && gDraftPickLog[n] != 0; n++) {
        if (gDraftPickLog[n] / PICK_LOG_TEAM_FACTOR == nKey)
            return gDraftPickLog[n] % PICK_LOG_TEAM_FACTOR;
    }
    return UNMADE_PICK_FLAG;
}

void Advance_Draft_Pick(void) {
    gDraftPick++;
    // Picks within a round run from 0 up to one below the active team count.
    if (gDraftPick < Count_Active_Teams())
        return;
    gDraftPick = 0;
    // The header and preference are written only when another round follows; after round 0 the
    // header is for round 1 and the preference is 2, the one-based round number.
    if (gDraftRound < LAST_DRAFT_ROUND) {
        Write_College_Draft_Round_Header(gDraftRound + 1);
        if (gCurrentPage == DRAFT_PAGE)
            Set_User_Preference(PREF_DRAFT_PAGE_ROUND, gDraftRound + 2);
    }
    gDraftRound++;
    // Once the rounds pass the last one, the draft is over and the next season is set up.
    if (gDraftRound >= NO_DRAFT_ROUND)
        Setup_Next_Season();
}

void Run_Computer_Draft_Pick(void) {
    // An empty pool ends the draft at once, without advancing the pick.
    if (Count_Draft_Pool_Players() < 1) {
        End_Draft_Empty_Pool();
        return;
    }
    int nOwner = Get_Current_Pick_Owner();
    // A pick is made only for an owner that may hold one; a flagged owner is logged instead; any
    // other owner's pick passes unmade, and in every case the draft moves on.
    if (Can_Own_Draft_Pick(nOwner)) {
        Set_Team_Depth_Chart(nOwner);
        Make_Computer_Draft_Pick(nOwner);
    } else if (nOwner >= UNMADE_PICK_FLAG && Can_Own_Draft_Pick(nOwner - UNMADE_PICK_FLAG)) {
        Log_Unmade_Draft_Pick(nOwner - UNMADE_PICK_FLAG);
    }
    Advance_Draft_Pick();
    Host_League_Changed(HOST_REPAINT | HOST_REPAINT_NOW);
}

// ---- the draft as a whole ----------------------------------------------------------------------

void Prompt_User_Draft_Pick(void) {
    int nOwner = Get_Current_Pick_Owner();
    Set_User_Team(nOwner);
    Show_League_Page(DRAFT_PAGE);
    char szCaption[DRAFT_CAPTION_SIZE];
    char szLabel[TEAM_LABEL_SIZE];
    Format_String(szCaption, sizeof(szCaption), "Round %d: Pick #%d", gDraftRound + 1,
                  gDraftPick + 1);
    Get_Team_Label(nOwner, szLabel, sizeof(szLabel));
    Show_Message_Box(szCaption,
                     "%s: Make your draft pick.\n\n(Choose 'College Draft' from 'Players' menu.)",
                     szLabel);
}

void Open_College_Draft(void) {
    gDraftRound = 0;
    gDraftPick = 0;
    Start_College_Draft_File();
    Load_Draft_Strategy();
    Host_League_Changed(HOST_PLAY_MENU);
    Run_College_Draft();
}

// The computer picks until a person is on the clock; an open player list shows the pool those
// picks left before the person is told to pick.
void Run_College_Draft(void) {
    Show_League_Page(DRAFT_PAGE);
    Init_Trade_Offer(&gTradeOffer);
    Open_Draft_Need_Table();
    // Stops as soon as the draft is off or a human team is on the clock.
    while (Is_College_Draft_On() && !Is_Human_Team(Get_Current_Pick_Owner()))
        Run_Computer_Draft_Pick();
    Close_Draft_Need_Table();
    if (!Is_College_Draft_On())
        return;
    // Computer picks may have emptied the pool, so it is checked again before the user is
    // prompted.
    if (Count_Draft_Pool_Players() < 1) {
        End_Draft_Empty_Pool();
        return;
    }
    Host_League_Changed(HOST_PLAYER_LIST);
    Prompt_User_Draft_Pick();
}

void End_Draft_Empty_Pool(void) {
    Show_Message_Box("College Draft", "%s",
                     "The College Draft has ended because the draft pool is empty.\n\nPlease "
                     "report this problem to Football Vanto support, with your saved game.");
    Close_Empty_College_Draft();
}

void Close_Empty_College_Draft(void) {
    gDraftPick = 0;
    // Marks the draft as over, so no later call treats it as running.
    gDraftRound = NO_DRAFT_ROUND;
    Setup_Next_Season();
}

void End_College_Draft_Command(void) {
    if (Do_Message_Box("Ending the Draft will cause the computer to make all remaining draft "
                       "picks. Are you sure?",
                       "End College Draft?", MB_YESNO) != IDYES)
        return;
    Set_User_Preference(PREF_END_DRAFT_CHOSEN, 1);
    // Makes every remaining pick, human teams' picks included, until the rounds or the pool run
    // out.
    while (gDraftRound <= LAST_DRAFT_ROUND && Count_Draft_Pool_Players() > 0)
        Run_Computer_Draft_Pick();
    // A round still open here means the pool emptied first.
    if (gDraftRound <= LAST_DRAFT_ROUND)
        End_Draft_Empty_Pool();
}
