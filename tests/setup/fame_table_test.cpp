// The users' Hall of Fame file: made with its default rows when missing, the user entered at
// retirement in rating order, a damaged file left as it is; and the update reminder's countdown
// kept in it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/file_size_limit.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league_block.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "platform/test_api.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

typedef std::vector<char> FILE_BYTES;

FILE_BYTES Read_Bytes(const char* szPath) {
    std::ifstream file(szPath, std::ios::binary);
    return FILE_BYTES(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write_Bytes(const char* szPath, const FILE_BYTES& bytes) {
    std::ofstream file(szPath, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), (std::streamsize)bytes.size());
}

class FameTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDifficulty = 1;
        remove("VntFame.dat");
    }

    // Two seasons behind the user's team, so that it has a rating; the rating.
    static int Give_User_Team_A_Career() {
        gSeasonNumber = 2;
        for (int nSeason = 0; nSeason < 2; nSeason++) {
            Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, nSeason, YEARLY_WINS, 12);
            Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, nSeason, YEARLY_LOSSES, 5);
            Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, nSeason, YEARLY_PLAYOFF_WINS, 1);
        }
        Set_Team_String(FIXTURE_HUMAN_TEAM, TEAM_MANAGER_NAME, "Pat Doe");
        return Get_Team_Fame_Rating(FIXTURE_HUMAN_TEAM);
    }

    // The default file with the ratings of one table's rows set.
    static void Write_Table_Ratings(int nLevel, const int (&anRatings)[FAME_ROWS]) {
        Rebuild_Fame_File();
        static FAME_RECORD record;
        ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
        for (int nRow = 0; nRow < FAME_ROWS; nRow++)
            record.aaTables[nLevel][nRow].nRating = anRatings[nRow];
        ASSERT_TRUE(Write_Fame_File(&record));
    }
};

TEST_F(FameTableTest, MissingFileIsMadeWithDefaultRowsOnce) {
    EXPECT_EQ(Ensure_Fame_File(), 1);
    static FAME_RECORD record;
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    EXPECT_EQ(Read_Bytes("VntFame.dat").size(), sizeof(FAME_RECORD));
    EXPECT_STREQ(record.szUserName, "My Name");
    for (const auto& aTable : record.aaTables) {
        EXPECT_NE(aTable[0].szCoach[0], 0);
        EXPECT_GT(aTable[FAME_ROWS - 1].nRating, 0);
        EXPECT_EQ(aTable[0].nDisplayClass, FAME_CLASS_DEFAULT);
    }
    record.anValues[FAME_REMINDER_COUNTDOWN] = 3;
    ASSERT_TRUE(Write_Fame_File(&record));
    EXPECT_EQ(Ensure_Fame_File(), 0);  // an existing file is kept
    EXPECT_EQ(Get_Fame_File_Value(FAME_REMINDER_COUNTDOWN), 3);
}

// The user goes below the rows of an equal rating and above the lower ones; the old tenth row
// drops out. His record is that of the seasons played, not the one under way.
TEST_F(FameTableTest, RetirementEntersTheUserInRatingOrder) {
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 2, YEARLY_WINS, 3);
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 2, YEARLY_PLAYOFF_WINS, 1);
    int r = Give_User_Team_A_Career();
    ASSERT_GT(r, 20);
    Write_Table_Ratings(gDifficulty,
                        {r + 30, r + 20, r + 10, r, r - 1, r - 2, r - 3, r - 4, r - 5, r - 6});
    Test_Answer_Message_Box_With_Caption("Retirement", IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    static FAME_RECORD record;
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    const FAME_ENTRY* aTable = record.aaTables[gDifficulty];
    EXPECT_EQ(aTable[3].nRating, r);
    EXPECT_STRNE(aTable[3].szCoach, "Pat Doe");
    EXPECT_STREQ(aTable[4].szCoach, "Pat Doe");
    char szCity[TEAM_STRING_SIZE];
    Get_Team_String(szCity, sizeof szCity, FIXTURE_HUMAN_TEAM, TEAM_CITY);
    EXPECT_STREQ(aTable[4].szTeam, szCity);
    EXPECT_EQ(aTable[4].nRating, r);
    EXPECT_EQ(aTable[4].nWins, 24);
    EXPECT_EQ(aTable[4].nLosses, 10);
    EXPECT_EQ(aTable[4].nPlayoffWins, 2);
    EXPECT_EQ(aTable[4].nDisplayClass, FAME_CLASS_GREY);
    EXPECT_EQ(aTable[5].nRating, r - 1);
    EXPECT_EQ(aTable[9].nRating, r - 5);            // r - 6 dropped out
    EXPECT_EQ(record.aaTables[0][4].nRating, 752);  // the other levels keep their rows
}

TEST_F(FameTableTest, RatingEqualToTheTenthRowDoesNotQualify) {
    int r = Give_User_Team_A_Career();
    Write_Table_Ratings(gDifficulty,
                        {r + 9, r + 8, r + 7, r + 6, r + 5, r + 4, r + 3, r + 2, r + 1, r});
    FILE_BYTES before = Read_Bytes("VntFame.dat");
    Test_Answer_Message_Box_With_Text("does not qualify", IDNO);
    EXPECT_EQ(Confirm_Retirement(), 0);
    Test_Answer_Message_Box_With_Text("does not qualify", IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    EXPECT_EQ(Read_Bytes("VntFame.dat"), before);
    ASSERT_FALSE(Test_Get_Transcript().empty());  // the rating of 342 told in tenths
    EXPECT_NE(Test_Get_Transcript().back().stText.find("Your Vanto Rating of 34.2 does not"),
              std::string::npos)
        << Test_Get_Transcript().back().stText;
}

// Only the tenth row decides: a ninth row of the user's own rating still lets him in, last.
TEST_F(FameTableTest, TheTenthRowAloneDecidesWhoQualifies) {
    int r = Give_User_Team_A_Career();
    Write_Table_Ratings(gDifficulty,
                        {r + 8, r + 7, r + 6, r + 5, r + 4, r + 3, r + 2, r + 1, r, r - 1});
    Test_Answer_Message_Box_With_Text("Congratulations", IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    static FAME_RECORD record;
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    EXPECT_EQ(record.aaTables[gDifficulty][8].nRating, r);
    EXPECT_STREQ(record.aaTables[gDifficulty][9].szCoach, "Pat Doe");
}

// With no team run by a person the page shows the best-rated team: wins and playoff wins over
// all games, a tie half a win; a team not in use is never taken.
TEST_F(FameTableTest, BestRatedTeamWeighsWinsPlayoffWinsAndTies) {
    gSeasonNumber = 10;  // from ten seasons on the rating counts whole
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Set_Team_Financial_Stat(nTeam, FIN_REVENUE_INDEX, 0);
    struct TEAM_RECORD {
        int nTeam, nWins, nLosses, nTies, nPlayoffWins;
    };
    const struct {
        TEAM_RECORD aTeams[3];
        int nBest;
    } kLeagues[] = {
        {{{4, 50, 10, 0, 9}, {9, 100, 60, 2, 3}, {20, 70, 10, 2, 6}}, 4},
        {{{4, 10, 10, 0, 0}, {9, 8, 7, 5, 0}, {20, 0, 0, 0, 0}}, 9},  // 8-7-5 is ahead of 10-10
    };
    for (const auto& league : kLeagues) {
        for (const TEAM_RECORD& t : league.aTeams) {
            Set_Team_Yearly_Char(t.nTeam, 0, YEARLY_WINS, t.nWins);
            Set_Team_Yearly_Char(t.nTeam, 0, YEARLY_LOSSES, t.nLosses);
            Set_Team_Yearly_Char(t.nTeam, 0, YEARLY_TIES, t.nTies);
            Set_Team_Yearly_Char(t.nTeam, 0, YEARLY_PLAYOFF_WINS, t.nPlayoffWins);
        }
        EXPECT_EQ(Get_Best_Rated_Team(), league.nBest);
    }
}

// A row's seasons run from 0 to the last year and its game counts from 0 to the most a career
// holds: a file at those limits is read whole, one a step past them is damaged.
TEST_F(FameTableTest, RowNumbersAtTheirLimitsAreSound) {
    const struct {
        int32_t FAME_ENTRY::*pField;
        int32_t nValue;
        int nRead;
    } kCases[] = {
        {&FAME_ENTRY::nFirstSeason, 0, FAME_READ_OK},
        {&FAME_ENTRY::nFirstSeason, -1, FAME_READ_DAMAGED},
        {&FAME_ENTRY::nLastSeason, 9999, FAME_READ_OK},
        {&FAME_ENTRY::nLastSeason, 10000, FAME_READ_DAMAGED},
        {&FAME_ENTRY::nTies, 0, FAME_READ_OK},
        {&FAME_ENTRY::nPlayoffLosses, -1, FAME_READ_DAMAGED},
        {&FAME_ENTRY::nWins, 100000, FAME_READ_OK},
        {&FAME_ENTRY::nWins, 100001, FAME_READ_DAMAGED},
    };
    static FAME_RECORD record;
    for (const auto& c : kCases) {
        Rebuild_Fame_File();
        ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
        record.aaTables[2][6].*c.pField = c.nValue;
        ASSERT_TRUE(Write_Fame_File(&record));
        EXPECT_EQ(Read_Checked_Fame_File(&record), c.nRead) << c.nValue;
    }
}

// A file cut short, with rows out of order, with a count no career holds, a season no calendar
// has or a text without its end is refused and never written over.
TEST_F(FameTableTest, DamagedFileIsLeftAsItIs) {
    Give_User_Team_A_Career();
    Rebuild_Fame_File();
    FILE_BYTES whole = Read_Bytes("VntFame.dat");
    FILE_BYTES cut(whole.begin(), whole.begin() + 1000);
    FILE_BYTES disordered = whole;
    disordered[offsetof(FAME_RECORD, aaTables[0][5].nRating)] = 0x7f;
    FILE_BYTES countless = whole;
    countless[offsetof(FAME_RECORD, aaTables[2][1].nWins) + 3] = 0x7f;
    FILE_BYTES timeless = whole;
    timeless[offsetof(FAME_RECORD, aaTables[1][3].nLastSeason) + 3] = 0x7f;
    FILE_BYTES unended = whole;  // a team's name without its end
    memset(&unended[offsetof(FAME_RECORD, aaTables[3][2].szTeam)], 'x', FAME_TEXT_SIZE);
    for (const FILE_BYTES& damaged : {cut, disordered, countless, timeless, unended}) {
        Write_Bytes("VntFame.dat", damaged);
        Test_Answer_Message_Box_With_Text("damaged", IDYES);
        EXPECT_EQ(Confirm_Retirement(), 1);
        EXPECT_EQ(Read_Bytes("VntFame.dat"), damaged);
        Show_Update_Reminder();
        EXPECT_EQ(Read_Bytes("VntFame.dat"), damaged);
    }
}

// A write that fails half-way (the file size limit reached) reports it and leaves the file that
// was there whole; a file marked read-only is not replaced.
TEST_F(FameTableTest, FailedWriteLeavesThePreviousFile) {
    Give_User_Team_A_Career();
    Rebuild_Fame_File();
    FILE_BYTES before = Read_Bytes("VntFame.dat");
    static FAME_RECORD record;
    ASSERT_EQ(Read_Checked_Fame_File(&record), FAME_READ_OK);
    safe_strncpy(record.szUserName, "Changed", sizeof record.szUserName);
    Test_Set_Strict(false);

    int bWritten = Run_With_File_Size_Limit(4096, [&] { return Write_Fame_File(&record); });
    EXPECT_FALSE(bWritten);
    EXPECT_EQ(Read_Bytes("VntFame.dat"), before);

    ASSERT_EQ(chmod("VntFame.dat", 0444), 0);
    memset(gRecentErrors, 0, sizeof gRecentErrors);
    EXPECT_FALSE(Write_Fame_File(&record));
    EXPECT_EQ(Read_Bytes("VntFame.dat"), before);
    EXPECT_NE(strstr(gRecentErrors, "READ-ONLY"), nullptr) << gRecentErrors;
    chmod("VntFame.dat", 0644);
}

// The value array's first and last entries are kept; an index outside it reads 0 and is refused
// without touching the file.
TEST_F(FameTableTest, ValuesAtTheEdgesOfTheArray) {
    Rebuild_Fame_File();
    Set_Fame_File_Value(0, 11);
    Set_Fame_File_Value(FAME_VALUE_COUNT - 1, 12);
    EXPECT_EQ(Get_Fame_File_Value(0), 11);
    EXPECT_EQ(Get_Fame_File_Value(FAME_VALUE_COUNT - 1), 12);
    FILE_BYTES before = Read_Bytes("VntFame.dat");
    Test_Set_Strict(false);  // the refused index is reported
    for (int nIndex : {-1, FAME_VALUE_COUNT}) {
        Set_Fame_File_Value(nIndex, 13);
        EXPECT_EQ(Get_Fame_File_Value(nIndex), 0) << nIndex;
    }
    EXPECT_EQ(Read_Bytes("VntFame.dat"), before);
}

// 2024-03-01: past the reminder's first date.
#define REMINDER_TEST_TIME 1709294400

TEST_F(FameTableTest, ReminderOpensOnTheFirstStartThenEveryFifth) {
    mkdir("Help", 0755);
    Write_Bytes("Help/update.htm", FILE_BYTES{'<', 'p', '>'});
    Test_Use_Virtual_Clock(REMINDER_TEST_TIME, 0);
    std::vector<int> anOpened;
    for (int nStart = 0; nStart < 7; nStart++) {
        Test_Clear_Shell_Opens();
        Show_Update_Reminder();
        anOpened.push_back((int)Test_Get_Shell_Opens().size());
    }
    EXPECT_EQ(anOpened, (std::vector<int>{1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Test_Get_Shell_Opens().size(), 0u);

    Set_Fame_File_Value(FAME_NEVER_REMIND, FAME_NEVER_REMIND_WORD);
    Set_Fame_File_Value(FAME_REMINDER_COUNTDOWN, 0);
    Show_Update_Reminder();
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());

    // The program's very first start opens the How to Play page: the reminder waits a start.
    Set_Fame_File_Value(FAME_NEVER_REMIND, 0);
    anOpened.clear();
    for (int bFirst : {1, 0}) {
        gFirstStart = bFirst;
        Test_Clear_Shell_Opens();
        Show_Update_Reminder();
        anOpened.push_back((int)Test_Get_Shell_Opens().size());
    }
    EXPECT_EQ(anOpened, (std::vector<int>{0, 1}));

    // Nothing is reminded before September 2023.
    const struct {
        time_t nWhen;
        int nOpened;
    } kDates[] = {{1671105600, 0}, {1692100800, 0}, {1694779200, 1}, {1705320000, 1}};
    for (const auto& d : kDates) {
        Test_Use_Virtual_Clock(d.nWhen, 0);
        Set_Fame_File_Value(FAME_REMINDER_COUNTDOWN, 0);
        Test_Clear_Shell_Opens();
        Show_Update_Reminder();
        EXPECT_EQ((int)Test_Get_Shell_Opens().size(), d.nOpened) << d.nWhen;
    }
}

// One saved game of an earlier edition: the singular question; a game of the same name here is
// kept.
TEST_F(FameTableTest, OldSavedGamesAreCopiedWithoutOverwriting) {
    char szHome[512];
    ASSERT_NE(getcwd(szHome, sizeof szHome), nullptr);
    const char* szOldHome = getenv("HOME");
    std::string stOldHome = szOldHome ? szOldHome : "";
    setenv("HOME", szHome, 1);
    EXPECT_EQ(Import_Old_Saved_Games(), 0);  // nothing to offer: no question
    mkdir("Football Vanto 2019", 0755);
    // A file of no name is no saved game: the game lists none such and could not resume it.
    Write_Bytes("Football Vanto 2019/.vnt", FILE_BYTES{'x'});
    Test_Clear_Transcript();
    EXPECT_EQ(Import_Old_Saved_Games(), 0);
    EXPECT_TRUE(Test_Get_Transcript().empty());
    Write_Bytes("Football Vanto 2019/Old League.vnt", FILE_BYTES{'o', 'l', 'd'});
    Write_Bytes("Old League.vnt", FILE_BYTES{'n', 'e', 'w'});
    Test_Answer_Message_Box_With_Text("this file", IDYES);
    EXPECT_EQ(Import_Old_Saved_Games(), 1);
    ASSERT_FALSE(Test_Get_Transcript().empty());
    EXPECT_NE(Test_Get_Transcript().back().stText.find("found 1 Saved Game File from"),
              std::string::npos);
    EXPECT_EQ(Read_Bytes("Old League.vnt"), (FILE_BYTES{'n', 'e', 'w'}));
    remove("Old League.vnt");
    Test_Answer_Message_Box_With_Text("this file", IDYES);
    EXPECT_EQ(Import_Old_Saved_Games(), 1);
    EXPECT_EQ(Read_Bytes("Old League.vnt"), (FILE_BYTES{'o', 'l', 'd'}));
    // The first and the last earlier editions are searched too; a name in both folders of an
    // edition: the game folder's file is the one copied.
    mkdir("Football Vanto 2013", 0755);
    Write_Bytes("Football Vanto 2013/First.vnt", FILE_BYTES{'f'});
    mkdir("Football Vanto 2021", 0755);
    mkdir(".local", 0755);
    mkdir(".local/share", 0755);
    mkdir(".local/share/football-vanto-2021", 0755);
    Write_Bytes("Football Vanto 2021/Twice.vnt", FILE_BYTES{'g'});
    Write_Bytes(".local/share/football-vanto-2021/Twice.vnt", FILE_BYTES{'d'});
    Test_Answer_Message_Box_With_Text("those files", IDYES);
    EXPECT_EQ(Import_Old_Saved_Games(), 1);
    EXPECT_NE(Test_Get_Transcript().back().stText.find("found 4 Saved Game Files from"),
              std::string::npos);
    EXPECT_EQ(Read_Bytes("First.vnt"), (FILE_BYTES{'f'}));
    EXPECT_EQ(Read_Bytes("Twice.vnt"), (FILE_BYTES{'g'}));
    setenv("HOME", stOldHome.c_str(), 1);
}

}  // namespace
