// The team's operations as actions on the fixture league: finances, depth charts, trades,
// releases and the drafts. A done action leaves the league as it should be with the kept tables
// clean; a refused one gives its reason and leaves the league as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <string.h>

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "fixtures/fixture_league.h"
#include "game/depth_chart_actions.h"
#include "game/draft_actions.h"
#include "game/team_finance_actions.h"
#include "game/trade_actions.h"
#include "personnel/personnel.h"

namespace {

// Team 1 and team 2 are run by the computer, because Build_Test_League gives only team
// FIXTURE_HUMAN_TEAM to the person. The refusal cases need team 1 to be turned down as "a computer
// team". LOW_CASH_TEAM is the one team the fantasy draft case leaves with negative cash.
#define COMPUTER_TEAM 1
#define OTHER_COMPUTER_TEAM 2
#define LOW_CASH_TEAM 7

// One action that must succeed. The loop below rebuilds the league, runs prepare if it is set,
// then act, then expect, and last checks that the kept tables are clean.
struct TEAM_DONE_CASE {
    const char* szName;
    std::function<void()> prepare;  // may be empty
    std::function<ACTION_RESULT()> act;
    // Runs after the action on the live league. It may be a Same_As check, which compares the
    // league against the computer's own steps run on a fresh league.
    std::function<void()> expect;  // the league afterwards
};

// One action that must be turned down. The loop checks that it reports not done, that it gives
// exactly the reason text, and that the league block is byte-for-byte what it was after prepare.
struct TEAM_REFUSED_CASE {
    const char* szName;
    std::function<void()> prepare;  // may be empty
    std::function<ACTION_RESULT()> act;
    // A function rather than a string, so a reason can be built from the prepared league. For
    // example, it can read the roster floor after Cut_Roster_To_Floor. It is read before the
    // snapshot and before the action.
    std::function<std::string()> reason;  // read once the case is prepared
};

// Captures the text by value, for reasons that do not depend on the league.
static std::function<std::string()> Text(std::string text) {
    return [text] { return text; };
}

// The fixture roster's first slot of the position.
static int First_Slot_At(int nPosition) {
    // Looks only at the first FIXTURE_ROSTER_SIZE slots, the ones the fixture fills, and returns
    // the lowest matching slot.
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        if (Fixture_Slot_Position(nSlot) == nPosition)
            return nSlot;
    // NO_PLAYER when the fixture roster has no one at that position. The caller then passes it on
    // as a slot.
    return NO_PLAYER;
}

// The fixture with team 0 the person's, in Owner Mode at difficulty 1, no Commissioner, no draft.
static void Build_Test_League(void) {
    // Same_As calls this again to rebuild the same starting league, so every global an action may
    // read is reset here after the fixture is built.
    Build_Fixture_League();
    gAllTeamsComputer = 0;
    gUserTeam = FIXTURE_HUMAN_TEAM;
    gCommissionerMode = 0;
    gOwnerMode = 1;
    gDifficulty = 1;
    // No draft round is running, so college draft actions are refused unless a case sets
    // gDraftRound itself.
    gDraftRound = NO_DRAFT_ROUND;
}

class TeamOperationsActionsTest : public ::testing::Test {
protected:
    // Both tests also call SetUp once per case, so each case starts from a freshly built league
    // rather than from the previous case's result.
    void SetUp() override {
        Build_Test_League();
    }

    // The team's roster cut to its floor, its last players cleared.
    static void Cut_Roster_To_Floor(int nTeam) {
        // Clears every slot from the floor up to PLAYERS_PER_TEAM, so at most the floor's number
        // of players stays, in slots below it. Losing any one more would put the team under its
        // minimum.
        for (int nSlot = Get_Team_Roster_Floor(nTeam); nSlot < PLAYERS_PER_TEAM; nSlot++)
            Clear_Player(nTeam, nSlot);
    }

    // Side 0 (nTeam0) gives nSlot0. Side 1 gives nSlot1, or nothing when nSlot1 is NO_PLAYER,
    // which makes a one-sided offer. Team numbers are narrowed to int8_t to fit acTeam.
    static TRADE_OFFER Make_Offer(int nTeam0, int nSlot0, int nTeam1, int nSlot1) {
        TRADE_OFFER offer;
        Init_Trade_Offer(&offer);
        offer.acTeam[0] = (int8_t)nTeam0;
        offer.acTeam[1] = (int8_t)nTeam1;
        Append_Trade_Offer_Item(&offer, 0, nSlot0);
        if (nSlot1 != NO_PLAYER)
            Append_Trade_Offer_Item(&offer, 1, nSlot1);
        return offer;
    }

    // Reads the short name into a fixed buffer of TEAM_STRING_SIZE and returns it as a
    // std::string, for building expected reasons.
    static std::string Short_Name(int nTeam) {
        char szName[TEAM_STRING_SIZE];
        Get_Team_Short_Name(nTeam, szName, sizeof szName);
        return szName;
    }
};

// What the computer's own steps make of the league: the action must leave exactly that.
static std::function<void()> Same_As(std::function<void()> steps) {
    // Checks a result by rebuilding the start with Build_Test_League and running only the given
    // steps. The case's prepare is not repeated, so this fits only cases whose prepare is empty,
    // as every use below is.
    return [steps] {
        SAVED_STATE* pAfterAction = Take_League_Snapshot();
        // ASSERT_NE inside the lambda returns only from the lambda, so a failed snapshot skips the
        // comparison and the restore.
        ASSERT_NE(pAfterAction, nullptr);
        Build_Test_League();
        steps();
        // Compares the whole league block byte for byte against the state the action left, so any
        // side effect beyond the reference steps, in any table, fails the case.
        EXPECT_EQ(memcmp(Test_League_Block(), pAfterAction, sizeof(SAVED_STATE)), 0);
        // Puts back the action's league over the reference one, so the loop's Check_Kept_Tables
        // examines what the action produced.
        Restore_League_Snapshot(pAfterAction);
        Free_League_Snapshot(pAfterAction);
    };
}

TEST_F(TeamOperationsActionsTest, EachActionLeavesTheLeagueAsItShould) {
    // Static because the case lambdas capture nothing. A prepare step stores player IDs here and
    // the matching expect step reads them.
    static int sIdA, sIdB, sReleased;
    const TEAM_DONE_CASE kCases[] = {
        {"ticket price",
         {},
         [] { return Set_Ticket_Price(FIXTURE_HUMAN_TEAM, 4600); },
         [] { EXPECT_EQ(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_TICKET_PRICE), 4600); }},
        {"the Commissioner's ticket price", [] { gCommissionerMode = 1; },
         [] { return Set_Ticket_Price(COMPUTER_TEAM, TICKET_PRICE_LIMIT); },
         [] {
             EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER_TEAM, FIN_TICKET_PRICE),
                       TICKET_PRICE_LIMIT);
         }},
        {"medical budget",
         {},
         [] { return Set_Expense_Budget(FIXTURE_HUMAN_TEAM, FIN_SPENDING_B, BUDGET_LIMIT); },
         [] {
             EXPECT_EQ(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SPENDING_B), BUDGET_LIMIT);
         }},
        {"souvenir price",
         {},
         [] { return Set_Concession_Price(FIXTURE_HUMAN_TEAM, FIN_SOUVENIR_PRICE, 0); },
         [] { EXPECT_EQ(Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SOUVENIR_PRICE), 0); }},
        {"move up",
         [] {
             // The IDs are recorded before the move, so the check can show that the players in
             // slots 1 and 2 traded places.
             sIdA = Get_Player_ID(FIXTURE_HUMAN_TEAM, 1);
             sIdB = Get_Player_ID(FIXTURE_HUMAN_TEAM, 2);
         },
         [] { return Move_Depth_Chart_Player(FIXTURE_HUMAN_TEAM, 2, 1); },
         [] {
             EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, 1), sIdB);
             EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, 2), sIdA);
         }},
        {"sort the kickers",
         {},
         [] { return Sort_Depth_Chart(FIXTURE_HUMAN_TEAM, UNIT_KICKERS); },
         Same_As([] {
             // For the kickers, sorting also chooses the returners. The defence case below has no
             // such step, so a defence sort that touched the returners would fail the comparison.
             Fill_Depth_Chart_Unit(UNIT_KICKERS, FIXTURE_HUMAN_TEAM, 0);
             Sort_Depth_Chart_Unit(FIXTURE_HUMAN_TEAM, UNIT_KICKERS);
             Choose_Team_Returners(FIXTURE_HUMAN_TEAM);
         })},
        {"sort the defence",
         {},
         [] { return Sort_Depth_Chart(FIXTURE_HUMAN_TEAM, UNIT_DEFENCE); },
         Same_As([] {
             Fill_Depth_Chart_Unit(UNIT_DEFENCE, FIXTURE_HUMAN_TEAM, 0);
             Sort_Depth_Chart_Unit(FIXTURE_HUMAN_TEAM, UNIT_DEFENCE);
         })},
        {"punt returner",
         {},
         [] { return Name_Returner(FIXTURE_HUMAN_TEAM, PUNT_RETURNER, First_Slot_At(POS_WR)); },
         [] {
             // The returner is stored as a roster slot, so the check compares slots, here the
             // first wide receiver's.
             EXPECT_EQ(Get_Team_Returner(FIXTURE_HUMAN_TEAM, PUNT_RETURNER), First_Slot_At(POS_WR));
         }},
        {"run/pass balance",
         {},
         [] {
             return Set_Offense_Choice(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE,
                                       RUN_PASS_BALANCE_CHOICES - 1);
         },
         [] {
             // RUN_PASS_BALANCE_CHOICES - 1 is the highest choice, so the upper end of the range
             // is accepted.
             EXPECT_EQ(Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE),
                       RUN_PASS_BALANCE_CHOICES - 1);
         }},
        {"the first personnel", [] { Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_OFFENSIVE_SYSTEM, 2); },
         [] { return Set_Offense_Choice(FIXTURE_HUMAN_TEAM, TEAM_OFFENSIVE_SYSTEM, 0); },
         [] { EXPECT_EQ(Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_OFFENSIVE_SYSTEM), 0); }},
        {"defensive scheme",
         {},
         [] { return Set_Defensive_Scheme(FIXTURE_HUMAN_TEAM, 1); },
         Same_As([] { Set_Team_Defensive_Scheme(FIXTURE_HUMAN_TEAM, 1); })},
        {"a computer team's roster shown",
         {},
         [] { return Order_Team_Roster(COMPUTER_TEAM); },
         Same_As([] { Sort_Roster_By_Position(COMPUTER_TEAM); })},
        {"special teams shown with no kicker or punter",
         [] {
             // The last two fixture slots are cleared before the special teams are ordered. The
             // expect step then wants exactly one player in the kicker unit.
             Clear_Player(FIXTURE_HUMAN_TEAM, FIXTURE_ROSTER_SIZE - 1);
             Clear_Player(FIXTURE_HUMAN_TEAM, FIXTURE_ROSTER_SIZE - 2);
         },
         [] { return Order_Special_Teams(FIXTURE_HUMAN_TEAM); },
         [] { EXPECT_EQ(Count_Team_Unit_Players(FIXTURE_HUMAN_TEAM, UNIT_KICKERS), 1); }},
        {"trade",
         [] {
             sIdA = Get_Player_ID(COMPUTER_TEAM, 4);
             sIdB = Get_Player_ID(OTHER_COMPUTER_TEAM, 20);
         },
         [] {
             // Slot 4 of team 1 goes for slot 20 of team 2. The check finds the players by ID,
             // because the trade may move them to other slots.
             TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM, 4, OTHER_COMPUTER_TEAM, 20);
             return Carry_Out_Trade(&offer);
         },
         [] {
             int nTeam, nSlot;
             // Get_Player_By_ID reports the team and slot where the ID now sits. ASSERT_TRUE stops
             // the check if a player was lost.
             ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, sIdA));
             EXPECT_EQ(nTeam, OTHER_COMPUTER_TEAM);
             ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, sIdB));
             EXPECT_EQ(nTeam, COMPUTER_TEAM);
         }},
        {"an agreed trade taken", [] { Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 0); },
         [] { return Answer_Agreed_Trade(1); },
         [] { EXPECT_GT(Get_Universe_Stat(UNIVERSE_TRADE_GOODWILL), 0); }},
        {"an agreed trade turned down", [] { Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 0); },
         [] { return Answer_Agreed_Trade(0); },
         [] { EXPECT_LT(Get_Universe_Stat(UNIVERSE_TRADE_GOODWILL), 0); }},
        {"release", [] { sReleased = Get_Player_ID(FIXTURE_HUMAN_TEAM, 10); },
         [] { return Release_Player(FIXTURE_HUMAN_TEAM, 10); },
         [] {
             int nTeam, nSlot;
             // The released player must still exist under his ID, now on FREE_AGENT_TEAM rather
             // than gone.
             ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, sReleased));
             EXPECT_EQ(nTeam, FREE_AGENT_TEAM);
             // The first free slot is the last fixture slot, not slot 10. So the release must
             // leave no hole at slot 10 and the later players close up.
             EXPECT_EQ(Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM), FIXTURE_ROSTER_SIZE - 1);
         }},
        {"the trading block's computer charts",
         {},
         [] { return Set_Computer_Trade_Depth_Charts(); },
         Same_As([] { Set_Computer_Depth_Charts(0); })},
        {"a trade partner's chart",
         {},
         [] { return Set_Trade_Partner_Depth_Chart(COMPUTER_TEAM); },
         Same_As([] { Set_Team_Depth_Chart(COMPUTER_TEAM); })},
        {"fantasy draft by cash, announced",
         [] {
             // Announcing is cleared so that passing 1 to Begin_Fantasy_Draft visibly sets it.
             // Every team gets 1000 cash except LOW_CASH_TEAM's -5, so ordering by cash must put
             // team 7 first and then team 0.
             Set_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS, 0);
             for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
                 Set_Team_Financial_Stat(nTeam, FIN_CASH, nTeam == LOW_CASH_TEAM ? -5 : 1000);
         },
         [] { return Begin_Fantasy_Draft(FANTASY_FIRST_BY_CASH, FANTASY_LATER_SNAKE, 1); },
         [] {
             EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT), FANTASY_DRAFT_UNDER_WAY);
             EXPECT_EQ(Get_Universe_Stat(UNIVERSE_ANNOUNCE_PICKS), 1);
             EXPECT_EQ(Get_Fantasy_Order_Team(0, 0), LOW_CASH_TEAM);
             EXPECT_EQ(Get_Fantasy_Order_Team(0, 1), 0);  // equal cash keeps team order
         }},
        {"a college pick",
         [] {
             // Round 2, pick 3 makes the college draft run. Copying team 1's slot 0 into the
             // pool's slot 0 gives it a prospect to take. After the pick, that pool slot must be
             // empty and the pick count must step from 3 to 4.
             gDraftRound = 2;
             gDraftPick = 3;
             Copy_Player(FIRST_DRAFT_POOL_TEAM, 0, COMPUTER_TEAM, 0);
         },
         [] { return Make_College_Draft_Pick(COMPUTER_TEAM, FIRST_DRAFT_POOL_TEAM, 0); },
         [] {
             EXPECT_FALSE(Is_Player_Slot_Used(FIRST_DRAFT_POOL_TEAM, 0));
             EXPECT_EQ(gDraftPick, 4);
         }},
        {"a fantasy pick",
         [] { Begin_Fantasy_Draft(FANTASY_FIRST_ALPHABETICAL, FANTASY_LATER_SNAKE, 0); },
         [] { return Make_Fantasy_Draft_Pick(COMPUTER_TEAM, 0); },
         [] {
             // The player picked for team 1 must end up recorded as drafted to the team that holds
             // the first pick of the alphabetical order.
             EXPECT_EQ(Get_Player_Vital_Stat(COMPUTER_TEAM, 0, VITAL_DRAFTED_TO),
                       Get_Fantasy_Order_Team(0, 0));
         }},
        {"a draft whose pool ran dry ends",
         [] {
             // Week 5 and pick 3 are set away from zero, so their reset to 0 shows that the draft
             // ended and the next season was set up.
             gDraftRound = 2;
             gDraftPick = 3;
             gCurrentWeek = 5;
         },
         [] { return End_College_Draft_With_Empty_Pool(); },
         [] {
             EXPECT_FALSE(Is_College_Draft_On());
             EXPECT_EQ(gDraftPick, 0);
             EXPECT_EQ(gCurrentWeek, 0);  // the next season set up
         }},
    };
    // SCOPED_TRACE adds the case's name to every failure inside the loop, since all cases share
    // one test.
    for (const TEAM_DONE_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        SetUp();
        if (c.prepare)
            c.prepare();
        ACTION_RESULT result = c.act();
        // The reason is streamed into the failure message, so a refused action shows why.
        EXPECT_TRUE(result.bDone) << result.szReason;
        c.expect();
        // An empty string from Check_Kept_Tables means the kept tables passed its checks.
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
}

TEST_F(TeamOperationsActionsTest, ARefusalGivesItsReasonAndChangesNothing) {
    // Several fixed reasons spell out constants: team 32 for FIXTURE_TEAM_COUNT, slot 53 for
    // FIXTURE_ROSTER_SIZE, slot 100 for PLAYERS_PER_TEAM, unit 3 for UNIT_COUNT, and the bounds in
    // the range messages. Changing those constants means rewriting these texts.
    const TEAM_REFUSED_CASE kCases[] = {
        {"another team's ticket price",
         {},
         [] { return Set_Ticket_Price(COMPUTER_TEAM, 100); },
         Text("Only the Commissioner may change another team's finances.")},
        {"a ticket price past its bound",
         {},
         [] { return Set_Ticket_Price(FIXTURE_HUMAN_TEAM, TICKET_PRICE_LIMIT + 1); },
         Text("The figure must be from 0 to 50000.")},
        {"a negative budget",
         {},
         [] { return Set_Expense_Budget(FIXTURE_HUMAN_TEAM, FIN_SPENDING_A, -1); },
         Text("The figure must be from 0 to 50000000.")},
        {"cash as a budget",
         {},
         [] { return Set_Expense_Budget(FIXTURE_HUMAN_TEAM, FIN_CASH, 5); },
         Text("Finance stat " + std::to_string(FIN_CASH) + " is no budget.")},
        {"the ticket as a concession",
         {},
         [] { return Set_Concession_Price(FIXTURE_HUMAN_TEAM, FIN_TICKET_PRICE, 5); },
         Text("Finance stat " + std::to_string(FIN_TICKET_PRICE) + " is no concession price.")},
        {"a team not in use",
         {},
         [] { return Set_Ticket_Price(FIXTURE_TEAM_COUNT, 100); },
         Text("There is no team 32 in this league.")},
        {"a computer team's chart",
         {},
         [] { return Move_Depth_Chart_Player(COMPUTER_TEAM, 1, 2); },
         Text("Only the Commissioner may change a computer team's depth chart.")},
        {"a slot past the roster",
         {},
         [] { return Move_Depth_Chart_Player(FIXTURE_HUMAN_TEAM, 5, PLAYERS_PER_TEAM); },
         Text("Slots 5 and 100 are not two places of the roster.")},
        {"a player with himself",
         {},
         [] { return Move_Depth_Chart_Player(FIXTURE_HUMAN_TEAM, 5, 5); },
         Text("Slots 5 and 5 are not two places of the roster.")},
        {"no such unit",
         {},
         [] { return Sort_Depth_Chart(FIXTURE_HUMAN_TEAM, UNIT_COUNT); },
         Text("There is no unit 3.")},
        {"a quarterback returning kicks",
         {},
         [] { return Name_Returner(FIXTURE_HUMAN_TEAM, KICK_RETURNER, 0); },
         Text("The player in slot 0 cannot return kicks.")},
        {"an empty slot returning kicks",
         {},
         [] { return Name_Returner(FIXTURE_HUMAN_TEAM, KICK_RETURNER, FIXTURE_ROSTER_SIZE); },
         Text("The player in slot 53 cannot return kicks.")},
        {"no such returner",
         {},
         [] { return Name_Returner(FIXTURE_HUMAN_TEAM, 2, First_Slot_At(POS_WR)); },
         Text("There is no returner kind 2.")},
        {"a personnel past the list",
         {},
         [] {
             // OFFENSE_PERSONNEL_CHOICES is one past the last valid choice, so this is the first
             // value out of range.
             return Set_Offense_Choice(FIXTURE_HUMAN_TEAM, TEAM_OFFENSIVE_SYSTEM,
                                       OFFENSE_PERSONNEL_CHOICES);
         },
         Text("The choice must be from 0 to 3.")},
        {"the scheme as an offense choice",
         {},
         [] { return Set_Offense_Choice(FIXTURE_HUMAN_TEAM, TEAM_DEFENSIVE_SCHEME, 0); },
         Text("Team stat " + std::to_string(TEAM_DEFENSIVE_SCHEME) +
              " is no choice of the offense.")},
        {"no such scheme",
         {},
         [] { return Set_Defensive_Scheme(FIXTURE_HUMAN_TEAM, DEFENSIVE_SCHEME_CHOICES); },
         Text("The choice must be from 0 to 1.")},
        {"a computer team's scheme",
         {},
         [] { return Set_Defensive_Scheme(COMPUTER_TEAM, 1); },
         Text("Only the Commissioner may change a computer team's depth chart.")},
        {"special teams of no team",
         {},
         [] { return Order_Special_Teams(-1); },
         Text("There is no team -1 in this league.")},
        {"a trade that leaves a team short", [] { Cut_Roster_To_Floor(COMPUTER_TEAM); },
         [] {
             // Team 1, already cut to its floor, gives slot 4 and gets nothing back. Its roster
             // would drop one below the minimum.
             TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM, 4, OTHER_COMPUTER_TEAM, NO_PLAYER);
             return Carry_Out_Trade(&offer);
         },
         [] {
             // Built after prepare, from the team's short name and floor, so the expected text
             // follows the fixture's values.
             return Short_Name(COMPUTER_TEAM) + " would have less than " +
                    std::to_string(Get_Team_Roster_Floor(COMPUTER_TEAM)) + " players.";
         }},
        {"a release at the roster floor", [] { Cut_Roster_To_Floor(FIXTURE_HUMAN_TEAM); },
         [] { return Release_Player(FIXTURE_HUMAN_TEAM, 0); },
         [] {
             // Team 0 is at its floor after prepare, so even releasing slot 0 is turned down.
             return "This team is at the minimum of " +
                    std::to_string(Get_Team_Roster_Floor(FIXTURE_HUMAN_TEAM)) +
                    " players on the roster.";
         }},
        {"a release of nobody",
         {},
         [] { return Release_Player(FIXTURE_HUMAN_TEAM, FIXTURE_ROSTER_SIZE); },
         Text("There is no player in slot 53 of team 0.")},
        {"a human trade partner's chart",
         {},
         [] { return Set_Trade_Partner_Depth_Chart(FIXTURE_HUMAN_TEAM); },
         Text("Team 0 is no computer team in this league.")},
        {"no such first round",
         {},
         [] { return Begin_Fantasy_Draft(0, FANTASY_LATER_SNAKE, 0); },
         Text("There is no first-round order 0.")},
        {"no such later round",
         {},
         [] { return Begin_Fantasy_Draft(FANTASY_FIRST_RANDOM, 2, 0); },
         Text("There is no later-round order 2.")},
        {"a college pick while the draft is off",
         {},
         [] { return Make_College_Draft_Pick(COMPUTER_TEAM, FIRST_DRAFT_POOL_TEAM, 0); },
         Text("The College Draft is not under way.")},
        {"a college pick of no prospect",
         [] { gDraftRound = 2; },
         [] { return Make_College_Draft_Pick(COMPUTER_TEAM, COMPUTER_TEAM, 0); },
         Text("There is no prospect in slot 0 of team 1.")},
        {"a fantasy pick while the draft is off",
         {},
         [] { return Make_Fantasy_Draft_Pick(COMPUTER_TEAM, 0); },
         Text("The fantasy draft is not under way.")},
        {"a fantasy pick of a player drafted already",
         [] {
             // Starting the fantasy draft here makes the draft run, so the only reason left to
             // refuse the pick is the player's drafted-to mark.
             Begin_Fantasy_Draft(FANTASY_FIRST_ALPHABETICAL, FANTASY_LATER_SNAKE, 0);
             // Marks team 1's slot 0 as already drafted to team 1, so picking him again must be
             // refused.
             Set_Player_Vital_Stat(COMPUTER_TEAM, 0, VITAL_DRAFTED_TO, COMPUTER_TEAM);
         },
         [] { return Make_Fantasy_Draft_Pick(COMPUTER_TEAM, 0); },
         Text("He has been drafted already.")},
        {"ending a draft that is off",
         {},
         [] { return End_College_Draft_With_Empty_Pool(); },
         Text("The College Draft is not under way.")},
        {"ending a draft with prospects left",
         [] {
             // The draft is running, and the pool's slot 0 holds a prospect copied from team 1, so
             // the pool is not empty and the draft may not end.
             gDraftRound = 2;
             Copy_Player(FIRST_DRAFT_POOL_TEAM, 0, COMPUTER_TEAM, 0);
         },
         [] { return End_College_Draft_With_Empty_Pool(); },
         Text("The draft pool still holds players.")},
    };
    // Each case starts from a freshly built league, as in the successful cases.
    for (const TEAM_REFUSED_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        SetUp();
        if (c.prepare)
            c.prepare();
        // The reason is read before the snapshot and the action, so it describes the prepared
        // league and cannot be changed by a faulty action.
        std::string reason = c.reason();
        // The snapshot is taken after prepare, so only the refused action itself is held to
        // changing nothing.
        SAVED_STATE* pBefore = Take_League_Snapshot();
        ASSERT_NE(pBefore, nullptr);
        ACTION_RESULT result = c.act();
        EXPECT_FALSE(result.bDone);
        EXPECT_EQ(std::string(result.szReason), reason);
        // A refusal must leave every byte of the league block as it was, not just the fields the
        // action would have touched.
        EXPECT_EQ(memcmp(Test_League_Block(), pBefore, sizeof(SAVED_STATE)), 0);
        // No restore is needed here, because the next case's SetUp rebuilds the league in any
        // case.
        Free_League_Snapshot(pBefore);
    }
}

}  // namespace
