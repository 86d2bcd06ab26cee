// Every checked accessor on a bad index: the exact message, and the block left as it was.
#include <functional>

#include "database/database_internal.h"
#include "database/field_limits.h"
#include "database/finances.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "database_test_fixture.h"
#include "personnel/personnel.h"

// A copy of the whole league block, taken before each bad call and compared with it byte for byte
// afterwards.
static SAVED_STATE gBlockBefore;

// Pairs a call with the exact Last_Error text expected after it.
struct BAD_CALL {
    const char* szExpected;  // the message, "" when the call must stay silent
    std::function<void()> call;
};

class AccessorBoundsTest : public DatabaseTest {
protected:
    // Copies the block, clears the errors so only this call's message counts, and runs the call.
    // It then needs Last_Error to equal the expected text exactly and the block to be unchanged.
    void Expect_Unchanged_With_Message(const BAD_CALL& badCall) {
        memcpy(&gBlockBefore, Test_League_Block(), sizeof(SAVED_STATE));
        Clear_Errors();
        badCall.call();
        EXPECT_EQ(Last_Error(), badCall.szExpected);
        EXPECT_EQ(memcmp(&gBlockBefore, Test_League_Block(), sizeof(SAVED_STATE)), 0)
            << "block changed by the call expecting: " << badCall.szExpected;
    }
};

// Team 0 is added so the calls that name other slots, such as Erase_Team(5, 1) or
// Get_Team_Division_Standing(5), meet an empty slot. Team 41 is out of bounds for the team strings
// and stats, and 37 already for the stadium and the team backup. Each message repeats the bad
// arguments.
TEST_F(AccessorBoundsTest, BadIndexesReportTheirTextAndWriteNothing) {
    Add_Team(0, "Boston", "Bulldogs");
    // A static local lets the capture-free lambdas refer to it without capturing it.
    static TEAM teamBuffer;
    char sz[TEXT_BUFFER_SIZE];
    RECORD_BOOK_ROW row;
    // The 0x5A fill gives a row that would change the block if a rejected Set_Record_Book_Row
    // still copied it.
    memset(&row, 0x5A, sizeof row);
    // The first three Prefetch_Game_Credit_Rows calls, Set_User_Preference out of range and
    // Swap_Teams without two distinct league teams all return silently. Set_Default_City_Stats
    // reports with Set_City_Stat's message. Record book rows are rejected at -1 and at 3, 30 and
    // 21 in their three indexes.
    const BAD_CALL kCalls[] = {
        {"", [] { Prefetch_Game_Credit_Rows(0, PLAYERS_PER_TEAM); }},
        {"", [] { Prefetch_Game_Credit_Rows(0, -1); }},
        {"", [] { Prefetch_Game_Credit_Rows(TOTAL_NUMBER_OF_TEAMS, 0); }},
        {"Negative nTeam in Get_Team_String(st, [-1], 2)",
         [&] { Get_Team_String(sz, sizeof(sz), -1, 2); }},
        {"nTeam >= TOTAL_NUMBER_OF_TEAMS in Get_Team_String(st, [41], 1)",
         [&] { Get_Team_String(sz, sizeof(sz), 41, 1); }},
        {"nTeam out of bounds in Set_Team_String()", [] { Set_Team_String(41, 1, "X"); }},
        {"nTeam out of bounds in Set_Team_Stat(<41>,2,5)", [] { Set_Team_Stat(41, 2, 5); }},
        {"nTeam out of bounds in Set_Team_Stat(<-1>,2,5)", [] { Set_Team_Stat(-1, 2, 5); }},
        {"nStat out of bounds in Set_Team_Stat(<0>,60,5)", [] { Set_Team_Stat(0, 60, 5); }},
        {"nTeam out of bounds in Get_Team_Stadium_Stat(41,0)",
         [] { Get_Team_Stadium_Stat(41, 0); }},
        {"nTeam out of bounds in Set_Team_Stadium_Stat(37,0,9)",
         [] { Set_Team_Stadium_Stat(37, 0, 9); }},
        {"nTeam out of bounds in Set_Team_Returner(41,0,3)", [] { Set_Team_Returner(41, 0, 3); }},
        {"nTeam out of bounds in Get_Team_Returner(-2,1)", [] { Get_Team_Returner(-2, 1); }},
        {"nTeam out of bounds in Get_Team_Returner(41,1)", [] { Get_Team_Returner(41, 1); }},
        {"Negative team in Backup_Team_Structure()",
         [] { Backup_Team_Structure(&teamBuffer, -1); }},
        {"nTeam too large in Backup_Team_Structure()",
         [] { Backup_Team_Structure(&teamBuffer, 37); }},
        {"Negative team in Restore_Team_Structure()",
         [] { Restore_Team_Structure(-1, &teamBuffer); }},
        {"nTeam too large in Restore_Team_Structure()",
         [] { Restore_Team_Structure(37, &teamBuffer); }},
        {"Invalid nTeam passed to Erase_Team().", [] { Erase_Team(36, 1); }},
        {"Invalid nTeam passed to Erase_Team().", [] { Erase_Team(5, 1); }},
        {"nPreference out of bounds in Get_User_Preference([360])",
         [] { Get_User_Preference(360); }},
        {"", [] { Set_User_Preference(360, 7); }},
        {"", [] { Set_User_Preference(-1, 7); }},
        {"Invalid nStat in Modify_For_Universe_Stat()", [] { Modify_For_Universe_Stat(100, 3); }},
        {"Invalid Get_League_Name(2) call.", [&] { Get_League_Name(2, sz, sizeof(sz)); }},
        {"Invalid Set_League_Abbreviation(2) call.", [] { Set_League_Abbreviation(2, "X"); }},
        {"Invalid Get_Division_Name(8) call.", [&] { Get_Division_Name(8, sz, sizeof(sz)); }},
        {"Invalid Set_Division_Name(-1) call.", [] { Set_Division_Name(-1, "X"); }},
        {"Invalid playoff slot in Get_Playoff_Team(-1)", [] { Get_Playoff_Team(-1); }},
        {"Invalid playoff slot in Get_Playoff_Team(31)", [] { Get_Playoff_Team(31); }},
        {"Team not found in Get_Team_Division_Standing()", [] { Get_Team_Division_Standing(5); }},
        {"Invalid nCity in Set_City_Name()", [] { Set_City_Name(100, "X"); }},
        {"Invalid nCity in Set_City_Photo()", [] { Set_City_Photo(100, "X"); }},
        {"Invalid nCity in Set_City_Stat()", [] { Set_City_Stat(100, 0, 1); }},
        {"Invalid nStat in Set_City_Stat()", [] { Set_City_Stat(0, 10, 1); }},
        {"Invalid nCity in Set_City_Stat()", [] { Set_Default_City_Stats(100); }},
        // A setter given NO_TEAM does nothing and says nothing.
        {"", [] { Set_Team_Stat(NO_TEAM, 2, 5); }},
        {"", [] { Set_Team_String(NO_TEAM, 1, "X"); }},
        {"", [] { Set_Team_Stadium_Stat(NO_TEAM, 0, 1); }},
        {"", [] { Set_Team_Returner(NO_TEAM, 0, 1); }},
        {"", [] { Set_Team_Defensive_Formation(NO_TEAM, "3-4"); }},
        {"nTeam out of bounds in Set_Team_Stat(<41>,4,1)",
         [] { Set_Team_Defensive_Formation(41, "3-4"); }},
        // A swap of team slots takes two league teams.
        {"", [] { Swap_Teams(0, FREE_AGENT_TEAM); }},
        {"", [] { Swap_Teams(FREE_AGENT_TEAM, 0); }},
        {"", [] { Swap_Teams(-1, 0); }},
        {"", [] { Swap_Teams(0, -1); }},
        {"", [] { Swap_Teams(0, 0); }},
        {"", [] { Set_Postseason_Week(-1, 9); }},
        {"", [] { Set_Postseason_Week(POSTSEASON_WEEK_COUNT, 9); }},
        {"Record book row -1,0,0 out of range", [&] { Set_Record_Book_Row(-1, 0, 0, &row); }},
        {"Record book row 3,0,0 out of range", [&] { Set_Record_Book_Row(3, 0, 0, &row); }},
        {"Record book row 0,-1,0 out of range", [&] { Set_Record_Book_Row(0, -1, 0, &row); }},
        {"Record book row 0,30,0 out of range", [&] { Set_Record_Book_Row(0, 30, 0, &row); }},
        {"Record book row 0,0,-1 out of range", [&] { Set_Record_Book_Row(0, 0, -1, &row); }},
        {"Record book row 0,0,21 out of range", [&] { Set_Record_Book_Row(0, 0, 21, &row); }},
    };
    for (const BAD_CALL& badCall : kCalls)
        Expect_Unchanged_With_Message(badCall);
}

// An out-of-range Get_Team_String writes "OUTOFRANGE". The errors are cleared after it so the
// check below covers only the readers that follow.
TEST_F(AccessorBoundsTest, BadTeamReadsGiveSafeValues) {
    char sz[TEXT_BUFFER_SIZE] = "unchanged";
    Get_Team_String(sz, sizeof(sz), 41, 0);
    EXPECT_STREQ(sz, "OUTOFRANGE");
    Clear_Errors();
    EXPECT_EQ(Get_Team_Stat(41, 2), 0);
    EXPECT_EQ(Get_Team_Stat(0, 60), 0);
    EXPECT_EQ(Get_Team_City_Stat(41, 0), 0);
    EXPECT_EQ(Get_Team_City_Stat(0, 10), 0);
    EXPECT_EQ(Last_Error(), "");  // these readers stay silent
    // A bad team gives NO_TEAM for its division but -1 for its league.
    EXPECT_EQ(Get_Team_Division(33), NO_TEAM);
    EXPECT_EQ(Get_Team_League(-5), -1);
    EXPECT_EQ(Get_Playoff_Team(40), NO_TEAM);
    // A nonzero team in the next row means that a read past division 0's places would return 5
    // instead of NO_TEAM.
    gDivisionStandings[1][0] = 5;  // the place after division 0's last
    EXPECT_EQ(Get_Division_Standings_Team(0, DIVISION_PLACES), NO_TEAM);
}

// Reads outside a team's totals, its roster or the leader categories give nothing: team -1 is
// not the league, an empty slot has no position and no leader value.
TEST_F(AccessorBoundsTest, BadTotalsRosterAndLeaderReadsGiveNothing) {
    Add_Team(0, "Boston", "Bulldogs");
    // A nonzero value in category 0 separates a real read from the 0 that each bad index must
    // give.
    Set_Team_Totals_Stat(0, 0, TOTALS_CURRENT, 0, 5);
    const int kTotals[][3] = {{-1, 0, TOTALS_CURRENT},
                              {41, 0, TOTALS_CURRENT},
                              {0, -1, TOTALS_CURRENT},
                              {0, TEAM_TOTALS_CATEGORIES, 0},
                              {0, 0, -1},
                              {0, 0, TEAM_TOTALS_KINDS}};
    for (const auto& c : kTotals)
        EXPECT_EQ(Get_Team_Totals_Stat(c[0], c[1], c[2], 0), 0)
            << c[0] << "," << c[1] << "," << c[2];
    // Category 2 holds both yards and rushes, so a derived yards-per-rush exists there, while
    // category -1 still gives 0.
    Set_Team_Totals_Stat(0, 2, TOTALS_CURRENT, OFF_RUSHING_YARDS, 400);
    Set_Team_Totals_Stat(0, 2, TOTALS_CURRENT, OFF_RUSHES, 100);
    EXPECT_EQ(Get_Team_Totals_Stat(0, -1, TOTALS_CURRENT, STAT_YARDS_PER_RUSH), 0);  // no pairing
    // Only slot 0 gets a player, so slot 1 is empty and gives -1 and no leader value.
    Add_Player(0, 0, 7, POS_QB);
    const int kSlots[][2] = {{-1, 0}, {41, 0}, {0, -1}, {0, PLAYERS_PER_TEAM}, {0, 1}};
    for (const auto& c : kSlots) {
        EXPECT_EQ(Get_Roster_Position(c[0], c[1]), -1) << c[0] << "," << c[1];
        EXPECT_EQ(Get_Leader_Stat_Value(c[0], c[1], 0, SEASON_CURRENT), 0) << c[0] << "," << c[1];
    }
    EXPECT_EQ(Get_Roster_Position(0, 0), POS_QB);
    EXPECT_EQ(Get_Player_Net_Trade_Value(0, 1, 0), 0);  // an empty slot is worth nothing
    // Playbook 0 is the record's offensive one and 1 its defensive one. The last draft-pool team
    // is accepted, while team 5, never added, gives nullptr.
    EXPECT_EQ(Get_Team_Playbook_Image(0, 0), Get_Team_Record(0)->abOffensivePlaybook);
    EXPECT_EQ(Get_Team_Playbook_Image(LAST_DRAFT_POOL_TEAM, 1),
              Get_Team_Record(LAST_DRAFT_POOL_TEAM)->abDefensivePlaybook);
    for (int nTeam : {-1, 5, 41})
        EXPECT_EQ(Get_Team_Playbook_Image(nTeam, 0), nullptr) << nTeam;
    // Lineups are accepted from 0 to FORMATION_COUNT - 1, and the last one points into the team
    // record.
    const int kFormations[][2] = {{-1, 0}, {41, 0}, {0, -1}, {0, FORMATION_COUNT}};
    for (const auto& c : kFormations)
        EXPECT_EQ(Get_Team_Formation_Lineup(c[0], c[1]), nullptr) << c[0] << "," << c[1];
    EXPECT_EQ(Get_Team_Formation_Lineup(0, FORMATION_COUNT - 1),
              Get_Team_Record(0)->aanFormationLineups[FORMATION_COUNT - 1]);
    for (int nCategory : {-1, LEADER_CATEGORY_COUNT}) {
        EXPECT_EQ(Get_Leader_Stat_Value(0, 0, nCategory, SEASON_CURRENT), 0) << nCategory;
        EXPECT_EQ(Is_Leader_Category_Open(nCategory, POS_QB), 0) << nCategory;
    }
    EXPECT_EQ(Is_Leader_Category_Open(0, POS_QB), 1);  // the first category is a passer's
    // A position outside 0 to POSITION_COUNT - 1 opens no category and gives an empty mask.
    for (int nPosition : {-1, (int)POSITION_COUNT}) {
        EXPECT_EQ(Is_Leader_Category_Open(0, nPosition), 0) << nPosition;
        EXPECT_EQ(Get_Open_Leader_Categories(nPosition), 0u) << nPosition;
    }
}

// The limits a load holds fields to: each field's own, the record's catch-all for the rest,
// and birth dates of the years a league can reach.
TEST_F(AccessorBoundsTest, FieldLimitsOfTheirOwnRecordAndField) {
    // The time zone accepts 3 and rejects 4 and -1. The stadium value accepts INT32_MAX, and its
    // capacity rejects -1.
    const struct {
        int nRecord, nField;
        int64_t nValue;
        int bWithin;
    } kCases[] = {
        {LIMITED_CITY_STAT, CITY_TIME_ZONE, 3, 1},
        {LIMITED_CITY_STAT, CITY_TIME_ZONE, 4, 0},
        {LIMITED_CITY_STAT, CITY_TIME_ZONE, -1, 0},
        {LIMITED_STADIUM_STAT, STADIUM_CAPACITY, -1, 0},
        {LIMITED_STADIUM_STAT, STADIUM_VALUE, INT32_MAX, 1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Is_Within_Field_Limit(Find_Field_Limit(c.nRecord, c.nField), c.nValue), c.bWithin)
            << c.nRecord << "," << c.nField << "," << c.nValue;
    // A city field with no limit of its own falls to the record's catch-all entry.
    EXPECT_EQ(Find_Field_Limit(LIMITED_CITY_STAT, 9)->nField, ANY_OTHER_FIELD);
    // Birth dates are integers of year, month and day digits. 0 is accepted, dates just outside
    // the year range are rejected, and so is a day of 32.
    const int kDates[][2] = {{0, 1},        {18000101, 1}, {17991231, 0},
                             {23001231, 1}, {23010101, 0}, {20001232, 0}};
    for (const auto& d : kDates)
        EXPECT_EQ(Is_Birth_Date_Within_Limits(d[0]), d[1]) << d[0];
}

// A wild-card count of 5 is reported yet still stored in gUniverseStats, and 4 is stored silently.
TEST_F(AccessorBoundsTest, WildCardsAboveFourAreReportedButStored) {
    Set_Universe_Stat(WILD_CARD_TEAMS, 5);
    EXPECT_EQ(Last_Error(), "nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, 5)");
    EXPECT_EQ(gUniverseStats[WILD_CARD_TEAMS], 5);
    Clear_Errors();
    Set_Universe_Stat(WILD_CARD_TEAMS, 4);
    EXPECT_EQ(Last_Error(), "");
}
