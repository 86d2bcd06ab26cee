// Outside names and the draft hand-over: teams by abbreviation, label and name; players by
// name; the roster listing; moving drafted players to their new teams.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/progress_steps.h"
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel_internal.h"
#include "platform/test_api.h"

// Fixture team that several spellings must resolve to: "BAL" and "CLV" as abbreviations, "houston
// oilers" as a historic name and "Oilers" as free text.
#define CLEARFIELD 6  // abbreviation "CLE"
// Three fixture teams the tests rename and move players among; the abbreviation and nickname cases
// expect these exact indices back.
#define TEAM_A 4
#define TEAM_B 5
#define TEAM_C 9
// The linebacker search relies on slot 28 + 8 holding a linebacker, which the players test asserts
// before searching.
#define FIRST_DEFENDER_SLOT 28  // fixture rosters: offence in slots 0..27
// A defender moved to another fixture team is expected to land here, at the end of the defence and
// ahead of the kickers.
#define FIRST_KICKER_SLOT 51

class RosterFileTest : public ::testing::Test {
protected:
    // Each test starts from a fresh platform and fixture league. The error buffer and debug output
    // are emptied so later checks for an empty buffer or a missing "Unrecognized" or "Cannot" line
    // see only this test's messages.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        memset(gRecentErrors, 0, sizeof gRecentErrors);
        Test_Clear_Debug_Output();
    }

    // Sets both name parts, so name searches match on the pair.
    static void Name_Player(int nTeam, int nSlot, const char* szFirst, const char* szLast) {
        Set_Player_First_Name(nTeam, nSlot, szFirst);
        Set_Player_Last_Name(nTeam, nSlot, szLast);
    }

    // Reads the whole file as one string. A file that cannot be opened streams no characters, so
    // it reads as empty.
    static std::string Read_File(const char* szPath) {
        std::ifstream file(szPath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // getline drops each newline and adds no empty entry after a final one. That is why the
    // listing test checks the last byte of the file separately.
    static std::vector<std::string> Read_Lines(const char* szPath) {
        std::vector<std::string> lines;
        std::ifstream file(szPath);
        std::string line;
        while (std::getline(file, line))
            lines.push_back(line);
        return lines;
    }

    // Every player of the league, the free agents and the draft pool, by id.
    static std::vector<int> All_Player_Ids() {
        std::vector<int> ids;
        for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++)
            for (int nSlot = 0; Is_Valid_Team(nTeam) && nSlot < PLAYERS_PER_TEAM; nSlot++)
                if (Is_Player_Slot_Used(nTeam, nSlot))
                    ids.push_back(Get_Player_ID(nTeam, nSlot));
        return ids;
    }

    // Nobody is lost; the depth charts set after the hand-over may add players to thin positions.
    static void Expect_Nobody_Lost(const std::vector<int>& ids) {
        for (int nId : ids) {
            // Preset to the not-found values, so a failed lookup still leaves the variables
            // defined.
            int nTeam = NO_TEAM, nSlot = NO_PLAYER;
            EXPECT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId)) << "player " << nId;
        }
    }

    // Uses each roster's first free slot as its player count, which assumes rosters are packed
    // from slot 0.
    static int Count_All_Players() {
        int nCount = 0;
        for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++)
            if (Is_Valid_Team(nTeam))
                nCount += Find_Free_Player_Slot(nTeam);
        return nCount;
    }

    // Clears every destination, then points each used player at his own team. A hand-over then
    // moves only the players a test redirects afterwards.
    static void Keep_Everyone_In_Place() {
        Clear_Draft_Destinations();
        for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++)
            for (int nSlot = 0; Is_Valid_Team(nTeam) && nSlot < PLAYERS_PER_TEAM; nSlot++)
                if (Is_Player_Slot_Used(nTeam, nSlot))
                    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO, nTeam);
    }

    // Fills the roster to PLAYERS_PER_TEAM with copies of the fixture players, cycling by slot
    // modulo the roster size. Each copy gets the id 900000 + team * 100 + slot; for example, team
    // 5 slot 60 gets 900560. The id hash is rebuilt afterwards so that id lookups find the copies.
    static void Fill_Roster(int nTeam) {
        for (int nSlot = FIXTURE_ROSTER_SIZE; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            Copy_Player(nTeam, nSlot, nTeam, nSlot % FIXTURE_ROSTER_SIZE);
            Set_Player_ID(nTeam, nSlot, 900000 + nTeam * 100 + nSlot);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO, nTeam);
        }
        Rebuild_Player_ID_Hash();
    }

    // An ASSERT inside a void helper only returns from the helper. The calling test goes on, with
    // the failure recorded.
    static void Where_Is(int nId, int* pTeam, int* pSlot) {
        ASSERT_TRUE(Find_Player_ID_Split(pTeam, pSlot, nId)) << nId;
    }

    // Counts only message boxes with exactly this text, so other boxes in the transcript do not
    // affect the count.
    static int Count_Failure_Boxes() {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            if (shown.nKind == TEST_SHOWN_MESSAGE_BOX &&
                shown.stText == "Unable to move all players to intended destination")
                nCount++;
        return nCount;
    }
};

// ---- teams -------------------------------------------------------------------------------------

TEST_F(RosterFileTest, TeamsByAbbreviation) {
    // Gives team A "SF", so the former abbreviation "SFO" has a current one to map to.
    Set_Team_String(TEAM_A, TEAM_ABBREVIATION, "SF");
    struct {
        const char* szText;
        int nTeam;
    } cases[] = {
        {"fa", FREE_AGENT_TEAM},
        {"FA", FREE_AGENT_TEAM},
        {"FREE", NO_TEAM},  // not a spelling of the free agents
        {"ASH", 1},
        {"ash", NO_TEAM},  // the league's own abbreviations are compared exactly
        {"SFO", TEAM_A},   // a former abbreviation of a team the league has
        {"sfo", TEAM_A},
        {"BAL", CLEARFIELD},  // the current abbreviation of a pair finds the former one
        {"CLV", CLEARFIELD},
        {"BOS", OTHER_LEAGUE_TEAM},  // no "NE" in the league: another league's team
        {"MIA", OTHER_LEAGUE_TEAM},
        {"", NO_TEAM},
        {"ASHFO", NO_TEAM},
        {"XYZ", NO_TEAM},
    };
    // A second argument of 0 reports nothing. The check after the loop expects the error buffer to
    // stay empty even though several lookups fail.
    for (const auto& c : cases)
        EXPECT_EQ(Get_Team_From_Abbreviation(c.szText, 0), c.nTeam) << c.szText;
    EXPECT_STREQ(gRecentErrors, "");

    // Once a league team carries "NE", "BOS" finds that team instead of another league's.
    Set_Team_String(TEAM_B, TEAM_ABBREVIATION, "NE");
    EXPECT_EQ(Get_Team_From_Abbreviation("BOS", 0), TEAM_B);

    // With a second argument of 1, the failed lookup writes its abbreviation to the error buffer.
    EXPECT_EQ(Get_Team_From_Abbreviation("XYZ", 1), NO_TEAM);
    EXPECT_NE(strstr(gRecentErrors, "Unrecognized Team Abbreviation: XYZ"), nullptr);
}

TEST_F(RosterFileTest, TeamsByLabelNameAndNickname) {
    // The nicknames give the city-plus-nickname and historic-name cases below a team to land on.
    Set_Team_String(TEAM_A, TEAM_NICKNAME, "Cardinals");
    Set_Team_String(TEAM_B, TEAM_NICKNAME, "Giants");
    Set_Team_String(TEAM_C, TEAM_NICKNAME, "Football Team");
    Set_Team_String(CLEARFIELD, TEAM_NICKNAME, "Titans");
    struct {
        const char* szText;
        int nTeam;
    } cases[] = {
        {"ashford foxes", 1},  // the label, ignoring case
        {"Ashford,Foxes", 1},
        {"Old Town Foxes", 1},  // the third word is the nickname
        {"Arizona Cardinals", TEAM_A},
        {"New York Giants", TEAM_B},
        {"Washington Football Team", TEAM_C},
        {"Washington", TEAM_C},
        {"Free Agents", FREE_AGENT_TEAM},
        {"RETIRED", RETIRED_TEAM},
        {"Ashford Gulls", NO_TEAM},
        {"", NO_TEAM},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Team_From_Name(c.szText), c.nTeam) << c.szText;

    // The label lookup needs city and nickname together; the nickname alone finds nothing.
    EXPECT_EQ(Get_Team_From_Label("Ashford Foxes"), 1);
    EXPECT_EQ(Get_Team_From_Label("Foxes"), NO_TEAM);

    EXPECT_EQ(Get_Team_From_Historic_Name("Washington Redskins"), TEAM_C);
    EXPECT_EQ(Get_Team_From_Historic_Name("houston oilers"), CLEARFIELD);
    EXPECT_EQ(Get_Team_From_Text("Oilers"), CLEARFIELD);
    EXPECT_EQ(Get_Team_From_Text("ASH"), 1);
    EXPECT_EQ(Get_Team_From_Text("MIA"), OTHER_LEAGUE_TEAM);
    // The lookups above that succeeded left no "Unrecognized" line. Only the failing text lookup
    // below logs one, with the current season year.
    EXPECT_EQ(Test_Get_Debug_Output().find("Unrecognized"), std::string::npos);
    EXPECT_EQ(Get_Team_From_Text("Seattle Gulls"), NO_TEAM);
    std::string stLine =
        "Unrecognized Team Name: Seattle Gulls (" + std::to_string(Get_Current_Season_Year()) + ")";
    EXPECT_NE(Test_Get_Debug_Output().find(stLine), std::string::npos);

    EXPECT_EQ(Find_Team_By_Nickname("giants"), TEAM_B);
    // A nickname no team has gives 0 from this finder.
    EXPECT_EQ(Find_Team_By_Nickname("Gulls"), 0);

    // A full name, a comma or a blank between city and nickname, in any case.
    EXPECT_EQ(Find_Team_By_Full_Name("cedar point,GIANTS"), TEAM_B);
    // Without a nickname, or with another team's city, the full-name lookup fails.
    EXPECT_EQ(Find_Team_By_Full_Name("Cedar Point Giants"), TEAM_B);
    EXPECT_EQ(Find_Team_By_Full_Name("Cedar Point"), NO_TEAM);
    EXPECT_EQ(Find_Team_By_Full_Name("Ashford Giants"), NO_TEAM);
}

// ---- players -----------------------------------------------------------------------------------

// The same answers come from the player index an import file's lines use: names and outside ids
// gathered once instead of searched for on each line.
TEST_F(RosterFileTest, PlayerByNamePrefersPositionTeamAndSide) {
    // Three carriers of one name: a quarterback of team A, a quarterback of team B and a
    // linebacker of team C.
    Name_Player(TEAM_A, 0, "Sam", "Doe");
    // Team A slot 0 and team B slot 1 are the two quarterbacks; team C's holder is a defender.
    Name_Player(TEAM_B, 1, "Sam", "Doe");
    Name_Player(TEAM_C, FIRST_DEFENDER_SLOT + 8, "Sam", "Doe");
    ASSERT_EQ(Get_Player_Vital_Stat(TEAM_C, FIRST_DEFENDER_SLOT + 8, VITAL_POSITION), POS_LB);
    // The same id in another case. The test expects "DOESA00" to find team B slot 2, the earlier
    // holder.
    Set_Player_Ostrel_ID(TEAM_B, 2, "DoeSa00");
    Set_Player_Ostrel_ID(TEAM_C, 3, "doesa00");  // a later holder of the same id
    // A prospect with a high id, so the id lookups must also cover the last draft pool roster.
    Copy_Player(LAST_DRAFT_POOL_TEAM, 0, TEAM_A, 6);  // a prospect of the last pool roster
    Set_Player_ID(LAST_DRAFT_POOL_TEAM, 0, 987650000);
    // The first pass searches the league directly; the second goes through the index. Both passes
    // must give the same answers.
    for (bool bIndexed : {false, true}) {
        SCOPED_TRACE(bIndexed ? "indexed" : "searched");
        if (bIndexed)
            Open_Player_Index();
        int nTeam, nSlot;
        // The team and position hints choose the team B quarterback over the team A one with the
        // same name.
        EXPECT_TRUE(Find_Player_By_Name(&nTeam, &nSlot, "SAM doe", TEAM_B, POS_QB));
        EXPECT_EQ(nTeam, TEAM_B);
        EXPECT_EQ(nSlot, 1);
        // The leading "*" is ignored, and the linebacker hint picks team C.
        EXPECT_TRUE(Find_Player_By_Name(&nTeam, &nSlot, "*Sam Doe", NO_TEAM, POS_LB));
        EXPECT_EQ(nTeam, TEAM_C);
        // A centre is sought: the quarterbacks are further from it by number than the
        // linebacker, but on its side of the ball.
        EXPECT_TRUE(Find_Player_By_Name_Split(&nTeam, &nSlot, "Sam Doe", POS_C));
        EXPECT_NE(nTeam, TEAM_C);

        PLAYER_REF nRef;
        EXPECT_TRUE(Find_Player_By_Name_Packed(&nRef, "Sam Doe", POS_LB));
        EXPECT_EQ(nRef, Pack_Player_Ref(TEAM_C, FIRST_DEFENDER_SLOT + 8));

        // A failed search resets both outputs to the not-found values, for an empty name as well
        // as an unknown one.
        for (const char* szName : {"", "Sam Dough"}) {
            EXPECT_FALSE(Find_Player_By_Name(&nTeam, &nSlot, szName, NO_TEAM, POS_QB)) << szName;
            EXPECT_EQ(nTeam, NO_TEAM);
            EXPECT_EQ(nSlot, NO_SLOT_BYTE);
        }

        EXPECT_TRUE(Find_Player_By_Ostrel_Text(&nTeam, &nSlot, "DOESA00"));
        EXPECT_EQ(Pack_Player_Ref(nTeam, nSlot), Pack_Player_Ref(TEAM_B, 2));
        EXPECT_FALSE(Find_Player_By_Ostrel_Text(&nTeam, &nSlot, "DoeSa01"));
        int nId = Get_Player_Vital_Stat(TEAM_A, 5, VITAL_PLAYER_ID);
        EXPECT_TRUE(Get_Indexed_Player_By_ID(&nTeam, &nSlot, nId));
        EXPECT_EQ(Pack_Player_Ref(nTeam, nSlot), Pack_Player_Ref(TEAM_A, 5));
        // No player holds this id yet; it is given to team A slot 5 after the loop.
        EXPECT_FALSE(Get_Indexed_Player_By_ID(&nTeam, &nSlot, 987654321));
        EXPECT_EQ(nTeam, NO_TEAM);
        EXPECT_TRUE(Get_Indexed_Player_By_ID(&nTeam, &nSlot, 987650000));
        EXPECT_EQ(Pack_Player_Ref(nTeam, nSlot), Pack_Player_Ref(LAST_DRAFT_POOL_TEAM, 0));
        // Closed each pass, so the second pass opens a fresh index.
        Close_Player_Index();
    }
    // Once closed, the index answers from the league as it now is.
    Set_Player_ID(TEAM_A, 5, 987654321);
    int nTeam, nSlot;
    EXPECT_TRUE(Get_Indexed_Player_By_ID(&nTeam, &nSlot, 987654321));
    EXPECT_EQ(Pack_Player_Ref(nTeam, nSlot), Pack_Player_Ref(TEAM_A, 5));
}

TEST_F(RosterFileTest, RosterNamesMatchOnceOrAreReported) {
    // Names with periods, a two-part last name, and one name held by two players (team A and a
    // free agent).
    Name_Player(TEAM_A, 3, "T.J.", "Doe");
    Name_Player(TEAM_B, 4, "Al", "St. Vale");
    Name_Player(TEAM_C, 5, "Jermaine", "Roe");
    Name_Player(TEAM_A, 6, "Max", "Twin");
    Name_Player(FREE_AGENT_TEAM, 2, "Max", "Twin");
    struct {
        const char* szName;
        int nTeam;
        int nSlot;
    } found[] = {
        {"T.J. Doe", TEAM_A, 3},    {"T.j. DOE", TEAM_A, 3},     {"TJ Doe", TEAM_A, 3},
        {"Al St Vale", TEAM_B, 4},  {"-Al St. Vale", TEAM_B, 4}, {"Jermain Roe", TEAM_C, 5},
        {"Al. St Vale", TEAM_B, 4},  // periods elsewhere than his: both read without them
    };
    // Each spelling must find exactly one player through both finders: periods dropped, case
    // ignored, a leading "-", or "Jermain" for "Jermaine".
    for (const auto& c : found) {
        int nTeam, nSlot;
        EXPECT_TRUE(Match_Roster_Player(&nTeam, &nSlot, c.szName)) << c.szName;
        EXPECT_EQ(nTeam, c.nTeam) << c.szName;
        EXPECT_EQ(nSlot, c.nSlot) << c.szName;
        EXPECT_TRUE(Find_Roster_Player_Slot(&nTeam, &nSlot, c.szName)) << c.szName;
    }

    int nTeam, nSlot;
    // The doubled name and the unknown names fail. Both finders write to the report files, in call
    // order, with the number of holders after a doubled name.
    EXPECT_FALSE(Match_Roster_Player(&nTeam, &nSlot, "Max Twin"));
    EXPECT_FALSE(Match_Roster_Player(&nTeam, &nSlot, "Nobody Known"));
    EXPECT_FALSE(Find_Roster_Player_Slot(&nTeam, &nSlot, "Nobody Else"));
    EXPECT_EQ(nTeam, NO_TEAM);
    EXPECT_EQ(Read_File("Output/roster-doubles.txt"), "Max Twin (2)\n");
    EXPECT_EQ(Read_File("Output/roster-unknowns.txt"), "Nobody Known\nNobody Else\n");
}

// ---- the roster listing ------------------------------------------------------------------------

TEST_F(RosterFileTest, RosterListingHoldsEveryTeamThenTheFreeAgents) {
    // The lower-case city comes out capitalised in the listing. A city starting with a digit is
    // left as it is.
    Set_Team_String(0, TEAM_CITY, "alder Creek");
    Set_Team_String(1, TEAM_CITY, "49 Mile");
    // A team not in use gets no block in the listing.
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    ASSERT_TRUE(Write_Rosters_Text_File());
    {
        // Scoped around the second write only, so the step counts come from that write alone.
        Progress_Steps steps;
        ASSERT_TRUE(Write_Rosters_Text_File());  // rewritten whole, not appended
        // 100 / 31 steps after each team in use, then 101 less those.
        EXPECT_EQ(steps.Total(), 100);
        EXPECT_EQ(steps.Taken(), 101);
    }
    EXPECT_EQ(Test_Get_Debug_Output().find("Cannot"), std::string::npos);

    std::vector<std::string> lines = Read_Lines("Output/rosters.txt");
    // Each team block has a heading line, one line per roster player, and a blank line.
    const int nBlock = FIXTURE_ROSTER_SIZE + 2;
    int nTeams = Count_Active_Teams();
    // The team blocks, then a "FREE AGENTS" heading and one line per free agent, with no blank
    // line at the end.
    ASSERT_EQ((int)lines.size(), nTeams * nBlock + 1 + FIXTURE_FREE_AGENT_COUNT);
    EXPECT_EQ(lines[0], "Alder Creek Comets");
    EXPECT_EQ(lines[nBlock], "49 Mile Foxes");
    EXPECT_EQ(lines[2 * nBlock], "Brightwater Hawks");  // team 2 is not in use
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        char szName[PLAYER_NAME_TEXT_SIZE];
        Get_Player_Full_Name(1, nSlot, szName, sizeof szName);
        EXPECT_EQ(lines[nBlock + 1 + nSlot], szName);
    }
    // The last line of the second block is its blank separator.
    EXPECT_EQ(lines[2 * nBlock - 1], "");
    EXPECT_EQ(lines[nTeams * nBlock], "FREE AGENTS");
    char szLast[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(FREE_AGENT_TEAM, FIXTURE_FREE_AGENT_COUNT - 1, szLast, sizeof szLast);
    EXPECT_EQ(lines.back(), szLast);
    // The file still ends in a newline, which the line reader hides.
    EXPECT_EQ(Read_File("Output/rosters.txt").back(), '\n');

    // Every name of the listing is found again as one player.
    for (int n = 1; n <= FIXTURE_ROSTER_SIZE; n++) {
        int nTeam, nSlot;
        // Slot n - 1 is listed on line n of the block, after the heading.
        EXPECT_TRUE(Find_Roster_Player_Slot(&nTeam, &nSlot, lines[nBlock + n].c_str()));
        EXPECT_EQ(nTeam, 1);
        EXPECT_EQ(nSlot, n - 1);
    }
}

// An erased team leaves the league, which closes up; its players join the free agents.
TEST_F(RosterFileTest, AnErasedTeamsPlayersJoinTheFreeAgents) {
    int nTeams = Count_Active_Teams();
    std::vector<int> released;
    for (int nSlot = 0; nSlot < Find_Free_Player_Slot(TEAM_A); nSlot++)
        released.push_back(Get_Player_ID(TEAM_A, nSlot));
    // The free agent pool must have room for all of team A, or the erase could not place them.
    ASSERT_LE(released.size() + Find_Free_Player_Slot(FREE_AGENT_TEAM), (size_t)PLAYERS_PER_TEAM);
    // Erase_Team is expected to return 1, and the league count drops by one.
    ASSERT_EQ(Erase_Team(TEAM_A, 0), 1);
    EXPECT_EQ(Count_Active_Teams(), nTeams - 1);
    for (int nId : released) {
        int nTeam, nSlot;
        ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, nId));
        EXPECT_EQ(nTeam, FREE_AGENT_TEAM) << nId;
    }
}

// With no team in use the listing holds only the free agents.
TEST_F(RosterFileTest, ARosterListingWithoutTeamsHoldsTheFreeAgents) {
    // Every league team is taken out of use.
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    ASSERT_TRUE(Write_Rosters_Text_File());
    std::vector<std::string> lines = Read_Lines("Output/rosters.txt");
    ASSERT_EQ((int)lines.size(), 1 + FIXTURE_FREE_AGENT_COUNT);
    EXPECT_EQ(lines[0], "FREE AGENTS");
}

TEST_F(RosterFileTest, UnwritableRosterListingFailsWithALogLine) {
    // A plain file named "Output" stops the listing from being created there. The write fails, and
    // the log names the file.
    std::ofstream("Output") << "a file where the folder should be";
    EXPECT_FALSE(Write_Rosters_Text_File());
    EXPECT_NE(Test_Get_Debug_Output().find("rosters.txt"), std::string::npos);
}

// ---- moving players ----------------------------------------------------------------------------

TEST_F(RosterFileTest, MovedPlayerJoinsTheEndOfHisUnit) {
    int nDefender = Get_Player_ID(TEAM_A, FIRST_DEFENDER_SLOT);
    int nKicker = Get_Player_ID(TEAM_A, FIRST_KICKER_SLOT);
    // A move to the player's own team is expected to return his current slot.
    EXPECT_EQ(Move_Player_To_Team(TEAM_A, TEAM_A, 7), 7);
    // The moved defender is expected at FIRST_KICKER_SLOT on team B, after its last defender. Team
    // A closes up, so its first kicker is now in slot 50.
    EXPECT_EQ(Move_Player_To_Team(TEAM_B, TEAM_A, FIRST_DEFENDER_SLOT), FIRST_KICKER_SLOT);
    // That kicker joins the end of team B's roster, which is one longer than the fixture's after
    // the first move.
    EXPECT_EQ(Move_Player_To_Team(TEAM_B, TEAM_A, FIRST_KICKER_SLOT - 1), FIXTURE_ROSTER_SIZE + 1);
    EXPECT_EQ(Get_Player_ID(TEAM_B, FIRST_KICKER_SLOT), nDefender);
    EXPECT_EQ(Get_Player_ID(TEAM_B, FIXTURE_ROSTER_SIZE + 1), nKicker);
    // Team A lost two players and team B gained two.
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_A), FIXTURE_ROSTER_SIZE - 2);
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_B), FIXTURE_ROSTER_SIZE + 2);

    Fill_Roster(TEAM_C);
    // A full destination refuses the move and leaves the source roster as it was.
    EXPECT_EQ(Move_Player_To_Team(TEAM_C, TEAM_A, 0), NO_SLOT_BYTE);
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_A), FIXTURE_ROSTER_SIZE - 2);

    // A move to the free agents is a release.
    int nReleased = Get_Player_ID(TEAM_A, 0);
    // A release is expected to return 0, and team A shrinks by one.
    EXPECT_EQ(Move_Player_To_Team(FREE_AGENT_TEAM, TEAM_A, 0), 0);
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_A), FIXTURE_ROSTER_SIZE - 3);
    int nTeam, nSlot;
    ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, nReleased));
    EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
}

TEST_F(RosterFileTest, HandOverMovesDraftedPlayersAndReleasesTheUndrafted) {
    Keep_Everyone_In_Place();
    std::vector<int> ids = All_Player_Ids();
    int nDrafted = Get_Player_ID(TEAM_A, 0);
    int nFreeAgent = Get_Player_ID(FREE_AGENT_TEAM, 1);
    int nUndrafted = Get_Player_ID(TEAM_B, 2);
    // Three redirections: a league player to another team, a free agent to a league team, and a
    // player with no destination, who should be released.
    Set_Player_Vital_Stat(TEAM_A, 0, VITAL_DRAFTED_TO, TEAM_B);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 1, VITAL_DRAFTED_TO, TEAM_A);
    Set_Player_Vital_Stat(TEAM_B, 2, VITAL_DRAFTED_TO, NO_TEAM);

    EXPECT_TRUE(Implement_Draft_Teams());
    Expect_Nobody_Lost(ids);
    EXPECT_TRUE(All_Players_At_Destination());
    EXPECT_EQ(Count_Failure_Boxes(), 0);
    int nTeam, nSlot;
    Where_Is(nDrafted, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, TEAM_B);
    // A moved player is flagged as moved, and his cached season line names the new team and the
    // current season year.
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_MOVED), 1);
    EXPECT_EQ(Get_Season_Line_Team(Get_Player_Season_Line_Cache(nTeam, nSlot)), TEAM_B);
    EXPECT_EQ(Get_Season_Line_Year(Get_Player_Season_Line_Cache(nTeam, nSlot)), Get_Season_Year());
    Where_Is(nFreeAgent, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, TEAM_A);
    Where_Is(nUndrafted, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
    // Teams A and B each lost one player and gained one, so both are back at the fixture size.
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_A), FIXTURE_ROSTER_SIZE);
    EXPECT_EQ(Find_Free_Player_Slot(TEAM_B), FIXTURE_ROSTER_SIZE);
}

TEST_F(RosterFileTest, HandOverWaitsForRoomOnAFullRoster) {
    Keep_Everyone_In_Place();
    // Team B is full, so team A's incoming player must wait until team B's own player leaves.
    Fill_Roster(TEAM_B);
    std::vector<int> ids = All_Player_Ids();
    // Team A's player is walked first and finds team B full; team B's player leaves later in
    // the same pass, so the next pass has room.
    int nIncoming = Get_Player_ID(TEAM_A, 3);
    int nOutgoing = Get_Player_ID(TEAM_B, 3);
    Set_Player_Vital_Stat(TEAM_A, 3, VITAL_DRAFTED_TO, TEAM_B);
    Set_Player_Vital_Stat(TEAM_B, 3, VITAL_DRAFTED_TO, TEAM_A);

    EXPECT_TRUE(Implement_Draft_Teams());
    int nTeam, nSlot;
    Where_Is(nIncoming, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, TEAM_B);
    Where_Is(nOutgoing, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, TEAM_A);
    Expect_Nobody_Lost(ids);
}

TEST_F(RosterFileTest, HandOverThatCannotPlaceEveryoneKeepsThemAndSaysSo) {
    Keep_Everyone_In_Place();
    Fill_Roster(TEAM_B);
    // Counted before the failing hand-over, to show it loses nobody.
    int nTotal = Count_All_Players();
    int nStuck = Get_Player_ID(TEAM_A, 3);
    int nStuckFreeAgent = Get_Player_ID(FREE_AGENT_TEAM, 0);
    Set_Player_Vital_Stat(TEAM_A, 3, VITAL_DRAFTED_TO, TEAM_B);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DRAFTED_TO, TEAM_B);

    EXPECT_FALSE(Implement_Draft_Teams());
    // One failure box for the whole hand-over, not one per stuck player.
    EXPECT_EQ(Count_Failure_Boxes(), 1);
    EXPECT_EQ(Count_All_Players(), nTotal);
    int nTeam, nSlot;
    Where_Is(nStuck, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, TEAM_A);
    // The stuck player keeps his destination and is not flagged as moved, so a later hand-over can
    // try again.
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO), TEAM_B);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_MOVED), 0);

    // Only a free agent still waits: the league teams are all at their destinations, yet the
    // hand-over does not call that a success.
    Set_Player_Vital_Stat(TEAM_A, 3, VITAL_DRAFTED_TO, TEAM_A);
    // Cleared so that the box count covers only the second hand-over.
    Test_Clear_Transcript();
    EXPECT_FALSE(Implement_Draft_Teams());
    EXPECT_TRUE(All_Players_At_Destination());
    Where_Is(nStuckFreeAgent, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
    EXPECT_EQ(Count_Failure_Boxes(), 1);
}

TEST_F(RosterFileTest, ClearingDestinationsResetsEveryRoster) {
    Set_Player_Vital_Stat(TEAM_A, 0, VITAL_DRAFTED_TO, TEAM_B);
    // Both the destination and the moved flag are reset, on league teams and on the free agents.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DRAFT_MOVED, 1);
    Clear_Draft_Destinations();
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM_A, 0, VITAL_DRAFTED_TO), NO_TEAM);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DRAFT_MOVED), 0);
}

TEST_F(RosterFileTest, LastNameListIsRebuiltFromTheRawList) {
    std::filesystem::create_directories("names");
    // The "names" folder exists but holds no raw list, so the rebuild fails with a message box.
    EXPECT_FALSE(Rebuild_Last_Names_File());
    ASSERT_FALSE(Test_Get_Transcript().empty());
    EXPECT_EQ(Test_Get_Transcript().back().stText, "Can't find/open RAWLAST.TXT");

    // Each line is lowered and cut at its first blank: "SMITH 1.006 2,501,922" becomes "smith",
    // "Van Dyke" becomes "van", and an empty line stays empty. The old list is replaced.
    std::ofstream("names/rawlast.txt") << "SMITH 1.006 2,501,922\nO'Neil\n\nVan Dyke\n";
    std::ofstream("names/last.txt") << "old list\n";
    EXPECT_TRUE(Rebuild_Last_Names_File());
    EXPECT_EQ(Read_File("names/last.txt"), "smith\no'neil\n\nvan\n");
    EXPECT_EQ(Test_Get_Transcript().back().stText, "'RAWLAST.TXT' processed.");

    // A list that cannot be replaced stays as it was, and the debug log says why.
    std::ofstream("names/rawlast.txt") << "Jones\n";
    // A read-only list cannot be replaced, so the rebuild fails and the file keeps its previous
    // contents.
    ASSERT_EQ(chmod("names/last.txt", 0444), 0);
    Test_Clear_Debug_Output();
    EXPECT_FALSE(Rebuild_Last_Names_File());
    EXPECT_EQ(Read_File("names/last.txt"), "smith\no'neil\n\nvan\n");
    // The log line uses a backslash in the path.
    EXPECT_NE(Test_Get_Debug_Output().find("Cannot write names\\last.txt: "), std::string::npos)
        << Test_Get_Debug_Output();
}
