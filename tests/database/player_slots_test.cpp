// Whole player records: clearing, copying, swapping, removing and compacting.
#include <vector>

#include "database/database_internal.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/player_internal.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "player_test_fixture.h"

// Collects the ID in every slot in slot order; an empty slot gives 0, as the later expectations
// show.
static std::vector<int> Roster_Ids(int nTeam) {
    std::vector<int> ids;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        ids.push_back(Get_Player_ID(nTeam, nSlot));
    return ids;
}

// The rating and the season line are added so that the cleared record must drop them too. The
// expected record is all zeros except the season links and the current line, which hold -1 for no
// line.
TEST_F(PlayerTest, ClearPlayerLeavesAnEmptySlotWithoutLines) {
    Put_Player(0, 4, 11);
    Set_Player_Rating(0, 4, 80.0f, RATING_SPEED);
    Add_Player_Season_Line(0, 4, kYear, 0);
    ASSERT_TRUE(Clear_Player(0, 4));
    EXPECT_FALSE(Is_Player_Slot_Used(0, 4));
    PLAYER expected;
    memset(&expected, 0, sizeof(expected));
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        expected.anSeasonLinks[n] = -1;
    expected.nCurrentSeasonLine = -1;
    EXPECT_EQ(memcmp(Get_Player_Record(0, 4), &expected, sizeof(PLAYER)), 0);
}

// Each bad index fails with its own text. NO_TEAM and NO_PLAYER are named before the range checks
// apply, and the player in slot 0 is left untouched.
TEST_F(PlayerTest, ClearPlayerRefusesBadIndexes) {
    Put_Player(0, 0, 11);
    struct {
        int nTeam, nSlot;
        const char* szError;
    } cases[] = {
        {NO_TEAM, 0, "'NO_TEAM' passed to Clear_Player(-128,0)"},
        {0, NO_PLAYER, "'NO_PLAYER' passed to Clear_Player(0,-1)"},
        {41, 0, "nTeam out of bounds in Clear_Player(41,0)"},
        {-5, 0, "nTeam out of bounds in Clear_Player(-5,0)"},
        {0, 100, "nPlayer out of bounds in Clear_Player(0,100)"},
        {0, -5, "nPlayer out of bounds in Clear_Player(0,-5)"},
    };
    for (const auto& c : cases) {
        Clear_Errors();
        EXPECT_FALSE(Clear_Player(c.nTeam, c.nSlot));
        EXPECT_EQ(Last_Error(), c.szError);
    }
    EXPECT_EQ(Get_Player_ID(0, 0), 11);
}

// Only negative indexes are refused. The last case copies team 0 slot 0 into team 1 slot 0 with no
// error.
TEST_F(PlayerTest, CopiesRefuseNegativeIndexes) {
    Put_Player(0, 0, 11);
    struct {
        int nDstTeam, nDstSlot, nSrcTeam, nSrcSlot;
        const char* szError;
    } cases[] = {
        {-1, 0, 0, 0, "Negative destination in Copy_Player()"},
        {1, -1, 0, 0, "Negative destination in Copy_Player()"},
        {1, 0, 0, -3, "Negative source in Copy_Player()"},
        {1, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Clear_Errors();
        Copy_Player(c.nDstTeam, c.nDstSlot, c.nSrcTeam, c.nSrcSlot);
        EXPECT_EQ(Last_Error(), c.szError);
    }
    EXPECT_EQ(Get_Player_ID(1, 0), 11);

    // A round trip through a memory buffer gives a byte-identical record in a different team and
    // slot.
    PLAYER buffer;
    Copy_Player_To_Memory(-1, 0, &buffer);
    EXPECT_EQ(Last_Error(), "Negative source in Copy_Player_To_Memory()");
    Copy_Player_From_Memory(0, -1, &buffer);
    EXPECT_EQ(Last_Error(), "Negative destination in Copy_Player_From_Memory()");
    Copy_Player_To_Memory(0, 0, &buffer);
    Copy_Player_From_Memory(1, 7, &buffer);
    EXPECT_EQ(memcmp(Get_Player_Record(1, 7), Get_Player_Record(0, 0), sizeof(PLAYER)), 0);
}

// Each case has more than one bad argument, and the message names only the first check that fails.
// The order is team out of range, then negative team, then slot out of range, then negative slot.
TEST_F(PlayerTest, SwapChecksArgumentsInOrder) {
    Fill_Roster(0, 2, 11);
    struct {
        int nTeamA, nSlotA, nTeamB, nSlotB;
        const char* szError;
    } cases[] = {
        {41, -1, 0, 0, "Invalid Team in Swap_Players(41,-1,0,0)"},
        {0, 0, -1, 100, "Negative Team in Swap_Players(0,0,-1,100)"},
        {0, 100, 0, -1, "Invalid Slot in Swap_Players(0,100,0,-1)"},
        {0, 0, 0, -1, "Negative Slot in Swap_Players(0,0,0,-1)"},
    };
    for (const auto& c : cases) {
        Clear_Errors();
        EXPECT_FALSE(Swap_Players(c.nTeamA, c.nSlotA, c.nTeamB, c.nSlotB));
        EXPECT_EQ(Last_Error(), c.szError);
    }
    EXPECT_EQ(Get_Player_ID(0, 0), 11);
    // The last draft pool is a team like the others: its players and slot 99 swap.
    Put_Player(LAST_DRAFT_POOL_TEAM, 0, 31);
    Clear_Errors();
    ASSERT_TRUE(Swap_Players(LAST_DRAFT_POOL_TEAM, 0, 0, PLAYERS_PER_TEAM - 1));
    EXPECT_EQ(Get_Player_ID(0, PLAYERS_PER_TEAM - 1), 31);
    ASSERT_TRUE(Swap_Players(0, PLAYERS_PER_TEAM - 1, LAST_DRAFT_POOL_TEAM, 0));
    EXPECT_EQ(Get_Player_ID(LAST_DRAFT_POOL_TEAM, 0), 31);
    EXPECT_EQ(Last_Error(), "");
}

// Within one team, the kick mark on slot 2 and the punt mark on slot 5 follow their players, to
// slots 5 and 2.
TEST_F(PlayerTest, SwapMovesReturnerMarksWithinOneTeam) {
    Fill_Roster(0, 6, 11);
    Fill_Roster(1, 6, 21);
    Set_Team_Returner(0, KICK_RETURNER, 2);
    Set_Team_Returner(0, PUNT_RETURNER, 5);
    Set_Team_Returner(1, KICK_RETURNER, 2);
    ASSERT_TRUE(Swap_Players(0, 2, 0, 5));
    EXPECT_EQ(Get_Player_ID(0, 2), 16);
    EXPECT_EQ(Get_Player_ID(0, 5), 13);
    EXPECT_EQ(Get_Team_Record(0)->abReturners[KICK_RETURNER], 5);
    EXPECT_EQ(Get_Team_Record(0)->abReturners[PUNT_RETURNER], 2);

    // Team 0's kick mark still names slot 5, which now holds player 13 from team 1.
    ASSERT_TRUE(Swap_Players(0, 5, 1, 2));  // between teams the marks stay
    EXPECT_EQ(Get_Player_ID(1, 2), 13);
    EXPECT_EQ(Get_Team_Record(0)->abReturners[KICK_RETURNER], 5);
    EXPECT_EQ(Get_Team_Record(1)->abReturners[KICK_RETURNER], 2);
}

// Removing slot 0 of a full roster shifts IDs 101 to 199 into slots 0 to 98. Slot 99 is left empty
// with no season line, which makes it the first free slot.
TEST_F(PlayerTest, RemovingSlotZeroOfAFullTeamMovesEveryoneUp) {
    Fill_Roster(0, PLAYERS_PER_TEAM, 100);
    Remove_Player_Slot(0, 0);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM - 1; nSlot++)
        ASSERT_EQ(Get_Player_ID(0, nSlot), 101 + nSlot);
    EXPECT_FALSE(Is_Player_Slot_Used(0, 99));
    EXPECT_EQ(Get_Player_Season_Line(0, 99, 0), -1);
    EXPECT_EQ(Find_Free_Player_Slot(0), 99);
}

// Player 12 in slot 1 owns a line with a stat. Deleting him moves 13 to slot 1, empties slot 3,
// and blanks the line to year 0.
TEST_F(PlayerTest, DeletePlayerFreesHisLinesAndClosesTheGap) {
    Fill_Roster(0, 4, 11);
    int nLine = Add_Player_Season_Line(0, 1, kYear, 0);
    Set_Season_Line_Stat(nLine, 0, 9);
    Delete_Player(0, 1);
    EXPECT_EQ(Roster_Ids(0)[1], 13);
    EXPECT_EQ(Roster_Ids(0)[3], 0);
    EXPECT_EQ(Get_Season_Line_Year(nLine), 0);
    EXPECT_TRUE(Is_Season_Line_Blank(nLine));

    // Delete_Player_In_Place frees the player's line and empties slot 0, but it does not shift the
    // player in slot 1.
    nLine = Add_Player_Season_Line(0, 0, kYear, 0);
    Delete_Player_In_Place(0, 0);
    EXPECT_FALSE(Is_Player_Slot_Used(0, 0));
    EXPECT_EQ(Get_Player_ID(0, 1), 13);
    EXPECT_EQ(Get_Season_Line_Year(nLine), 0);
}

// Clearing slots 0, 3, 4 and 8 of IDs 11 to 20 removes 11, 14, 15 and 19. The other six close up
// in their old order, and slot 6 is left empty.
TEST_F(PlayerTest, CompactingKeepsTheOrderAndLeavesUnusedTeamsAlone) {
    Fill_Roster(0, 10, 11);
    for (int nSlot : {0, 3, 4, 8})
        Clear_Player(0, nSlot);
    Compact_Team_Roster(0);
    std::vector<int> ids = Roster_Ids(0);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 7),
              (std::vector<int>{12, 13, 16, 17, 18, 20, 0}));

    // Team 5 is not in use, so its gap in slot 0 is left as it is.
    Fill_Roster(5, 3, 51);  // team 5 is not in use
    Clear_Player(5, 0);
    Compact_Team_Roster(5);
    EXPECT_EQ(Get_Player_ID(5, 0), 0);
    EXPECT_EQ(Get_Player_ID(5, 1), 52);
}

// League team 0 is emptied, but the free-agent team keeps both of its players, so its first free
// slot is 2.
TEST_F(PlayerTest, DeletingAllLeaguePlayersKeepsThePseudoTeams) {
    Fill_Roster(0, 3, 11);
    Fill_Roster(FREE_AGENT_TEAM, 2, 91);
    Delete_All_League_Players();
    EXPECT_EQ(Find_Free_Player_Slot(0), 0);
    EXPECT_EQ(Find_Free_Player_Slot(FREE_AGENT_TEAM), 2);
}

// Holds the games passed to the refill hook, in call order; each case clears it first.
static std::vector<GAME*> sRefilledGames;

static void Note_Lineup_Refill(GAME* pGame) {
    sRefilledGames.push_back(pGame);
}

// A swap refills the live game's lineups only when it touches one of its teams and a team of the
// game is shown play by play.
TEST_F(PlayerTest, SwapRefillsTheLineupsOfTheShownLiveGame) {
    // Team 2 is added so that a swap can touch a team that is not in the live game.
    Add_Team(2, "Carrick", "Owls");
    for (int nTeam = 0; nTeam < 3; nTeam++)
        Fill_Roster(nTeam, 2, 100 * (nTeam + 1));
    // Declared static so that the address stored in gLiveGame does not point into the stack frame.
    static GAME game;
    memset(&game, 0, sizeof(game));
    game.anTeams[VISITOR_SIDE] = 0;
    game.anTeams[HOME_SIDE] = 1;
    Set_Team_Schedule_Stat(1, gCurrentWeek, SCHEDULE_OPPONENT, 1);  // the home team holds the flag
    Set_Live_Lineup_Refill(Note_Lineup_Refill);
    // Each case lists the team to swap, whether a live game is set, whether the flag is shown, and
    // the refills expected. Only teams 0 and 1, with a live and shown game, expect a refill.
    struct {
        int nTeam;
        int bLive;
        int bShown;
        size_t nRefills;
    } cases[] = {
        {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        sRefilledGames.clear();
        gLiveGame = c.bLive ? &game : NULL;
        Set_Calendar_PBP_Flag(gCurrentWeek, 1, c.bShown);
        // The flag is checked before the swap, so a failure here points at the flag and not at
        // Swap_Players.
        ASSERT_EQ(Get_Calendar_PBP_Flag(1, gCurrentWeek) != 0, c.bShown != 0);
        ASSERT_TRUE(Swap_Players(c.nTeam, 0, c.nTeam, 1));
        EXPECT_EQ(sRefilledGames.size(), c.nRefills) << c.nTeam << c.bLive << c.bShown;
        if (c.nRefills > 0) {
            // The hook must receive the live game object itself.
            EXPECT_EQ(sRefilledGames[0], &game);
        }
    }
    // Resetting the global and the hook keeps later tests from calling Note_Lineup_Refill.
    gLiveGame = NULL;
    Set_Live_Lineup_Refill(NULL);
}

// The team's records and returner marks, to compare two ways of moving its players.
struct TEAM_SLOTS {
    // Holds every slot's record as a copy.
    std::vector<PLAYER> players;
    // Holds one slot byte for each returner kind, indexed by KICK_RETURNER and PUNT_RETURNER.
    uint8_t abReturners[2];
};

static TEAM_SLOTS Take_Team_Slots(int nTeam) {
    TEAM_SLOTS slots;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        slots.players.push_back(*Get_Player_Record(nTeam, nSlot));
    memcpy(slots.abReturners, Get_Team_Record(nTeam)->abReturners, sizeof(slots.abReturners));
    return slots;
}

// Restores the records through Copy_Player_From_Memory and the marks through Set_Team_Returner, so
// each case starts from the same state.
static void Put_Team_Slots(int nTeam, const TEAM_SLOTS& slots) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Copy_Player_From_Memory(nTeam, nSlot, &slots.players[nSlot]);
    Set_Team_Returner(nTeam, KICK_RETURNER, slots.abReturners[KICK_RETURNER]);
    Set_Team_Returner(nTeam, PUNT_RETURNER, slots.abReturners[PUNT_RETURNER]);
}

// Compares every record byte for byte, plus both marks; szCase labels any failure.
static void Expect_Same_Slots(const TEAM_SLOTS& a, const TEAM_SLOTS& b, const char* szCase) {
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        EXPECT_EQ(memcmp(&a.players[nSlot], &b.players[nSlot], sizeof(PLAYER)), 0)
            << szCase << " slot " << nSlot;
    EXPECT_EQ(a.abReturners[KICK_RETURNER], b.abReturners[KICK_RETURNER]) << szCase;
    EXPECT_EQ(a.abReturners[PUNT_RETURNER], b.abReturners[PUNT_RETURNER]) << szCase;
}

// Arranging leaves what swapping each player into his place one at a time leaves, returner marks
// included, whatever cycles the arrangement is made of.
TEST_F(PlayerTest, ArrangingLeavesWhatSwappingIntoPlaceLeaves) {
    Fill_Roster(0, 8, 11);
    Set_Team_Returner(0, KICK_RETURNER, 1);
    Set_Team_Returner(0, PUNT_RETURNER, 6);
    const TEAM_SLOTS start = Take_Team_Slots(0);
    struct {
        const char* szCase;
        std::vector<uint8_t> from;
    } cases[] = {
        {"one rotation", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"reversed", {7, 6, 5, 4, 3, 2, 1, 0}},
        {"two cycles and fixed slots", {0, 4, 2, 1, 6, 5, 3, 7}},
        {"the first slots only", {2, 0, 1}},
        {"into the empty slots", {0, 1, 2, 3, 4, 5, 6, 7, 9, 8}},
    };
    for (const auto& c : cases) {
        Put_Team_Slots(0, start);
        int anHeld[PLAYERS_PER_TEAM];  // the first slot of the player now in slot n
        int anAt[PLAYERS_PER_TEAM];    // where the player first in slot n is now
        for (int n = 0; n < PLAYERS_PER_TEAM; n++)
            anHeld[n] = anAt[n] = n;
        // from[n] names the original slot whose player must end in slot n. The loop finds where
        // that player sits now, swaps him in, and updates both maps. For the rotation, the first
        // step swaps slots 0 and 1, which leaves the original slot-0 player in slot 1 for the next
        // step to carry on.
        for (int n = 0; n < (int)c.from.size(); n++) {
            int nOther = anAt[c.from[n]];
            // The wanted player is already in slot n, so no swap is needed.
            if (nOther == n)
                continue;
            ASSERT_TRUE(Swap_Players(0, n, 0, nOther));
            std::swap(anHeld[n], anHeld[nOther]);
            anAt[anHeld[n]] = n;
            anAt[anHeld[nOther]] = nOther;
        }
        TEAM_SLOTS swapped = Take_Team_Slots(0);
        Put_Team_Slots(0, start);
        Clear_Errors();
        // The list may be shorter than the roster, as in the first-slots case, or reach into the
        // empty slots 8 and 9.
        EXPECT_TRUE(Arrange_Team_Players(0, c.from.data(), (int)c.from.size())) << c.szCase;
        EXPECT_EQ(Last_Error(), "") << c.szCase;
        Expect_Same_Slots(Take_Team_Slots(0), swapped, c.szCase);
    }
}

// Each refused call must also leave the records and marks exactly as they were.
TEST_F(PlayerTest, ArrangingRefusesWhatIsNoArrangement) {
    Fill_Roster(0, 4, 11);
    const TEAM_SLOTS start = Take_Team_Slots(0);
    const uint8_t anTwice[] = {1, 1, 0, 3};
    const uint8_t anOutside[] = {0, 4, 2, 3};
    const uint8_t anRotation[] = {1, 2, 3, 0};
    struct {
        int nTeam;
        const uint8_t* pFrom;
        int nCount;
        const char* szError;
    } cases[] = {
        {0, anTwice, 4, "Slot 1 given twice or out of range in Arrange_Team_Players(0,4)"},
        {0, anOutside, 4, "Slot 4 given twice or out of range in Arrange_Team_Players(0,4)"},
        {0, anRotation, PLAYERS_PER_TEAM + 1, "Invalid count in Arrange_Team_Players(0,101)"},
        {0, anRotation, -1, "Invalid count in Arrange_Team_Players(0,-1)"},
        {LAST_DRAFT_POOL_TEAM + 1, anRotation, 4,
         "Cannot arrange team 41 in Arrange_Team_Players()"},
    };
    // The error names the first slot that is repeated or out of range. A count above
    // PLAYERS_PER_TEAM or below 0 is refused, and LAST_DRAFT_POOL_TEAM + 1 is refused as a team.
    for (const auto& c : cases) {
        Clear_Errors();
        EXPECT_FALSE(Arrange_Team_Players(c.nTeam, c.pFrom, c.nCount)) << c.szError;
        EXPECT_EQ(Last_Error(), c.szError);
        Expect_Same_Slots(Take_Team_Slots(0), start, c.szError);
    }
}

// Removing a slot leaves what swapping each later slot with the next leaves: the records, the
// marks on the removed slot and on empty slots, a player after a gap, a record kept in slot 99.
TEST_F(PlayerTest, RemovingASlotLeavesWhatSwappingThroughTheRosterLeaves) {
    struct {
        const char* szCase;
        int nRemoved;
        int nKickMark, nPuntMark;
        int nLoneSlot;  // a player after a gap; -1 for none
    } cases[] = {
        {"marks on the removed slot and the last", 2, 2, 99, -1},
        {"marks in the empty slots", 0, 40, 7, -1},
        {"a player after a gap", 3, 5, 60, 60},
        {"a player in slot 99", 1, 98, 1, 99},
        {"the last slot", 99, 99, 3, 99},
    };
    for (const auto& c : cases) {
        // Every slot is cleared so that each case starts from an empty roster.
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Clear_Player(0, nSlot);
        Fill_Roster(0, 8, 11);
        if (c.nLoneSlot >= 0)
            Put_Player(0, c.nLoneSlot, 77);
        Set_Team_Returner(0, KICK_RETURNER, c.nKickMark);
        Set_Team_Returner(0, PUNT_RETURNER, c.nPuntMark);
        const TEAM_SLOTS start = Take_Team_Slots(0);
        // Builds the reference result: clear the removed slot, then carry the gap to slot 99 by
        // swapping each slot with the next, so marks move as Swap_Players moves them within a
        // team.
        Clear_Player(0, c.nRemoved);
        for (int nSlot = c.nRemoved; nSlot < PLAYERS_PER_TEAM - 1; nSlot++)
            Swap_Players(0, nSlot, 0, nSlot + 1);
        TEAM_SLOTS swapped = Take_Team_Slots(0);
        // Restores the start, then lets Remove_Player_Slot act on the same records and marks.
        Put_Team_Slots(0, start);
        Remove_Player_Slot(0, c.nRemoved);
        Expect_Same_Slots(Take_Team_Slots(0), swapped, c.szCase);
    }
}

// While a watched game of the team is on, removing a slot swaps through the roster one pair at a
// time, each swap refilling the game's lineups, and leaves the same records.
TEST_F(PlayerTest, RemovingASlotDuringAWatchedGameRefillsAfterEachSwap) {
    Fill_Roster(0, 6, 11);
    Fill_Roster(1, 2, 21);
    static GAME game;
    memset(&game, 0, sizeof(game));
    game.anTeams[VISITOR_SIDE] = 0;
    game.anTeams[HOME_SIDE] = 1;
    Set_Team_Schedule_Stat(1, gCurrentWeek, SCHEDULE_OPPONENT, 1);
    Set_Calendar_PBP_Flag(gCurrentWeek, 1, 1);
    Set_Live_Lineup_Refill(Note_Lineup_Refill);
    sRefilledGames.clear();
    gLiveGame = &game;
    Clear_Errors();
    // Removing slot 2 takes one swap for each pair from slot 2 up to slot 98, which is 97 swaps.
    // Each swap refills the game because team 0 plays in it and team 1's flag is shown.
    Remove_Player_Slot(0, 2);
    gLiveGame = NULL;
    Set_Live_Lineup_Refill(NULL);
    EXPECT_EQ(sRefilledGames.size(), (size_t)(PLAYERS_PER_TEAM - 1 - 2));
    EXPECT_EQ(Last_Error(), "");
    std::vector<int> ids = Roster_Ids(0);
    // IDs 11 to 16 lose 13, so 14 to 16 move up and slot 5 is left empty.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6),
              (std::vector<int>{11, 12, 14, 15, 16, 0}));
}
