// The player card: the news tokens filled into sentences, the scout's evaluation by career stage,
// the stat panel's rows and cells, the card's small texts, its buttons and its steps.
#include <filesystem>
#include <string>
#include <vector>

#include "database/league.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "dialogs/dialogs.h"
#include "resources/resource.h"
#include "common/jpeg_file.h"
#include "fixtures/fixture_league.h"
#include "pages_test_fixture.h"
#include "personnel/personnel.h"
#include "shell/bitmap_cache.h"
#include "shell/surfaces.h"

namespace {

class PagesCardTest : public PagesTest {
protected:
    static constexpr int kTeam = 0;
    static constexpr int kStarter = 0;  // a quarterback with his last two seasons
    static constexpr int kBackup = 1;   // a quarterback without past seasons

    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
        gPerfectScouting = 1;  // ratings and levels as they are
        Set_Player_First_Name(kTeam, kStarter, "Sam");
        Set_Player_Last_Name(kTeam, kStarter, "Dyer");
        Set_Team_Nickname(kTeam, "Hawks");
    }

    static std::string Substituted(int nTeam, int nSlot, const char* szText) {
        char szOut[NEWS_TEXT_SIZE];
        safe_strncpy(szOut, szText, sizeof szOut);
        Substitute_News_Strings(nTeam, nSlot, szOut, sizeof szOut);
        return szOut;
    }

    static void Set_Age(int nTeam, int nSlot, int nAge) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE,
                              (Get_Season_Year() - nAge) * 10000 + 101);
    }

    static std::string Cell(int nTeam, int nSlot, int nSeason, int nColumn) {
        char szCell[STAT_PANEL_CELL_SIZE];
        Get_Stat_Panel_Cell_Text(nTeam, nSlot, Get_Stat_Panel_Layout(nTeam, nSlot), nSeason,
                                 nColumn, szCell, sizeof szCell);
        return szCell;
    }
};

TEST_F(PagesCardTest, NewsTokensAreFilledWithThePlayersAndHisTeamsTexts) {
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_SALARY, 1250);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_CONTRACT_YEARS_LEFT, 3);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_EXPERIENCE, 3);
    struct CASE {
        const char* szText;
        const char* szExpected;
    } const aCases[] = {
        {"{PLAYER LAST NAME}, {PLAYER FIRST NAME}", "Dyer, Sam"},
        {"{PLAYER NAME} of the {team name} ({Team Name})", "Sam Dyer of the Hawks (Hawks)"},
        {"{SALARY} a year, {CONTRACT MILLIONS} million in all",
         "$1,250,000 a year, 3.7 million in all"},
        {"{CONTRACT} over {CONTRACT LENGTH} years", "$3,750,000 over three years"},
        {"{EXPERIENCE} seasons as a {POSITION}", "three seasons as a quarterback"},
        {"{YEAR CONTRACT ENDS}", "2024"},
        {"{YEAR} and {PERMANENT DAMAGE}", "[YEAR] and [PERMANENT DAMAGE]"},
        {"{} games, {TEAM WINNING PERCENTAGE}", "0 games, .000"},
        {"{TEAM LEAGUE} {TEAM DIVISION}", "Eastern League Atlantic"},
        {"open {PLAYER LAST NAME", "open {PLAYER LAST NAME"},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szText);
        EXPECT_EQ(Substituted(kTeam, kStarter, c.szText), c.szExpected);
    }
    // A safety's plural, and a name that holds braces shows as typed.
    int nSafety = FIXTURE_ROSTER_SIZE - 1;
    while (Get_Roster_Position(kTeam, nSafety) != POS_S)
        nSafety--;
    EXPECT_EQ(Substituted(kTeam, nSafety, "{POSITIONS}"), "safeties");
    Set_Player_Last_Name(kTeam, kStarter, "{TEAM CITY}");
    EXPECT_EQ(Substituted(kTeam, kStarter, "{PLAYER LAST NAME} plays"), "{TEAM CITY} plays");
    Set_Team_Nickname(kTeam, "Odd {Birds}");
    EXPECT_EQ(Substituted(kTeam, kStarter, "The {TEAM NAME}!"), "The Odd {Birds}!");
    // No team, or a slot without a player: the text stays as it is and the error log says why.
    ASSERT_FALSE(Is_Player_Slot_Used(kTeam, FIXTURE_ROSTER_SIZE));
    const struct {
        int nTeam, nSlot;
        const char* szError;
    } kRefused[] = {{NO_TEAM, kStarter, "NO_TEAM passed in pSlot to Substitute_News_Strings()"},
                    {kTeam, FIXTURE_ROSTER_SIZE, "Invalid Player in Substitute_News_Strings()"}};
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.szError);
        EXPECT_EQ(std::string(Get_Recent_Errors()).find(c.szError), std::string::npos);
        EXPECT_EQ(Substituted(c.nTeam, c.nSlot, "{TEAM NAME}"), "{TEAM NAME}");
        EXPECT_NE(std::string(Get_Recent_Errors()).find(c.szError), std::string::npos);
    }
}

// {TEAM LEAGUE} of a league without a name is empty, and the error log says why.
// The season sentence by games and starts: none played, a regular, a starter (half his games or
// more); the same player at the same point of the season, so only the kind of sentence changes.
TEST_F(PagesCardTest, TheSeasonSentenceFollowsGamesAndStarts) {
    auto Sentence = [](int nGames, int nStarts) {
        Set_Player_Stat(kTeam, kBackup, SEASON_CURRENT, STAT_GAMES, nGames);
        Set_Player_Stat(kTeam, kBackup, SEASON_CURRENT, STAT_STARTS, nStarts);
        char szOut[NEWS_TEXT_SIZE];
        Get_Player_Stat_News_Sentence(kTeam, kBackup, szOut, sizeof szOut);
        return std::string(szOut);
    };
    const std::string stNone = Sentence(0, 0), stRegular = Sentence(10, 4);
    const std::string stStarter = Sentence(10, 5);
    EXPECT_NE(stNone, stRegular);
    EXPECT_NE(stNone, stStarter);
    EXPECT_NE(stRegular, stStarter);
    EXPECT_EQ(Sentence(10, 0), stRegular);
    EXPECT_EQ(Sentence(10, 10), stStarter);
}

// The division leader's city: the leader's, or the second's when the team itself leads; a place a
// file left empty (-1) reads "NFL Average", and the free agents' row (a file may hold it) theirs.
TEST_F(PagesCardTest, TheDivisionLeadersCityByTheStandings) {
    const int nDivision = Get_Team_Division(kTeam), nOther = kTeam + 1;
    auto City = [&](int nFirst, int nSecond) {
        Set_Division_Standings_Team(nDivision, 0, nFirst);
        Set_Division_Standings_Team(nDivision, 1, nSecond);
        char szOut[NEWS_TEXT_SIZE];
        Get_Division_Leader_Text(kTeam, 1, szOut, sizeof szOut);
        return std::string(szOut);
    };
    char szOtherCity[TEXT_BUFFER_SIZE], szFreeAgentCity[TEXT_BUFFER_SIZE];
    Get_Team_String(szOtherCity, sizeof szOtherCity, nOther, TEAM_CITY);
    Get_Team_String(szFreeAgentCity, sizeof szFreeAgentCity, FREE_AGENT_TEAM, TEAM_CITY);
    ASSERT_STRNE(szFreeAgentCity, "");
    EXPECT_EQ(City(nOther, kTeam), szOtherCity);
    EXPECT_EQ(City(kTeam, nOther), szOtherCity);
    EXPECT_EQ(City(kTeam, -1), "NFL Average");
    EXPECT_EQ(City(FREE_AGENT_TEAM, kTeam), szFreeAgentCity);
}

TEST_F(PagesCardTest, ATeamLeagueWithoutANameIsLogged) {
    char szLeague[64];
    Get_Team_League_Name(kTeam, szLeague, sizeof szLeague);
    EXPECT_STREQ(szLeague, "Eastern League");
    EXPECT_EQ(std::string(Get_Recent_Errors()).find("No Team League"), std::string::npos);
    Set_League_Abbreviation(Get_Team_Division(kTeam) / DIVISIONS_PER_LEAGUE, "");
    Get_Team_League_Name(kTeam, szLeague, sizeof szLeague);
    EXPECT_STREQ(szLeague, "");
    EXPECT_NE(std::string(Get_Recent_Errors()).find("No Team League in News Label"),
              std::string::npos);
}

TEST_F(PagesCardTest, NumberPhrasesAndWinningPercentages) {
    struct {
        int nHundredths;
        const char* szPhrase;
    } const aPhrases[] = {{280, "almost three"},
                          {300, "three"},
                          {345, "three and a half"},
                          {360, "nearly three and two thirds"}};
    char szOut[64];
    for (const auto& c : aPhrases) {
        Format_Number_Phrase(c.nHundredths, szOut, sizeof szOut);
        EXPECT_STREQ(szOut, c.szPhrase);
    }
    struct {
        int nWins, nLosses;
        const char* szPercentage;
    } const aRecords[] = {
        {0, 0, ".000"}, {10, 6, ".625"}, {16, 0, "1.000"}, {1, 2, ".333"}, {2, 1, ".667"}};
    for (const auto& c : aRecords) {
        Set_Team_Yearly_Char(kTeam, gSeasonNumber, YEARLY_WINS, c.nWins);
        Set_Team_Yearly_Char(kTeam, gSeasonNumber, YEARLY_LOSSES, c.nLosses);
        Format_Team_Winning_Percentage(kTeam, szOut, sizeof szOut);
        EXPECT_STREQ(szOut, c.szPercentage);
    }
}

// Every sentence names only real tokens, and a developing player's cells speak of slumps only in
// the two places meant for it.
TEST_F(PagesCardTest, EvaluationSentencesUseOnlyTokensAndPlaceTheirSlumps) {
    for (int n = 0; n < EVALUATION_SENTENCE_COUNT; n++) {
        SCOPED_TRACE(n);
        const char* szSentence = EVALUATION_SENTENCES[n];
        ASSERT_NE(szSentence, nullptr);
        EXPECT_LE(strlen(szSentence), 169u);
        for (const char* p = strchr(szSentence, '{'); p; p = strchr(p + 1, '{')) {
            const char* pClose = strchr(p, '}');
            ASSERT_NE(pClose, nullptr);
            std::string stName(p + 1, pClose);
            EXPECT_NE(Find_News_Token(stName.c_str()), NEWS_TOKEN_COUNT) << stName;
        }
        bool bSlump = strstr(szSentence, "slump") != nullptr;
        EXPECT_EQ(bSlump, n == 64 || n == 74);
    }
}

TEST_F(PagesCardTest, EvaluationLevelsFromPotentialErrorAndPosition) {
    struct {
        int nPotential, nLevel;
    } const aLevels[] = {{58, 0}, {59, 1}, {68, 3}, {69, 4}, {92, 8}, {93, 9}, {99, 9}};
    for (const auto& c : aLevels)
        EXPECT_EQ(Get_Evaluation_Level(c.nPotential), c.nLevel) << c.nPotential;
    // Each level starts at its threshold.
    const int kThresholds[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
    for (int nLevel = 1; nLevel <= 9; nLevel++) {
        EXPECT_EQ(Get_Evaluation_Level(kThresholds[nLevel - 1]), nLevel);
        EXPECT_EQ(Get_Evaluation_Level(kThresholds[nLevel - 1] - 1), nLevel - 1);
    }
    struct CASE {
        const char* szWhat;
        int nLevel, nError, nPosition, nShown;
    } const aCases[] = {
        {"no error", 5, 0, POS_QB, 5},
        {"an error of -9 takes one level", 5, -9, POS_QB, 4},
        {"an error of 12 takes two", 5, 12, POS_QB, 7},
        {"past the top folds back", 9, 10, POS_QB, 7},
        {"a top level shown as 9 stays there", 9, 0, POS_QB, 9},
        {"a 9 from below becomes 7", 7, 10, POS_QB, 7},
        {"below the bottom folds back, kept near the truth", 1, -10, POS_QB, 1},
        {"a kicker of level 9", 9, 0, POS_K, 6},
        {"a punter of level 0", 0, 0, POS_P, 4},
        {"a fullback of level 0", 0, 0, POS_FB, 3},
        {"a fullback of level 8", 8, 0, POS_FB, 6},
    };
    for (const CASE& c : aCases)
        EXPECT_EQ(Get_Shown_Evaluation_Level(c.nLevel, c.nError, c.nPosition), c.nShown)
            << c.szWhat;
}

// The variant of three that holds for a player through a week, by his slot, his team and the week.
TEST_F(PagesCardTest, TheEvaluationVariantFollowsSlotTeamAndWeek) {
    const struct {
        int nTeam, nSlot, nWeek, nVariant;
    } kCases[] = {{0, 0, 0, 1}, {1, 7, 2, 0}, {5, 3, 1, 1}, {3, 20, 5, 2}};
    for (const auto& c : kCases) {
        gCurrentWeek = c.nWeek;
        EXPECT_EQ(Get_Evaluation_Variant_Of_Three(c.nTeam, c.nSlot), c.nVariant)
            << c.nTeam << "/" << c.nSlot << " week " << c.nWeek;
    }
}

TEST_F(PagesCardTest, EvaluationComesFromTheCareerStagesCell) {
    struct CASE {
        const char* szWhat;
        int nAge, nPrimeStart, nPrimeEnd, nGamesLastSeason;
        int nStage;
    } const aCases[] = {
        {"young, before his prime", 22, 25, 30, 0, 0},
        {"in his prime", 28, 25, 30, 0, 1},
        {"34 and past his prime", 34, 25, 30, 0, 2},
        {"31 without a game this season or last", 31, 25, 33, 0, 2},
        {"31 who played last season", 31, 25, 33, 10, 1},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        Set_Age(kTeam, kStarter, c.nAge);
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_PRIME_START, c.nPrimeStart);
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_PRIME_END, c.nPrimeEnd);
        Set_Player_Stat(kTeam, kStarter, SEASON_PREVIOUS, STAT_GAMES, c.nGamesLastSeason);
        ASSERT_EQ(Get_Player_Career_Stage(kTeam, kStarter), c.nStage);

        char szText[NEWS_TEXT_SIZE];
        Get_Player_Evaluation_Text(kTeam, kStarter, szText, sizeof szText);
        bool bFound = false;
        for (int n = c.nStage * 100; n < c.nStage * 100 + 100 && !bFound; n++)
            bFound = Substituted(kTeam, kStarter, EVALUATION_SENTENCES[n]) == szText;
        EXPECT_TRUE(bFound) << szText;
        // The same month gives the same sentence.
        char szAgain[NEWS_TEXT_SIZE];
        Get_Player_Evaluation_Text(kTeam, kStarter, szAgain, sizeof szAgain);
        EXPECT_STREQ(szAgain, szText);
    }
}

// The sentence of the month is picked by the player's id: its tens cubed, ten times its units
// cubed, the season and the month squared, summed as 32-bit integers. Real ids run into the
// millions, so the sum wraps; a units digit then moves the pick.
TEST_F(PagesCardTest, TheEvaluationSentenceOfTheMonthFollowsTheId) {
    gSeasonNumber = 0;
    gCurrentWeek = 0;  // September
    Set_Age(kTeam, kStarter, 28);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_PRIME_START, 25);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_PRIME_END, 30);
    ASSERT_EQ(Get_Player_Career_Stage(kTeam, kStarter), 1);
    const int nLevel = Get_Evaluation_Level((int)Get_Player_Potential(kTeam, kStarter));
    const int nCell = 100 + 10 * Get_Shown_Evaluation_Level(nLevel, 0, POS_QB);
    const struct {
        int nId, nVariant;
    } kCases[] = {{1001, 4}, {3091096, 3}, {3091099, 7}, {3834940, 8}, {3834946, 2}};
    for (const auto& c : kCases) {
        Set_Player_ID(kTeam, kStarter, c.nId);
        char szText[NEWS_TEXT_SIZE];
        Get_Player_Evaluation_Text(kTeam, kStarter, szText, sizeof szText);
        EXPECT_EQ(szText, Substituted(kTeam, kStarter, EVALUATION_SENTENCES[nCell + c.nVariant]))
            << c.nId;
    }
}

// The stat panel lists the season lines newest first, then the career; a player without lines
// shows the career alone; past twelve lines a click pages to the oldest.
TEST_F(PagesCardTest, StatPanelRowsWithAndWithoutPastSeasons) {
    int anRows[STAT_PANEL_PAGE_ROWS + 1];
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kStarter, anRows, STAT_PANEL_PAGE_ROWS + 1), 3);
    EXPECT_EQ(anRows[0], SEASON_FIRST_LINE + 1);
    EXPECT_EQ(anRows[2], SEASON_CAREER);
    char szAbbreviation[TEAM_LABEL_SIZE];
    Get_Team_String(szAbbreviation, sizeof szAbbreviation, kTeam, TEAM_ABBREVIATION);
    EXPECT_EQ(Cell(kTeam, kStarter, anRows[0], 0), "2020");
    EXPECT_EQ(Cell(kTeam, kStarter, anRows[0], 1), szAbbreviation);
    EXPECT_EQ(Cell(kTeam, kStarter, anRows[0], 2), "15");   // games
    EXPECT_EQ(Cell(kTeam, kStarter, anRows[0], 4), "300");  // attempts: 15 x 20
    EXPECT_EQ(Cell(kTeam, kStarter, anRows[1], 0), "2019");
    EXPECT_EQ(Cell(kTeam, kStarter, SEASON_CAREER, 0), "Career");
    // A shorter list is filled to its length and no further: the seasons, no career row.
    anRows[2] = -1;
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kStarter, anRows, 2), 2);
    EXPECT_EQ(anRows[1], SEASON_FIRST_LINE);
    EXPECT_EQ(anRows[2], -1);

    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kBackup, anRows, STAT_PANEL_PAGE_ROWS + 1), 1);
    EXPECT_EQ(anRows[0], SEASON_CAREER);
    EXPECT_EQ(Cell(kTeam, kBackup, SEASON_CAREER, 2), "0");
    EXPECT_EQ(Cell(kTeam, kBackup, SEASON_CAREER, 4), "-");  // no attempts, no games

    for (int nYear = 2008; nYear <= 2020; nYear++)
        Set_Season_Line_Stat(Add_Player_Season_Line(kTeam, kBackup, nYear, kTeam), 0, 1);
    ASSERT_EQ(Count_Player_Stat_Views(kTeam, kBackup), 13);
    gScoutTeam = kTeam;
    gScoutSlot = kBackup;
    EXPECT_EQ(Get_Scouting_Report_Hot_Spot(300, 300), 3);  // a click there pages
    gStatPanelPage = 0;
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kBackup, anRows, STAT_PANEL_PAGE_ROWS + 1), 13);
    EXPECT_EQ(Cell(kTeam, kBackup, anRows[0], 0), "2020");
    gStatPanelPage = STAT_PANEL_PAGE_ROWS;
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kBackup, anRows, STAT_PANEL_PAGE_ROWS + 1), 2);
    EXPECT_EQ(Cell(kTeam, kBackup, anRows[0], 0), "2008");
    EXPECT_EQ(anRows[1], SEASON_CAREER);
}

// A lineman's blocking figures (fields 14-17) of a season before the league's first year are not
// known and stay empty; another position's, and a later season's, are shown.
TEST_F(PagesCardTest, BlockingFiguresOfALinemansSeasonBeforeTheLeagueAreEmpty) {
    int anRows[STAT_PANEL_PAGE_ROWS + 1];
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kStarter, anRows, STAT_PANEL_PAGE_ROWS + 1), 3);
    ASSERT_EQ(Cell(kTeam, kStarter, anRows[0], 0), "2020");
    const struct {
        int nPosition, nFirstYear;
        bool bEmpty;
    } kCases[] = {{POS_T, 2021, true}, {POS_QB, 2021, false}, {POS_T, 2020, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nPosition) + " from " + std::to_string(c.nFirstYear));
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_POSITION, c.nPosition);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nFirstYear);
        for (int nField = 14; nField <= 17; nField++) {
            char szText[TEXT_BUFFER_SIZE];
            Get_Player_Card_Field_Text(kTeam, kStarter, anRows[0], nField, szText, sizeof szText);
            if (nField == 16) {
                EXPECT_EQ(szText[0] == 0, c.bEmpty);
            } else if (c.bEmpty) {
                EXPECT_STREQ(szText, "") << nField;
            }
        }
    }
}

// A season line's row colour on the earth skin: a college season pink, a professional one olive;
// the Dark Text option's pair in their place.
TEST_F(PagesCardTest, ACollegeSeasonsRowIsPink) {
    const int nLine = Add_Player_Season_Line(kTeam, kBackup, 2015, kTeam);
    const int nSeason = SEASON_FIRST_LINE + Count_Player_Stat_Views(kTeam, kBackup) - 1;
    ASSERT_EQ(Get_Player_Season_Line(kTeam, kBackup, nSeason - SEASON_FIRST_LINE), nLine);
    const struct {
        int nFlag, bDarkText;
        COLORREF colour;
    } kCases[] = {
        {-1, 0, RGB(255, 170, 170)}, {0, 0, RGB(170, 166, 46)}, {-1, 1, RGB(80, 80, 180)}};
    for (const auto& c : kCases) {
        Set_Season_Line_Flag(nLine, c.nFlag);
        gDarkText = c.bDarkText;
        EXPECT_EQ(Get_Stat_Panel_Row_Color(kTeam, kBackup, nSeason), c.colour) << c.nFlag;
    }
    gDarkText = 0;
}

// Column 1 of a season line: the team's abbreviation for a league season (its second word 0), the
// college class for -4..-1, nothing for another value.
TEST_F(PagesCardTest, ASeasonLinesSecondColumnIsItsTeamOrItsClass) {
    const int nLine = Add_Player_Season_Line(kTeam, kBackup, 2015, kTeam);
    const int nSeason = SEASON_FIRST_LINE + Count_Player_Stat_Views(kTeam, kBackup) - 1;
    ASSERT_EQ(Get_Player_Season_Line(kTeam, kBackup, nSeason - SEASON_FIRST_LINE), nLine);
    char szAbbreviation[TEAM_STRING_SIZE];
    Get_Team_String(szAbbreviation, sizeof szAbbreviation, kTeam, TEAM_ABBREVIATION);
    const struct {
        int nFlag;
        std::string stText;
    } kCases[] = {{0, szAbbreviation}, {-4, "FR"}, {-3, "SO"}, {-2, "JR"}, {-1, "SR"}, {-5, ""}};
    for (const auto& c : kCases) {
        Set_Season_Line_Flag(nLine, c.nFlag);
        EXPECT_EQ(Cell(kTeam, kBackup, nSeason, 1), c.stText) << c.nFlag;
    }
}

// A season line without games that repeats the year and team of another line (the draft's line
// beside the season's own) takes no row; a line without games of its own season keeps its row.
TEST_F(PagesCardTest, AnEmptyLineRepeatingASeasonTakesNoRow) {
    const int nDraftLine = Add_Player_Season_Line(kTeam, kBackup, 2012, kTeam);
    Set_Season_Line_Stat(Add_Player_Season_Line(kTeam, kBackup, 2012, kTeam), STAT_GAMES, 13);
    Add_Player_Season_Line(kTeam, kBackup, 2013, kTeam);  // a season sat out
    ASSERT_NE(nDraftLine, NO_SEASON_LINE);
    ASSERT_EQ(Count_Player_Stat_Views(kTeam, kBackup), 3);
    int anRows[STAT_PANEL_PAGE_ROWS + 1];
    ASSERT_EQ(List_Stat_Panel_Rows(kTeam, kBackup, anRows, STAT_PANEL_PAGE_ROWS + 1), 3);
    EXPECT_EQ(Cell(kTeam, kBackup, anRows[0], 0), "2013");
    EXPECT_EQ(Cell(kTeam, kBackup, anRows[1], 0), "2012");
    EXPECT_EQ(Cell(kTeam, kBackup, anRows[1], 2), "13");
    EXPECT_EQ(anRows[2], SEASON_CAREER);
}

TEST_F(PagesCardTest, CardTextsForSalaryFortyTimeNameAndNote) {
    char szText[TEXT_BUFFER_SIZE];
    struct {
        int nSalary;
        const char* szText;
    } const aSalaries[] = {{1250, "$1,250,000"}, {800, "$800,000"}};
    for (const auto& c : aSalaries) {
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_SALARY, c.nSalary);
        Get_Player_Salary_Text(kTeam, kStarter, szText, sizeof szText);
        EXPECT_STREQ(szText, c.szText);
    }

    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_FORTY_TIME, 750);
    Set_Player_Rating(kTeam, kStarter, 70.0f, RATING_SPEED);
    EXPECT_NEAR(Get_Forty_Time(kTeam, kStarter), 4.718f, 0.0005f);
    EXPECT_EQ(Get_Player_Vital_Stat(kTeam, kStarter, VITAL_FORTY_TIME), 471);

    Set_Player_First_Name(kTeam, kStarter, "Maximilian");
    Set_Player_Last_Name(kTeam, kStarter, "Oppenheimers");  // 23 characters in all
    Get_Player_Card_Name(kTeam, kStarter, szText, sizeof szText);
    EXPECT_STREQ(szText, "M. Oppenheimers");

    gPerfectScouting = 0;
    gCommissionerMode = 1;
    Get_Rating_Accuracy_Note(szText, sizeof szText);
    EXPECT_STREQ(szText, "Ratings are \xB1 1\n(Commissioner Mode)");
    Get_Player_Info_Line(0, 7, kTeam, kStarter, szText, sizeof szText);
    EXPECT_EQ(std::string(szText), std::string("ID: ") + Get_Player_Ostrel_ID(kTeam, kStarter) +
                                       " (" + std::to_string(Fixture_Player_Id(kTeam, kStarter)) +
                                       ")");
    gCommissionerMode = 0;
}

// A field-goal band reads made of tried, a receiver's first downs their own count (not his
// games), a punting average its tenths, and the experience line counts the coming season.
TEST_F(PagesCardTest, CardFieldsForFieldGoalBandsFirstDownsAndExperience) {
    auto Field = [](int nField) {
        char sz[TEXT_BUFFER_SIZE];
        Get_Player_Card_Field_Text(kTeam, kStarter, SEASON_CURRENT, nField, sz, sizeof sz);
        return std::string(sz);
    };
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, STAT_GAMES, 16);
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_FG_ATTEMPTS_30_39, 5);
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_FG_MADE_30_39, 4);
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_FG_ATTEMPTS_50_PLUS, 3);
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_FG_MADE_50_PLUS, 1);
    EXPECT_EQ(Field(45), "4/5");
    EXPECT_EQ(Field(47), "1/3");
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, 5, 7);
    EXPECT_EQ(Field(52), "7");
    // A punting average in tenths, its whole part two wide, once he has punted.
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_PUNTS, 5);
    EXPECT_EQ(Field(39), " 0.0");
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, KICK_PUNT_YARDS, 226);
    EXPECT_EQ(Field(39), "45.2");
    // Receiving yards once he has caught a ball, a catch for no gain too.
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, OFF_RECEPTIONS, 1);
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, OFF_RECEIVING_YARDS, 0);
    EXPECT_EQ(Field(22), "0");
    Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, OFF_RECEPTIONS, 0);
    EXPECT_EQ(Field(22), "-");
    // Yards a rush in hundredths, a ten-yard average's last zero dropped, once he has run.
    const struct {
        int nRushes, nYards;
        const char* szText;
    } kRushes[] = {{0, 0, "-"}, {4, 17, "4.25"}, {10, 105, "10.5"}, {4, 49, "12.25"}};
    for (const auto& c : kRushes) {
        Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, OFF_RUSHES, c.nRushes);
        Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, OFF_RUSHING_YARDS, c.nYards);
        EXPECT_EQ(Field(14), c.szText) << c.nYards << "/" << c.nRushes;
    }
    // A returner's punt and kick return averages once he has returned one, a return for no gain
    // too, else nothing; his return touchdowns once he has returned either.
    const int nReturner = Get_Team_Position_Player(kTeam, POS_WR, 0);
    const struct {
        int nKicks, nKickYards, nKickScores, nPunts, nPuntYards, nPuntScores;
        const char* szFields;  // fields 25, 26 and 27
    } kReturns[] = {{0, 0, 0, 0, 0, 0, "||"},
                    {2, 0, 0, 0, 0, 0, "|0.0|0"},
                    {0, 0, 0, 4, 30, 1, "7.5||1"},
                    {4, 90, 1, 2, 0, 1, "0.0|22.5|2"}};
    for (const auto& c : kReturns) {
        const int anStats[6] = {c.nKicks, c.nKickYards, c.nKickScores,
                                c.nPunts, c.nPuntYards, c.nPuntScores};
        for (int n = 0; n < 6; n++)
            Set_Player_Stat(kTeam, nReturner, SEASON_CURRENT, STAT_KICK_RETURNS + n, anStats[n]);
        std::string stFields;
        for (int nField : {25, 26, 27}) {
            char sz[TEXT_BUFFER_SIZE];
            Get_Player_Card_Field_Text(kTeam, nReturner, SEASON_CURRENT, nField, sz, sizeof sz);
            stFields += std::string(nField > 25 ? "|" : "") + sz;
        }
        EXPECT_EQ(stFields, c.szFields) << c.nKicks << " kicks, " << c.nPunts << " punts";
    }

    const struct {
        int nExperience;
        const char* szText;
    } kCases[] = {{0, "Rookie"}, {1, "2nd season"}, {4, "5th season"}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_EXPERIENCE, c.nExperience);
        EXPECT_EQ(Field(59), c.szText) << c.nExperience;
    }
}

// Every field of a season with each stored statistic its own number (20 n + 3): each field reads
// its own statistic, in its own form, a quarterback's kicking totals none; a kicker's field goals
// and points. Each field waits for its own statistic.
TEST_F(PagesCardTest, EachCardFieldReadsItsOwnStatistic) {
    const int nKicker = FIXTURE_ROSTER_SIZE - 2;
    for (int nSlot : {kStarter, nKicker}) {
        Set_Player_Stat(kTeam, nSlot, SEASON_CURRENT, STAT_GAMES, 16);
        Set_Player_Stat(kTeam, nSlot, SEASON_CURRENT, STAT_STARTS, 12);
        for (int nStat = 2; nStat < 20; nStat++)
            Set_Player_Stat(kTeam, nSlot, SEASON_CURRENT, nStat, 20 * nStat + 3);
    }
    auto Fields = [](int nSlot, int nFirst, int nEnd) {
        std::string stFields;
        for (int nField = nFirst; nField < nEnd; nField++) {
            char sz[TEXT_BUFFER_SIZE];
            Get_Player_Card_Field_Text(kTeam, nSlot, SEASON_CURRENT, nField, sz, sizeof sz);
            stFields += std::string(sz) + "|";
        }
        return stFields;
    };
    EXPECT_EQ(Fields(kStarter, 0, 20),
              "16|12|43|63|146.5|103|2.40|123|83|79.1|143|163|283|303|1.14|20.75|203|223|183|263|");
    EXPECT_EQ(Fields(kStarter, 20, 40),
              "-|203|223|1.1|243|1.1|1.1|706|106|6.6|43|63|41.5|103|123|143|426|43|63| 1.5|");
    EXPECT_EQ(Fields(kStarter, 40, PLAYER_CARD_FIELD_COUNT),
              "103|123|-|183/163|223/203|263/243|303/283|343/323|-|6792|43| 0.0|103|||123/83|"
              "6'2\"|216 lbs|22 years old|Rookie|Florida State|-|");
    EXPECT_EQ(Fields(nKicker, 42, 50), "107%|183/163|223/203|263/243|303/283|343/323|363|3579|");
    // Each statistic of the quarterback's set to 0 in turn: the fields that wait for it turn to
    // "-" or nothing; a receiver's targets, never fewer than his catches, show once he has none.
    auto Hidden_Fields = [] {
        std::vector<bool> abHidden;
        for (int nField = 0; nField < PLAYER_CARD_FIELD_COUNT; nField++) {
            char sz[TEXT_BUFFER_SIZE];
            Get_Player_Card_Field_Text(kTeam, kStarter, SEASON_CURRENT, nField, sz, sizeof sz);
            abHidden.push_back(strcmp(sz, "-") == 0 || !sz[0]);
        }
        return abHidden;
    };
    const std::vector<bool> abAllSet = Hidden_Fields();
    std::string stChanged;
    for (int nStat = 2; nStat < 20; nStat++) {
        Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, nStat, 0);
        const std::vector<bool> abHidden = Hidden_Fields();
        Set_Player_Stat(kTeam, kStarter, SEASON_CURRENT, nStat, 20 * nStat + 3);
        stChanged += std::to_string(nStat) + ":";
        for (int nField = 0; nField < PLAYER_CARD_FIELD_COUNT; nField++)
            if (abHidden[nField] != abAllSet[nField])
                stChanged += (abHidden[nField] ? " " : " +") + std::to_string(nField);
        stChanged += "|";
    }
    EXPECT_EQ(stChanged,
              "2: 3 4 6 8 9 38 39 40 41 55|3: 5 7|4:|5: 52|6: 51|7: 11 14 18|8:|9:|"
              "10: 17 +20 22 23 24|11:|12:|13:|14: 13 26|15:|16:|17: 25|18:|19:|");
}

// An absence that lasts to the end of the postseason is one for the season; a suspension counts
// games.
TEST_F(PagesCardTest, TheAbsenceLineCountsWeeksUpToTheSeasonsEnd) {
    for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
        gPostseasonWeeks[k] = 18 + k;
    gCurrentWeek = 10;
    const int nLeft = Get_Weeks_Left_In_Postseason();
    const std::string stWeeksBefore = " Out for " + std::to_string(nLeft - 1) + " weeks";
    const struct {
        int nInjury, nWeeks;
        std::string stText;
    } kCases[] = {{1, 1, " Out for 1 week"},
                  {1, nLeft - 1, stWeeksBefore},
                  {1, nLeft, " Out for season"},
                  {INJURY_SUSPENSION, 1, " Out for 1 game"},
                  {INJURY_SUSPENSION, 3, " Out for 3 games"}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_INJURY, c.nInjury);
        Set_Player_Vital_Stat(kTeam, kStarter, VITAL_INJURY_WEEKS, c.nWeeks);
        char szText[TEXT_BUFFER_SIZE] = "";
        Get_Player_Info_Line(1, 5, kTeam, kStarter, szText, sizeof szText);
        EXPECT_EQ(szText, c.stText) << c.nInjury << ", " << c.nWeeks << " weeks";
    }
}

// The information block's second column under the age: the pay and the contract's end of a
// team's player, a prospect's scouting score, a Hall-of-Famer's year and share of the votes, and
// nothing for a free agent.
TEST_F(PagesCardTest, TheInfoBlockTellsPayOrHonoursByWhoseThePlayerIs) {
    const int nSlot = 10;
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_SALARY, 1250);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_CONTRACT_YEARS_LEFT, 3);
    Copy_Player(HALL_OF_FAME_TEAM, nSlot, kTeam, kBackup);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, nSlot, VITAL_HALL_OF_FAME_YEAR, 2011);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, nSlot, VITAL_POTENTIAL, 87);
    Copy_Player(FIRST_DRAFT_POOL_TEAM, nSlot, kTeam, kBackup);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, nSlot, VITAL_EXPERIENCE, -1);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, nSlot, VITAL_SCOUTING_SCORE, 74);
    Copy_Player(FIRST_DRAFT_POOL_TEAM, nSlot + 1, kTeam, kBackup);  // a pro: no scouting score
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, nSlot + 1, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, nSlot + 1, VITAL_SALARY, 800);
    Copy_Player(FREE_AGENT_TEAM, nSlot, kTeam, kBackup);
    const std::string stThrough = "Signed Through: " + std::to_string(Get_Season_Year() + 2);
    const struct {
        int nTeam, nSlot;
        std::string stPay, stContract;
    } kCases[] = {{kTeam, kStarter, "Salary: $1,250,000", stThrough},
                  {FIRST_DRAFT_POOL_TEAM, nSlot, "CSS: 7.4", ""},
                  {FIRST_DRAFT_POOL_TEAM, nSlot + 1, "Salary: $800,000", ""},
                  {HALL_OF_FAME_TEAM, nSlot, "Year Inducted: 2011", "Votes Received: 87%"},
                  {FREE_AGENT_TEAM, nSlot, "", ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nTeam);
        char szText[TEXT_BUFFER_SIZE] = "";
        Get_Player_Info_Line(1, 1, c.nTeam, c.nSlot, szText, sizeof szText);
        EXPECT_EQ(szText, c.stPay);
        szText[0] = 0;
        Get_Player_Info_Line(1, 2, c.nTeam, c.nSlot, szText, sizeof szText);
        EXPECT_EQ(szText, c.stContract);
    }
}

TEST_F(PagesCardTest, ButtonsFollowWhoseThePlayerIs) {
    REPORT_BUTTON_STATES states;
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_INJURY, INJURY_HOLDOUT);
    Set_Player_Vital_Stat(kTeam, kStarter, VITAL_INJURY_WEEKS, 2);
    Get_Scouting_Report_Button_States(kTeam, kStarter, &states);
    EXPECT_STREQ(states.szAction, "&Negotiate");
    EXPECT_TRUE(states.bActionEnabled);
    EXPECT_TRUE(states.bReleaseEnabled);
    char szText[TEXT_BUFFER_SIZE];
    Set_Team_Stat(kTeam, TEAM_CONTROL, CONTROL_HUMAN);
    Get_Player_Info_Line(1, 5, kTeam, kStarter, szText, sizeof szText);
    EXPECT_STREQ(szText, " (Click 'Negotiate' to end holdout)");

    Get_Scouting_Report_Button_States(1, 0, &states);
    EXPECT_STREQ(states.szAction, "&Go Get");
    EXPECT_TRUE(states.bActionEnabled);
    EXPECT_FALSE(states.bReleaseEnabled);

    gCommissionerMode = 1;
    Get_Scouting_Report_Button_States(1, 0, &states);
    EXPECT_STREQ(states.szAction, "&Edit Player");
    EXPECT_TRUE(states.bReleaseEnabled);
    gCommissionerMode = 0;
}

// Without a list, Next runs through the roster and wraps; the draft pool's rosters are one.
TEST_F(PagesCardTest, StepsWithoutAListWrapThroughTheRosterAndTheDraftPool) {
    struct CASE {
        int nTeam, nSlot, nStep;
        int nNextTeam, nNextSlot;
    } const aCases[] = {
        {kTeam, 4, 1, kTeam, 5},
        {kTeam, FIXTURE_ROSTER_SIZE - 1, 1, kTeam, 0},
        {kTeam, 0, -1, kTeam, FIXTURE_ROSTER_SIZE - 1},
        {LAST_DRAFT_POOL_TEAM, 1, 1, FIRST_DRAFT_POOL_TEAM, 0},
        {FIRST_DRAFT_POOL_TEAM, 0, -1, LAST_DRAFT_POOL_TEAM, 1},
        {FIRST_DRAFT_POOL_TEAM + 1, 0, -1, FIRST_DRAFT_POOL_TEAM, 0},
    };
    // Two prospects in the last pool roster and one in each of the others.
    for (int nSlot = 0; nSlot < 2; nSlot++)
        Copy_Player(LAST_DRAFT_POOL_TEAM, nSlot, FREE_AGENT_TEAM, nSlot);
    Copy_Player(FIRST_DRAFT_POOL_TEAM, 0, FREE_AGENT_TEAM, 2);
    Copy_Player(FIRST_DRAFT_POOL_TEAM + 1, 0, FREE_AGENT_TEAM, 3);
    gScoutList = nullptr;
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nTeam << "/" << c.nSlot << " by " << c.nStep);
        int nTeam = c.nTeam, nSlot = c.nSlot;
        Step_Scouting_Report_Player(c.nStep, &nTeam, &nSlot);
        EXPECT_EQ(nTeam, c.nNextTeam);
        EXPECT_EQ(nSlot, c.nNextSlot);
    }
}

// An empty slot is told and the card opens all the same; Next moves the card on to the next
// player and back to the first stat page, and draws his card whole: a repaint changes nothing.
TEST_F(PagesCardTest, TheCardOpensAfterTheNoticeAndNextStepsOn) {
    Test_Answer_Message_Box(IDOK);
    int nSlotsSeen[2] = {-1, -1};
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        nSlotsSeen[0] = gScoutSlot;
        gScoutSlot = kStarter;
        gStatPanelPage = STAT_PANEL_PAGE_ROWS;
        Test_Click_Control(hDlg, IDC_NEXT_PLAYER);
        nSlotsSeen[1] = gScoutSlot;
        EXPECT_EQ(gStatPanelPage, 0);
        const std::string stStepped = Picture_Digest(hDlg, "card_stepped_on", true);
        InvalidateRect(hDlg, NULL, FALSE);
        EXPECT_EQ(Picture_Digest(hDlg, "card_repainted", true), stStepped);
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Open_Scouting_Report_At(kTeam, 99, gMainWindow), 1);
    const auto& transcript = Test_Get_Transcript();
    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].stCaption, "Scouting Error");
    EXPECT_EQ(transcript[0].stText, "Couldn't find: TEAM:0  PLAYER:99");
    EXPECT_EQ(transcript[1].nTemplateId, IDD_SCOUTING_REPORT);
    EXPECT_EQ(nSlotsSeen[0], 99);
    EXPECT_EQ(nSlotsSeen[1], kStarter + 1);
}

// The card's repairs (a forty time out of range, the scouting radius) are made as it opens; a
// paint only reads the league.
TEST_F(PagesCardTest, PaintingTheCardWritesNothing) {
    int nKicker = FIXTURE_ROSTER_SIZE - 2;
    ASSERT_EQ(Get_Roster_Position(kTeam, nKicker), POS_K);  // the card shows its accuracy note
    Set_Player_Vital_Stat(kTeam, nKicker, VITAL_FORTY_TIME, 750);
    gPerfectScouting = 0;
    gScoutingRadius = 0;
    bool bSame = false;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        SAVED_STATE* pBefore = new SAVED_STATE(*Test_League_Block());
        InvalidateRect(hDlg, NULL, FALSE);
        UpdateWindow(hDlg);
        bSame = memcmp(pBefore, Test_League_Block(), sizeof(SAVED_STATE)) == 0;
        delete pBefore;
    });
    Open_Scouting_Report_At(kTeam, nKicker, gMainWindow);
    EXPECT_TRUE(bSame);
    EXPECT_NE(gScoutingRadius, 0);
    EXPECT_NE(Get_Player_Vital_Stat(kTeam, nKicker, VITAL_FORTY_TIME), 750);
}

// An offer the user cancels leaves the player's contract as it was, though the demand was worked
// out on it meanwhile.
TEST_F(PagesCardTest, ACancelledOfferKeepsTheContract) {
    const int kVitals[] = {VITAL_SALARY, VITAL_CONTRACT_YEARS_LEFT, VITAL_CONTRACT_LENGTH,
                           VITAL_SIGNING_BONUS};
    const int kContract[] = {123, 1, 2, 7};
    for (int n = 0; n < 4; n++)
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, kVitals[n], kContract[n]);
    int bOffered = 0;
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hOffer) {
        bOffered = 1;
        EndDialog(hOffer, IDCANCEL);
    });
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        Test_Click_Control(hDlg, IDC_PLAYER_ACTION);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Scouting_Report_At(FREE_AGENT_TEAM, 0, gMainWindow);
    EXPECT_EQ(bOffered, 1);
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, kVitals[n]), kContract[n]) << n;
}

// The card's hot spots: the depth role only for a human-run team's player, the name, and the stat
// panel only with more seasons than a page holds; nowhere else.
TEST_F(PagesCardTest, TheCardsHotSpotsCoverTheirOwnAreasOnly) {
    enum { NONE, ROLE, NAME, STATS };
    const struct {
        int nControl, x, y, nSpot;
    } kCases[] = {{CONTROL_HUMAN, 393, 0, ROLE},     {CONTROL_HUMAN, 558, 25, ROLE},
                  {CONTROL_HUMAN, 559, 12, NONE},    {CONTROL_HUMAN, 392, 12, NONE},
                  {CONTROL_COMPUTER, 400, 12, NONE}, {CONTROL_COMPUTER, 0, 0, NAME},
                  {CONTROL_COMPUTER, 199, 25, NAME}, {CONTROL_COMPUTER, 200, 12, NONE},
                  {CONTROL_COMPUTER, 40, 26, NONE},  {CONTROL_COMPUTER, 40, -1, NONE},
                  {CONTROL_COMPUTER, 40, 300, NONE}, {CONTROL_COMPUTER, 250, 12, NONE}};
    gScoutTeam = kTeam;
    gScoutSlot = kStarter;  // two seasons: the stat panel is one page
    for (const auto& c : kCases) {
        Set_Team_Stat(kTeam, TEAM_CONTROL, c.nControl);
        EXPECT_EQ(Get_Scouting_Report_Hot_Spot(c.x, c.y), c.nSpot) << c.x << "," << c.y;
    }
}

// The mouse over the player's name marks a spot of the card as the hovered one.
TEST_F(PagesCardTest, TheMouseOverTheNameMarksItsSpot) {
    const int nNone = Get_Scouting_Report_Hot_Spot(-100, -100);
    gHoveredBarButton = -7;
    Test_Script_Dialog(IDD_SCOUTING_REPORT,
                       [&](HWND hDlg) { SendMessageA(hDlg, WM_MOUSEMOVE, 0, MAKELPARAM(40, 12)); });
    Open_Scouting_Report_At(kTeam, kStarter, gMainWindow);
    EXPECT_NE(gHoveredBarButton, -7);
    EXPECT_NE(gHoveredBarButton, nNone);
}

// The card's pictures, pinned (see page_pictures_test.cpp): a quarterback with past seasons in
// the stat panel and a kicker with the note on his ratings' accuracy.
TEST_F(PagesCardTest, TheCardDrawsItsPinnedPictures) {
    const int nKicker = FIXTURE_ROSTER_SIZE - 2;
    for (int nYear = 2008; nYear <= 2020; nYear++)  // the backup's lines fill two pages
        Set_Season_Line_Stat(Add_Player_Season_Line(kTeam, kBackup, nYear, kTeam), 0, 1);
    const struct {
        int nSlot;
        int bFantasyDraft;
        int nDraftedTo;
        int bDarkText;
        const char* szName;
        const char* szDigest;
    } kCards[] = {{kStarter, 0, NO_TEAM, 0, "card_quarterback", "e0988c99450e79a6"},
                  {nKicker, 0, NO_TEAM, 0, "card_kicker", "4aee981bd35aca77"},
                  {kBackup, 0, NO_TEAM, 0, "card_two_pages_of_seasons", "e53cd3ae3aeb5d69"},
                  {kStarter, 1, kTeam + 3, 1, "card_drafted_dark_text", "c5b329d577374bda"},
                  {nKicker, 1, NO_TEAM, 1, "card_undrafted_dark_text", "e308efebf5503efb"}};
    for (const auto& c : kCards) {
        Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, c.bFantasyDraft ? FANTASY_DRAFT_UNDER_WAY : 0);
        Set_Player_Vital_Stat(kTeam, c.nSlot, VITAL_DRAFTED_TO, c.nDraftedTo);
        gDarkText = c.bDarkText;
        std::string stDigest;
        Test_Script_Dialog(IDD_SCOUTING_REPORT,
                           [&](HWND hDlg) { stDigest = Picture_Digest(hDlg, c.szName, true); });
        Open_Scouting_Report_At(kTeam, c.nSlot, gMainWindow);
        EXPECT_EQ(stDigest, c.szDigest) << c.szName;
    }
    gDarkText = 0;
    // The ice skin draws the name and the headings white.
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 0);
    safe_strncpy(gSkinName, "ice", sizeof gSkinName);
    std::string stIce;
    Test_Script_Dialog(IDD_SCOUTING_REPORT,
                       [&](HWND hDlg) { stIce = Picture_Digest(hDlg, "card_ice", true); });
    Open_Scouting_Report_At(kTeam, kStarter, gMainWindow);
    safe_strncpy(gSkinName, "earth", sizeof gSkinName);
    EXPECT_EQ(stIce, "3d896e2e3e985312");
    // On a larger main window the card scales with it: each text keeps to its own column.
    SetWindowPos(gMainWindow, NULL, 0, 0, 1280, 800, SWP_NOMOVE | SWP_NOZORDER);
    std::string stLarger;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        stLarger = Picture_Digest(hDlg, "card_larger_window", true);
    });
    Open_Scouting_Report_At(kTeam, kStarter, gMainWindow);
    EXPECT_EQ(stLarger, "614bf3d2516fa49e");
}

// The photo frame shows the player's own photo; without one, his team's logo on white. The logo
// is never drawn over his photo.
TEST_F(PagesCardTest, ThePhotoFrameShowsThePlayersPhotoElseHisTeamsLogo) {
    auto Report_Picture = [](const char* szName) {
        std::string stDigest;
        Test_Script_Dialog(IDD_SCOUTING_REPORT,
                           [&](HWND hDlg) { stDigest = Picture_Digest(hDlg, szName, true); });
        Open_Scouting_Report_At(kTeam, kStarter, gMainWindow);
        return stDigest;
    };
    Init_Bitmap_Cache();  // the pictures are drawn
    const std::string stBare = Report_Picture("report_bare");
    char szLogo[128];
    ASSERT_FALSE(Get_Team_Logo_Path(kTeam, szLogo, sizeof szLogo));  // named, not there yet
    std::filesystem::create_directories(std::filesystem::path(szLogo).parent_path());
    std::vector<uint8_t> aPixels(8 * 8 * 3);
    for (size_t i = 0; i < aPixels.size(); i++)
        aPixels[i] = i % 3 == 1 ? 200 : 0;
    ASSERT_EQ(Save_PNG_File(aPixels.data(), szLogo, 24, 8, 8), 1);
    const std::string stLogo = Report_Picture("report_logo");
    EXPECT_NE(stLogo, stBare);

    std::filesystem::create_directories("photos");
    Write_Jpeg_File("photos/Sam Dyer.jpg", 8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 90));
    const std::string stPhotoAndLogo = Report_Picture("report_photo_and_logo");
    remove(szLogo);
    EXPECT_EQ(stPhotoAndLogo, Report_Picture("report_photo"));
    EXPECT_NE(stPhotoAndLogo, stLogo);
    remove("photos/Sam Dyer.jpg");
    Flush_Bitmap_Cache();
    gBitmapCacheReady = 0;
}

// A downloaded photo stands beside the frame in its own black outline, and the information
// block's first columns move right of it.
TEST_F(PagesCardTest, ADownloadedPhotoStandsOutlinedBesideTheFrame) {
    Init_Bitmap_Cache();
    Set_Player_Ostrel_ID(kTeam, kStarter, "dyersa01");
    char szPhoto[128];
    ASSERT_TRUE(Get_Player_Photo_Path(kTeam, kStarter, szPhoto, sizeof szPhoto));
    std::filesystem::create_directories(std::filesystem::path(szPhoto).parent_path());
    Write_Jpeg_File(szPhoto, 8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 200));
    std::string stDigest;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        stDigest = Picture_Digest(hDlg, "report_downloaded_photo", true);
    });
    Open_Scouting_Report_At(kTeam, kStarter, gMainWindow);
    EXPECT_EQ(stDigest, "58999ee3f3c1e01d");
    remove(szPhoto);
    Flush_Bitmap_Cache();
    gBitmapCacheReady = 0;
}

// A card opened from a list shows its selected row; Next on the last row shows the first and
// Previous goes back; a list without a selection opens nothing.
TEST_F(PagesCardTest, TheCardWalksTheListThatOpenedIt) {
    HWND hListView = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0,
                                     400, 300, gMainWindow, NULL, Get_App_Instance(), NULL);
    ASSERT_NE(hListView, nullptr);
    SORTABLE_LISTVIEW* pList = new SORTABLE_LISTVIEW;
    Init_Listview(pList, gMainWindow, hListView);
    Load_Listview_Columns(pList);
    for (int nSlot = 0; nSlot < 3; nSlot++)
        Add_Listview_Player(pList, kTeam, nSlot);
    Fill_Listview(pList, NULL);
    EXPECT_EQ(Open_Scouting_Report_For_List(pList, gMainWindow), -1);  // no row selected

    Select_Listview_Player(pList, kTeam, 2);
    int anSlots[3] = {-1, -1, -1};
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hDlg) {
        anSlots[0] = gScoutSlot;
        Test_Click_Control(hDlg, IDC_NEXT_PLAYER);
        anSlots[1] = gScoutSlot;
        Test_Click_Control(hDlg, IDC_PREVIOUS_PLAYER);
        anSlots[2] = gScoutSlot;
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Open_Scouting_Report_For_List(pList, gMainWindow), 1);
    EXPECT_EQ(anSlots[0], 2);
    EXPECT_EQ(anSlots[1], 0);
    EXPECT_EQ(anSlots[2], 2);
    DestroyWindow(hListView);
    delete pList;
}

}  // namespace
