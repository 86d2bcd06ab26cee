// Swapping, sorting, compacting and erasing teams: every stored team reference must follow its
// team to the new number.
#include "database/database_internal.h"
#include "database/player_internal.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "database_test_fixture.h"
#include "personnel/personnel.h"

#include <set>

class TeamSlotsTest : public DatabaseTest {
protected:
    // Home team nHome meets nVisitor in week nWeek.
    static void Schedule_Game(int nWeek, int nHome, int nVisitor) {
        // Schedule codes: the home row stores visitor + 1 and the visitor row stores -1 - home, so
        // a zero code means no game even for team 0. For example, home 3 against visitor 7 stores
        // 8 for the home team and -4 for the visitor.
        Edit_Team_Record(nHome, EDIT_TEAM_SLOTS)->aanSchedule[nWeek][SCHEDULE_OPPONENT] =
            nVisitor + 1;
        Edit_Team_Record(nVisitor, EDIT_TEAM_SLOTS)->aanSchedule[nWeek][SCHEDULE_OPPONENT] =
            -1 - nHome;
    }

    // Scans active teams in order and returns the first whose nickname matches, or NO_TEAM. Each
    // test therefore gives its teams distinct nicknames.
    static int Find_Team(const char* szNickname) {
        for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
            if (Is_Team_Active(nTeam) &&
                strcmp(Get_Team_Record(nTeam)->aszStrings[TEAM_NICKNAME], szNickname) == 0)
                return nTeam;
        return NO_TEAM;
    }

    // The opponent's nickname in a team's week row, with "@" for an away game.
    static std::string Opponent(const char* szNickname, int nWeek) {
        // Decodes the codes written by Schedule_Game: a positive code c is a home game against
        // team c - 1, a negative code c is an away game at team -1 - c, and zero gives an empty
        // string.
        int nCode = Get_Team_Record(Find_Team(szNickname))->aanSchedule[nWeek][SCHEDULE_OPPONENT];
        if (nCode > 0)
            return Get_Team_Record(nCode - 1)->aszStrings[TEAM_NICKNAME];
        if (nCode < 0)
            return std::string("@") + Get_Team_Record(-1 - nCode)->aszStrings[TEAM_NICKNAME];
        return "";
    }

    static int Add_Season_Line(int nTeam, int nSlot, int nLineTeam) {
        // The counter is static, so it keeps counting across every test in the run; each call
        // hands out a fresh season line from index 10 up, and no index is ever reused.
        static int nNextLine = 10;
        int nLine = nNextLine++;
        gSeasonLines[nLine].nYear = 2020;
        gSeasonLines[nLine].nTeam = (int8_t)nLineTeam;
        // The player's first season link points at the new line. The line's team can differ from
        // the team whose roster holds the player, which lets tests check that both are remapped
        // separately.
        Edit_Player_Record(nTeam, nSlot, EDIT_PLAYER_SLOT)->anSeasonLinks[0] = nLine;
        return nLine;
    }
};

// Sets up one reference of each kind to teams 3 and 7, swaps the two teams, and checks that each
// reference now names the other number. References from teams 1 and 5 check the remap from the far
// side.
TEST_F(TeamSlotsTest, SwapRemapsEveryTeamReference) {
    for (int nTeam = 0; nTeam < 8; nTeam++)
        Add_Team(nTeam, "City", "Team");
    Set_Team_String(3, TEAM_NICKNAME, "Threes");
    Set_Team_String(7, TEAM_NICKNAME, "Sevens");
    Schedule_Game(0, 3, 7);
    Schedule_Game(1, 3, 1);
    Schedule_Game(2, 5, 7);
    Add_Player(3, 0, 301, POS_QB);
    Add_Player(5, 0, 501, POS_WR);
    int nLineOfThree = Add_Season_Line(3, 0, 3);
    int nLineOfSeven = Add_Season_Line(5, 0, 7);  // traded from the Sevens
    // This stat packs (team + 1) * 10000 + year. The swap must rewrite only the team part: 82019
    // becomes 42019, and the year is kept.
    Edit_Player_Record(5, 0, EDIT_PLAYER_SLOT)->anVitalStats[13] = (7 + 1) * 10000 + 2019;
    Edit_Player_Record(5, 0, EDIT_PLAYER_SLOT)->anVitalStats[26] = 3;
    gDraftPickOwners[0][0][3] = 3;
    gDraftPickOwners[0][0][7] = 3;        // the Threes own the Sevens' first pick
    // The 128 offset is kept through the remap, so 135 becomes 131.
    gDraftPickOwners[1][6][5] = 7 + 128;  // an unmade pick of the Sevens
    gDraftOrder[0] = 7;
    gDraftOrder[1] = 3;
    // Only the low two digits of the log entry hold a team. After the swap the same entry must end
    // in 03, with the rest unchanged.
    gDraftPickLog[0] = (2020 * 1000 + 5) * 100 + 7;
    gPlayoffSlots[0] = 3;
    gPlayoffSlots[1] = 7;
    gDivisionStandings[0][0] = 7;
    gDivisionStandings[0][1] = 3;
    gGames[0].anInfo[0] = 2020;
    gGames[0].anTeams[0] = 3;
    gGames[0].anTeams[1] = 7;
    gGames[0].nPossession = 7;
    // Only gGames[0] has a year in anInfo[0]. The record without one must keep its team 7 after
    // the swap.
    gGames[1].anTeams[1] = 7;  // a free record is left alone
    // The record book entry's team is remapped even though its player id is -1.
    gRecordBook[1][4][0].nPlayerId = -1;
    gRecordBook[1][4][0].nTeam = 7;
    gUniverseStats[UNIVERSE_FANTASY_DRAFT] = 1;
    Test_Edit_League_Block()->aanFantasyDraftOrder[2][0] = 3;
    // This player moves with team 3 to slot 7, and the team number he carries must change from 7
    // to 3.
    Edit_Player_Record(3, 0, EDIT_PLAYER_SLOT)->anVitalStats[26] = 7;
    gDialogTeam = 3;
    gUserTeam = 7;
    gScoutTeam = 3;
    // NO_TEAM is not a team number, so it must pass through the swap unchanged.
    gTradePartner = NO_TEAM;

    Swap_Teams(3, 7);

    EXPECT_STREQ(Get_Team_Record(7)->aszStrings[TEAM_NICKNAME], "Threes");
    EXPECT_STREQ(Get_Team_Record(3)->aszStrings[TEAM_NICKNAME], "Sevens");
    EXPECT_EQ(Opponent("Threes", 0), "Sevens");
    EXPECT_EQ(Opponent("Sevens", 0), "@Threes");
    EXPECT_EQ(Get_Team_Record(1)->aanSchedule[1][SCHEDULE_OPPONENT], -1 - 7);
    EXPECT_EQ(Get_Team_Record(5)->aanSchedule[2][SCHEDULE_OPPONENT], 3 + 1);
    EXPECT_EQ(gSeasonLines[nLineOfThree].nTeam, 7);
    EXPECT_EQ(gSeasonLines[nLineOfSeven].nTeam, 3);
    EXPECT_EQ(Get_Player_Record(5, 0)->anVitalStats[13], (3 + 1) * 10000 + 2019);
    EXPECT_EQ(Get_Player_Record(5, 0)->anVitalStats[26], 7);
    EXPECT_EQ(gDraftPickOwners[0][0][7], 7);  // the Threes' own pick, in their new column
    EXPECT_EQ(gDraftPickOwners[0][0][3], 7);  // the Sevens' pick, still owned by the Threes
    EXPECT_EQ(gDraftPickOwners[1][6][5], 3 + 128);
    EXPECT_EQ(gDraftOrder[0], 3);
    EXPECT_EQ(gDraftOrder[1], 7);
    EXPECT_EQ(gDraftPickLog[0], (2020 * 1000 + 5) * 100 + 3);
    EXPECT_EQ(gPlayoffSlots[0], 7);
    EXPECT_EQ(gPlayoffSlots[1], 3);
    EXPECT_EQ(gDivisionStandings[0][0], 3);
    EXPECT_EQ(gDivisionStandings[0][1], 7);
    EXPECT_EQ(gGames[0].anTeams[0], 7);
    EXPECT_EQ(gGames[0].anTeams[1], 3);
    EXPECT_EQ(gGames[0].nPossession, 3);
    EXPECT_EQ(gGames[1].anTeams[1], 7);
    EXPECT_EQ(gRecordBook[1][4][0].nTeam, 3);
    EXPECT_EQ(Test_League_Block()->aanFantasyDraftOrder[2][0], 7);
    EXPECT_EQ(Get_Player_Record(7, 0)->anVitalStats[26], 3);
    EXPECT_EQ(gDialogTeam, 7);
    EXPECT_EQ(gUserTeam, 3);
    EXPECT_EQ(gScoutTeam, 7);
    EXPECT_EQ(gTradePartner, NO_TEAM);
}

// The walk over the game records ends at the last one: the preferences stored after it are no game.
TEST_F(TeamSlotsTest, SwapStopsAtTheLastGameRecord) {
    // The preference ints lie just past the last game record. A year-like value in slot 7 and a
    // visitor of 3 in slot 0 would be swapped to 7 if the walk went one record too far.
    Test_Edit_League_Block()->anPreferenceInts[7] =
        2020;  // where a record after the last would keep its year
    Test_Edit_League_Block()->anPreferenceInts[0] = 3;  // and its visitor
    Swap_Teams(3, 7);
    EXPECT_EQ(Test_League_Block()->anPreferenceInts[0], 3);
}

// The dialog team follows its team in both swaps. The user team jumps to the new dialog team only
// while that team counts as human: first 0 becomes 2, and after gAllTeamsComputer is set it stays
// 0.
TEST_F(TeamSlotsTest, UserTeamFollowsAHumanDialogTeam) {
    for (int nTeam = 0; nTeam < 4; nTeam++)
        Add_Team(nTeam, "City", "Team");
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    gDialogTeam = 1;
    gUserTeam = 0;
    Swap_Teams(1, 2);
    EXPECT_EQ(gDialogTeam, 2);
    EXPECT_EQ(gUserTeam, 2);

    gAllTeamsComputer = 1;  // then nobody counts as human
    gUserTeam = 0;
    Swap_Teams(1, 2);
    EXPECT_EQ(gDialogTeam, 1);
    EXPECT_EQ(gUserTeam, 0);
}

// Teams are ordered by city and then by nickname: Atlanta Falcons, Boston Bears, Boston Bulldogs,
// Miami Sharks. Every schedule code, season line, roster, pick column, pick owner and the user
// team must follow.
TEST_F(TeamSlotsTest, SortByNameKeepsEveryReferenceWithItsTeam) {
    Add_Team(0, "Miami", "Sharks");
    Add_Team(1, "Boston", "Bulldogs");
    Add_Team(2, "Atlanta", "Falcons");
    Add_Team(3, "Boston", "Bears");
    Schedule_Game(0, 0, 2);  // Sharks host the Falcons
    Schedule_Game(0, 1, 3);  // Bulldogs host the Bears
    Add_Player(2, 0, 201, POS_RB);
    int nLine = Add_Season_Line(2, 0, 0);  // a Falcon who played for the Sharks
    gDraftPickOwners[0][3][0] = 2;         // the Falcons own the Sharks' fourth-round pick
    gUserTeam = 0;

    Sort_Teams_By_Name();

    const char* kOrder[] = {"Falcons", "Bears", "Bulldogs", "Sharks"};
    for (int nTeam = 0; nTeam < 4; nTeam++)
        EXPECT_STREQ(Get_Team_Record(nTeam)->aszStrings[TEAM_NICKNAME], kOrder[nTeam]);
    EXPECT_EQ(Opponent("Sharks", 0), "Falcons");
    EXPECT_EQ(Opponent("Falcons", 0), "@Sharks");
    EXPECT_EQ(Opponent("Bulldogs", 0), "Bears");
    EXPECT_EQ(gUserTeam, Find_Team("Sharks"));
    EXPECT_EQ(gSeasonLines[nLine].nTeam, Find_Team("Sharks"));
    EXPECT_EQ(Player_Id(Find_Team("Falcons"), 0), 201);
    EXPECT_EQ(gDraftPickOwners[0][3][Find_Team("Sharks")], Find_Team("Falcons"));
}

// The two teams have identical names. Repeated sorts must never exchange them, or player 100 would
// move to team 1.
TEST_F(TeamSlotsTest, SortLeavesEqualNamesWhereTheyAre) {
    Add_Team(0, "Boston", "Bulldogs");
    Add_Team(1, "Boston", "Bulldogs");
    Add_Player(0, 0, 100, POS_QB);
    for (int nSort = 0; nSort < 3; nSort++) {
        Sort_Teams_By_Name();
        EXPECT_EQ(Player_Id(0, 0), 100);
    }
}

// Teams in slots 0, 2 and 5 move to slots 0, 1 and 2 in the same relative order. The user team 5
// becomes 2, and the Cats' schedule code must still point at the Ants.
TEST_F(TeamSlotsTest, CompactionMovesUsedTeamsToTheFrontInOrder) {
    Add_Team(0, "A", "Ants");
    Add_Team(2, "B", "Bees");
    Add_Team(5, "C", "Cats");
    Schedule_Game(0, 5, 0);
    gUserTeam = 5;
    Compact_Team_Slots();
    EXPECT_EQ(Count_Active_Teams(), 3);
    const char* kOrder[] = {"Ants", "Bees", "Cats"};
    for (int nTeam = 0; nTeam < 3; nTeam++)
        EXPECT_STREQ(Get_Team_Record(nTeam)->aszStrings[TEAM_NICKNAME], kOrder[nTeam]);
    for (int nTeam = 3; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        EXPECT_FALSE(Is_Team_Active(nTeam));
    EXPECT_EQ(Opponent("Cats", 0), "Ants");
    EXPECT_EQ(gUserTeam, 2);
}

class EraseTeamTest : public TeamSlotsTest {
protected:
    // Three teams in slots 0 to 2, with the Bees in slot 1 holding five receivers, ids 100 to 104.
    void SetUp() override {
        TeamSlotsTest::SetUp();
        Add_Team(0, "A", "Ants");
        Add_Team(1, "B", "Bees");
        Add_Team(2, "C", "Cats");
        for (int nSlot = 0; nSlot < 5; nSlot++)
            Add_Player(1, nSlot, 100 + nSlot, POS_WR);
    }
};

TEST_F(EraseTeamTest, PlayersGoToTheFreeAgentsAndTheLeagueCloses) {
    Add_Player(FREE_AGENT_TEAM, 0, 900, POS_K);
    // A second argument of 0 releases the roster to the free agents. A return of 1 means the team
    // was erased. The later teams then shift down by one, so the Cats go from 2 to 1, and
    // gActiveTeamCount is updated along with the active count.
    ASSERT_EQ(Erase_Team(1, 0), 1);
    EXPECT_EQ(Count_Active_Teams(), 2);
    EXPECT_EQ(gActiveTeamCount, 2);
    EXPECT_STREQ(Get_Team_Record(1)->aszStrings[TEAM_NICKNAME], "Cats");
    // The pool is sorted and refilled after each release, so only membership is fixed.
    std::set<int> ids;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        ids.insert(Player_Id(FREE_AGENT_TEAM, nSlot));
    for (int nId : {900, 100, 101, 102, 103, 104})
        EXPECT_EQ(ids.count(nId), 1u) << nId;
}

TEST_F(EraseTeamTest, DiscardedPlayersAreNotReleased) {
    ASSERT_EQ(Erase_Team(1, 1), 1);
    // With the second argument 1 the roster is discarded, so the free agent list keeps its empty
    // first slot (id 0).
    EXPECT_EQ(Player_Id(FREE_AGENT_TEAM, 0), 0);
}

TEST_F(EraseTeamTest, CancelOnAFullFreeAgentListKeepsTheTeam) {
    // 98 free agents plus 5 released players is 103 against the 100 slots the list holds (the last
    // is slot 99), so the message names 3 players to eliminate.
    for (int nSlot = 0; nSlot < 98; nSlot++)
        Add_Player(FREE_AGENT_TEAM, nSlot, 1000 + nSlot, POS_P);
    // Answering IDNO cancels the erase: the call returns 0 and the Bees keep their roster.
    // Answering IDYES then lets the same call go through and fill the list to slot 99.
    Test_Answer_Message_Box(IDNO);
    EXPECT_EQ(Erase_Team(1, 0), 0);
    ASSERT_FALSE(Test_Get_Transcript().empty());
    const TEST_SHOWN& shown = Test_Get_Transcript().back();
    EXPECT_EQ(shown.stCaption, "Not Enough Room");
    EXPECT_EQ(shown.stText,
              "There is not enough room for 5 players on the Free Agent list. The least valuable 3 "
              "players will be eliminated.");
    EXPECT_EQ(Count_Active_Teams(), 3);
    EXPECT_EQ(Player_Id(1, 4), 104);

    Test_Answer_Message_Box(IDYES);
    EXPECT_EQ(Erase_Team(1, 0), 1);
    EXPECT_EQ(Count_Active_Teams(), 2);
    EXPECT_NE(Player_Id(FREE_AGENT_TEAM, 99), 0);
}

// In the first erase, team 1 goes and the human Cats shift into slot 1 as the last team, so both
// globals point at them. In the second erase, the Ants go and the Dogs become the last team, 1.
// The dialog team still moves there, but the user team does not, because the Dogs are run by the
// computer.
TEST_F(EraseTeamTest, DialogAndUserTeamMoveToTheLastTeamOnlyWhenItIsHuman) {
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
    gDialogTeam = gUserTeam = 1;
    ASSERT_EQ(Erase_Team(1, 1), 1);
    EXPECT_EQ(gDialogTeam, 1);  // the Cats, now the last team
    EXPECT_EQ(gUserTeam, 1);

    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
    Add_Team(2, "D", "Dogs");
    gDialogTeam = gUserTeam = 0;
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    ASSERT_EQ(Erase_Team(0, 1), 1);
    EXPECT_EQ(gDialogTeam, 1);  // the Dogs, run by the computer
    EXPECT_NE(gUserTeam, 1);
}
