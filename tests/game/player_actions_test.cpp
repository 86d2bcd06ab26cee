// The player actions, each once on the fixture league: what the league holds afterwards with its
// kept tables as the league says; and each refusal with its reason and the league unchanged.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "engine/engine.h"
#include "fixtures/fixture_league.h"
#include "game/player_edit_actions.h"
#include "game/player_move_actions.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

namespace {

// The team that every player action works on.
#define TEAM 4
#define CAREER_SLOT 0  // the fixture gives slot 0 of every team two career lines

// Finds the first slot whose fixture position matches, by the fixture's layout and not by reading
// the league. Returns -1 when no slot has that position.
int Slot_Of(int nPosition) {
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++) {
        if (Fixture_Slot_Position(nSlot) == nPosition)
            return nSlot;
    }
    return -1;
}

// Copies the name out of a 64-byte buffer, so the checks can compare with ==.
std::string First_Name(int nTeam, int nSlot) {
    char sz[64];
    Get_Player_First_Name(nTeam, nSlot, sz, (int)sizeof sz);
    return sz;
}

int Vital(int nTeam, int nSlot, int nVital) {
    return Get_Player_Vital_Stat(nTeam, nSlot, nVital);
}

// The edit of the player as he is stored: the editor's OK with nothing typed.
EDITED_PLAYER Edit_As_Stored(int nTeam, int nSlot) {
    // Zeroed first, so any field that is not read below starts at 0.
    EDITED_PLAYER edit = {};
    Get_Player_First_Name(nTeam, nSlot, edit.szFirstName, (int)sizeof edit.szFirstName);
    Get_Player_Last_Name(nTeam, nSlot, edit.szLastName, (int)sizeof edit.szLastName);
    Get_Player_College_Name(nTeam, nSlot, edit.szCollege, (int)sizeof edit.szCollege);
    // Vitals are read in the order of kPlayerEditVitals, so anVitals[n] lines up with table entry
    // n. Vital_Index maps a vital back to that n.
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++)
        edit.anVitals[n] = Vital(nTeam, nSlot, kPlayerEditVitals[n].nVital);
    edit.nSeasons = Vital(nTeam, nSlot, VITAL_EXPERIENCE);
    edit.nUniform = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER);
    edit.nSalary = Vital(nTeam, nSlot, VITAL_SALARY);
    edit.nBonus = Vital(nTeam, nSlot, VITAL_SIGNING_BONUS);
    edit.nContractYears = Vital(nTeam, nSlot, VITAL_CONTRACT_LENGTH);
    edit.nYearsLeft = Vital(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    edit.draft = Get_Player_Draft_Shown(nTeam, nSlot);
    edit.bPhotoById = Vital(nTeam, nSlot, VITAL_PHOTO_SOURCE) == PLAYER_PHOTO_BY_ID;
    edit.nSeasonView = SEASON_CURRENT;
    // Every stat is marked edited and filled with its stored current-season value. Edit_Player
    // therefore gets a complete line that matches storage.
    for (int i = 0; i < PLAYER_EDIT_STATS; i++) {
        edit.abStatEdited[i] = 1;
        edit.anStats[i] = Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, i);
    }
    return edit;
}

// Position of a vital in kPlayerEditVitals, the index used for anVitals. Returns -1 if the vital
// is not in the table.
int Vital_Index(int nVital) {
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++) {
        if (kPlayerEditVitals[n].nVital == nVital)
            return n;
    }
    return -1;
}

// A byte copy of the whole saved league block. The refusal test compares two of these to prove
// nothing at all changed.
std::vector<uint8_t> League_Bytes() {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(Test_League_Block());
    return std::vector<uint8_t>(p, p + sizeof(SAVED_STATE));
}

class PlayerActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Build_Fixture_League();
    }
};

struct PLAYER_DONE_CASE {
    const char* szName;
    std::function<ACTION_RESULT()> act;
    std::function<void()> check;  // the league afterwards
};

// These locals are captured by reference. They carry values from a case's act to its check: the
// wide receiver's slot and ID, a new slot, the cash before a payment and the predicted line before
// an edit.
TEST_F(PlayerActionsTest, EachActionChangesTheLeagueAsItSays) {
    const int nWr = Slot_Of(POS_WR);
    const int nId = Fixture_Player_Id(TEAM, nWr);
    int nNewSlot = -1;
    int nCash = 0;
    int anPredicted[PLAYER_EDIT_STATS] = {};
    const std::vector<PLAYER_DONE_CASE> cases = {
        {"Edit_Player",
         [&] {
             EDITED_PLAYER edit = Edit_As_Stored(TEAM, nWr);
             safe_strncpy(edit.szFirstName, "Ann", (int)sizeof edit.szFirstName);
             edit.anVitals[Vital_Index(VITAL_POTENTIAL)] = 77;
             // Asked as 120, but the check expects 99 stored.
             edit.nUniform = 120;
             // The check expects the league minimum for his experience in place of the 1 typed.
             edit.nSalary = 1;         // below the minimum
             edit.nContractYears = 0;  // stored as 1
             edit.draft.nRound = 2;
             edit.draft.nPick = 40;
             edit.anStats[STAT_GAMES] = 9;
             // The predicted line is taken before the edit, so the check can show that Edit_Player
             // did not work out a new one.
             for (int i = 0; i < PLAYER_EDIT_STATS; i++)
                 anPredicted[i] = Get_Player_Stat(TEAM, nWr, SEASON_PREDICTED, i);
             return Edit_Player(TEAM, nWr, &edit);
         },
         [&] {
             EXPECT_EQ(First_Name(TEAM, nWr), "Ann");
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_POTENTIAL), 77);
             EXPECT_EQ(Get_Player_Byte_Stat(TEAM, nWr, BYTE_UNIFORM_NUMBER), 99);
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_SALARY),
                       Get_League_Minimum_Salary(Vital(TEAM, nWr, VITAL_EXPERIENCE)));
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_LENGTH), 1);
             PLAYER_DRAFT_SHOWN draft = Get_Player_Draft_Shown(TEAM, nWr);
             EXPECT_EQ(draft.nRound, 2);
             EXPECT_EQ(draft.nPick, 40);
             EXPECT_EQ(Get_Player_Stat(TEAM, nWr, SEASON_CURRENT, STAT_GAMES), 9);
             for (int i = 0; i < PLAYER_EDIT_STATS; i++)  // no lineman's line derived
                 EXPECT_EQ(Get_Player_Stat(TEAM, nWr, SEASON_PREDICTED, i), anPredicted[i]) << i;
         }},
        {"Change_Player_Position out of his group",
         [&] { return Change_Player_Position(TEAM, nWr, POS_QB, -1); },
         [&] {
             int nTeam = NO_TEAM, nSlot = NO_PLAYER;
             ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, nId));
             EXPECT_EQ(Vital(nTeam, nSlot, VITAL_POSITION), POS_QB);
             EXPECT_EQ(Count_Player_Season_Links(nTeam, nSlot), 0);
             for (int nStat = 0; nStat < PLAYER_EDIT_STATS; nStat++)
                 EXPECT_EQ(Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, nStat),
                           Get_Average_Stat(POS_QB, nStat))
                     << nStat;
         }},
        {"Change_Player_Position with a role",
         [&] { return Change_Player_Position(TEAM, nWr, POS_WR, 3); },
         [&] {
             EXPECT_EQ(Get_Player_Byte_Stat(TEAM, nWr, BYTE_EXPANDED_POSITION), 3);
             EXPECT_EQ(Get_Player_ID(TEAM, nWr), nId);  // not sorted again
         }},
        {"Edit_Player_Ratings",
         [&] {
             // Rating n is set to 40 + n. The check reads each one back as an int.
             float afRatings[RATING_COUNT];
             for (int n = 0; n < RATING_COUNT; n++)
                 afRatings[n] = 40.0f + n;
             return Edit_Player_Ratings(TEAM, nWr, afRatings);
         },
         [&] {
             for (int n = 0; n < RATING_COUNT; n++)
                 EXPECT_EQ((int)Get_Player_Rating(TEAM, nWr, n), 40 + n) << n;
         }},
        {"Add_Season_Line",
         [&] { return Add_Season_Line(TEAM, CAREER_SLOT); },
         [&] {
             // The career slot starts with two lines, so adding one makes three. Exactly one line
             // is for this season's year on TEAM.
             EXPECT_EQ(Count_Player_Season_Links(TEAM, CAREER_SLOT), 3);
             EXPECT_EQ(Fixture_Count_Season_Lines(TEAM, CAREER_SLOT, Get_Season_Year(), TEAM), 1);
         }},
        {"Remove_Season_Line",
         [&] { return Remove_Season_Line(TEAM, CAREER_SLOT, 0); },
         [&] {
             EXPECT_EQ(Count_Player_Season_Links(TEAM, CAREER_SLOT), 1);
             EXPECT_EQ(Fixture_Count_Season_Lines(TEAM, CAREER_SLOT, FIXTURE_FIRST_YEAR - 2, TEAM),
                       0);
         }},
        {"Clear_Player_Statistics",
         [&] { return Clear_Player_Statistics(TEAM, CAREER_SLOT); },
         [&] {
             // Clearing removes every season line and zeroes his career games.
             EXPECT_EQ(Count_Player_Season_Links(TEAM, CAREER_SLOT), 0);
             EXPECT_EQ(Get_Player_Stat(TEAM, CAREER_SLOT, SEASON_CAREER, STAT_GAMES), 0);
         }},
        {"Duplicate_Player",
         [&] { return Duplicate_Player(TEAM, CAREER_SLOT, &nNewSlot); },
         [&] {
             // The copy goes in the first free slot, right after the fixture roster. It gets its
             // own ID and its own two season lines, not the original's.
             ASSERT_EQ(nNewSlot, FIXTURE_ROSTER_SIZE);
             EXPECT_EQ(First_Name(TEAM, nNewSlot), "New");
             EXPECT_NE(Get_Player_ID(TEAM, nNewSlot), Get_Player_ID(TEAM, CAREER_SLOT));
             EXPECT_EQ(Count_Player_Season_Links(TEAM, nNewSlot), 2);
             EXPECT_NE(Get_Player_Season_Line(TEAM, nNewSlot, 0),
                       Get_Player_Season_Line(TEAM, CAREER_SLOT, 0));
         }},
        {"Remove_Player",
         [&] { return Remove_Player(TEAM, nWr); },
         [&] {
             int nTeam = NO_TEAM, nSlot = NO_PLAYER;
             EXPECT_FALSE(Find_Player_ID_Split(&nTeam, &nSlot, nId));
             EXPECT_EQ(Count_Players(TEAM, ALL_ROSTERS), FIXTURE_ROSTER_SIZE - 1);
         }},
        {"Open_Contract_Offer",
         [&] { return Open_Contract_Offer(TEAM, nWr); },
         [&] {
             // Opening an offer clears the bonus and sets the contract length equal to the years
             // left.
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_SIGNING_BONUS), 0);
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_LENGTH),
                       Vital(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT));
         }},
        {"Price_Contract_Offer holds the years",
         [&] {
             // Twelve years is set first. The check expects the years left to equal
             // Get_Most_Offer_Years afterwards.
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT, 12);
             return Price_Contract_Offer(TEAM, nWr);
         },
         [&] { EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT), Get_Most_Offer_Years()); }},
        {"Change_Offer_Years",
         [&] {
             // From 3 years, +1 gives 4 and -1 gives 2.
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT, 3);
             return Change_Offer_Years(TEAM, nWr, 1);
         },
         [&] { EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT), 4); }},
        {"Change_Offer_Years fewer",
         [&] {
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT, 3);
             return Change_Offer_Years(TEAM, nWr, -1);
         },
         [&] { EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT), 2); }},
        {"Restore_Player_Contract",
         [&] {
             // By the check, the braces list the salary, the years left, the length and the bonus,
             // in that order.
             PLAYER_CONTRACT contract = {900, 2, 5, 300};
             return Restore_Player_Contract(TEAM, nWr, &contract);
         },
         [&] {
             PLAYER_CONTRACT c = Get_Player_Contract(TEAM, nWr);
             EXPECT_EQ(c.nSalary, 900);
             EXPECT_EQ(c.nYearsLeft, 2);
             EXPECT_EQ(c.nLength, 5);
             EXPECT_EQ(c.nBonus, 300);
         }},
        {"Change_Offer_Bonus",
         [&] {
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_SIGNING_BONUS, 50000);  // above his asking
             // A bonus of 50000 plus 100 gives the 50100 checked.
             return Change_Offer_Bonus(TEAM, nWr, 100);
         },
         [&] { EXPECT_EQ(Vital(TEAM, nWr, VITAL_SIGNING_BONUS), 50100); }},
        {"Pay_Signing_Bonus",
         [&] {
             gOwnerMode = 1;  // cash is the team's own only in Owner Mode
             // The cash before the payment, for the check. A bonus of 700 lowers the cash by
             // 700,000, so the bonus is counted in thousands.
             nCash = Get_Team_Financial_Stat(TEAM, FIN_CASH);
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_SIGNING_BONUS, 700);
             return Pay_Signing_Bonus(TEAM, TEAM, nWr);
         },
         [&] { EXPECT_EQ(Get_Team_Financial_Stat(TEAM, FIN_CASH), nCash - 700000); }},
        {"End_Player_Holdout",
         [&] {
             // He is made a holdout for 3 weeks, so there is a holdout to end.
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_INJURY, INJURY_HOLDOUT);
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_INJURY_WEEKS, 3);
             return End_Player_Holdout(TEAM, nWr);
         },
         [&] { EXPECT_FALSE(Is_Player_Holding_Out(TEAM, nWr)); }},
        {"Offer_Rookie_Contract",
         [&] { return Offer_Rookie_Contract(TEAM, nWr); },
         [&] {
             // A rookie contract runs four years, with all four left.
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_LENGTH), 4);
             EXPECT_EQ(Vital(TEAM, nWr, VITAL_CONTRACT_YEARS_LEFT), 4);
         }},
        {"Sign_Free_Agent: on his new team with a line of this season there",
         [&] {
             // Reset to -1, so ASSERT_GE proves that the signing wrote a slot.
             nNewSlot = -1;
             return Sign_Free_Agent(TEAM, 1, &nNewSlot);
         },
         [&] {
             ASSERT_GE(nNewSlot, 0);
             EXPECT_EQ(Get_Player_ID(TEAM, nNewSlot), Fixture_Player_Id(FREE_AGENT_TEAM, 1));
             EXPECT_EQ(Count_Players(TEAM, ALL_ROSTERS), FIXTURE_ROSTER_SIZE + 1);
             EXPECT_EQ(Fixture_Count_Season_Lines(TEAM, nNewSlot, Get_Season_Year(), TEAM), 1);
         }},
        {"Price_Free_Agents",
         [&] { return Price_Free_Agents(); },
         [&] {
             // Every fixture free agent's length and years left must both equal the years he
             // wants.
             for (int nSlot = 0; nSlot < FIXTURE_FREE_AGENT_COUNT; nSlot++) {
                 int nYears = Get_Desired_Contract_Years(FREE_AGENT_TEAM, nSlot);
                 EXPECT_EQ(Vital(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_LENGTH), nYears) << nSlot;
                 EXPECT_EQ(Vital(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT), nYears)
                     << nSlot;
             }
         }},
        {"Repair_Player_Card gives a missing birth date",
         [&] {
             // A zero birth date counts as missing, and the repair must give a nonzero one.
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_BIRTH_DATE, 0);
             return Repair_Player_Card(TEAM, nWr);
         },
         [&] { EXPECT_NE(Vital(TEAM, nWr, VITAL_BIRTH_DATE), 0); }},
        {"Open_Player_Card repairs the card too",
         [&] {
             Set_Player_Vital_Stat(TEAM, nWr, VITAL_BIRTH_DATE, 0);
             return Open_Player_Card(TEAM, nWr);
         },
         [&] { EXPECT_NE(Vital(TEAM, nWr, VITAL_BIRTH_DATE), 0); }},
        {"Recalculate_Player_Ratings", [&] { return Recalculate_Player_Ratings(TEAM, nWr); },
         [&] {}},
        {"Set_Computer_Team_Depth_Charts", [&] { return Set_Computer_Team_Depth_Charts(); },
         [&] {}},
    };
    // The fixture is rebuilt for each case. A failed act shows its reason, and the kept tables are
    // checked after each check.
    for (const PLAYER_DONE_CASE& c : cases) {
        SCOPED_TRACE(c.szName);
        Build_Fixture_League();
        ACTION_RESULT result = c.act();
        EXPECT_TRUE(result.bDone) << result.szReason;
        c.check();
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
}

// Recalculation works his ratings out from his predicted line, not from those he had.
TEST_F(PlayerActionsTest, RecalculatedRatingsFollowThePredictedLine) {
    // Recalculating first makes fBefore the value worked out from the predicted line. The ratings
    // are then all overwritten with 1.0. Recalculating again must give the same value back, so the
    // stored ratings do not feed the result.
    const int nWr = Slot_Of(POS_WR);
    Recalculate_Player_Ratings(TEAM, nWr);
    float fBefore = Get_Player_Rating(TEAM, nWr, 1);
    float afRatings[RATING_COUNT];
    for (int n = 0; n < RATING_COUNT; n++)
        afRatings[n] = 1.0f;
    ASSERT_TRUE(Edit_Player_Ratings(TEAM, nWr, afRatings).bDone);
    ASSERT_TRUE(Recalculate_Player_Ratings(TEAM, nWr).bDone);
    EXPECT_EQ(Get_Player_Rating(TEAM, nWr, 1), fBefore);
}

struct PLAYER_REFUSED_CASE {
    const char* szName;
    std::function<void()> setUp;  // before the league is taken as it was
    std::function<ACTION_RESULT()> act;
    const char* szReason;  // a part of the reason
};

// Each case rebuilds the league and runs its setUp. It then snapshots the bytes, runs the refused
// action and compares the bytes again.
TEST_F(PlayerActionsTest, ARefusalSaysWhyAndChangesNothing) {
    const int nWr = Slot_Of(POS_WR);
    // Builds an action that edits the wide receiver as stored, with one change applied. change is
    // captured by value, so each case keeps its own copy.
    auto edited = [nWr](std::function<void(EDITED_PLAYER*)> change) {
        return [nWr, change] {
            EDITED_PLAYER edit = Edit_As_Stored(TEAM, nWr);
            change(&edit);
            return Edit_Player(TEAM, nWr, &edit);
        };
    };
    auto nothing = [] {};
    // Filled by the duplicate and signing calls. No check reads it.
    int nSlot = -1;
    const std::vector<PLAYER_REFUSED_CASE> cases = {
        {"an empty slot", nothing,
         [] {
             // Any valid edit will do. The target slot, FIXTURE_ROSTER_SIZE, holds no player, and
             // the expected message names slot 53.
             EDITED_PLAYER edit = Edit_As_Stored(TEAM, 0);
             return Edit_Player(TEAM, FIXTURE_ROSTER_SIZE, &edit);
         },
         "There is no player in slot 53 of team 4."},
        {"injured weeks beyond their limit", nothing,
         edited([](EDITED_PLAYER* p) { p->anVitals[Vital_Index(VITAL_INJURY_WEEKS)] = -1; }),
         "Injured Weeks must be from 0 to"},
        {"a birth date of no year", nothing,
         edited([](EDITED_PLAYER* p) { p->anVitals[Vital_Index(VITAL_BIRTH_DATE)] = 123; }),
         "Birthdate (YYYYMMDD) must be 0 or a date of the years 1800 to 2300."},
        {"a bonus beyond its limit", nothing, edited([](EDITED_PLAYER* p) { p->nBonus = -1; }),
         "Signing Bonus must be from"},
        {"a changed draft round beyond its limit", nothing,
         edited([](EDITED_PLAYER* p) { p->draft.nRound = 101; }), "Draft Round must be from 0 to 100."},
        {"a season he has no line of", nothing,
         edited([](EDITED_PLAYER* p) { p->nSeasonView = SEASON_FIRST_LINE; }),
         "He has no season 4 to edit."},
        {"a statistic beyond its limit", nothing,
         edited([](EDITED_PLAYER* p) { p->anStats[2] = 100000000; }), "A statistic must be from"},
        {"Any Position", nothing,
         [nWr] { return Change_Player_Position(TEAM, nWr, POSITION_COUNT, -1); },
         "A player must play one of the fifteen positions"},
        {"a rating beyond its limit", nothing,
         [nWr] {
             // All ratings are 0 except rating 4, which is set to 500.
             float afRatings[RATING_COUNT] = {};
             afRatings[4] = 500.0f;
             return Edit_Player_Ratings(TEAM, nWr, afRatings);
         },
         "must be from"},
        {"a season line he has not", nothing, [] { return Remove_Season_Line(TEAM, 1, 0); },
         "He has no season line 0."},
        {"a copy on a full team",
         [&] {
             // Duplicates until the team refuses another player. This happens in setUp, so the
             // full team is already in the snapshot.
             while (Duplicate_Player(TEAM, 1, &nSlot).bDone) {
             }
         },
         [&] { return Duplicate_Player(TEAM, 1, &nSlot); },
         "do not have space for another player."},
        {"a free agent for a full team",
         [&] {
             while (Duplicate_Player(TEAM, 1, &nSlot).bDone) {
             }
         },
         [&] { return Sign_Free_Agent(TEAM, 0, &nSlot); },
         "Your team is currently full. You must release a player before you add "},
        {"no free agent in the slot", nothing,
         [&] { return Sign_Free_Agent(TEAM, FIXTURE_FREE_AGENT_COUNT, &nSlot); },
         "There is no player"},
        {"a holdout of a player not holding out", nothing,
         [nWr] { return End_Player_Holdout(TEAM, nWr); }, "He is not holding out."},
        {"a card of an empty slot", nothing, [] { return Open_Player_Card(TEAM, 99); },
         "There is no player in slot 99 of team"},
        {"a bonus paid by no team", nothing, [nWr] { return Pay_Signing_Bonus(-1, TEAM, nWr); },
         "Team -1 cannot pay a signing bonus."},
    };
    for (const PLAYER_REFUSED_CASE& c : cases) {
        SCOPED_TRACE(c.szName);
        Build_Fixture_League();
        c.setUp();
        std::vector<uint8_t> before = League_Bytes();
        ACTION_RESULT result = c.act();
        EXPECT_FALSE(result.bDone);
        // Only part of the reason is matched. The whole reason is printed on a mismatch.
        EXPECT_NE(std::string(result.szReason).find(c.szReason), std::string::npos)
            << result.szReason;
        // The whole block must be identical byte for byte, not just the fields the action touches.
        EXPECT_TRUE(before == League_Bytes());
    }
}

}  // namespace
