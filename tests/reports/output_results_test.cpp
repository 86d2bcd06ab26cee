// The statistics output file in its four formats, on a few players of the fixture league.
#include <gtest/gtest.h>

#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/reports.h"

namespace {

#define OUT_FILE "Output/output_results_test.txt"
#define ALL_TEAMS 99

class OutputResultsTest : public ::testing::Test {
protected:
    // Both start as -1 and take the same slot: the first quarterback slot of the fixture roster,
    // used on team 3 and team 7.
    int nQbA = -1, nQbB = -1;  // team 3's and team 7's first quarterbacks

    // Every player's games are set to 0 so that, as the row counts below expect, only the players
    // Play gives games to appear: the header plus one row each.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        Platform_Make_Directory("Output");
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
                Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, STAT_GAMES, 0);
        // The `nQbA < 0` test stops the scan at the first quarterback; with none on the roster
        // both slots stay -1.
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE && nQbA < 0; nSlot++)
            if (Fixture_Slot_Position(nSlot) == POS_QB)
                nQbA = nQbB = nSlot;
        Play(3, nQbA, "Zimmer", 300);
        // The apostrophe, ampersand and angle brackets in this name are what the HTML tests check
        // for escaping.
        Play(7, nQbB, "O'Brien & <Sons>", 250);
    }

    // Play names a player and gives him a season of 2 games, 30 pass attempts and the given
    // passing yards.
    static void Play(int nTeam, int nSlot, const char* szLast, int nYards) {
        Set_Player_Last_Name(nTeam, nSlot, szLast);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, STAT_GAMES, 2);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, OFF_PASS_ATTEMPTS, 30);
        Set_Player_Stat(nTeam, nSlot, SEASON_CURRENT, OFF_PASSING_YARDS, nYards);
    }

    // Splits the output file on newlines; getline drops each '\n', and a final newline adds no
    // empty line.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::istringstream in(Read_Text_File(OUT_FILE));
        for (std::string st; std::getline(in, st);)
            lines.push_back(st);
        return lines;
    }

    // Counts one character in a line, used to count the separators between fields.
    static int Count(const std::string& st, char c) {
        int n = 0;
        for (char x : st)
            n += x == c;
        return n;
    }
};

TEST_F(OutputResultsTest, EachFormatHasAHeaderAndRowsOfTheSameFields) {
    ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_OFFENSE,
                                   OFF_PASSING_YARDS, OUTPUT_TAB),
              1);
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 checks a prefix: the header's first field names the season and
    // section.
    EXPECT_EQ(lines[0].rfind("2021 Offense\tTeam\tG\tAtt", 0), 0u);
    // 17 tabs give 18 fields, and the first row must carry the same count as the header.
    EXPECT_EQ(Count(lines[0], '\t'), 17);
    EXPECT_EQ(Count(lines[1], '\t'), 17);
    EXPECT_EQ(lines[1].rfind("Zimmer, ", 0), 0u);  // 300 yards before 250

    ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_OFFENSE,
                                   OFF_PASSING_YARDS, OUTPUT_COMMA),
              1);
    lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Last,First,Team,G,Att", 0), 0u);
    EXPECT_EQ(Count(lines[0], ','), 17);  // one field more than the section's columns
    EXPECT_EQ(Count(lines[1], ','), 17);

    ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_OFFENSE,
                                   OFF_PASSING_YARDS, OUTPUT_FIXED),
              1);
    lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Fixed columns are right-aligned: "Att" and the row's "30" end at the same column, since
    // find(" 30 ") + 3 is the index just past the "0".
    EXPECT_EQ(lines[0].find("Att") + 3, lines[1].find(" 30 ") + 3);  // right edges line up

    // Sort key -1 with team 3 as the selector; only the team filter is checked here.
    ASSERT_EQ(Write_Output_Results(OUT_FILE, 3, SEASON_CURRENT, OUTPUT_OFFENSE, -1, OUTPUT_HTML),
              1);
    std::string stHtml = Read_Text_File(OUT_FILE);
    EXPECT_EQ(stHtml.rfind("<HTML>", 0), 0u);
    EXPECT_NE(stHtml.find("<PRE>\n2021 Offense"), std::string::npos);
    EXPECT_NE(stHtml.find("Zimmer"), std::string::npos);
    EXPECT_EQ(stHtml.find("O'Brien"), std::string::npos);  // team 3 only
    EXPECT_NE(stHtml.find("</HTML>\n"), std::string::npos);
}

// The averages sit under their own captions, rounded to a tenth: yards per rush and per catch.
TEST_F(OutputResultsTest, AveragesFillTheirColumns) {
    // Worked averages: 30 yards on 7 rushes is 4.2857, shown 4.3; 51 on 4 catches is 12.75, shown
    // 12.8.
    Set_Player_Stat(3, nQbA, SEASON_CURRENT, OFF_RUSHES, 7);
    Set_Player_Stat(3, nQbA, SEASON_CURRENT, OFF_RUSHING_YARDS, 30);  // 4.29
    Set_Player_Stat(3, nQbA, SEASON_CURRENT, OFF_RECEPTIONS, 4);
    Set_Player_Stat(3, nQbA, SEASON_CURRENT, OFF_RECEIVING_YARDS, 51);  // 12.75
    Set_Player_Stat(7, nQbB, SEASON_CURRENT, OFF_RUSHES, 3);
    // -4 on 3 rushes is -1.333, shown -1.3; O'Brien has no catches, and his catch average shows
    // 0.0.
    Set_Player_Stat(7, nQbB, SEASON_CURRENT, OFF_RUSHING_YARDS, -4);  // -1.33
    ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_OFFENSE,
                                   OFF_PASSING_YARDS, OUTPUT_TAB),
              1);
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Returns the zero-based nField-th tab-separated field by reading nField + 1 fields and
    // keeping the last.
    auto Field = [](const std::string& stLine, int nField) {
        std::istringstream in(stLine);
        std::string st;
        for (int n = 0; n <= nField; n++)
            std::getline(in, st, '\t');
        return st;
    };
    // Fields 8 to 10 are rushes, rushing yards and their average; fields 13 and 14 are receiving
    // yards and their average.
    ASSERT_EQ(Field(lines[0], 10), "Avg");
    ASSERT_EQ(Field(lines[0], 14), "Avg");
    EXPECT_EQ(Field(lines[1], 8), "7");
    EXPECT_EQ(Field(lines[1], 9), "30");
    EXPECT_EQ(Field(lines[1], 10), "4.3");
    EXPECT_EQ(Field(lines[1], 13), "51");
    EXPECT_EQ(Field(lines[1], 14), "12.8");
    EXPECT_EQ(Field(lines[2], 10), "-1.3");
    EXPECT_EQ(Field(lines[2], 14), "0.0");
    // The fixed columns hold the same fields in the same order.
    char szFixed[2048];
    Format_Output_Results_Line(3, nQbA, SEASON_CURRENT, OUTPUT_OFFENSE, OUTPUT_FIXED, szFixed);
    std::istringstream fixed(szFixed);
    std::string stWord;
    // The name field may hold several words, so one fixed-format word is skipped per word of the
    // tab row's name before the remaining fields are compared.
    std::istringstream name(Field(lines[1], 0));
    while (name >> stWord)
        fixed >> stWord;
    // Fields 1 to 16 must match word for word, so these fixed fields carry no inner spaces.
    for (int nField = 1; nField <= 16; nField++) {
        fixed >> stWord;
        EXPECT_EQ(stWord, Field(lines[1], nField)) << nField;
    }
}

// The header's first field names the season and the section.
TEST_F(OutputResultsTest, HeaderNamesTheSeasonAndSection) {
    const struct {
        int nSeason, nSection;
        const char* szHeader;
    } kCases[] = {{SEASON_CURRENT, OUTPUT_OFFENSE, "2021 Offense\t"},
                  {SEASON_PREVIOUS, OUTPUT_DEFENSE, "2020 Defense\t"},
                  {SEASON_CAREER, OUTPUT_KICKING, "Career Kicking\t"}};
    for (const auto& c : kCases) {
        ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, c.nSeason, c.nSection, -1, OUTPUT_TAB),
                  1);
        // Lines() reads the file again on each call, including for the failure message.
        EXPECT_EQ(Lines()[0].rfind(c.szHeader, 0), 0u) << Lines()[0];
    }
    // A page's title names the season, the team and the section.
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, (int)sizeof szNickname, 3, TEAM_NICKNAME);
    ASSERT_EQ(Write_Output_Results(OUT_FILE, 3, SEASON_PREVIOUS, OUTPUT_OFFENSE, -1, OUTPUT_HTML),
              1);
    // The page's second line is its HEAD with the title; the first is <HTML>.
    EXPECT_EQ(Lines()[1],
              std::string("<HEAD><TITLE>2020 ") + szNickname + " Offense</TITLE></HEAD>");
}

TEST_F(OutputResultsTest, HtmlEscapesNames) {
    // Angle brackets in the nickname check that the title is escaped as well as the rows.
    Set_Team_Nickname(7, "<Kings>");  // the page's title
    ASSERT_EQ(Write_Output_Results(OUT_FILE, 7, SEASON_CURRENT, OUTPUT_OFFENSE, -1, OUTPUT_HTML),
              1);
    std::string stHtml = Read_Text_File(OUT_FILE);
    EXPECT_EQ(stHtml.find("<Sons>"), std::string::npos);
    // "O'Brien & <Sons>" must appear as "&amp; &lt;Sons&gt;".
    EXPECT_NE(stHtml.find("&amp; &lt;Sons&gt;"), std::string::npos);
    EXPECT_EQ(stHtml.find("<Kings>"), std::string::npos);
    EXPECT_NE(stHtml.find("&lt;Kings&gt;"), std::string::npos);
    // Escaped after the columns are laid out: read back, the row is the text format's row.
    char szHtml[2048], szText[2048];
    Format_Output_Results_Line(7, nQbB, SEASON_CURRENT, OUTPUT_OFFENSE, OUTPUT_HTML, szHtml);
    Format_Output_Results_Line(7, nQbB, SEASON_CURRENT, OUTPUT_OFFENSE, OUTPUT_FIXED, szText);
    std::string stRow = szHtml;
    // "&amp;" is decoded last so that a sequence such as "&amp;lt;" is not turned into "<".
    for (const auto& entity : {std::make_pair("&lt;", "<"), std::make_pair("&gt;", ">"),
                               std::make_pair("&#39;", "'"), std::make_pair("&amp;", "&")})
        for (size_t n; (n = stRow.find(entity.first)) != std::string::npos;)
            stRow.replace(n, strlen(entity.first), entity.second);
    // The decoded HTML row equals the fixed row, so escaping happens after padding and does not
    // shift the columns.
    EXPECT_EQ(stRow, szText);
}

TEST_F(OutputResultsTest, OrderByNameTeamAndStatistic) {
    // Adams is on team 9 in the same slot, with 250 yards like O'Brien.
    Play(9, nQbA, "Adams", 250);  // ties O'Brien's yards
    struct CASE {
        int nSortKey;
        std::vector<std::string> firstNames;  // the rows' leading last names
    } const kCases[] = {
        {OUTPUT_SORT_BY_NAME, {"Adams", "O'Brien", "Zimmer"}},  // "Z" last
        {OUTPUT_SORT_BY_TEAM, {"Adams", "O'Brien", "Zimmer"}},  // team 9, 7, 3
        {OFF_PASSING_YARDS, {"Zimmer", "O'Brien", "Adams"}},    // ties in team order
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nSortKey);
        ASSERT_EQ(Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_OFFENSE,
                                       c.nSortKey, OUTPUT_TAB),
                  1);
        std::vector<std::string> lines = Lines();
        // The header plus the three played players.
        ASSERT_EQ(lines.size(), 4u);
        for (size_t i = 0; i < 3; i++)
            EXPECT_EQ(lines[i + 1].rfind(c.firstNames[i], 0), 0u) << lines[i + 1];
    }
}

// A selector past the teams picks a league: its teams' players only.
TEST_F(OutputResultsTest, ALeagueSelectorTakesItsTeams) {
    // Selectors FIXTURE_TEAM_COUNT and FIXTURE_TEAM_COUNT + 1 pick league 0 and league 1.
    for (int nLeague = 0; nLeague < 2; nLeague++) {
        ASSERT_EQ(Write_Output_Results(OUT_FILE, FIXTURE_TEAM_COUNT + nLeague, SEASON_CURRENT,
                                       OUTPUT_OFFENSE, -1, OUTPUT_TAB),
                  1);
        // Each bool adds 0 or 1: for example, with team 3 in league 0 and team 7 in league 1, each
        // league's file has 2 lines.
        size_t nRows = 1 + (Get_Team_League(3) == nLeague) + (Get_Team_League(7) == nLeague);
        EXPECT_EQ(Lines().size(), nRows) << nLeague;
    }
}

TEST_F(OutputResultsTest, NoPlayerGivesTheHeaderOnlyAndABadPathGivesZero) {
    // Neither quarterback has kicking statistics, so the kicking section is expected to write the
    // header line alone.
    ASSERT_EQ(
        Write_Output_Results(OUT_FILE, ALL_TEAMS, SEASON_CURRENT, OUTPUT_KICKING, 0, OUTPUT_TAB),
        1);
    EXPECT_EQ(Lines().size(), 1u);
    // Write_Output_Results returns 0 when the file cannot be created in a missing folder.
    EXPECT_EQ(Write_Output_Results("No/Such/Folder/x.txt", ALL_TEAMS, SEASON_CURRENT,
                                   OUTPUT_OFFENSE, 0, OUTPUT_TAB),
              0);

    // A section past the last writes nothing.
    char szLine[2048] = "x";  // OUTPUT_LINE_SIZE
    // OUTPUT_SECTION_COUNT is one past the last section; the buffer is preset to "x" so the check
    // proves it is cleared to empty.
    EXPECT_EQ(Format_Output_Results_Line(NO_TEAM, NO_PLAYER, SEASON_CURRENT, OUTPUT_SECTION_COUNT,
                                         OUTPUT_TAB, szLine),
              0);
    EXPECT_STREQ(szLine, "");
}

}  // namespace
