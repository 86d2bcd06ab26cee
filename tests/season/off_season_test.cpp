// The off-season hand-over on the fixture league: every player takes exactly one yearly step,
// the players the teams let go included.
#include <limits.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_state.h"
#include "database/season_standings.h"
#include "database/season_standings_writes.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "personnel/personnel_internal.h"
#include "season_test_fixture.h"

namespace {

class OffSeasonTest : public SeasonTest {};

constexpr int kEndDraftChosen = 5;  // the preference that says the computer finished the draft

// The person's team is in debt, so its expiring contracts cannot be discussed and those players
// go to the free agents. The free agents take their step before the teams, so these players are
// not advanced a second time as free agents.
TEST_F(OffSeasonTest, EveryPlayerAdvancesOneYear) {
    gOwnerMode = 1;
    const int kTeam = FIXTURE_HUMAN_TEAM;
    Set_Team_Financial_Stat(kTeam, FIN_CASH, -5000);
    for (int nSlot = 20; nSlot < 25; nSlot++)
        Set_Player_Vital_Stat(kTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 1);
    std::map<int, int> experience;  // player id -> experience before
    std::vector<int> released;
    for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            int nId = Get_Player_ID(nTeam, nSlot);
            experience[nId] = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
            if (nTeam == kTeam && nSlot >= 20 && nSlot < 25)
                released.push_back(nId);
        }
    }
    // The season's lines close on every team that holds players, the last draft pool's too.
    ASSERT_TRUE(Swap_Players(FREE_AGENT_TEAM, 0, LAST_DRAFT_POOL_TEAM, 0));
    const int nPoolId = Get_Player_ID(LAST_DRAFT_POOL_TEAM, 0);
    Set_Player_Stat(LAST_DRAFT_POOL_TEAM, 0, SEASON_CURRENT, STAT_GAMES, 9);
    Test_Answer_Message_Box_With_Caption("Begin College Draft?", IDNO);

    Process_Off_Season();

    int nPoolTeam, nPoolSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nPoolTeam, &nPoolSlot, nPoolId));
    EXPECT_EQ(Get_Player_Stat(nPoolTeam, nPoolSlot, SEASON_CURRENT, STAT_GAMES), 0);
    EXPECT_EQ(Get_Player_Stat(nPoolTeam, nPoolSlot, SEASON_PREVIOUS, STAT_GAMES), 9);

    // The draft declined, the notice names the Play menu's item as the menu reads it.
    bool bItemNamed = false;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        bItemNamed = bItemNamed || shown.stText.find(
                                       "choose 'Start College Draft' from the Play "
                                       "Menu.") != std::string::npos;
    EXPECT_TRUE(bItemNamed);

    for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            auto before = experience.find(Get_Player_ID(nTeam, nSlot));
            if (!Is_Player_Slot_Used(nTeam, nSlot) || before == experience.end() ||
                before->second < 1)
                continue;  // a new player, or one whose first year depends on his games
            EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE),
                      Min_Int(before->second + 1, 30))
                << "team " << nTeam << " player " << before->first;
        }
    }
    for (int nId : released) {
        int nTeam, nSlot;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
        EXPECT_EQ(nTeam, FREE_AGENT_TEAM) << "player " << nId;
    }
}

// A team at .500 trains even, a winning one loses ground and a losing one gains, by more the
// harder the game; at the hardest level nobody trains.
TEST_F(OffSeasonTest, TrainingFollowsTheRecordAndTheDifficulty) {
    const struct {
        int nWins, nLosses, nDifficulty, nModifier;
    } kCases[] = {
        {2, 14, 0, 7}, {2, 14, 1, 9},  {2, 14, 2, 12}, {2, 14, 3, 18},
        {2, 14, 5, 0}, {14, 2, 0, -7}, {8, 8, 3, 0},
    };
    const int nDifficulty = gDifficulty;
    for (const auto& c : kCases) {
        Set_Team_Record_Char(5, YEARLY_WINS, c.nWins);
        Set_Team_Record_Char(5, YEARLY_LOSSES, c.nLosses);
        Set_Team_Record_Char(5, YEARLY_TIES, 0);
        gDifficulty = c.nDifficulty;
        EXPECT_EQ(Get_Team_Training_Modifier(5), c.nModifier)
            << c.nWins << "-" << c.nLosses << " at " << c.nDifficulty;
    }
    gDifficulty = nDifficulty;
}

// The league's training moves every team by its own record: a losing team's predicted lines
// rise, a winning team's fall and an even team's stay as they are. Quarterbacks are in slot 0.
TEST_F(OffSeasonTest, LeagueTrainingMovesEachTeamByItsOwnRecord) {
    const int nDifficulty = gDifficulty;
    gDifficulty = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        Set_Team_Record_Char(nTeam, YEARLY_WINS, nTeam == 5 ? 2 : nTeam == 6 ? 14 : 8);
        Set_Team_Record_Char(nTeam, YEARLY_LOSSES, nTeam == 5 ? 14 : nTeam == 6 ? 2 : 8);
        Set_Team_Record_Char(nTeam, YEARLY_TIES, 0);
        Add_Base_Predicted_Line(nTeam, 0, 1000);
    }
    auto Passing_Yards = [](int nTeam) {
        return Get_Player_Stat(nTeam, 0, SEASON_PREDICTED, OFF_PASSING_YARDS);
    };
    const int nLosing = Passing_Yards(5), nWinning = Passing_Yards(6), nEven = Passing_Yards(7);
    Apply_League_Training();
    EXPECT_GT(Passing_Yards(5), nLosing);
    EXPECT_LT(Passing_Yards(6), nWinning);
    EXPECT_EQ(Passing_Yards(7), nEven);
    gDifficulty = nDifficulty;
}

// A contract expires in its last year, once the season is over, and only on a league team.
TEST_F(OffSeasonTest, ContractsExpireInTheirLastYearOnceTheSeasonIsOver) {
    const int kTeam = FIXTURE_HUMAN_TEAM;
    Set_Player_Vital_Stat(kTeam, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
    Set_Player_Vital_Stat(kTeam, 1, VITAL_CONTRACT_YEARS_LEFT, 2);
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        gPostseasonWeeks[n] = 18 + n;
    gCurrentWeek = 18;
    Clear_Playoff_Bracket();
    EXPECT_FALSE(Is_Contract_Expiring_Now(kTeam, 0));
    Set_Playoff_Team(28, kTeam);
    Set_Playoff_Team(29, 5);
    Set_Playoff_Team(30, kTeam);
    ASSERT_TRUE(Is_Season_Complete());
    EXPECT_TRUE(Is_Contract_Expiring_Now(kTeam, 0));
    EXPECT_FALSE(Is_Contract_Expiring_Now(kTeam, 1));
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
    EXPECT_FALSE(Is_Contract_Expiring_Now(FREE_AGENT_TEAM, 0));
}

// The advance that finds the season over runs the hand-over and keeps the game under its own
// name, which follows the seasons while it is the default one.
TEST_F(OffSeasonTest, TheOffSeasonSavesTheGameUnderItsName) {
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        gPostseasonWeeks[n] = 18 + n;
    gCurrentWeek = gPostseasonWeeks[POSTSEASON_WEEK_COUNT - 1] + 1;
    Set_Playoff_Team(28, FIXTURE_HUMAN_TEAM);  // the champions of both leagues and of the final
    Set_Playoff_Team(29, 5);
    Set_Playoff_Team(30, FIXTURE_HUMAN_TEAM);
    ASSERT_TRUE(Is_Season_Complete());
    gUserTeam = FIXTURE_HUMAN_TEAM;
    char szName[256];
    Format_Saved_Game_Description(szName, sizeof szName);
    Set_Saved_Game_Name(szName);
    Test_Answer_Message_Box_With_Caption("Begin College Draft?", IDNO);

    Advance_Weeks(1);

    ASSERT_EQ(gSeasonNumber, 1);
    char szGrown[256];
    Format_Saved_Game_Description(szGrown, sizeof szGrown);
    Get_Saved_Game_Name(szName, sizeof szName);
    EXPECT_STREQ(szName, szGrown);
    EXPECT_NE(strchr(szName, '-'), nullptr) << szName;  // "(first-second)"
    EXPECT_TRUE(File_Exists((std::string(szName) + ".vnt").c_str()));
}

// The person's roster is his own: renewing his contracts (none expiring) leaves every player on
// his slot, in his role and at his depth, even a backup he put ahead of the starter. The same
// team run by the computer, team 0 as a league team like any other, gets its starter back.
TEST_F(OffSeasonTest, RenewalKeepsThePersonsDepthChartAndTidiesTheComputers) {
    const int kTeam = 0;
    const int nStarter = Get_Player_ID(kTeam, 0);
    // Each slot's player id, role and depth rank.
    auto Read_Roster = []() {
        std::vector<std::vector<int>> roster;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            roster.push_back({Get_Player_ID(kTeam, nSlot),
                              Get_Player_Byte_Stat(kTeam, nSlot, BYTE_EXPANDED_POSITION),
                              Get_Player_Byte_Stat(kTeam, nSlot, BYTE_DEPTH_RANK)});
        return roster;
    };
    for (int nControl : {CONTROL_HUMAN, CONTROL_COMPUTER}) {
        SetUp();
        SCOPED_TRACE(nControl == CONTROL_HUMAN ? "the person's" : "the computer's");
        Set_Team_Stat(kTeam, TEAM_CONTROL, nControl);
        ASSERT_TRUE(Swap_Players(kTeam, 0, kTeam, 1));
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Set_Player_Vital_Stat(kTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 3);
        std::vector<std::vector<int>> before = Read_Roster();

        Renew_Team_Contracts(kTeam);

        if (nControl == CONTROL_HUMAN)
            EXPECT_EQ(Read_Roster(), before);
        else
            EXPECT_EQ(Get_Player_ID(kTeam, 0), nStarter);
        // The person hears that his team has nothing to renew.
        char szLabel[TEAM_LABEL_SIZE];
        Get_Team_Label(kTeam, szLabel, sizeof szLabel);
        int nNotices = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nNotices += shown.stCaption == "Renew Contracts" &&
                        shown.stText ==
                            "The " + std::string(szLabel) + " do not have any expiring contracts.";
        EXPECT_EQ(nNotices, nControl == CONTROL_HUMAN ? 1 : 0);
    }
}

int gLineupRefills = 0;

void Count_Lineup_Refill(GAME*) {
    gLineupRefills++;
}

// The roster sort puts the best first by exchanges of used slots and leaves a gap where it was:
// each record moved once to its place leaves the roster, the returner marks and the kept values
// that swapping the records exchange by exchange leaves, as the sort does while a game of the team
// is watched, its lineups refilled as the records move.
TEST_F(OffSeasonTest, TheRosterSortMovesEachRecordToWhereTheExchangesLeaveIt) {
    const int kTeam = 0;
    const int kOpponent = 1;
    const int kGap = 7;
    auto Sort_Value = [](int nSlot) {
        int nPosition = Get_Player_Vital_Stat(kTeam, nSlot, VITAL_POSITION);
        return (int)Compute_Position_Rating(kTeam, nSlot, nPosition) +
               (int)Get_Player_Potential(kTeam, nSlot);
    };
    std::vector<int> rosters[2];
    for (bool bLive : {false, true}) {
        SetUp();
        SCOPED_TRACE(bLive ? "record by record" : "moved once");
        Delete_Player_In_Place(kTeam, kGap);
        const int nLast = Find_Free_Player_Slot(kTeam) - 1;
        const int nReturnerId = Get_Player_ID(kTeam, nLast);
        Set_Team_Returner(kTeam, KICK_RETURNER, nLast);
        static GAME game;
        memset(&game, 0, sizeof game);
        game.anTeams[VISITOR_SIDE] = kTeam;
        game.anTeams[HOME_SIDE] = kOpponent;
        Set_Team_Schedule_Stat(kOpponent, gCurrentWeek, SCHEDULE_OPPONENT, kOpponent);
        Set_Calendar_PBP_Flag(gCurrentWeek, kOpponent, 1);
        Set_Live_Lineup_Refill(Count_Lineup_Refill);
        gLineupRefills = 0;
        gLiveGame = bLive ? &game : NULL;
        Sort_Roster_By_Value(kTeam);
        gLiveGame = NULL;
        Set_Live_Lineup_Refill(NULL);
        Set_Calendar_PBP_Flag(gCurrentWeek, kOpponent, 0);

        EXPECT_EQ(gLineupRefills > 0, bLive);
        EXPECT_EQ(Get_Player_ID(kTeam, Get_Stored_Team_Returner(kTeam, KICK_RETURNER)),
                  nReturnerId);
        EXPECT_FALSE(Is_Player_Slot_Used(kTeam, kGap));
        int nPrevious = INT_MAX;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            rosters[bLive].push_back(Get_Player_ID(kTeam, nSlot));
            if (!Is_Player_Slot_Used(kTeam, nSlot))
                continue;
            EXPECT_LE(Sort_Value(nSlot), nPrevious) << "slot " << nSlot;
            nPrevious = Sort_Value(nSlot);
        }
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
    EXPECT_EQ(rosters[0], rosters[1]);
}

// Ending the draft asks first: No leaves the pick on the clock; Yes lets the computer make the
// picks left, and with the pool empty the draft ends at once with the notice that says so.
TEST_F(OffSeasonTest, EndingTheDraftAsksFirst) {
    for (int nAnswer : {IDNO, IDYES}) {
        SetUp();
        SCOPED_TRACE(nAnswer == IDYES ? "yes" : "no");
        gDraftRound = 0;
        gDraftPick = 0;
        ASSERT_EQ(Count_Draft_Pool_Players(), 0);
        Test_Answer_Message_Box_With_Caption("End College Draft?", nAnswer);

        End_College_Draft_Command();

        EXPECT_EQ(Is_College_Draft_On(), nAnswer == IDNO);
        EXPECT_EQ(Get_User_Preference(kEndDraftChosen), nAnswer == IDYES ? 1 : 0);
        int nNotices = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nNotices += shown.stCaption == "College Draft" &&
                        shown.stText.find("draft pool is empty") != std::string::npos;
        EXPECT_EQ(nNotices, nAnswer == IDYES ? 1 : 0);
    }
}

// A pick that cannot be made is passed over and logged for its owner under the year and the
// overall pick, where the draft page looks it up.
TEST_F(OffSeasonTest, AnUnmadePickIsLoggedForItsOwner) {
    constexpr int kUnmadePick = 128, kOwner = 5;
    ASSERT_TRUE(Swap_Players(FREE_AGENT_TEAM, 0, LAST_DRAFT_POOL_TEAM, 0));  // one prospect
    memset(gDraftPickLog, 0, sizeof gDraftPickLog);
    gDraftRound = 1;
    gDraftPick = 2;
    const int nOverall = Get_Overall_Draft_Pick_Number();
    Set_Draft_Pick_Owner(0, 1, Get_Draft_Order_Team(2), kUnmadePick + kOwner);
    Run_Computer_Draft_Pick();
    EXPECT_EQ(Get_Logged_Draft_Pick_Team(Get_Season_Year(), nOverall), kOwner);
    EXPECT_EQ(Get_Logged_Draft_Pick_Team(Get_Season_Year(), nOverall + 1), kUnmadePick);
    EXPECT_EQ(gDraftPick, 3);
    EXPECT_EQ(Count_Draft_Pool_Players(), 1);
}

// A person on the clock with the pool empty ends the draft with a notice.
TEST_F(OffSeasonTest, AnEmptyPoolEndsTheDraftAtThePersonsPick) {
    gDraftRound = 0;
    gDraftPick = 0;
    Set_Draft_Pick_Owner(0, 0, Get_Draft_Order_Team(0), FIXTURE_HUMAN_TEAM);
    ASSERT_EQ(Count_Draft_Pool_Players(), 0);
    Run_College_Draft();
    EXPECT_FALSE(Is_College_Draft_On());
    int nNotices = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nNotices += shown.stCaption == "College Draft" &&
                    shown.stText.find("draft pool is empty") != std::string::npos;
    EXPECT_EQ(nNotices, 1);
}

// The season numbers the season's reports were published in, in order.
std::vector<int> gClosedSeasons;

// A whole off-season with the draft begun opens the coming year: the closing season's reports are
// published once, that year's league history applies (a computer team's new stadium), the bars go
// down for the draft and, the pool being empty, come back up as the next season is set up.
TEST_F(OffSeasonTest, AFullOffSeasonOpensTheComingYear) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
    const int kTeam = 5;
    Set_Team_String(kTeam, TEAM_CITY, "Los Angeles");
    Set_Team_String(kTeam, TEAM_NICKNAME, "Rams");
    Test_Answer_Message_Box_With_Caption("Begin College Draft?", IDYES);
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES recording = kept;
    static std::vector<unsigned> changes;  // the flags of the screen changes told, in order
    changes.clear();
    recording.pLeagueChanged = [](unsigned uWhat) { changes.push_back(uWhat); };
    Set_Host_Services(&recording);
    REPORT_SINK reports = {};
    reports.pfnSeasonClosed = [] { gClosedSeasons.push_back(gSeasonNumber); };
    gClosedSeasons.clear();
    Install_Report_Sink(&reports);

    Process_Off_Season();

    Install_Report_Sink(NULL);
    Set_Host_Services(&kept);
    EXPECT_EQ(gClosedSeasons, std::vector<int>{0});
    EXPECT_EQ(gSeasonNumber, 1);
    char szHome[TEAM_STRING_SIZE];
    Get_Team_String(szHome, sizeof szHome, kTeam, TEAM_HOME_LOCATION);
    EXPECT_STREQ(szHome, "SoFi Stadium");
    std::vector<unsigned> bars;  // the bars' moves only
    for (unsigned uWhat : changes) {
        if (uWhat & (HOST_BARS_DOWN | HOST_BARS_UP))
            bars.push_back(uWhat & (HOST_BARS_DOWN | HOST_BARS_UP));
    }
    EXPECT_EQ(bars, (std::vector<unsigned>{HOST_BARS_DOWN, HOST_BARS_UP}));
}

// The closed year keeps the team's finish in its history, beside the year's finances.
TEST_F(OffSeasonTest, TheClosedYearKeepsTheTeamsFinish) {
    const int kTeam = 5, kNoFinish = 99;
    const int nSeason = Get_Current_Season_Index();
    Update_Standings();
    Seed_Playoff_Teams();
    Set_Team_Yearly_Int(kTeam, nSeason, YEARLY_FINISH, kNoFinish);
    Roll_Over_Team_Year(kTeam);
    EXPECT_EQ(Get_Team_Yearly_Int(kTeam, nSeason, YEARLY_FINISH), Record_Team_Season_Finish(kTeam));
    EXPECT_NE(Get_Team_Yearly_Int(kTeam, nSeason, YEARLY_FINISH), kNoFinish);
}

// A prospect nobody drafted joins the free agents on a one-year contract at the league minimum.
TEST_F(OffSeasonTest, AnUndraftedProspectBecomesAOneYearFreeAgent) {
    ASSERT_TRUE(Swap_Players(FREE_AGENT_TEAM, 0, LAST_DRAFT_POOL_TEAM, 0));
    const int nId = Get_Player_ID(LAST_DRAFT_POOL_TEAM, 0);
    Set_Player_Vital_Stat(LAST_DRAFT_POOL_TEAM, 0, VITAL_SALARY, 5000000);
    Set_Player_Vital_Stat(LAST_DRAFT_POOL_TEAM, 0, VITAL_SIGNING_BONUS, 1000000);
    Set_Player_Vital_Stat(LAST_DRAFT_POOL_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 4);
    Set_Player_Vital_Stat(LAST_DRAFT_POOL_TEAM, 0, VITAL_CONTRACT_LENGTH, 4);

    Setup_Next_Season();

    int nTeam, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    ASSERT_EQ(nTeam, FREE_AGENT_TEAM);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY), Get_League_Minimum_Salary(0));
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH), 1);
}

// The steps given to the progress window captioned "Setting up", one entry a step call.
std::vector<int> gSetupSteps;
bool gSettingUp = false;

// The next season's set-up fills its window in its four steps around the free agents' hundred.
TEST_F(OffSeasonTest, TheNextSeasonsSetUpStepsItsWindow) {
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES recording = kept;
    recording.pOpenProgress = [](const char* szCaption, int) {
        gSettingUp = strncmp(szCaption, "Setting up", 10) == 0;
        return 1;
    };
    recording.pStepProgress = [](int nSteps) {
        if (gSettingUp)
            gSetupSteps.push_back(nSteps);
    };
    recording.pCloseProgress = [] { gSettingUp = false; };
    gSetupSteps.clear();
    Set_Host_Services(&recording);
    Setup_Next_Season();
    Set_Host_Services(&kept);
    ASSERT_GE(gSetupSteps.size(), 4u);
    const std::vector<int> kFirst = {2, 8}, kLast = {4, 10};
    EXPECT_EQ(std::vector<int>(gSetupSteps.begin(), gSetupSteps.begin() + 2), kFirst);
    EXPECT_EQ(std::vector<int>(gSetupSteps.end() - 2, gSetupSteps.end()), kLast);
    int nTotal = 0;
    for (int nSteps : gSetupSteps)
        nTotal += nSteps;
    EXPECT_EQ(nTotal, 2 + 8 + 100 + 4 + 10);
}

}  // namespace
