// The all-time leaders import: sections, row limits, the players found by name, and the lines and
// labels it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_files.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "tools/tools.h"

namespace {

// Each test starts from a reset platform and the fixture league, and keeps the name and birth year
// of player 0 on team 2 so that input lines can name a real player.
class AllTimeLeadersTest : public ::testing::Test {
protected:
    std::string m_stFirst, m_stLast;
    int m_nBirthYear = 0;

    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        char sz[32];
        Get_Player_First_Name(2, 0, sz, sizeof(sz));
        m_stFirst = sz;
        Get_Player_Last_Name(2, 0, sz, sizeof(sz));
        m_stLast = sz;
        // Dividing by 10000 keeps only the year of a date packed as YYYYMMDD, so 19850312 gives
        // 1985.
        m_nBirthYear = Get_Player_Vital_Stat(2, 0, VITAL_BIRTH_DATE) / 10000;
        // The loader reads input/stats/atl.txt, so the directory must exist before any test writes
        // that file.
        std::filesystem::create_directories("input/stats");
    }

    // Joins every shown box as "caption: text" lines. An empty result means the import showed
    // nothing.
    static std::string Shown_Texts() {
        std::string st;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            st += shown.stCaption + ": " + shown.stText + "\n";
        return st;
    }
};

TEST_F(AllTimeLeadersTest, SectionsFillTheirTablesAndFindThePlayers) {
    // Section labels pick the table and the stat. The second career row names nobody in the league
    // but is still stored by name.
    std::string stFile = "ALL_TIME_LEADER_CAREER,PASS_YARDS\n" + m_stFirst + "," + m_stLast +
                         ",71940\nNobody,Known,60000\n";
    // The lowercase header shows that section and stat labels match without regard to case.
    stFile += "all_time_leader_season,pass_yards\n";
    // A season 30 years after the birth year makes the expected age 30.
    int nYear = m_nBirthYear + 30;
    stFile += m_stFirst + "," + m_stLast + "," + std::to_string(nYear) + ",5477\n";
    // With the player first, these 24 fillers make 25 season rows, four more than the 21 ranks the
    // table keeps.
    for (int n = 0; n < 24; n++)
        stFile += "Filler,Number" + std::to_string(n) + ",1990," + std::to_string(5000 - n) + "\n";
    stFile += "ALL_TIME_LEADER_GAME,TACKLES\n" + m_stFirst + "," + m_stLast + "," +
              std::to_string(m_nBirthYear + 19) + ",25";  // no newline at the end
    Write_Text_File("input/stats/atl.txt", stFile);

    Load_All_Time_Leaders();

    // The indices are section (0 career, 1 season, 2 game), stat and rank. Here PASS_YARDS is stat
    // 2 and TACKLES is stat 21.
    const RECORD_BOOK_ROW* pCareer = Get_Record_Book_Row(0, 2, 0);
    EXPECT_STREQ(pCareer->szLastName, m_stLast.c_str());
    EXPECT_EQ(pCareer->nValue, 71940);
    EXPECT_EQ(pCareer->nPlayerId, 0);  // career rows carry no year, so no player
    EXPECT_EQ(pCareer->nTeam, NO_TEAM);
    EXPECT_EQ(Get_Record_Book_Row(0, 2, 1)->nValue, 60000);

    const RECORD_BOOK_ROW* pSeason = Get_Record_Book_Row(1, 2, 0);
    EXPECT_EQ(pSeason->nYear, nYear);
    // Season rows carry a week of -1, because they cover no single game.
    EXPECT_EQ(pSeason->nWeek, -1);
    EXPECT_EQ(pSeason->nPlayerId, Get_Player_Vital_Stat(2, 0, VITAL_PLAYER_ID));
    EXPECT_EQ(pSeason->nAge, 30);
    // Rows 1..20 are the first 20 fillers; the last four are dropped.
    EXPECT_EQ(Get_Record_Book_Row(1, 2, 20)->nValue, 5000 - 19);
    // Stat 3 is never named in the file, so it stays empty: rows land only under their own label.
    EXPECT_EQ(Get_Record_Book_Row(1, 3, 0)->nValue, 0);

    // Nineteen in that year: not the player of the row.
    const RECORD_BOOK_ROW* pGame = Get_Record_Book_Row(2, 21, 0);
    EXPECT_EQ(pGame->nValue, 25);
    EXPECT_EQ(pGame->nPlayerId, 0);
    EXPECT_EQ(Shown_Texts(), "");
}

TEST_F(AllTimeLeadersTest, RefusedInputIsReported) {
    struct CASE {
        const char* szName;
        std::string stFile;  // empty: no file
        const char* szShown;
    };
    const CASE aCases[] = {
        {"missing file", "", "Read Error: Unable to open input/stats/atl.txt."},
        {"unknown label", "ALL_TIME_LEADER_CAREER,YARDS\nA,B,10\n",
         "Unrecognized Label: YARDS\nPlease use the following stat labels: ATTEMPTS, COMPLETIONS,"},
        {"overlong line",
         "ALL_TIME_LEADER_CAREER,SACKS\nA," + std::string(2100, 'x') + ",10\nC,D,9\n",
         "1 line(s) of input/stats/atl.txt were longer than 2047 characters and were skipped."},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szName);
        Test_Clear_Transcript();
        // A value of 7 in section 0, stat 24, rank 0 shows whether the load cleared the book
        // before reading.
        RECORD_BOOK_ROW old = {};
        old.nValue = 7;
        Set_Record_Book_Row(0, 24, 0, &old);
        std::filesystem::remove("input/stats/atl.txt");
        if (!c.stFile.empty())
            Write_Text_File("input/stats/atl.txt", c.stFile);
        Load_All_Time_Leaders();
        EXPECT_NE(Shown_Texts().find(c.szShown), std::string::npos) << Shown_Texts();
        // The overlong line is the only one dropped. The following C,D row still reaches rank 0 of
        // SACKS, which is stat 24.
        if (std::string(c.szName) == "overlong line") {
            EXPECT_STREQ(Get_Record_Book_Row(0, 24, 0)->szFirstName, "C");
        } else {
            EXPECT_EQ(Get_Record_Book_Row(0, 24, 0)->nValue, 0);  // the book was cleared
        }
    }
}

TEST_F(AllTimeLeadersTest, OnlyThe2021SeasonImports) {
    // With the league's first year at 2020, the load must leave the book alone, so the 7 survives.
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2020);
    RECORD_BOOK_ROW old = {};
    old.nValue = 7;
    Set_Record_Book_Row(0, 0, 0, &old);
    Load_All_Time_Leaders();
    EXPECT_EQ(Get_Record_Book_Row(0, 0, 0)->nValue, 7);
}

// A name two players share goes to the one at the category's position.
TEST_F(AllTimeLeadersTest, ANameTwoPlayersShareGoesToTheCategorysPlayer) {
    int nOther = 0;
    // Skips quarterback slots, so the namesake copied onto team 5 plays another position. The
    // passing row must still go to team 2's player.
    while (Fixture_Slot_Position(nOther) == POS_QB)
        nOther++;
    Set_Player_First_Name(5, nOther, m_stFirst.c_str());
    Set_Player_Last_Name(5, nOther, m_stLast.c_str());
    Write_Text_File("input/stats/atl.txt", "ALL_TIME_LEADER_SEASON,PASS_YARDS\n" + m_stFirst + "," +
                                               m_stLast + "," + std::to_string(m_nBirthYear + 30) +
                                               ",5477\n");
    Load_All_Time_Leaders();
    EXPECT_EQ(Get_Record_Book_Row(1, 2, 0)->nPlayerId,
              Get_Player_Vital_Stat(2, 0, VITAL_PLAYER_ID));
}

}  // namespace
