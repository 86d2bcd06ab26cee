// The fantasy draft on the fixture league: the order kinds, a person's turn and pick, the
// computer finishing the draft with every player on exactly one roster, the abort that moves
// nobody, the round limit and the announcements the user turns off.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "common/user_waits.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "new_player_test_support.h"
#include "personnel/personnel_internal.h"

#define LAST_TEAM (FIXTURE_TEAM_COUNT - 1)

class FantasyDraftTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        Allow_User_Waits();
        Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, 0);
        Test_Clear_Transcript();
    }

    void TearDown() override {
        gAllTeamsComputer = 0;
    }

    // Every player id of the dealt rosters with the roster holding it.
    static std::multimap<int, int> Player_Rosters() {
        std::multimap<int, int> rosters;
        for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
            if (!Is_Fantasy_Draft_Roster(nTeam))
                continue;
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
                if (Is_Player_Slot_Used(nTeam, nSlot))
                    rosters.emplace(Get_Player_ID(nTeam, nSlot), nTeam);
            }
        }
        return rosters;
    }

    static std::vector<int> Order_Row(int nRound) {
        std::vector<int> row;
        for (int nPlace = 0; nPlace < FIXTURE_TEAM_COUNT; nPlace++)
            row.push_back(Get_Fantasy_Order_Team(nRound, nPlace));
        return row;
    }

    static std::vector<int> Team_Numbers(bool bReversed) {
        std::vector<int> row;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            row.push_back(bReversed ? LAST_TEAM - nTeam : nTeam);
        return row;
    }

    static std::vector<std::string> Read_Pick_File() {
        std::ifstream file("Output/Fantasy Draft.txt");
        std::vector<std::string> lines;
        for (std::string stLine; std::getline(file, stLine);)
            lines.push_back(stLine);
        return lines;
    }

    static int Count_Boxes(const std::string& stCaption) {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.stCaption == stCaption;
        return nCount;
    }
};

// The human team 0 picks first in team order, so the draft waits at the first pick.
TEST_F(FantasyDraftTest, TheDraftDealsFromTheLeagueTheFreeAgentsAndThePoolAlone) {
    const struct {
        int nTeam, bRoster;
    } kCases[] = {{0, 1},
                  {FREE_AGENT_TEAM, 1},
                  {HALL_OF_FAME_TEAM, 0},
                  {LAST_DRAFT_POOL_TEAM, 1},
                  {TOTAL_NUMBER_OF_TEAMS, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(Is_Fantasy_Draft_Roster(c.nTeam), c.bRoster) << c.nTeam;
}

TEST_F(FantasyDraftTest, LaterRoundsFollowTheirKind) {
    struct {
        int nLaterKind;
        bool abReversed[3];  // rounds 1, 2 and 64
    } cases[] = {
        {FANTASY_ORDER_SNAKE, {true, false, false}},
        {FANTASY_ORDER_REPEATED, {false, false, false}},
        {FANTASY_ORDER_REVERSED, {true, true, true}},
    };
    for (const auto& c : cases) {
        Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, c.nLaterKind);
        ASSERT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_UNDER_WAY);
        EXPECT_EQ(Get_Fantasy_Draft_Round(), 0);
        EXPECT_EQ(Get_Fantasy_Draft_Place(), 0);
        EXPECT_EQ(Order_Row(0), Team_Numbers(false));
        const int anRounds[] = {1, 2, 64};
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(Order_Row(anRounds[i]), Team_Numbers(c.abReversed[i]))
                << "kind " << c.nLaterKind << " round " << anRounds[i];
        End_Fantasy_Draft();
    }

    Start_Fantasy_Draft(FANTASY_ORDER_RANDOM, FANTASY_ORDER_RANDOM);
    std::vector<int> first = Order_Row(0), second = Order_Row(1);
    EXPECT_NE(first, second);
    EXPECT_NE(first, Team_Numbers(false));
    for (std::vector<int> row : {first, second}) {
        std::sort(row.begin(), row.end());
        EXPECT_EQ(row, Team_Numbers(false));
    }
}

TEST_F(FantasyDraftTest, APersonsPickAndTheSnakeTurn) {
    std::filesystem::create_directories("Output");
    std::ofstream("Output/Fantasy Draft.txt") << "an earlier draft's pick\n";  // started afresh
    Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_SNAKE);
    ASSERT_EQ(Count_Boxes("Round 1 / Pick 1"), 1);
    EXPECT_EQ(Get_User_Team(), FIXTURE_HUMAN_TEAM);

    Record_Fantasy_Draft_Pick(LAST_TEAM, 0, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Player_Vital_Stat(LAST_TEAM, 0, VITAL_DRAFTED_TO), FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Fantasy_Draft_Pick_Player(0, 0), Get_Player_ID(LAST_TEAM, 0));
    // The computer teams pick round 1 out and, the snake turning, round 2 up to team 0.
    EXPECT_EQ(Get_Fantasy_Draft_Round(), 1);
    EXPECT_EQ(Get_Fantasy_Draft_Place(), LAST_TEAM);
    EXPECT_EQ(Count_Boxes("Round 2 / Pick 32"), 1);
    int nId = 0;
    EXPECT_TRUE(Get_Fantasy_Overall_Pick_Player(FIXTURE_TEAM_COUNT, &nId));
    EXPECT_EQ(nId, Get_Fantasy_Draft_Pick_Player(1, 0));
    EXPECT_FALSE(Get_Fantasy_Overall_Pick_Player(2 * FIXTURE_TEAM_COUNT - 1, &nId));
    EXPECT_EQ(nId, 0);

    // An already drafted player is refused.
    Record_Fantasy_Draft_Pick(LAST_TEAM, 0, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_Fantasy_Draft_Place(), LAST_TEAM);

    std::vector<std::string> lines = Read_Pick_File();
    ASSERT_EQ((int)lines.size(), 2 * FIXTURE_TEAM_COUNT);
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(LAST_TEAM, szLabel, sizeof szLabel);
    char szStart[TEAM_LABEL_SIZE + 8];
    Format_String(szStart, sizeof szStart, "%3d. %-25s", FIXTURE_TEAM_COUNT + 1, szLabel);
    EXPECT_EQ(lines[FIXTURE_TEAM_COUNT + 1].rfind(szStart, 0), 0u) << lines[FIXTURE_TEAM_COUNT + 1];

    // Past the last round the draft ends, even on a person's turn.
    Set_Fantasy_Draft_Position(65, 0);
    Next_Fantasy_Draft_Pick();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_OFF);
    EXPECT_EQ(Count_Boxes("Fantasy Draft Complete"), 1);
}

TEST_F(FantasyDraftTest, TheComputerDealsEveryPlayerToExactlyOneTeam) {
    std::multimap<int, int> before = Player_Rosters();
    gAllTeamsComputer = 1;
    Start_Fantasy_Draft(FANTASY_ORDER_RANDOM, FANTASY_ORDER_SNAKE);

    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_OFF);
    std::multimap<int, int> after = Player_Rosters();
    ASSERT_EQ(after.size(), before.size());
    std::vector<int> anPlayers(FIXTURE_TEAM_COUNT);
    int nMoved = 0;
    for (const auto& [nId, nTeam] : before) {
        ASSERT_EQ(after.count(nId), 1u) << "player " << nId;
        int nNewTeam = after.find(nId)->second;
        ASSERT_LT(nNewTeam, FIXTURE_TEAM_COUNT) << "player " << nId << " was not drafted";
        anPlayers[nNewTeam]++;
        nMoved += nNewTeam != nTeam;
    }
    EXPECT_GT(nMoved, (int)before.size() / 2);
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        EXPECT_GE(anPlayers[nTeam], (int)before.size() / FIXTURE_TEAM_COUNT) << nTeam;
        EXPECT_LE(anPlayers[nTeam], (int)before.size() / FIXTURE_TEAM_COUNT + 1) << nTeam;
    }
    EXPECT_EQ((int)Read_Pick_File().size(), (int)before.size() + 1);
    for (const auto& [nId, nTeam] : after) {
        int nFoundTeam, nSlot;
        ASSERT_TRUE(Find_Player_ID_Split(&nFoundTeam, &nSlot, nId));
        EXPECT_EQ(Get_Player_Vital_Stat(nFoundTeam, nSlot, VITAL_DRAFTED_TO), NO_TEAM);
    }
}

// The dialog's first row puts the human team last; the computer's picks before it are announced
// until the user cancels, and aborting the draft moves nobody.
TEST_F(FantasyDraftTest, CancelStopsAnnouncementsAndAbortMovesNobody) {
    for (int nPlace = 0; nPlace < FIXTURE_TEAM_COUNT; nPlace++)
        Set_Fantasy_Order_Team(0, nPlace, LAST_TEAM - nPlace);
    std::multimap<int, int> before = Player_Rosters();
    Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, 1);
    Test_Answer_Message_Box_With_Caption("Round 1 / Pick 2", IDCANCEL);
    Start_Fantasy_Draft(0, FANTASY_ORDER_REPEATED);

    EXPECT_EQ(Order_Row(0), Team_Numbers(true));
    EXPECT_EQ(Get_Fantasy_Draft_Place(), LAST_TEAM);
    EXPECT_EQ(Count_Boxes("Round 1 / Pick 1"), 1);
    EXPECT_EQ(Count_Boxes("Round 1 / Pick 2"), 1);
    EXPECT_EQ(Count_Boxes("Round 1 / Pick 3"), 0);
    EXPECT_EQ(Count_Boxes("Round 1 / Pick 32"), 1);  // the person's turn
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS), 0);

    Test_Answer_Message_Box_With_Caption("End Fantasy Draft", IDNO);
    End_Fantasy_Draft_Command();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_UNDER_WAY);

    Test_Answer_Message_Box_With_Caption("End Fantasy Draft", IDCANCEL);
    End_Fantasy_Draft_Command();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_OFF);
    EXPECT_EQ(Player_Rosters(), before);
    for (const auto& [nId, nTeam] : before) {
        int nFoundTeam, nSlot;
        ASSERT_TRUE(Find_Player_ID_Split(&nFoundTeam, &nSlot, nId));
        EXPECT_EQ(Get_Player_Vital_Stat(nFoundTeam, nSlot, VITAL_DRAFTED_TO), NO_TEAM);
    }
}

// Every turn refreshes the window's title, which shows the round and the pick, as it comes up:
// with the person last in the round, the 31 computer turns before his and then his.
TEST_F(FantasyDraftTest, EveryTurnRefreshesTheTitle) {
    static std::set<int> s_titledPlaces;
    s_titledPlaces.clear();
    const HOST_SERVICES before = *Host();
    HOST_SERVICES host = before;
    host.pLeagueChanged = [](unsigned uWhat) {
        if (uWhat & HOST_TITLE)
            s_titledPlaces.insert(Get_Fantasy_Draft_Place());
    };
    Set_Host_Services(&host);
    for (int nPlace = 0; nPlace < FIXTURE_TEAM_COUNT; nPlace++)
        Set_Fantasy_Order_Team(0, nPlace, LAST_TEAM - nPlace);
    Start_Fantasy_Draft(0, FANTASY_ORDER_REPEATED);
    Set_Host_Services(&before);
    ASSERT_EQ(Get_Fantasy_Draft_Place(), LAST_TEAM);
    EXPECT_EQ((int)s_titledPlaces.size(), FIXTURE_TEAM_COUNT);
    EXPECT_EQ(*s_titledPlaces.rbegin(), LAST_TEAM);
}

// Whether aborted or finished by the computer, the end of the draft has the page drawn anew (its
// corner shows the draft's pick while one runs) once the draft is off.
TEST_F(FantasyDraftTest, TheEndOfTheDraftDrawsThePageAnew) {
    static unsigned uAfterTheDraft;
    const HOST_SERVICES before = *Host();
    HOST_SERVICES host = before;
    host.pLeagueChanged = [](unsigned uWhat) {
        if (Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) == FANTASY_DRAFT_OFF)
            uAfterTheDraft |= uWhat;
    };
    Set_Host_Services(&host);
    for (int nAnswer : {IDCANCEL, IDYES}) {
        SCOPED_TRACE(nAnswer == IDYES ? "finished" : "aborted");
        Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_REPEATED);
        ASSERT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_UNDER_WAY);
        Set_Fantasy_Draft_Position(64, 0);  // the last of the 65 rounds
        uAfterTheDraft = 0;
        Test_Answer_Message_Box_With_Caption("End Fantasy Draft", nAnswer);
        End_Fantasy_Draft_Command();
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_OFF);
        EXPECT_EQ(uAfterTheDraft & (HOST_REDRAW_PAGE | HOST_REPAINT | HOST_TITLE),
                  (unsigned)(HOST_REDRAW_PAGE | HOST_REPAINT | HOST_TITLE));
    }
    Set_Host_Services(&before);
}

// A team's room is the salary cap in thousands less the cap charges of the players it drafted.
TEST_F(FantasyDraftTest, CapRoomIsTheCapLessWhatTheDraftedCost) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 100000000);
    EXPECT_EQ(Get_Fantasy_Cap_Room(LAST_TEAM), 100000);
    Set_Player_Vital_Stat(1, 0, VITAL_DRAFTED_TO, LAST_TEAM);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DRAFTED_TO, LAST_TEAM);
    EXPECT_EQ(Get_Fantasy_Cap_Room(LAST_TEAM),
              100000 - Get_Player_Vital_Stat(1, 0, VITAL_CAP_IMPACT) -
                  Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CAP_IMPACT));
}

TEST_F(FantasyDraftTest, NeedsFallAsAPositionFills) {
    Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_REPEATED);
    int anNeeds[POSITION_COUNT];
    Get_Fantasy_Position_Needs(FIXTURE_HUMAN_TEAM, anNeeds);
    EXPECT_EQ(std::vector<int>(anNeeds, anNeeds + POSITION_COUNT),
              (std::vector<int>{1200, 1100, 1000, 1000, 1100, 1100, 1100, 1000, 1200, 1200, 1000,
                                1000, 900, 1000, 1000}));  // nobody drafted: the full weights
    // The fixture's QBs are its first slots.
    for (int nTeam = 1; nTeam <= 3; nTeam++)
        Set_Player_Vital_Stat(nTeam, 0, VITAL_DRAFTED_TO, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Count_Team_Draftees_At_Position(FIXTURE_HUMAN_TEAM, 0), 3);
    Get_Fantasy_Position_Needs(FIXTURE_HUMAN_TEAM, anNeeds);
    EXPECT_EQ(anNeeds[0], 0);
    Set_Player_Vital_Stat(4, 0, VITAL_DRAFTED_TO, FIXTURE_HUMAN_TEAM);
    Get_Fantasy_Position_Needs(FIXTURE_HUMAN_TEAM, anNeeds);
    EXPECT_EQ(anNeeds[0], 0);
    End_Fantasy_Draft();
}

// The state kept beside an old saved game: the pick on the clock and the order's teams out of
// range are brought into it, a short file is not used, and the log names the file either way.
TEST_F(FantasyDraftTest, StateFileFromElsewhereIsKeptInRange) {
    Set_Saved_Game_Name("Old League");
    Clear_Fantasy_Draft_State();
    std::string stState(
        reinterpret_cast<const char*>(Test_League_Block()) + FANTASY_DRAFT_STATE_OFFSET,
        FANTASY_DRAFT_STATE_SIZE);
    const int32_t nRound = 999;
    memcpy(&stState[offsetof(SAVED_STATE, nFantasyDraftRound) - FANTASY_DRAFT_STATE_OFFSET],
           &nRound, sizeof nRound);
    stState[offsetof(SAVED_STATE, aanFantasyDraftOrder) - FANTASY_DRAFT_STATE_OFFSET] = 100;
    Set_Fantasy_Draft_Position(0, 5);
    for (const std::string& stFile : {stState.substr(0, 100), stState}) {
        std::ofstream("Old League.draft", std::ios::binary) << stFile;
        remove("debug.txt");
        Load_Fantasy_Draft_State();
        std::ifstream log("debug.txt");
        std::string stLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(stLog.find("Loading Old League.draft: "), std::string::npos) << stLog;
        if (stFile.size() < stState.size()) {
            EXPECT_EQ(Get_Fantasy_Draft_Place(), 5);  // the short file changed nothing
        }
    }
    EXPECT_EQ(Get_Fantasy_Draft_Round(), FANTASY_DRAFT_ROUNDS - 1);
    EXPECT_EQ(Get_Fantasy_Draft_Place(), 0);
    EXPECT_EQ(Get_Fantasy_Order_Team(0, 0), 0);

    // A state with nothing out of range is taken without a word.
    std::ofstream("Old League.draft", std::ios::binary) << std::string(
        reinterpret_cast<const char*>(Test_League_Block()) + FANTASY_DRAFT_STATE_OFFSET,
        FANTASY_DRAFT_STATE_SIZE);
    remove("debug.txt");
    int nOpenFiles = Count_Open_Files();
    Load_Fantasy_Draft_State();
    EXPECT_EQ(Count_Open_Files(), nOpenFiles);
    std::ifstream log("debug.txt");
    std::string stLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stLog.find("Loading Old League.draft"), std::string::npos) << stLog;
}

// With a salary cap a player's score falls with his cost: by the whole of it when the room is
// below the low threshold (9125 thousand at inflation 1000), by half below the tight one
// (22812). A cheap backup and a costly starter trade places across the low threshold.
TEST_F(FantasyDraftTest, LittleRoomWeighsAPlayersWholeCost) {
    Start_Fantasy_Draft(FANTASY_ORDER_TEAM_NUMBERS, FANTASY_ORDER_REPEATED);
    for (const auto& entry : Player_Rosters()) {  // everyone else is drafted already
        int nTeam, nSlot;
        ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, entry.first));
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFTED_TO, 1);
    }
    const int kBackup = 0, kStarter = 1;
    Make_Player(TEST_POOL_TEAM, kBackup, POS_QB, 26, 70.0f);
    Make_Player(TEST_POOL_TEAM, kStarter, POS_QB, 26, 80.0f);
    for (int nSlot : {kBackup, kStarter}) {
        Set_Player_Vital_Stat(TEST_POOL_TEAM, nSlot, VITAL_DRAFTED_TO, NO_TEAM);
        Set_Player_Vital_Stat(TEST_POOL_TEAM, nSlot, VITAL_SALARY, nSlot == kBackup ? 100 : 10000);
        Set_Player_Vital_Stat(TEST_POOL_TEAM, nSlot, VITAL_CONTRACT_LENGTH, 2);
    }
    Set_Universe_Stat(UNIVERSE_INFLATION, 1000);
    const struct {
        int nRoom, nChosen;
    } kCases[] = {
        {9124, kBackup},   // the whole cost
        {9125, kStarter},  // half of it
    };
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, c.nRoom * 1000);
        int nTeam = NO_TEAM, nSlot = -1;
        ASSERT_TRUE(Choose_Fantasy_Draft_Player(LAST_TEAM, &nTeam, &nSlot)) << c.nRoom;
        EXPECT_EQ(nTeam, TEST_POOL_TEAM) << c.nRoom;
        EXPECT_EQ(nSlot, c.nChosen) << c.nRoom;
    }
    End_Fantasy_Draft();
}
