// Every public setter of a player or team record renews what the kept tables hold against: it
// moves the written player's version (or his team's), unless its field is one no kept table reads
// (the architecture's list), and then it moves nothing.
#include <vector>

#include "database/database_internal.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/player_internal.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "player_test_fixture.h"

namespace {

// The test treats MOVES_PLAYER and MOVES_TEAM alike. Either one expects both slot 0's version and
// team 0's players version to change, and only MOVES_NOTHING expects both to stay put.
enum MOVES { MOVES_PLAYER, MOVES_TEAM, MOVES_NOTHING };

// One row of the setter table: the name printed when a check fails, the expected kind of move, and
// the write to run.
struct SETTER_CASE {
    const char* szName;
    MOVES eMoves;
    void (*pfnWrite)(void);  // writes a new value into team 0 (slot 0 for a player)
};

// Two lines of slot 0, linked latest year first.
void Link_Two_Lines(void) {
    // Slot 0 of team 0 gets two season lines, given latest year first, so the link setters in the
    // table (set, remove, erase, clear, sort) have a chain to work on rather than an empty one.
    Add_Player_Season_Line(0, 0, 2021, 0);
    Add_Player_Season_Line(0, 0, 2019, 0);
}

// Each row runs after a fresh SetUp in the loop below, so one row's write never shifts the
// baseline of the next. The lambdas capture nothing, which is what lets them convert to the plain
// function pointer pfnWrite.
const SETTER_CASE kSetters[] = {
    {"Set_Player_Rating", MOVES_PLAYER, [] { Set_Player_Rating(0, 0, 71.0f, RATING_SPEED); }},
    {"Set_Player_ID", MOVES_PLAYER, [] { Set_Player_ID(0, 0, 999); }},
    {"Set_Player_Vital_Stat salary", MOVES_PLAYER,
     [] { Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 555); }},
    {"Set_Player_Vital_Stat position", MOVES_PLAYER,
     [] { Set_Player_Vital_Stat(0, 0, VITAL_POSITION, POS_RB); }},
    {"Set_Player_Vital_Stat injury", MOVES_PLAYER,
     [] { Set_Player_Vital_Stat(0, 0, VITAL_INJURY_WEEKS, 3); }},
    {"Set_Player_Vital_Stat on-field mark", MOVES_NOTHING,
     [] { Set_Player_Vital_Stat(0, 0, VITAL_ON_FIELD, 1); }},
    {"Mark_Players_On_Field", MOVES_NOTHING,
     [] {
         // Both slots exist after SetUp; the 2 passed below is the number of entries in this
         // array.
         const uint8_t anSlots[] = {0, 1};
         Mark_Players_On_Field(0, anSlots, 2);
     }},
    {"Set_Player_Vital_Stat weekly count", MOVES_NOTHING,
     [] { Set_Player_Vital_Stat(0, 0, VITAL_WEEKLY_COUNTER, 4); }},
    {"Set_Player_Byte_Stat", MOVES_PLAYER,
     [] { Set_Player_Byte_Stat(0, 0, BYTE_UNIFORM_NUMBER, 12); }},
    {"Set_Player_Grade", MOVES_PLAYER, [] { Set_Player_Grade(0, 0, 0, 7); }},
    {"Set_Player_Exact_Age", MOVES_PLAYER, [] { Set_Player_Exact_Age(0, 0, 30); }},
    {"Set_Player_Age_22", MOVES_PLAYER, [] { Set_Player_Age_22(0, 0); }},
    {"Copy_Player", MOVES_PLAYER, [] { Copy_Player(0, 0, 0, 1); }},
    {"Copy_Player_From_Memory", MOVES_PLAYER,
     [] {
         // Static, so the pointer stays valid after the lambda returns. A static object is
         // zero-initialised, so slot 0 is overwritten with a zeroed record.
         static PLAYER player;
         Copy_Player_From_Memory(0, 0, &player);
     }},
    {"Clear_Player", MOVES_PLAYER, [] { Clear_Player(0, 0); }},
    {"Swap_Players", MOVES_PLAYER, [] { Swap_Players(0, 0, 0, 1); }},
    {"Remove_Player_Slot", MOVES_PLAYER, [] { Remove_Player_Slot(0, 0); }},
    {"Set_Player_Last_Name", MOVES_PLAYER, [] { Set_Player_Last_Name(0, 0, "Other"); }},
    {"Set_Player_First_Name", MOVES_PLAYER, [] { Set_Player_First_Name(0, 0, "Other"); }},
    {"Set_Player_Ostrel_ID", MOVES_PLAYER, [] { Set_Player_Ostrel_ID(0, 0, "x1"); }},
    {"Set_Player_College_Name", MOVES_PLAYER,
     [] {
         char szCollege[] = "Lakeside";
         Set_Player_College_Name(0, 0, szCollege);
     }},
    {"Set_Player_Stat predicted", MOVES_PLAYER,
     [] { Set_Player_Stat(0, 0, SEASON_PREDICTED, 1, 9); }},
    {"Set_Player_Stat last season", MOVES_PLAYER,
     [] { Set_Player_Stat(0, 0, SEASON_PREVIOUS, 1, 9); }},
    {"Set_Player_Stat this season", MOVES_NOTHING,
     [] { Set_Player_Stat(0, 0, SEASON_CURRENT, 1, 9); }},
    {"Add_Player_Stat career", MOVES_NOTHING, [] { Add_Player_Stat(0, 0, SEASON_CAREER, 1, 2); }},
    {"Add_Player_Season_Line", MOVES_PLAYER, [] { Add_Player_Season_Line(0, 0, 2020, 0); }},
    {"Set_Player_Season_Link", MOVES_PLAYER, [] { Set_Player_Season_Link(0, 0, 0, 5); }},
    {"Remove_Player_Season_Link", MOVES_PLAYER, [] { Remove_Player_Season_Link(0, 0, 0); }},
    {"Erase_Player_Season_Line", MOVES_PLAYER, [] { Erase_Player_Season_Line(0, 0, 0); }},
    {"Clear_Player_Season_Links", MOVES_PLAYER, [] { Clear_Player_Season_Links(0, 0); }},
    {"Sort_Player_Season_Links", MOVES_PLAYER, [] { Sort_Player_Season_Links(0, 0); }},
    {"Set_Player_Season_Line_Cache", MOVES_NOTHING, [] { Set_Player_Season_Line_Cache(0, 0, 3); }},
    {"Set_Team_Stat", MOVES_TEAM, [] { Set_Team_Stat(0, TEAM_TRADE_MODIFIER, 123); }},
    {"Set_Team_Stat red-zone mark", MOVES_NOTHING, [] { Set_Team_Stat(0, IN_RED_ZONE, 1); }},
    {"Set_Team_Returner", MOVES_TEAM, [] { Set_Team_Returner(0, KICK_RETURNER, 1); }},
    {"Clear_Team", MOVES_TEAM, [] { Clear_Team(0); }},
    {"Set_Team_String", MOVES_NOTHING, [] { Set_Team_String(0, TEAM_STADIUM_NAME, "Dome"); }},
    {"Set_Team_Stadium_Stat", MOVES_NOTHING, [] { Set_Team_Stadium_Stat(0, 0, 70000); }},
    {"Set_Team_Financial_Stat", MOVES_NOTHING, [] { Set_Team_Financial_Stat(0, FIN_CASH, 5); }},
    {"Set_Team_Totals_Stat", MOVES_NOTHING, [] { Set_Team_Totals_Stat(0, 0, 0, 0, 8); }},
    {"Set_Team_Yearly_Int", MOVES_NOTHING, [] { Set_Team_Yearly_Int(0, 0, 0, 8); }},
    {"Add_Team_Win", MOVES_NOTHING, [] { Add_Team_Win(0, 1); }},
    {"Set_Team_Schedule_Stat", MOVES_NOTHING, [] { Set_Team_Schedule_Stat(0, 1, 0, 2); }},
};

// Builds on PlayerTest: team 0 holds player 11 in slot 0 and player 12, a receiver, in slot 1, and
// slot 0 also carries two linked season lines. Team 1 is left empty here.
class RecordVersionsTest : public PlayerTest {
protected:
    // The table-driven tests call SetUp again at the top of each case to rebuild this state. That
    // only works if repeating it over the same fixture lands in the same place each time.
    void SetUp() override {
        PlayerTest::SetUp();
        Put_Player(0, 0, 11);
        Put_Player(0, 1, 12, POS_WR);
        Link_Two_Lines();
    }
};

TEST_F(RecordVersionsTest, EverySetterRenewsItsRecordOrIsOnTheUnkeptList) {
    for (const SETTER_CASE& setter : kSetters) {
        // The reset matters because writes like Clear_Player or Remove_Player_Slot empty slot 0.
        // Without it, later rows would start from a changed record and versions already moved.
        SetUp();
        // Only whether a version changed is checked, not by how much, so any increasing or renewed
        // value satisfies the test.
        uint64_t uPlayer = Get_Player_Version(0, 0);
        uint64_t uTeam = Get_Team_Players_Version(0);
        // Team 1's slot 0 is never written by any row, so its version must stay equal; a change
        // would mean a setter reached past team 0.
        uint64_t uOther = Get_Player_Version(1, 0);
        setter.pfnWrite();
        EXPECT_EQ(Get_Player_Version(0, 0) != uPlayer, setter.eMoves != MOVES_NOTHING)
            << setter.szName;
        // Even a player-level write must move team 0's players version as well. The two
        // expectations are identical, so a setter that renewed only one of them fails here.
        EXPECT_EQ(Get_Team_Players_Version(0) != uTeam, setter.eMoves != MOVES_NOTHING)
            << setter.szName;
        EXPECT_EQ(Get_Player_Version(1, 0), uOther) << setter.szName << " reached another team";
    }
}

// The door notes by the kind of edit: an injury moves the player but not what reads abilities,
// an unkept field moves nothing, and a slot moves the league's rosters.
TEST_F(RecordVersionsTest, TheDoorNotesByTheKindOfEdit) {
    // Expected effect of each edit kind on three versions: the player's own, team 0's abilities,
    // and the league roster.
    struct {
        PLAYER_EDIT eEdit;
        bool bPlayer, bAbilities, bRosters;
    } cases[] = {
        {EDIT_PLAYER_SLOT, true, true, true},
        {EDIT_PLAYER_DATA, true, true, false},
        {EDIT_PLAYER_INJURY, true, false, false},
        {EDIT_PLAYER_UNKEPT, false, false, false},
    };
    // No SetUp between cases. Each one compares against versions read just before its own edit, so
    // the moves left by earlier cases do not matter.
    for (const auto& c : cases) {
        uint64_t uPlayer = Get_Player_Version(0, 0);
        uint64_t uAbilities = Get_Team_Abilities_Version(0);
        uint64_t uRosters = Get_League_Roster_Version();
        // ASSERT rather than EXPECT: with a null record the version checks that follow would say
        // nothing.
        ASSERT_NE(Edit_Player_Record(0, 0, c.eEdit), nullptr);
        EXPECT_EQ(Get_Player_Version(0, 0) != uPlayer, c.bPlayer) << c.eEdit;
        EXPECT_EQ(Get_Team_Abilities_Version(0) != uAbilities, c.bAbilities) << c.eEdit;
        EXPECT_EQ(Get_League_Roster_Version() != uRosters, c.bRosters) << c.eEdit;
    }
    // The refused calls below and the unkept team edit must all leave the league-wide players
    // version where this reading found it.
    uint64_t uLast = Get_League_Players_Version();
    // PLAYERS_PER_TEAM and TOTAL_NUMBER_OF_TEAMS are one past the last slot and team, so both
    // requests are refused.
    EXPECT_EQ(Edit_Player_Record(0, PLAYERS_PER_TEAM, EDIT_PLAYER_DATA), nullptr);
    EXPECT_EQ(Edit_Player_Record(TOTAL_NUMBER_OF_TEAMS, 0, EDIT_PLAYER_DATA), nullptr);
    // Slot 5 is empty because SetUp filled only slots 0 and 1; the plain Edit_Player_Record is not
    // checked for this case.
    EXPECT_EQ(Edit_Used_Player_Record(0, 5, EDIT_PLAYER_DATA), nullptr);  // an empty slot
    EXPECT_EQ(Edit_Team_Record(-1, EDIT_TEAM_DATA), nullptr);
    EXPECT_EQ(Get_League_Players_Version(), uLast) << "a refused door noted a change";
    // The unkept kind still opens the door and hands back the same pointer Get_Team_Record gives;
    // it only skips the version renewal.
    EXPECT_EQ(Edit_Team_Record(0, EDIT_TEAM_UNKEPT), Get_Team_Record(0));
    EXPECT_EQ(Get_League_Players_Version(), uLast);
}

// Two records are alike for the kept tables when they differ only in the fields written through
// the unkept kind: one field changed at a time.
TEST_F(RecordVersionsTest, KeptFieldsDifferInAllButTheUnkeptFields) {
    // Several rows change the last element of an array (the COUNT - 1 or SIZE - 1 index). A
    // comparison whose range stops one short would then call a kept change equal.
    struct {
        const char* szField;
        void (*pfnChange)(PLAYER*);
        bool bKept;
    } cases[] = {
        {"on-field mark", [](PLAYER* p) { p->anVitalStats[VITAL_ON_FIELD] ^= 1; }, false},
        {"weekly count", [](PLAYER* p) { p->anVitalStats[VITAL_WEEKLY_COUNTER] += 2; }, false},
        {"this season", [](PLAYER* p) { p->aanSeasonStats[SEASON_CURRENT][4] += 7; }, false},
        {"career", [](PLAYER* p) { p->aanSeasonStats[SEASON_CAREER][19] += 7; }, false},
        {"line memo", [](PLAYER* p) { p->nCurrentSeasonLine += 3; }, false},
        {"last name", [](PLAYER* p) { p->szLastName[0] ^= 1; }, true},
        {"outside id", [](PLAYER* p) { p->szOutsideId[1] ^= 1; }, true},
        {"byte stat", [](PLAYER* p) { p->anByteStats[PLAYER_BYTE_STAT_COUNT - 1] ^= 1; }, true},
        {"first vital", [](PLAYER* p) { p->anVitalStats[0] += 1; }, true},
        {"salary", [](PLAYER* p) { p->anVitalStats[VITAL_SALARY] += 1; }, true},
        {"last vital", [](PLAYER* p) { p->anVitalStats[VITAL_STAT_COUNT - 1] += 1; }, true},
        {"last season", [](PLAYER* p) { p->aanSeasonStats[SEASON_PREVIOUS][19] += 1; }, true},
        {"predicted", [](PLAYER* p) { p->aanSeasonStats[SEASON_PREDICTED][0] += 1; }, true},
        {"last link", [](PLAYER* p) { p->anSeasonLinks[SEASON_LINK_COUNT - 1] += 1; }, true},
        {"grade", [](PLAYER* p) { p->anGrades[0] += 1; }, true},
        {"rating", [](PLAYER* p) { p->afRatings[RATING_STORED - 1] += 1.0f; }, true},
        {"college", [](PLAYER* p) { p->szCollege[PLAYER_COLLEGE_SIZE - 1] ^= 1; }, true},
    };
    // One copy of slot 0 is taken. Each case alters its own by-value copy, so one case's change
    // never carries into the next.
    PLAYER record;
    Copy_Player_To_Memory(0, 0, &record);
    for (const auto& c : cases) {
        PLAYER changed = record;
        c.pfnChange(&changed);
        // Checked in both argument orders, so an answer that depended on which record came first
        // would show.
        EXPECT_EQ(Are_Kept_Fields_Equal(&record, &changed), !c.bKept) << c.szField;
        EXPECT_EQ(Are_Kept_Fields_Equal(&changed, &record), !c.bKept) << c.szField;
    }
}

// The roster indexes of teams 0 and 1 built as they stand, by asking them.
void Build_Roster_Indexes(void) {
    // Asking for the QB count is what builds each team's index; the count itself is thrown away.
    for (int nTeam : {0, 1})
        Count_Team_Position_Players(nTeam, POS_QB);
}

// A bulk writer moves whole team records or the whole block: each team it moves renews its
// roster, players and images, and the roster indexes built before stay true to the rosters.
TEST_F(RecordVersionsTest, EveryBulkWriterRenewsTheTeamsItMoves) {
    // Each case lists the teams whose images and players versions must move. The league roster
    // version must move in every case, and the indexes built beforehand must still match the
    // rosters.
    struct {
        const char* szName;
        std::vector<int> anTeams;  // the teams whose records it moves
        void (*pfnWrite)(void);
    } cases[] = {
        {"Swap_Teams", {0, 1}, [] { Swap_Teams(0, 1); }},
        {"Sort_Teams_By_Name",
         {0, 1},
         [] {
             Set_Team_String(0, TEAM_CITY, "Zenith");
             Sort_Teams_By_Name();
         }},
        {"Compact_Team_Slots",
         {0, 1},
         [] {
             Restore_Team_Structure(0, Get_Team_Record(2));
             Compact_Team_Slots();
         }},
        {"Remove_Team_Record", {0, 1}, [] { Remove_Team_Record(0); }},
        {"Restore_Team_Structure", {1}, [] { Restore_Team_Structure(1, Get_Team_Record(0)); }},
        {"Compact_Team_Roster",
         {0},
         [] {
             // Clearing slot 0 leaves a hole ahead of player 12 in slot 1, so compaction has a
             // player to move up.
             Clear_Player(0, 0);
             Compact_Team_Roster(0);
         }},
        {"Delete_All_League_Players", {0, 1}, [] { Delete_All_League_Players(); }},
        {"Restore_League_Snapshot",
         {0, 1},
         [] {
             // The snapshot is taken before the swap, and the indexes are rebuilt after it. They
             // then describe the swapped rosters, and the final index check catches a restore that
             // leaves them stale.
             SAVED_STATE* pSnapshot = Take_League_Snapshot();
             Swap_Players(0, 0, 1, 0);
             Build_Roster_Indexes();
             Restore_League_Snapshot(pSnapshot);
             // The snapshot is freed only after the restore has finished with it.
             Free_League_Snapshot(pSnapshot);
         }},
        {"Put_Back_League_Copy",
         {0, 1},
         [] {
             // The same pattern as the snapshot case: keep the copy, swap, rebuild the indexes for
             // the swapped state, then put the copy back.
             Keep_League_Copy();
             Swap_Players(0, 0, 1, 0);
             Build_Roster_Indexes();
             Put_Back_League_Copy();
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        // Team 1 gets two kickers and a tight end, so both teams have players for the bulk writers
        // to carry.
        Put_Player(1, 0, 21, POS_K);
        Put_Player(1, 1, 22, POS_K);
        Put_Player(1, 2, 23, POS_TE);
        // The indexes are built after all players are placed. A writer that moved players without
        // renewing the league roster would leave them out of step.
        Build_Roster_Indexes();
        // These two-entry arrays are indexed by team number, which holds only because every case
        // names teams 0 or 1.
        uint64_t auImages[2] = {Get_Team_Images_Version(0), Get_Team_Images_Version(1)};
        uint64_t auPlayers[2] = {Get_Team_Players_Version(0), Get_Team_Players_Version(1)};
        uint64_t uLeague = Get_League_Roster_Version();
        c.pfnWrite();
        for (int nTeam : c.anTeams) {
            EXPECT_NE(Get_Team_Images_Version(nTeam), auImages[nTeam]) << c.szName << " " << nTeam;
            EXPECT_NE(Get_Team_Players_Version(nTeam), auPlayers[nTeam])
                << c.szName << " " << nTeam;
        }
        EXPECT_NE(Get_League_Roster_Version(), uLeague) << c.szName;
        EXPECT_TRUE(Are_Kept_Roster_Indexes_Current()) << c.szName;
    }
}

// The playbooks and formation lineups are written through their own door, which renews the
// team's images and nothing that reads its players; reading them renews nothing. The playbooks'
// own version moves with a write to the plays, not with one to the result counters or lineups.
TEST_F(RecordVersionsTest, TheImageDoorsRenewTheTeamsImages) {
    struct {
        const char* szName;
        // Openers return their pointer as void* so one table can hold accessors of different
        // types; only null-ness is looked at.
        void* (*pfnOpen)(void);
        bool bMoves;
        bool bPlaybooks;
    } cases[] = {
        {"Edit_Team_Playbook_Image offence", [] { return (void*)Edit_Team_Playbook_Image(0, 0); },
         true, true},
        {"Edit_Team_Playbook_Image defence", [] { return (void*)Edit_Team_Playbook_Image(0, 1); },
         true, true},
        {"Edit_Team_Playbook_Counters_Image",
         [] { return (void*)Edit_Team_Playbook_Counters_Image(0, 1); }, true, false},
        {"Edit_Team_Formation_Lineup",
         [] { return (void*)Edit_Team_Formation_Lineup(0, FORMATION_COUNT - 1); }, true, false},
        {"Get_Team_Playbook_Image", [] { return (void*)Get_Team_Playbook_Image(0, 1); }, false,
         false},
        {"Get_Team_Formation_Lineup", [] { return (void*)Get_Team_Formation_Lineup(0, 0); }, false,
         false},
    };
    // No reset between cases: each compares with versions reread just before its own open.
    for (const auto& c : cases) {
        uint64_t uImages = Get_Team_Images_Version(0);
        uint64_t uPlaybooks = Get_Team_Playbooks_Version(0);
        uint64_t uPlayers = Get_Team_Players_Version(0);
        uint64_t uOther = Get_Team_Images_Version(1);
        uint64_t uOtherPlaybooks = Get_Team_Playbooks_Version(1);
        ASSERT_NE(c.pfnOpen(), nullptr) << c.szName;
        EXPECT_EQ(Get_Team_Images_Version(0) != uImages, c.bMoves) << c.szName;
        EXPECT_EQ(Get_Team_Playbooks_Version(0) != uPlaybooks, c.bPlaybooks) << c.szName;
        // No image door, whether edit or read, may move the players version.
        EXPECT_EQ(Get_Team_Players_Version(0), uPlayers) << c.szName;
        // Team 1's images and playbooks versions must stay the same, so each door touches only the
        // team it names.
        EXPECT_EQ(Get_Team_Images_Version(1), uOther) << c.szName;
        EXPECT_EQ(Get_Team_Playbooks_Version(1), uOtherPlaybooks) << c.szName;
    }
    // The refused opens below must leave team 0's images version as this reading found it.
    uint64_t uLast = Get_Team_Images_Version(0);
    EXPECT_EQ(Edit_Team_Playbook_Image(NO_TEAM, 0), nullptr);
    EXPECT_EQ(Edit_Team_Playbook_Counters_Image(NO_TEAM, 0), nullptr);
    // FORMATION_COUNT is one past the last formation, and the row above used FORMATION_COUNT - 1,
    // so this request is refused.
    EXPECT_EQ(Edit_Team_Formation_Lineup(0, FORMATION_COUNT), nullptr);
    EXPECT_EQ(Get_Team_Images_Version(0), uLast);
}

// A write of whole team records carries their playbooks: it renews the playbooks' version of
// each team it moves; a move of players alone leaves it.
TEST_F(RecordVersionsTest, WholeRecordWritesRenewThePlaybooks) {
    struct {
        const char* szName;
        bool bMoves;
        void (*pfnWrite)(void);
    } cases[] = {
        {"Swap_Teams", true, [] { Swap_Teams(0, 1); }},
        {"Restore_Team_Structure", true, [] { Restore_Team_Structure(0, Get_Team_Record(1)); }},
        {"Restore_League_Snapshot", true,
         [] {
             // Restoring a snapshot taken a moment before changes no values, yet the case expects
             // the playbooks version to move. The renewal follows the write itself, not whether
             // the data differ.
             SAVED_STATE* pSnapshot = Take_League_Snapshot();
             Restore_League_Snapshot(pSnapshot);
             Free_League_Snapshot(pSnapshot);
         }},
        {"Swap_Players", false, [] { Swap_Players(0, 0, 0, 1); }},
    };
    // Cases share state without a reset; each reads its baseline just before its own write.
    for (const auto& c : cases) {
        uint64_t uPlaybooks = Get_Team_Playbooks_Version(0);
        c.pfnWrite();
        EXPECT_EQ(Get_Team_Playbooks_Version(0) != uPlaybooks, c.bMoves) << c.szName;
    }
}

// A stopped game's credits taken back put the hurt back as they were at kickoff: that renews
// the players whose injury the game wrote.
TEST_F(RecordVersionsTest, TakenBackCreditsRenewThePlayers) {
    Rebuild_Player_ID_Hash();
    Keep_Game_Credits(0, 1);
    // The injury is written after the credits are kept, so it stands for hurt the game caused.
    // Taking the credits back returns it to 0, its value at kickoff.
    Set_Player_Vital_Stat(0, 0, VITAL_INJURY_WEEKS, 3);
    // Read after the injury write, so only the take-back can move the version from here.
    uint64_t uHurt = Get_Player_Version(0, 0);
    ASSERT_EQ(Take_Back_Game_Credits(0, 1), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_INJURY_WEEKS), 0);
    EXPECT_NE(Get_Player_Version(0, 0), uHurt);
}

// The written players as a set of slots: those whose version rose past the one taken, each word
// of the set alike, and every slot after a write to the whole team.
TEST_F(RecordVersionsTest, TheWrittenSlotsAreThoseWhoseVersionRose) {
    auto Expect_Written = [](int nTeam, uint64_t uSince, const char* szWhen) {
        uint64_t auSlots[PLAYER_SLOT_WORDS];
        Find_Players_Written_Since(nTeam, uSince, auSlots);
        // Slot nSlot maps to bit nSlot % 64 of word nSlot / 64; slot 70, for example, is bit 6 of
        // word 1.
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            EXPECT_EQ((auSlots[nSlot / 64] >> (nSlot % 64)) & 1,
                      Get_Player_Version(nTeam, nSlot) > uSince ? 1u : 0u)
                << szWhen << " slot " << nSlot;
        // Nonzero when any slot in the first two words is flagged, which lets callers test "some"
        // or "none" at once.
        return auSlots[0] | auSlots[1];
    };
    // The league-wide players version is the baseline, so any write after this point counts.
    uint64_t uSince = Get_League_Players_Version();
    EXPECT_EQ(Expect_Written(0, uSince, "nothing written"), 0u);
    // Slot 1 falls in word 0 and slot 70 in word 1, so both words of the set are exercised.
    ASSERT_NE(Edit_Player_Record(0, 1, EDIT_PLAYER_INJURY), nullptr);
    ASSERT_NE(Edit_Player_Record(0, 70, EDIT_PLAYER_DATA), nullptr);
    EXPECT_NE(Expect_Written(0, uSince, "two players"), 0u);
    // Team 1 was not written, so its set must be empty even with the same baseline.
    EXPECT_EQ(Expect_Written(1, uSince, "another team"), 0u);
    uint64_t uWhole = Get_League_Players_Version();
    ASSERT_NE(Edit_Team_Record(0, EDIT_TEAM_DATA), nullptr);
    // After a whole-team edit every slot, filled or empty, must be flagged, down to the last one
    // checked next.
    Expect_Written(0, uWhole, "the whole team");
    EXPECT_EQ(Get_Player_Version(0, PLAYERS_PER_TEAM - 1) > uWhole, true);
    uint64_t uAfterWhole = Get_League_Players_Version();
    ASSERT_NE(Edit_Player_Record(0, 64, EDIT_PLAYER_INJURY), nullptr);  // the first of word 1
    // Team 1's slot 0 is the record right after team 0's last slot, so it must not bleed into team
    // 0's set.
    ASSERT_NE(Edit_Player_Record(1, 0, EDIT_PLAYER_INJURY), nullptr);   // just past team 0's
    uint64_t auSlots[PLAYER_SLOT_WORDS];
    // Only slot 64 was written on team 0 since uAfterWhole; it is bit 0 of word 1, so that word
    // must equal 1.
    Find_Players_Written_Since(0, uAfterWhole, auSlots);
    EXPECT_EQ(auSlots[0], 0u) << "the team's own write is not after itself";
    EXPECT_EQ(auSlots[1], 1u) << "slot 64 alone";
    // Pre-filled with ones, so passing proves an out-of-range team clears the words rather than
    // leaving them untouched.
    uint64_t auNone[PLAYER_SLOT_WORDS] = {1, 1};
    Find_Players_Written_Since(TOTAL_NUMBER_OF_TEAMS, 0, auNone);
    EXPECT_EQ(auNone[0] | auNone[1], 0u) << "a team out of range has no players";
}

}  // namespace
