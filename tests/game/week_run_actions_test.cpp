// The week's run and the watched game's calls as actions over the fixture league: each done case
// leaves the league as it should and the kept tables clean; each refusal gives its reason and
// leaves the league byte for byte as it was.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "common/live_game.h"
#include "common/text_files.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "fixtures/fixture_league.h"
#include "game/advance_actions.h"
#include "game/game_day_actions.h"
#include "game/league_tool_actions.h"
#include "platform/test_api.h"

namespace {

// The week the fixture's season stands at; a week played moves gCurrentWeek to DAY_WEEK + 1, and a
// stopped run is cut back to that same next week.
#define DAY_WEEK 3
#define DAY_VISITOR 1
#define DAY_HOME 2
// The value First_Defined_Offensive_Play returns when a team has no defined play, and the value
// the defensive call must still hold after only the offence has called.
#define NO_CALL (-1)
#define FIRST_QUARTER_CLOCK 100  // seconds played: the first quarter
// Postseason weeks are numbered one after another from here, so week 17 is the first one past the
// regular season.
#define FIRST_POSTSEASON_WEEK 17
// The team and roster slot whose ratings the ratings-file case sets before loading and reads
// afterwards.
#define RATED_TEAM 4
#define RATED_SLOT 2

// One row of the table test. The arrange step runs on a freshly rebuilt league, act gives the
// result, and szReason picks which checks follow.
struct ACTION_CASE {
    const char* szName;
    std::function<void(GAME*)> arrange;  // the league before, beyond the live game at first down
    std::function<ACTION_RESULT(GAME*)> act;
    const char* szReason;               // NULL: done
    // Runs only when szReason is NULL; refusals are checked against the byte snapshot instead.
    std::function<void(GAME*)> expect;  // the league after a done case
};

class WeekRunActionsTest : public ::testing::Test {
protected:
    // Every case arranges and acts on this same first entry of gGames.
    GAME* pGame = &gGames[0];

    // The table loop calls SetUp again before each case, so this must rebuild every global a case
    // may touch: platform, league, week, playbooks, postseason weeks and the live game.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();  // no run under way, nothing waited for
        gCurrentWeek = DAY_WEEK;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            Set_Team_Default_Playbook(nTeam);
        for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
            gPostseasonWeeks[n] = FIRST_POSTSEASON_WEEK + n;
        Start_Test_Live_Game(pGame, DAY_VISITOR, DAY_HOME, FIRST_DOWN);
        pGame->nClock = FIRST_QUARTER_CLOCK;
        // Three timeouts a side, so a done home timeout leaves the count at 2 for home and 3 for
        // visitor.
        pGame->anTimeouts[VISITOR_SIDE] = pGame->anTimeouts[HOME_SIDE] = 3;
    }

    void TearDown() override {
        // Clears the global live game pointer so it does not outlive the fixture's game.
        gLiveGame = NULL;
    }

    // Copies sizeof(SAVED_STATE) bytes from the test league block, giving a snapshot to compare
    // before and after a refused action.
    static std::vector<unsigned char> League_Bytes() {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(Test_League_Block());
        return std::vector<unsigned char>(p, p + sizeof(SAVED_STATE));
    }
};

// One week played, the run over.
void Expect_Week_Played(GAME*) {
    // One week played and every run flag back at zero, the same outcome for each of the three ways
    // to advance.
    EXPECT_EQ(gCurrentWeek, DAY_WEEK + 1);
    EXPECT_EQ(gAdvanceInProgress, 0);
    EXPECT_EQ(gRunTargetWeek, 0);
    EXPECT_EQ(gSimulationRunning, 0);
}

// Scans the team's offensive plays from 0 upward and returns the first defined one, or NO_CALL.
// The offensive-call case uses it both for the call and for its expected value.
int First_Defined_Offensive_Play(int nTeam) {
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++)
        if (Is_Offensive_Play_Defined(nTeam, nPlay))
            return nPlay;
    return NO_CALL;
}

TEST_F(WeekRunActionsTest, EachActionChangesTheLeagueAsToldOrRefusesWithItsReason) {
    // Used as arrange when SetUp's league is enough, and as expect for refusals, where it is never
    // run.
    auto none = [](GAME*) {};
    const ACTION_CASE kCases[] = {
        {"advance a week", [](GAME*) { gLiveGame = NULL; }, [](GAME*) { return Advance(1); }, NULL,
         Expect_Week_Played},
        {"pregame-free advance", [](GAME*) { gLiveGame = NULL; },
         [](GAME*) { return Advance_Without_Pregame(1); }, NULL,
         [](GAME* p) {
             // The pregame-free advance must also leave gSkipPregameDialog at zero once the week
             // is played.
             Expect_Week_Played(p);
             EXPECT_EQ(gSkipPregameDialog, 0);
         }},
        {"computer's advance", [](GAME*) { gLiveGame = NULL; },
         [](GAME*) { return Advance_By_Computer(1); }, NULL,
         [](GAME* p) {
             Expect_Week_Played(p);
             EXPECT_EQ(gAllTeamsComputer, 0);
         }},
        {"advance without weeks", none, [](GAME*) { return Advance(0); },
         "There are no weeks to play.", none},
        {"advance during a run", [](GAME*) { gAdvanceInProgress = 1; },
         [](GAME*) { return Advance(1); }, "The week's games are being played.", none},
        {"pregame-free advance during a run, its flag kept",
         [](GAME*) {
             // A run already under way with the skip flag raised; the refusal must leave both
             // untouched.
             gAdvanceInProgress = 1;
             gSkipPregameDialog = 1;
         },
         [](GAME*) { return Advance_Without_Pregame(2); }, "The week's games are being played.",
         none},
        {"computer's advance without weeks", none, [](GAME*) { return Advance_By_Computer(-1); },
         "There are no weeks to play.", none},
        {"seasons without a count", none, [](GAME*) { return Play_Seasons(0); },
         "There are no seasons to play.", none},
        {"stop after the week",
         [](GAME*) {
             // A run aiming six weeks ahead with the computer playing every team. Stopping is
             // expected to cut the target to the next week and clear the all-computer flag.
             gAdvanceInProgress = 1;
             gRunTargetWeek = DAY_WEEK + 6;
             gAllTeamsComputer = 1;
         },
         [](GAME*) { return Stop_Advance(); }, NULL,
         [](GAME*) {
             EXPECT_EQ(gRunTargetWeek, DAY_WEEK + 1);
             EXPECT_EQ(gAllTeamsComputer, 0);
         }},
        {"halt now", [](GAME*) { gSimulationRunning = 1; }, [](GAME*) { return Halt_Advance(); },
         NULL, [](GAME*) { EXPECT_EQ(gSimulationRunning, 0); }},
        {"resume a game saved between weeks", none, [](GAME*) { return Resume_Saved_Advance(); },
         "The game was saved between weeks.", none},
        {"offensive call", none,
         [](GAME*) { return Call_Watched_Play(First_Defined_Offensive_Play(DAY_HOME)); }, NULL,
         [](GAME* p) {
             // The home side is expected to call the offence here, and the defensive call stays
             // open.
             EXPECT_EQ(p->currentPlay.nOffensiveCall, First_Defined_Offensive_Play(DAY_HOME));
             EXPECT_EQ(p->currentPlay.nDefensiveCall, NO_CALL);
         }},
        {"defensive call", [](GAME* p) { p->currentPlay.nOffensiveCall = 0; },
         [](GAME*) { return Call_Watched_Play(2); }, NULL,
         [](GAME* p) {
             EXPECT_EQ(p->currentPlay.nOffensiveCall, 0);
             EXPECT_EQ(p->currentPlay.nDefensiveCall, 2);
         }},
        {"kickoff call", [](GAME* p) { p->nFlags = KICKOFF; },
         [](GAME*) { return Call_Watched_Play(KICKING_PLAY_COUNT - 1); }, NULL,
         [](GAME* p) { EXPECT_EQ(p->currentPlay.nOffensiveCall, KICKING_PLAY_COUNT - 1); }},
        {"kickoff call past the kicking plays", [](GAME* p) { p->nFlags = KICKOFF; },
         [](GAME*) { return Call_Watched_Play(KICKING_PLAY_COUNT); },
         "That play is not in the playbook.", none},
        {"play past the playbook", none,
         [](GAME*) { return Call_Watched_Play(OFFENSIVE_PLAY_COUNT); },
         "That play is not in the playbook.", none},
        {"call with both calls made",
         [](GAME* p) { p->currentPlay.nOffensiveCall = p->currentPlay.nDefensiveCall = 0; },
         [](GAME*) { return Call_Watched_Play(1); }, "No play call is open.", none},
        {"call with no live game", [](GAME*) { gLiveGame = NULL; },
         [](GAME*) { return Call_Watched_Play(0); }, "No play call is open.", none},
        {"computer's call", none, [](GAME*) { return Let_Computer_Call_Play(); }, NULL,
         [](GAME* p) {
             EXPECT_TRUE(Is_Offensive_Play_Defined(DAY_HOME, p->currentPlay.nOffensiveCall));
         }},
        {"computer's call with both made",
         [](GAME* p) { p->currentPlay.nOffensiveCall = p->currentPlay.nDefensiveCall = 0; },
         [](GAME*) { return Let_Computer_Call_Play(); }, "No play call is open.", none},
        {"timeout", none, [](GAME* p) { return Call_Timeout(p, HOME_SIDE); }, NULL,
         [](GAME* p) {
             // A done timeout stops the clock through GAME_FLAG_TIMEOUT_STOP and spends one of the
             // calling side's three.
             EXPECT_TRUE(p->nFlags & GAME_FLAG_TIMEOUT_STOP);
             EXPECT_EQ(p->anTimeouts[HOME_SIDE], 2);
             EXPECT_EQ(p->anTimeouts[VISITOR_SIDE], 3);
         }},
        {"timeout with the clock stopped", [](GAME* p) { p->nFlags |= GAME_FLAG_OTHER_STOP; },
         [](GAME* p) { return Call_Timeout(p, VISITOR_SIDE); }, "The clock is already stopped.",
         none},
        {"timeout for no side", none, [](GAME* p) { return Call_Timeout(p, 2); },
         "No game is being played.", none},
        {"finish the quarter", none, [](GAME* p) { return Finish_Watched_Quarter(p); }, NULL,
         [](GAME*) { EXPECT_EQ(gSkipToQuarter, 2); }},
        {"finish the game", none, [](GAME* p) { return Finish_Watched_Game(p); }, NULL,
         [](GAME*) { EXPECT_EQ(gSkipToQuarter, 11); }},
        {"finish no game", none, [](GAME*) { return Finish_Watched_Game(NULL); },
         "No game is being played.", none},
        {"click on", [](GAME*) { gWaitingForClick = 1; },
         [](GAME*) { return Continue_Watched_Game(); }, NULL,
         [](GAME*) { EXPECT_EQ(gWaitingForClick, 0); }},
        {"click with nothing waiting", none, [](GAME*) { return Continue_Watched_Game(); },
         "No play waits for a click.", none},
        {"seasons during the fantasy draft: its notice, nothing played",
         [](GAME*) { Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1); },
         [](GAME*) { return Play_Seasons(1); }, NULL,
         [](GAME*) {
             EXPECT_EQ(Test_Get_Transcript().size(), 1u);
             EXPECT_EQ(Test_Get_Transcript()[0].stCaption, "Fantasy Draft");
             EXPECT_EQ(gCurrentWeek, DAY_WEEK);
             EXPECT_EQ(gAllTeamsComputer, 0);
         }},
        {"load the season's ratings file, a rating below the floor mended",
         [](GAME*) {
             // Ties the rated player to the id in the CSV row, and sets a speed of 0 that the load
             // is expected to lift to RATING_FLOOR.
             Set_Player_Ostrel_ID(RATED_TEAM, RATED_SLOT, "Id2");
             Set_Player_Rating(RATED_TEAM, RATED_SLOT, 0.0f, RATING_SPEED);
             mkdir("Input", 0755);
             mkdir("Input/Ratings", 0755);
             mkdir("Input/Ratings/Simulation", 0755);
             // The file is looked up by the season year under Input/Ratings/Simulation. Its one
             // data row gives id Id2 and 66 in the field read as accuracy.
             Write_Text_File("Input/Ratings/Simulation/" + std::to_string(Get_Season_Year()) +
                                 "_Player_Ratings.csv",
                             "header\nId2,,,,,,66\n");
         },
         [](GAME*) { return Load_Player_Ratings_File(); }, NULL,
         [](GAME*) {
             EXPECT_EQ(Get_Stored_Player_Rating(RATED_TEAM, RATED_SLOT, RATING_ACCURACY), 66.0f);
             EXPECT_EQ(Get_Stored_Player_Rating(RATED_TEAM, RATED_SLOT, RATING_SPEED),
                       RATING_FLOOR);
         }},
        {"clear the all-time leaders", [](GAME*) { gRecordBook[0][0][0].nValue = 99; },
         [](GAME*) { return Clear_All_Time_Leaders(); }, NULL,
         [](GAME*) { EXPECT_EQ(gRecordBook[0][0][0].nValue, 0); }},
    };
    // Each case starts from a fresh SetUp, because the previous case's act changed the globals.
    // SCOPED_TRACE puts the case name on any failure.
    for (const ACTION_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        SetUp();
        c.arrange(pGame);
        // The snapshot is taken after arrange, so only changes made by the action count against a
        // refusal.
        const std::vector<unsigned char> before = League_Bytes();
        const ACTION_RESULT result = c.act(pGame);
        if (c.szReason == NULL) {
            // ASSERT ends the whole test at the first done case that comes back refused, printing
            // its reason.
            ASSERT_TRUE(result.bDone) << result.szReason;
            c.expect(pGame);
            // Every done action must leave Check_Kept_Tables reporting no problem, which is the
            // empty string.
            EXPECT_STREQ(Check_Kept_Tables(), "");
            continue;
        }
        EXPECT_FALSE(result.bDone);
        EXPECT_STREQ(result.szReason, c.szReason);
        // A refusal must leave the whole league block identical, byte for byte.
        EXPECT_TRUE(League_Bytes() == before);
    }
}

// The refusal for a side without timeouts names the side's team and leaves the league alone.
TEST_F(WeekRunActionsTest, ATimeoutRefusedForWantOfOneNamesTheTeam) {
    // A visitor out of timeouts is refused with the team nickname in the reason, not the general
    // clock or side reasons.
    pGame->anTimeouts[VISITOR_SIDE] = 0;
    const std::vector<unsigned char> before = League_Bytes();
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_Nickname(DAY_VISITOR, szNickname, sizeof szNickname);
    const std::string stWanted =
        std::string("The ") + szNickname + " do not have any more timeouts remaining in this half.";
    EXPECT_EQ(Call_Timeout(pGame, VISITOR_SIDE).szReason, stWanted);
    EXPECT_TRUE(League_Bytes() == before);
}

}  // namespace
