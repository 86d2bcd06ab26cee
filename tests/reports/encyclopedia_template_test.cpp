// The encyclopedia's template mark-up expanded on the fixture league: tags to output, tables one
// after another and one inside another, escaping, bounded values and safe page names.
#include <gtest/gtest.h>

#include <malloc.h>
#include <stdio.h>
#include <string.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "common/text_files.h"
#include "common/value_digest.h"

#include "core/core.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/playbooks.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/encyclopedia_internal.h"
#include "reports/reports.h"

class EncyclopediaTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gSeasonNumber = 2;
        gCurrentWeek = 5;
    }

    static std::string Expand(const std::string& sText, const TEMPLATE_CONTEXT* pPage = nullptr,
                              int nGroups = 0) {
        FILE* pFile = tmpfile();
        Expand_Template_Text(sText.c_str(), (int)sText.size(), pPage, nGroups, pFile);
        rewind(pFile);
        std::string sOut;
        for (int ch = fgetc(pFile); ch != EOF; ch = fgetc(pFile))
            sOut += (char)ch;
        fclose(pFile);
        return sOut;
    }

    static std::string Label(int nTeam) {
        char szLabel[TEAM_LABEL_SIZE];
        Get_Team_Label(nTeam, szLabel, sizeof szLabel);
        return szLabel;
    }

    // The files and folders this process holds open.
    static size_t Count_Open_Files() {
        auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return (size_t)std::distance(begin(entries), end(entries));
    }

    static int Year() {
        return FIXTURE_FIRST_YEAR + gSeasonNumber;
    }
};

TEST_F(EncyclopediaTemplateTest, TagsBecomeTheirOutput) {
    TEMPLATE_CONTEXT page = {};
    page.anKeys[0] = KEY_SEASON;
    page.anValues[0] = 0;
    int nRegular = Get_Postseason_Week(0) < 2 ? 2 : Get_Postseason_Week(0);
    struct {
        std::string sTemplate;
        std::string sExpected;
    } const kCases[] = {
        {"<html><p class=\"x\">plain & text</p></html>",
         "<html><p class=\"x\">plain & text</p></html>"},
        {"<gdx:var Year[SEASON=2]>", std::to_string(Year() - 2)},  // the author's group wins
        {"<gdx:var Count[WEEK=0]>", "1"},
        {"<gdx:var TeamPointsFor[TEAM=0][SEASON=1]>", "-"},
        {"<gdx:var PositionName[POS=5]>", "PositionName"},
        {"<gdx:var PositionName[POS=16]>", "Defensive Line"},
        {"<gdx:var Nothing[TEAM=3]>", "Nothing"},
        {"<gdx:var>", "<gdx:var>"},
        {"a</gdx:table>b", "ab"},
        {"<gdx:table tNothing>body</gdx:table>after", "after"},
        {"<gdx:var TeamFullName[TEAM=1]>", Label(1)},
        {"<gdx:var League[LEAGUE=0]>/<gdx:var Division[DIVIS=0]>", "Eastern League/Atlantic"},
        // A team without a logo of its own shows the filler, from the export's Logos folder.
        {"<gdx:var TeamLogo[TEAM=1]>", "<img src=\"..\\Logos\\LOGO_filler.png\" border=\"0\">"},
        {"<gdx:var TimeLeaderCategory[TYPE=1][SEASON=-2]>", "All Time"},
        {"<gdx:var isPlayoff[WEEK=" + std::to_string(nRegular) + "]>", "Wildcard Games"},
        {"<gdx:var Game[GAME=-1]>", ""},
        {"<gdx:var PlayDown[GAME=299][PLAY=0]>", ""},
        {"<gdx:var GamePoints[GAME=400][TYPE=0]>", ""},
        {"<gdx:var Select[TYPE=99]>",
         "<select onChange='OnChange(this)' >\n<option value=\"-100\" "
         "selected></option>\n</select>\n"},
        {"<gdx:var TeamRef[TEAM=1][SEASON=-1][TYPE=1]>",
         "<a href=\"..\\\\teams\\" + Label(1) + ".htm\">"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Expand(c.sTemplate, &page, 1), c.sExpected) << c.sTemplate;
    EXPECT_EQ(Expand("<gdx:var Year>"), std::to_string(Year() + 100));
    // The positions a page of players is made for are named; any other leaves the tag's name.
    std::string sPositions;
    for (int nPosition = 0; nPosition <= POS_ALL_LINEMEN; nPosition++)
        sPositions += Expand("<gdx:var PositionName[POS=" + std::to_string(nPosition) + "]>|");
    EXPECT_EQ(sPositions,
              "Quarterbacks|Running Backs|Fullbacks|Tight Ends|Wide Receivers|PositionName|"
              "PositionName|PositionName|PositionName|PositionName|PositionName|PositionName|"
              "PositionName|Kickers|Punters|PositionName|Defensive Line|Offensive Line|");
    // Of seven groups the first stays part of the name, which then names no variable.
    EXPECT_EQ(Expand("<gdx:var Year[X=1][TEAM=1][TEAM=1][TEAM=1][TEAM=1][TEAM=1][SEASON=1]>"),
              "Year[X=1]");
}

// A stored game between teams 1 (visitor) and 2 with three logged plays: first and 10 at the
// 30, first and goal at the 3, and a snap at midfield.
static void Store_Fixture_Game(int nGame) {
    GAME* pGame = Get_Game_Record(nGame);
    memset(pGame, 0, sizeof *pGame);
    pGame->anTeams[VISITOR_SIDE] = 1;
    pGame->anTeams[HOME_SIDE] = 2;
    pGame->anScores[VISITOR_SIDE] = 17;
    pGame->anScores[HOME_SIDE] = 24;
    pGame->anInfo[0] = (int16_t)(FIXTURE_FIRST_YEAR + gSeasonNumber);
    const int kSnaps[][2] = {{10, 30}, {5, 3}, {10, 50}};
    for (int n = 0; n < 3; n++) {
        pGame->aPlayLog[n].nResult =
            (kSnaps[n][0] << PLAY_WORD_TO_GO_SHIFT) | (kSnaps[n][1] << PLAY_WORD_YARD_LINE_SHIFT);
        pGame->aPlayLog[n].nClock = (int16_t)(60 * n + 30);
    }
    pGame->nPlayCount = 3;
}

// Each kind of variable on the fixture: a game record and its plays, a player and his season
// lines, a leader row; a key that names no game or play reads nothing.
TEST_F(EncyclopediaTemplateTest, EveryKindOfVariableWritesItsValue) {
    Store_Fixture_Game(3);
    char szYear[8];
    snprintf(szYear, sizeof szYear, "%02d", Year() % 100);
    int nQuarterback = 0;
    ASSERT_EQ(Fixture_Slot_Position(nQuarterback), POS_QB);
    Set_Player_Stat(0, nQuarterback, 0, OFF_PASSING_YARDS, 3456);
    Set_Player_Vital_Stat(0, nQuarterback, VITAL_BIRTH_DATE, 19970314);
    std::string sPlayer = "[TEAM=0][PLAYER=0]";
    struct {
        std::string sTemplate;
        std::string sExpected;
    } const kCases[] = {
        {"<gdx:var Game[GAME=3]>", "<a href=\"..\\GameDetails\\G-" + std::string(szYear) +
                                       "-003.htm\">" + Label(1) + " 17, <b>" + Label(2) +
                                       " 24</b></a>"},
        {"<gdx:var GameTeam[GAME=3][TYPE=1]>", Label(2)},
        {"<gdx:var GamePoints[GAME=3][TYPE=0]>", "17"},
        {"<gdx:var PlayDown[GAME=3][PLAY=0]>", "1-10"},
        {"<gdx:var PlayDown[GAME=3][PLAY=1]>", "1-G"},
        {"<gdx:var PlayYardline[GAME=3][PLAY=2]>", "(--  50)"},
        {"<gdx:var PlayDown[GAME=3][PLAY=3]>", ""},  // beyond the log
        {"<gdx:var GameLeaderName[GAME=3][STAT=0][POS=0][TYPE=0]>", "Retired"},
        {"<gdx:var GameLeaderName[GAME=-1][STAT=0][POS=0][TYPE=0]>", ""},
        {"<gdx:var GameLeaderStat[GAME=3][STAT=0][POS=0][TYPE=0]>", ""},  // nobody played
        {"<gdx:var GameTeam[GAME=7][TYPE=0]>", ""},                       // no game stored there
        {"<gdx:var PlayerStat[STAT=5][TYPE=0][SEASON=0]" + sPlayer + ">",
         "<td align=\"center\">3456</td>"},
        {"<gdx:var PlayerStat[STAT=2][TYPE=1][SEASON=0]" + sPlayer + ">", ""},  // no tackles
        {"<gdx:var PlayerStat[STAT=7][TYPE=1][SEASON=0]" + sPlayer + ">", ""},
        {"<gdx:var SeasonYear[SEASON=4]" + sPlayer + ">", std::to_string(FIXTURE_FIRST_YEAR - 2)},
        {"<gdx:var SeasonYear[SEASON=2]" + sPlayer + ">", "Career"},
        {"<gdx:var PlayerTeam[SEASON=2]" + sPlayer + ">", ""},
        {"<gdx:var SeasonYear[SEASON=9]" + sPlayer + ">", "0"},             // a kind without a line
        {"<gdx:var PlayerVitalStat[STAT=5]" + sPlayer + ">", "3/14/1997"},  // month first
        {"<gdx:var TeamWins[TEAM=0][SEASON=0]>", "0"},
        {"<gdx:var PlayoffStar[TEAM=0][SEASON=0]>", "*"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Expand(c.sTemplate), c.sExpected) << c.sTemplate;
    gCurrentWeek = 0;  // the season under way: no mark yet
    EXPECT_EQ(Expand("<gdx:var PlayoffStar[TEAM=0][SEASON=0]>"), "");

    // A college line shows the player's class, a league line its team; only the latter links.
    int nCollege = Add_Player_Season_Line(0, 1, FIXTURE_FIRST_YEAR - 2, 1);
    Add_Player_Season_Line(0, 1, FIXTURE_FIRST_YEAR - 1, 1);
    char szAbbreviation[TEAM_STRING_SIZE];
    Get_Team_String(szAbbreviation, sizeof szAbbreviation, 1, TEAM_ABBREVIATION);
    const struct {
        int nFlag;
        const char* szClass;
    } kClasses[] = {{-5, ""}, {-4, "FR"}, {-3, "SO"}, {-2, "JR"}, {-1, "SR"}};
    for (const auto& c : kClasses) {
        Set_Season_Line_Flag(nCollege, c.nFlag);
        EXPECT_EQ(Expand("<gdx:var PlayerTeam[SEASON=4][TEAM=0][PLAYER=1]>"), c.szClass) << c.nFlag;
    }
    EXPECT_EQ(Expand("<gdx:var PlayerTeamRef[SEASON=4][TEAM=0][PLAYER=1]>"), "<a>");
    EXPECT_EQ(Expand("<gdx:var PlayerTeam[SEASON=5][TEAM=0][PLAYER=1]>"), szAbbreviation);
    EXPECT_EQ(Expand("<gdx:var PlayerTeamRef[SEASON=5][TEAM=0][PLAYER=1]>"),
              "<a href=\"..\\\\teams\\" + Label(1) + ".htm\">");

    // A player's table: one row per season line, then his career.
    EXPECT_EQ(Expand("<gdx:table tPlayerStats" + sPlayer + ">[<gdx:var SeasonYear>]</gdx:table>"),
              "[" + std::to_string(FIXTURE_FIRST_YEAR - 2) + "][" +
                  std::to_string(FIXTURE_FIRST_YEAR - 1) + "][Career]");
    // The leader rows read the list their table built.
    std::string sLeaders =
        Expand("<gdx:table tLeaders[LEAGUE=2][SEASON=0]><gdx:var LeaderStat>,</gdx:table>");
    EXPECT_EQ(std::count(sLeaders.begin(), sLeaders.end(), ','), LEADER_LIST_ROWS) << sLeaders;
    EXPECT_NE(sLeaders.substr(0, 1), ",") << sLeaders;
}

TEST_F(EncyclopediaTemplateTest, TablesRepeatTheirBodiesAndEndAtTheFirstClosingTag) {
    // Ten leader rows, each handing its row to the variable.
    std::string sRows = Expand(
        "<gdx:table tLeaders[LEAGUE=2][SEASON=-1]>[<gdx:var Count[WEEK=1]>]"
        "</gdx:table>");
    EXPECT_EQ(sRows, "[2][2][2][2][2][2][2][2][2][2]");
    // Two tables one after the other each get their own body.
    std::string sTwo = Expand(
        "<gdx:table tTeamSummary[TEAM=0]>a</gdx:table>|"
        "<gdx:table tTeamSummary[TEAM=1]>b</gdx:table>");
    EXPECT_EQ(sTwo, "aaa|bbb");
    // A team's row hands its team to the variable.
    Set_Team_Yearly_Char(1, gSeasonNumber, YEARLY_WINS, 9);
    EXPECT_EQ(
        Expand("<gdx:table tTeamSummary[TEAM=1]>[<gdx:var TeamWins>]</gdx:table>").substr(0, 3),
        "[9]");
    // An inner table ends the outer body: what follows it is written once, after all rows.
    std::string sNested = Expand(
        "<gdx:table tTeamSummary[TEAM=0]>(<gdx:var Year>)"
        "<gdx:table tLeaders[LEAGUE=2][SEASON=-1]>.</gdx:table>"
        "tail</gdx:table>end");
    std::string sExpected;
    for (int nSeason = 0; nSeason <= gSeasonNumber; nSeason++)
        sExpected += "(" + std::to_string(Year() - nSeason) + ")..........";
    EXPECT_EQ(sNested, sExpected + "tailend");
    // A table without rows writes neither its body nor its closing tag.
    EXPECT_EQ(Expand("x<gdx:table tGamePlays[GAME=-1]>row</gdx:table>y"), "xy");
    // Every team's players, to the last team's.
    EXPECT_EQ(Expand("<gdx:table tPlayers[TEAM=-1][POS=-1]>.</gdx:table>").size(),
              (size_t)(FIXTURE_TEAM_COUNT * FIXTURE_ROSTER_SIZE));
    // A team's game-by-game table has a row a week played, and its fixed rows from the week after
    // the regular season on.
    int nKept = gPostseasonWeeks[0];
    gPostseasonWeeks[0] = 17;
    for (int nWeek : {16, 17}) {
        gCurrentWeek = nWeek;
        std::string sWeeks = Expand("<gdx:table tGameByGame[TEAM=0]>.</gdx:table>");
        EXPECT_EQ(sWeeks.size(), nWeek == 16 ? 16u : 18u) << nWeek;
    }
    // A playoff week's games have fixed rows: four in each of its first two weeks, two, then one.
    std::string sPlayoffWeeks;
    for (int nWeek = 17; nWeek <= 21; nWeek++)
        sPlayoffWeeks +=
            Expand("<gdx:table tWeekGames[WEEK=" + std::to_string(nWeek) + "]>.</gdx:table>|");
    EXPECT_EQ(sPlayoffWeeks, "....|....|..|.|.|");
    // A team's playoff table has a row a round it reached, each handing its playoff week.
    Set_Playoff_Team(24, 5);  // a semi-finalist
    gCurrentWeek = 21;
    EXPECT_EQ(Expand("<gdx:table tPlayoffGameByGame[TEAM=5]><gdx:var Count>|</gdx:table>"),
              "18|19|20|");
    gPostseasonWeeks[0] = nKept;
}

// The players of an initial are listed by last name, then first name.
TEST_F(EncyclopediaTemplateTest, PlayersOfAnInitialAreListedByLastThenFirstName) {
    const struct {
        int nTeam, nSlot;
        const char* szFirst;
        const char* szLast;
    } kPlayers[] = {{0, 0, "Al", "Xu"}, {0, 1, "Zoe", "Xander"}, {1, 0, "Bo", "Xander"}};
    for (const auto& c : kPlayers) {
        Set_Player_First_Name(c.nTeam, c.nSlot, c.szFirst);
        Set_Player_Last_Name(c.nTeam, c.nSlot, c.szLast);
    }
    EXPECT_EQ(Expand("<gdx:table tPlayersByName[TYPE=88]>[<gdx:var PlayerName>]</gdx:table>"),
              "[Bo Xander][Zoe Xander][Al Xu]");
}

TEST_F(EncyclopediaTemplateTest, LeagueTextIsEscapedAndFileNamesAreSafe) {
    Set_Player_Last_Name(0, 0, "<script>&\"");
    Set_Team_Nickname(1, "Foes/../<b>");
    EXPECT_EQ(Expand("<gdx:var PlayerName[TEAM=0][PLAYER=0]>").find('<'), std::string::npos);
    std::string sTeam = Expand("<gdx:var TeamFullName[TEAM=1]>");
    EXPECT_NE(sTeam.find("&lt;b&gt;"), std::string::npos) << sTeam;
    char szCollege[] = "<i>Tech";
    Set_Player_College_Name(0, 0, szCollege);
    EXPECT_EQ(Expand("<gdx:var PlayerCollege[TEAM=0][PLAYER=0]>"), "&lt;i&gt;Tech");

    Set_Encyclopedia_Export("Export", "styles.css");
    char szPage[512];
    TEMPLATE_CONTEXT team = {};
    team.anKeys[0] = KEY_TEAM;
    team.anValues[0] = 1;
    ASSERT_TRUE(Get_Encyclopedia_Page_Name("TeamSummary.template", &team, szPage, sizeof szPage));
    std::string sName = std::string(szPage).substr(strlen("Export/teams/"));
    EXPECT_EQ(sName.find('/'), std::string::npos) << szPage;
    EXPECT_EQ(sName.find(".."), std::string::npos) << szPage;
    EXPECT_EQ(sName.find('<'), std::string::npos) << szPage;

    TEMPLATE_CONTEXT player = {};
    player.anKeys[0] = KEY_TEAM;
    player.anKeys[1] = KEY_PLAYER;
    ASSERT_TRUE(
        Get_Encyclopedia_Page_Name("PlayerDetail.template", &player, szPage, sizeof szPage));
    std::string sFile = std::string(szPage).substr(strlen("Export/players/"));
    EXPECT_EQ(sFile.find_first_of("/\\<>&\""), std::string::npos) << szPage;
    EXPECT_EQ(sFile.substr(0, 8), "_script_") << szPage;
    // The link to the page names the same file.
    EXPECT_EQ(Expand("<gdx:var PlayerRef[TEAM=0][PLAYER=0][TYPE=0]>"),
              "<a href=\".\\\\players\\" + sFile + "\">");
    // An empty slot or a team out of range has no page.
    player.anValues[1] = 99;
    EXPECT_FALSE(
        Get_Encyclopedia_Page_Name("PlayerDetail.template", &player, szPage, sizeof szPage));
    team.anValues[0] = 40;
    EXPECT_FALSE(Get_Encyclopedia_Page_Name("TeamSummary.template", &team, szPage, sizeof szPage));
}

TEST_F(EncyclopediaTemplateTest, HostileTemplatesAreBoundedAndRefusedByName) {
    // Keys at the ends of an int are kept within a million, so arithmetic on them stays in range.
    EXPECT_EQ(Expand("<gdx:var Count[WEEK=2147483647]>"), "1000001");
    EXPECT_EQ(Expand("<gdx:var Count[WEEK=-2147483648]>"), "-999999");

    // A table inside a table has the same rows in each outer row, so what the page would cost is
    // known at the inner table's first rows: it is refused before it writes a byte.
    const std::string sPad(4000, 'x');          // each inner row a page's worth of text
    const std::string sLongName(1 << 20, 'n');  // a variable tag of a megabyte
    const std::string sValues = "<gdx:var PlayerName><gdx:var PlayerRef><gdx:var PlayerTeam>";
    const std::string sEveryPlayer = "<gdx:table tPlayers[TEAM=-1][POS=-1]>";
    struct {
        std::string sTemplate;
        const char* szReason;
    } const kRefused[] = {
        {"<gdx:table tTeamSummary[TEAM=0]><gdx:table tTeamSummary[TEAM=0]>"
         "<gdx:table tTeamSummary[TEAM=0]>.</gdx:table>",
         "nest deeper than two"},
        {sEveryPlayer + sEveryPlayer + sPad + "</gdx:table>", "16 MB"},
        {sEveryPlayer + sEveryPlayer + sValues + sValues + sValues + "</gdx:table>",
         "200,000 values"},
        {"<gdx:table tLeaders><gdx:table tLeaders><gdx:var " + sLongName + "></gdx:table>",
         "64 MB of template"},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.szReason);
        FILE* pFile = tmpfile();
        const char* szReason =
            Expand_Template_Text(c.sTemplate.c_str(), (int)c.sTemplate.size(), nullptr, 0, pFile);
        ASSERT_NE(szReason, nullptr);
        EXPECT_NE(std::string(szReason).find(c.szReason), std::string::npos) << szReason;
        EXPECT_EQ(ftell(pFile), 0L);
        fclose(pFile);
    }

    // The largest page that fits is written whole: 100 rows of 167,772 bytes stay within 16 MB,
    // a plain tag after the text counted once as it stands.
    {
        const std::string sFits = "<gdx:table tLeaders><gdx:table tLeaders>" +
                                  std::string(167769, 'y') + "<b>" + "</gdx:table>";
        FILE* pFile = tmpfile();
        EXPECT_EQ(Expand_Template_Text(sFits.c_str(), (int)sFits.size(), nullptr, 0, pFile),
                  nullptr);
        EXPECT_EQ(ftell(pFile), 16777200L);
        fclose(pFile);
    }

    // The file's page is not left behind, and the template is named once for all its pages.
    Set_Encyclopedia_Export("Export", "styles.css");
    for (const char* szFolder : {"Export", "Export/teams", "HTML_Templates"})
        mkdir(szFolder, 0755);
    Write_Text_File("HTML_Templates/TeamSummary.template", kRefused[0].sTemplate);
    TEMPLATE_CONTEXT team = {};
    team.anKeys[0] = KEY_TEAM;
    char szPage[512];
    const size_t nOpen = Count_Open_Files();
    for (int nTeam = 0; nTeam < 2; nTeam++) {
        team.anValues[0] = nTeam;
        EXPECT_EQ(Expand_Template_File("TeamSummary.template", &team, 1), 0);
        EXPECT_EQ(Count_Open_Files(), nOpen) << "the template read was left open";
        ASSERT_TRUE(
            Get_Encyclopedia_Page_Name("TeamSummary.template", &team, szPage, sizeof szPage));
        EXPECT_FALSE(File_Exists(szPage)) << szPage;
    }
    const std::string& sLog = Test_Get_Debug_Output();
    size_t nFirst = sLog.find("TeamSummary.template was not used");
    EXPECT_NE(nFirst, std::string::npos) << sLog;
    EXPECT_EQ(sLog.find("TeamSummary.template was not used", nFirst + 1), std::string::npos);
}

TEST_F(EncyclopediaTemplateTest, ValuesStayInsideTheirBuffer) {
    const char* szVariable = "<gdx:var Select[TYPE=8]>";
    int nSize = (int)strlen(szVariable) + 1;  // the buffer holds the tag and no more
    char szTag[64];
    memset(szTag, '#', sizeof szTag);
    memcpy(szTag, szVariable, (size_t)nSize);
    Expand_Template_Var(szTag, nSize);
    EXPECT_EQ((int)strlen(szTag), nSize - 1);
    EXPECT_EQ(std::string(szTag),
              std::string("<select onChange='OnChange(this)' name=\"player_name\">\n")
                  .substr(0, (size_t)nSize - 1));
    for (size_t n = (size_t)nSize; n < sizeof szTag; n++)
        EXPECT_EQ(szTag[n], '#');
    // A value longer than its tag is written whole when the buffer holds it.
    std::string sList = Expand("<gdx:var Select[TYPE=8]>");
    EXPECT_NE(sList.find("<option value=\"Z\">\nZ</option>\n</select>\n"), std::string::npos);
}

TEST_F(EncyclopediaTemplateTest, LeaderListsAreOrdered) {
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        Set_Player_Stat(nTeam, 0, 0, OFF_PASS_ATTEMPTS, 400);
        Set_Player_Stat(nTeam, 0, 0, OFF_PASSING_YARDS, 1000 + (nTeam * 37) % 400);
    }
    LEADER_LIST list;
    Build_Player_Leaders(&list, 2, 0, 0);
    for (int nRow = 1; nRow < LEADER_LIST_ROWS; nRow++)
        EXPECT_GE(list.anValues[nRow - 1], list.anValues[nRow]);
    EXPECT_GT(list.anValues[LEADER_LIST_ROWS - 1], 0);
    Build_Player_Leaders(&list, 0, 0, 0);
    for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++)
        EXPECT_EQ(Get_Team_League(list.anTeams[nRow]), 0);

    // A season before a player's first line is none of his: with two lines each, two seasons
    // back lists nobody, one season back lists his first line.
    Build_Player_Leaders(&list, 2, 0, gSeasonNumber - 2 + SEASON_FIRST_LINE);
    EXPECT_EQ(list.anValues[0], 0);
    Build_Player_Leaders(&list, 2, 0, gSeasonNumber - 1 + SEASON_FIRST_LINE);
    EXPECT_GT(list.anValues[0], 0);
    // The category chooses the figure: the passers have equal attempts but yards apart.
    Build_Player_Leaders(&list, 2, 2, 0);
    for (int nRow = 1; nRow < LEADER_LIST_ROWS; nRow++)
        EXPECT_GT(list.anValues[nRow - 1], list.anValues[nRow]) << nRow;

    // Yards from scrimmage: the most first on offence, the fewest allowed first on defence.
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        Set_Team_Totals_Stat(nTeam, TEAM_LEADERS_OFFENCE, 0, OFF_RUSHING_YARDS, 1000 - nTeam);
        Set_Team_Totals_Stat(nTeam, TEAM_LEADERS_DEFENCE, 0, OFF_RUSHING_YARDS, 1000 - nTeam);
    }
    Build_Team_Leaders(&list, TEAM_LEADERS_OFFENCE, 0);
    for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++)
        EXPECT_EQ(list.anTeams[nRow], nRow);
    Build_Team_Leaders(&list, TEAM_LEADERS_DEFENCE, 0);
    for (int nRow = 0; nRow < LEADER_LIST_ROWS; nRow++)
        EXPECT_EQ(list.anTeams[nRow], FIXTURE_TEAM_COUNT - 1 - nRow);
    Build_Team_Leaders(&list, 1, 0);
    EXPECT_EQ(list.anValues[0], 0);

    // The pages' career table ranks career figures.
    Set_Player_Stat(5, 0, SEASON_CAREER, OFF_PASS_ATTEMPTS, 9000);
    Build_Player_Leaders(&list, 2, 0, SEASON_CAREER);
    std::string sCareer =
        Expand("<gdx:table tLeaders[LEAGUE=2][SEASON=-1]><gdx:var LeaderStat>,</gdx:table>");
    EXPECT_EQ(sCareer.substr(0, sCareer.find(',')), std::to_string(list.anValues[0])) << sCareer;
}

// Week pages run up to the week of the final: the latest is "Season details.htm", with week 21
// the last of a 17-week season and week 22 that of an 18-week season.
TEST_F(EncyclopediaTemplateTest, WeekPagesReachTheFinal) {
    Set_Encyclopedia_Export("Export", "styles.css");
    auto Page = [](int nWeek) {
        TEMPLATE_CONTEXT week = {};
        week.anKeys[0] = KEY_WEEK;
        week.anValues[0] = nWeek;
        char szPage[512];
        Get_Encyclopedia_Page_Name("SeasonDetail.template", &week, szPage, sizeof szPage);
        return std::string(szPage).substr(strlen("Export/SeasonDetail/"));
    };
    int nKept = gPostseasonWeeks[0];
    const struct {
        int nRegular, nWeek, nPages;
    } kCases[] = {{17, 5, 5}, {17, OFF_SEASON_WEEK, 21}, {18, OFF_SEASON_WEEK, 22}, {18, 20, 20}};
    for (const auto& c : kCases) {
        gPostseasonWeeks[0] = c.nRegular;
        gCurrentWeek = c.nWeek;
        EXPECT_EQ(Page(c.nPages - 1), "Season details.htm");
        EXPECT_EQ(Page(c.nPages - 2),
                  "Season details week" + std::to_string(c.nPages - 1) + ".htm");
        // The week list offers the same weeks, the latest as -1.
        std::string sList = Expand("<gdx:var Select[TYPE=1]>");
        EXPECT_NE(sList.find("value=\"-1\">Week " + std::to_string(c.nPages) + "<"),
                  std::string::npos)
            << sList;
    }
    gPostseasonWeeks[0] = nKept;
}

// A playoff game of this season: the bracket's next two slots hold its teams, its own slot and the
// next their scores; the last slot is the champion's.
TEST_F(EncyclopediaTemplateTest, PlayoffGamesReadTheBracket) {
    Set_Playoff_Team(29, 3);
    Set_Playoff_Team(30, 4);
    Set_Playoff_Score(28, 21);
    Set_Playoff_Score(29, 14);
    std::string sGame = Expand("<gdx:var PlayoffGame[GAME=28][SEASON=0]>");
    EXPECT_NE(sGame.find(Label(3) + "</a> 21"), std::string::npos) << sGame;
    EXPECT_NE(sGame.find(Label(4) + "</a> 14"), std::string::npos) << sGame;
}

// The page links: the style sheet, a team's sorted players and the players of a letter.
TEST_F(EncyclopediaTemplateTest, LinksNameTheirPages) {
    Set_Encyclopedia_Export("Export", "styles.css");
    EXPECT_EQ(Expand("<gdx:var LinkToCSS>"),
              "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"Images\\styles.css\">");
    EXPECT_EQ(Expand("<gdx:var SortedTeamRef[TEAM=1]>"),
              "<a href=\".\\SortedPlayers\\" + Label(1) + " index.htm\">");
    TEMPLATE_CONTEXT letter = {};
    letter.anKeys[0] = KEY_TYPE;
    letter.anValues[0] = 'C';
    char szPage[512];
    ASSERT_TRUE(
        Get_Encyclopedia_Page_Name("FilterPlayersName.template", &letter, szPage, sizeof szPage));
    EXPECT_STREQ(szPage, "Export/SortedPlayers/Cindex.htm");
}

// Game 3 made week 4's game of teams 1 and 2, each side's first player leading counter 0.
static void Store_Led_Fixture_Game(int nGame) {
    Store_Fixture_Game(nGame);
    GAME* pGame = Get_Game_Record(nGame);
    pGame->anInfo[GAME_INFO_WEEK] = 4;
    for (int nSide = 0; nSide < 2; nSide++) {
        pGame->aanRosterIds[nSide][0] = Get_Player_ID(pGame->anTeams[nSide], 0);
        pGame->aaanPlayerCounters[nSide][0][0] = (int16_t)(55 + nSide);
    }
}

// The leaders of a game record and of a team's week: a leader of counter 0 is named with his
// yards; a week without the team's game writes nothing, nor does a record marked with a week past
// the schedule.
TEST_F(EncyclopediaTemplateTest, GameAndWeekLeadersNameTheirPlayer) {
    Store_Led_Fixture_Game(3);
    Store_Led_Fixture_Game(4);
    Get_Game_Record(4)->anInfo[GAME_INFO_WEEK] = SCHEDULE_WEEKS;
    const std::string sPastSchedule = "[WEEK=" + std::to_string(SCHEDULE_WEEKS) + "]";
    char szVisitor[PLAYER_NAME_TEXT_SIZE * 2], szHome[PLAYER_NAME_TEXT_SIZE * 2];
    snprintf(szVisitor, sizeof szVisitor, "%s %s", Get_Player_First_Name_Ptr(1, 0),
             Get_Player_Last_Name_Ptr(1, 0));
    snprintf(szHome, sizeof szHome, "%s %s", Get_Player_First_Name_Ptr(2, 0),
             Get_Player_Last_Name_Ptr(2, 0));
    const std::string sGame = "[GAME=3][STAT=0][POS=0]";
    const std::string sWeek = "[WEEK=4][STAT=0][POS=0]";
    struct {
        std::string sTemplate;
        std::string sExpected;
    } const kCases[] = {
        {"<gdx:var GameLeaderName" + sGame + "[TYPE=0]>", szVisitor},
        {"<gdx:var GameLeaderStat" + sGame + "[TYPE=1]>", "56 Yards"},
        {"<gdx:var GameLeaderRef" + sGame + "[TYPE=1]>",
         "<a href=\"..\\\\players\\" + std::string(Get_Player_Last_Name_Ptr(2, 0)) + ", " +
             Get_Player_First_Name_Ptr(2, 0) + " " + std::to_string(Get_Player_ID(2, 0)) +
             ".htm\">"},
        {"<gdx:var ScheduleLeaderName" + sWeek + "[TEAM=2]>", szHome},
        {"<gdx:var ScheduleLeaderStat" + sWeek + "[TEAM=1]>", "55 Yards"},
        {"<gdx:var ScheduleLeaderName[WEEK=5][STAT=0][POS=0][TEAM=1]>", ""},
        {"<gdx:var ScheduleLeaderStat[WEEK=5][STAT=0][POS=0][TEAM=1]>", ""},
        {"<gdx:var ScheduleLeaderName" + sPastSchedule + "[STAT=0][POS=0][TEAM=1]>", ""},
        {"<gdx:var GameResult[TEAM=1]" + sPastSchedule + ">", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Expand(c.sTemplate), c.sExpected) << c.sTemplate;
}

// A try for two counts eight points in the running score, a kicked try seven; each play names
// its down.
TEST_F(EncyclopediaTemplateTest, PlayScoresRunOnThroughTheTries) {
    Store_Fixture_Game(3);
    GAME* pGame = Get_Game_Record(3);
    const int kResults[][2] = {{0, 27}, {CONVERSION_ATTEMPT, 29}, {CONVERSION_ATTEMPT, 28}};
    for (int n = 0; n < 3; n++) {
        pGame->aPlayLog[n].nResult = kResults[n][0] | (kResults[n][1] << PLAY_WORD_RESULT_SHIFT);
        pGame->aPlayLog[n].nClock = 600;
    }
    std::string sScores = Expand("<gdx:table tGamePlays[GAME=3]>[<gdx:var PlayTD>]</gdx:table>");
    for (const char* szScore : {"  7 - 0  ", "  15 - 0  ", "  21 - 0  "})
        EXPECT_NE(sScores.find(szScore), std::string::npos) << szScore << "\n" << sScores;
    // A kick-off and a try name their down; a first down its yards to go.
    pGame->aPlayLog[0].nResult |= KICKOFF;
    pGame->aPlayLog[2].nResult =
        2 | (10 << PLAY_WORD_TO_GO_SHIFT) | (40 << PLAY_WORD_YARD_LINE_SHIFT);
    EXPECT_EQ(Expand("<gdx:table tGamePlays[GAME=3]>[<gdx:var PlayDown>]</gdx:table>"),
              "[KICK][CONV][3-10]");
    // A period's first play names the period.
    pGame->aPlayLog[0].nClock = 0;
    EXPECT_EQ(Expand("<gdx:var QuarterBegin[GAME=3][PLAY=0]>"), "First quarter");
    // Each score row names both teams.
    EXPECT_EQ(sScores.find("&lt;&lt;&lt;  "), std::string::npos) << sScores;
    EXPECT_EQ(sScores.find("  &gt;&gt;&gt;"), std::string::npos) << sScores;
}

// A play names the offence's call from the team with the ball and the defence's call from the
// other team, each from its own playbook.
TEST_F(EncyclopediaTemplateTest, PlaysNameEachSidesCallFromItsPlaybook) {
    Store_Fixture_Game(3);  // team 1 visits team 2
    GAME* pGame = Get_Game_Record(3);
    pGame->aPlayLog[1].nResult |= PLAY_WORD_HOME_BALL;
    for (int n = 0; n < 2; n++) {
        pGame->aPlayLog[n].nOffensiveCall = 0;
        pGame->aPlayLog[n].nDefensiveCall = 3;
    }
    const struct {
        int nTeam;
        const char* szOffence;
        const char* szDefence;
    } kBooks[] = {{1, "Foxes Dive", "Foxes Cover"}, {2, "Rangers Dive", "Rangers Cover"}};
    for (const auto& c : kBooks) {
        snprintf(Edit_Team_Offensive_Playbook(c.nTeam)->aPlays[0].szName, PLAY_NAME_SIZE, "%s",
                 c.szOffence);
        snprintf(Edit_Team_Defensive_Playbook(c.nTeam)->aPlays[3].szName, PLAY_NAME_SIZE, "%s",
                 c.szDefence);
    }
    pGame->nPlayCount = 2;
    EXPECT_EQ(Expand("<gdx:table tGamePlays[GAME=3]>[<gdx:var PlayOffensivePlay> against "
                     "<gdx:var PlayDefensivePlay>]</gdx:table>"),
              "[Foxes Dive against Rangers Cover][Rangers Dive against Foxes Cover]");
}

// Which statistic columns each position shows, pinned whole; the figures of a player and a team,
// each with the decimals of its kind; what a key naming nobody writes.
TEST_F(EncyclopediaTemplateTest, FiguresTakeTheirColumnsAndDecimals) {
    ValueDigest columns;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        columns.Add(Expand("<gdx:var TableStatCaption[POS=" + std::to_string(nPosition) +
                           "][TEAM=-1][PLAYER=-1]>")
                        .c_str());
    EXPECT_EQ(columns.Value(), 5181504091162508625ULL);

    int nKicker = 0;
    while (Fixture_Slot_Position(nKicker) != POS_K)
        nKicker++;
    Set_Player_Stat(0, 0, 0, OFF_PASS_ATTEMPTS, 400);
    Set_Player_Stat(0, 0, 0, OFF_PASSING_YARDS, 3000);
    Set_Player_Vital_Stat(0, 0, VITAL_FORTY_TIME, 462);
    Set_Player_Stat(0, nKicker, 0, OFF_PASSING_YARDS, 12);
    Set_Team_Totals_Stat(0, 0, 0, OFF_PASSING_YARDS, 3456);
    Set_Team_Totals_Stat(0, 1, 0, OFF_PASSING_YARDS, 2345);
    Set_Team_Yearly_Char(0, gSeasonNumber, YEARLY_WINS, 9);
    Set_Team_Yearly_Char(0, gSeasonNumber, YEARLY_LOSSES, 7);
    Set_Team_Yearly_Char(0, gSeasonNumber, YEARLY_TIES, 1);
    auto Fixed = [](const char* szFormat, double fValue) {
        char sz[32];
        snprintf(sz, sizeof sz, szFormat, fValue);
        return std::string(sz);
    };
    auto Team = [](int nCategory, int nStat) {
        return Get_Team_Totals_Stat(0, nCategory, 0, nStat);
    };
    std::string sKicker = "[TEAM=0][PLAYER=" + std::to_string(nKicker) + "]";
    struct {
        std::string sTemplate;
        std::string sExpected;
    } const kCases[] = {
        {"<gdx:var PlayerStat[STAT=103][TYPE=0][SEASON=0][TEAM=0][PLAYER=0]>",
         "<td align=\"center\">7.5</td>"},
        // A side out of range reads as the games column, which every position shows.
        {"<gdx:var PlayerStat[STAT=5][TYPE=3][SEASON=0]" + sKicker + ">",
         "<td align=\"center\">12</td>"},
        {"<gdx:var PlayerStat[STAT=5][TYPE=0][SEASON=0]" + sKicker + ">", ""},  // no passing column
        {"<gdx:var PlayerVitalStat[STAT=4][TEAM=0][PLAYER=0]>", "4.62"},
        {"<gdx:var PlayerVitalStat[STAT=5][TEAM=0][PLAYER=99]>", ""},
        {"<gdx:var TeamOffense[STAT=5][TEAM=0]>", "3456"},
        {"<gdx:var TeamOffense[STAT=103][TEAM=0]>", Fixed("%.1f", Team(0, 103) / 10.0)},
        {"<gdx:var TeamOffense[STAT=112][TEAM=0]>", Fixed("%.2f", Team(0, 112) / 100.0)},
        {"<gdx:var TeamDefense[STAT=5][TEAM=0]>", "2345"},
        {"<gdx:var TeamDefense[STAT=112][TEAM=0]>", std::to_string(Team(1, 112))},
        {"<gdx:var TeamDefense[STAT=143][TEAM=0]>", Fixed("%.1f", Team(1, 143) / 10.0)},
        {"<gdx:var TeamRecord[TEAM=0][SEASON=0]>", "9-7-1"},
        {"<gdx:var OverallTeams>", std::to_string(FIXTURE_TEAM_COUNT)},
        {"<gdx:var LeagueLeadersRef[LEAGUE=2][SEASON=-1][TYPE=0]>", "<a href=\"NFL Leaders.htm\">"},
        {"<gdx:var >", ""},  // the shortest variable tag names nothing
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Expand(c.sTemplate), c.sExpected) << c.sTemplate;
}

// The leader table's rows name the list's players from the first row on; a row past the list
// writes nothing.
TEST_F(EncyclopediaTemplateTest, LeaderRowsNameTheirPlayers) {
    LEADER_LIST list;
    Build_Player_Leaders(&list, 2, 0, gSeasonNumber + SEASON_FIRST_LINE);  // the table's list
    ASSERT_GT(list.anValues[0], 0);
    char szName[PLAYER_NAME_TEXT_SIZE], szTeam[TEAM_STRING_SIZE];
    Get_Player_Last_First_Name(list.anTeams[0], list.anSlots[0], szName, sizeof szName);
    Get_Team_String(szTeam, sizeof szTeam, list.anTeams[0], TEAM_ABBREVIATION);
    std::string sRows = Expand(
        "<gdx:table tLeaders[LEAGUE=2][SEASON=0]><gdx:var LeaderName>/<gdx:var LeaderTeam>|"
        "</gdx:table>");
    EXPECT_EQ(sRows.substr(0, sRows.find('|')), std::string(szName) + "/" + szTeam);
    for (const char* szVariable : {"LeaderName", "LeaderTeam", "LeaderStat", "LeaderStatYear"})
        EXPECT_EQ(Expand(std::string("<gdx:var ") + szVariable + "[COUNT=10]>"), "") << szVariable;

    // A team's offensive leader of a past year, found in his oldest line.
    EXPECT_EQ(Expand("<gdx:var TeamOffenseLeader[STAT=5][TEAM=0][SEASON=" +
                     std::to_string(Year() - (FIXTURE_FIRST_YEAR - 2)) + "]>"),
              Expand("<gdx:var PlayerName[TEAM=0][PLAYER=0]>"));
}

// Each category's best season reads its own statistic, on a line whose every figure differs: the
// whole table pinned in one number.
TEST_F(EncyclopediaTemplateTest, BestSeasonsReadTheirCategorysStatistic) {
    int nLine = Add_Player_Season_Line(0, 1, FIXTURE_FIRST_YEAR, 0);
    for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
        Set_Season_Line_Stat(nLine, nStat, 3 + 7 * nStat);
    ValueDigest best;
    for (int nCategory = 0; nCategory < 33; nCategory++) {
        int nYear = 0;
        best.Add(Get_Player_Stat_Total(0, 1, nCategory, -2, &nYear));
        best.Add(nYear);
    }
    EXPECT_EQ(best.Value(), 4423175791800475743ULL);
}

// Past the leader categories a total sums two of them: yards from scrimmage, rushing and receiving
// touchdowns; category 30 totals nothing.
TEST_F(EncyclopediaTemplateTest, ScrimmageTotalsSumRushingAndReceiving) {
    int nSlot = 0;
    while (Fixture_Slot_Position(nSlot) != POS_RB)
        nSlot++;
    const int kStats[][2] = {{STAT_GAMES, 17}, {7, 100},  {8, 450}, {9, 4},
                             {10, 40},         {11, 380}, {12, 3}};
    for (const auto& stat : kStats)
        Set_Player_Stat(0, nSlot, SEASON_CURRENT, stat[0], stat[1]);
    const int kTotals[][2] = {{30, 0}, {31, 450 + 380}, {32, 4 + 3}};
    for (const auto& total : kTotals) {
        int nSecond = -1;
        EXPECT_EQ(Get_Player_Stat_Total(0, nSlot, total[0], SEASON_CURRENT, &nSecond), total[1])
            << "category " << total[0];
        EXPECT_EQ(nSecond, 0);
    }
}

// The export looks for any page of its walk, a free agent's as well as the last game's; the art
// is copied into its folders, and folders that cannot be made are told.
TEST_F(EncyclopediaTemplateTest, TheExportFindsItsPagesAndCopiesItsArt) {
    Set_Encyclopedia_Export("Export", "styles.css");
    ASSERT_TRUE(Create_Encyclopedia_Folders());
    EXPECT_EQ(Encyclopedia_Pages_Exist(), 0);
    TEMPLATE_CONTEXT agent = {};
    agent.anKeys[0] = KEY_TEAM;
    agent.anValues[0] = FREE_AGENT_TEAM;
    agent.anKeys[1] = KEY_PLAYER;
    char szPage[512];
    ASSERT_TRUE(Get_Encyclopedia_Page_Name("PlayerDetail.template", &agent, szPage, sizeof szPage));
    Write_Text_File(szPage, "x");
    EXPECT_EQ(Encyclopedia_Pages_Exist(), 1);
    remove(szPage);
    Set_User_Preference(PREF_GAME_NUMBER, 2);  // games 0 to 2 exported
    TEMPLATE_CONTEXT lastGame = {};
    lastGame.anKeys[0] = KEY_GAME;
    lastGame.anValues[0] = 2;
    ASSERT_TRUE(
        Get_Encyclopedia_Page_Name("GameExport.template", &lastGame, szPage, sizeof szPage));
    Write_Text_File(szPage, "x");
    EXPECT_EQ(Encyclopedia_Pages_Exist(), 1);
    remove(szPage);

    for (const char* szFolder : {"HTML_Templates", "HTML_Templates/CSS", "Logos"})
        mkdir(szFolder, 0755);
    Write_Text_File("HTML_Templates/CSS/styles.css", "body {}");
    Write_Text_File("Logos/team.png", "png");
    size_t nOpen = Count_Open_Files();
    Copy_Encyclopedia_Art();
    EXPECT_EQ(Count_Open_Files(), nOpen) << "a folder read was left open";
    EXPECT_EQ(Read_Text_File("Export/Images/styles.css"), "body {}");
    EXPECT_EQ(Read_Text_File("Export/Logos/team.png"), "png");

    Write_Text_File("Blocker", "a file where a folder should be");
    Set_Encyclopedia_Export("Blocker/Export", nullptr);
    EXPECT_EQ(Write_HTML_Encyclopedia(), 0);
    EXPECT_NE(Test_Get_Debug_Output().find("Couldn't make the encyclopedia's folders"),
              std::string::npos);
}

// Each page of the export hands its own keys to its tags: none to the index, the team to a team's
// page, the team and the season to a team's season page, the league and the span to a league's
// leaders, the overall leaders' pages included.
TEST_F(EncyclopediaTemplateTest, TheExportHandsEachPageItsKeys) {
    Set_Encyclopedia_Export("Export", "styles.css");
    mkdir("HTML_Templates", 0755);
    Write_Text_File("HTML_Templates/index.template", "<gdx:var OverallTeams> teams");
    Write_Text_File("HTML_Templates/TeamSummary.template", "<gdx:var TeamFullName>");
    Write_Text_File("HTML_Templates/TeamDetail.template", "<gdx:var TeamName> <gdx:var Year>");
    Write_Text_File("HTML_Templates/LeadersSummary.template",
                    "<gdx:var League> <gdx:var TimeLeaderCategory>");
    EXPECT_EQ(Write_HTML_Encyclopedia(), 1 + 2 * FIXTURE_TEAM_COUNT + 6);
    const struct {
        const char* szPage;
        const char* szText;
    } kPages[] = {
        {"Export/index.htm", "32 teams"},
        {"Export/teams/Ashford Foxes.htm", "Ashford Foxes"},
        {"Export/teams/Bellmont Rangers.htm", "Bellmont Rangers"},
        {"Export/TeamsDetail/Ashford Foxes 2023.htm", "Foxes 2023"},
        {"Export/TeamsDetail/Bellmont Rangers 2023.htm", "Rangers 2023"},
        {"Export/Eastern League Leaders.htm", "Eastern League All Time"},
        {"Export/NFL Leaders By Season.htm", "Overall Best Season"},
        {"Export/NFL Leaders.htm", "Overall All Time"},
    };
    for (const auto& c : kPages)
        EXPECT_EQ(Read_Text_File(c.szPage), c.szText) << c.szPage;
}

// A team's week gives its result from its own side, a game its side's team link; the season and
// league lists give each option its value.
TEST_F(EncyclopediaTemplateTest, WeekGamesAndListsTakeTheirOwnSide) {
    Store_Led_Fixture_Game(3);  // week 4: team 1 at team 2
    GAME* pGame = Get_Game_Record(3);
    pGame->anScores[VISITOR_SIDE] = 24;
    pGame->anScores[HOME_SIDE] = 17;
    char szLeague[64] = "";
    Get_League_Name(0, szLeague, sizeof szLeague);
    const std::string sLastYear = std::to_string(Year() - 1);
    struct {
        std::string sTemplate;
        std::string sFound;
    } const kCases[] = {
        {"<gdx:var GameResult[TEAM=1][WEEK=4]>", "W"},
        {"<gdx:var GameResult[TEAM=2][WEEK=4]>", "L"},
        {"<gdx:var GameTeamRef[GAME=3][TYPE=1]>",
         "<a href=\"..\\\\TeamsDetail\\" + Label(2) + " " + std::to_string(Year()) + ".htm\">"},
        {"<gdx:var SeasonSummaryRef[SEASON=1]>", "Season summary " + sLastYear + ".htm\">"},
        {"<gdx:var Select[TYPE=3]>", "<option value=\"" + sLastYear + "\" >" + sLastYear + "<"},
        {"<gdx:var Select[TYPE=6]>", "<option value=\"0\">" + std::string(szLeague) + "<"},
    };
    // The seasons list: this season as -1, then each past season by its year.
    EXPECT_EQ(Expand("<gdx:var Select[TYPE=2]>"),
              "<select onChange='OnChange(this)' name=\"season_year\">\n"
              "<option value=\"-100\" selected></option>\n"
              "<option value=\"-1\">\n2023</option>\n"
              "<option value=\"2022\">2022</option>\n"
              "<option value=\"2021\">2021</option>\n"
              "</select>\n");
    for (const auto& c : kCases) {
        std::string sOut = Expand(c.sTemplate);
        EXPECT_NE(sOut.find(c.sFound), std::string::npos) << c.sTemplate << " gave " << sOut;
    }
}

// A team's option in the season list carries its whole label and the year, however long the label.
TEST_F(EncyclopediaTemplateTest, TeamListsKeepLongLabelsWhole) {
    Set_Team_String(0, TEAM_CITY, "North Ashford Upon Tyne Vale");
    Set_Team_String(0, TEAM_NICKNAME, "Mountain Foxes of Old");
    const std::string sLabel = "North Ashford Upon Tyne Vale Mountain Foxes of Old";
    ASSERT_EQ(Label(0), sLabel);
    EXPECT_NE(Expand("<gdx:var Select[TYPE=5]>")
                  .find("<option value=\"" + sLabel + " " + std::to_string(Year()) + "\">"),
              std::string::npos);
    EXPECT_NE(Expand("<gdx:var Select[TYPE=4]>").find("<option value=\"" + sLabel + "\">"),
              std::string::npos);
}

// The bytes held by the allocator, small blocks and mapped ones.
static size_t Allocated_Bytes() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A page that cannot be written gives its template's text back: an export to a folder it cannot
// write does not grow by a template a page.
TEST_F(EncyclopediaTemplateTest, APageNotWrittenKeepsNoTemplateText) {
    Set_Encyclopedia_Export("Unmade/Export", "styles.css");  // no page of it opens
    mkdir("HTML_Templates", 0755);
    const size_t kTemplateSize = 256 * 1024;
    Write_Text_File("HTML_Templates/index.template", std::string(kTemplateSize, 'x'));
    TEMPLATE_CONTEXT page = {};
    ASSERT_EQ(Expand_Template_File("index.template", &page, 0), 0);
    size_t nBefore = Allocated_Bytes();
    for (int n = 0; n < 20; n++)
        EXPECT_EQ(Expand_Template_File("index.template", &page, 0), 0);
    EXPECT_LT(Allocated_Bytes(), nBefore + kTemplateSize);
}

// A team's pages are named for an active team only; the folders above the export's own are made
// one level at a time, a one-letter first folder too.
TEST_F(EncyclopediaTemplateTest, TeamPagesAndExportFoldersAreMade) {
    std::filesystem::remove_all("E");
    Set_Encyclopedia_Export("E/Export", "styles.css");
    TEMPLATE_CONTEXT team = {};
    team.anKeys[0] = KEY_TEAM;
    team.anKeys[1] = KEY_SEASON;
    const struct {
        const char* szTemplate;
        std::string sPage;
    } kCases[] = {{"TeamSummary.template", "E/Export/teams/" + Label(1) + ".htm"},
                  {"TeamDetail.template",
                   "E/Export/TeamsDetail/" + Label(1) + " " + std::to_string(Year()) + ".htm"}};
    for (const auto& c : kCases) {
        char szPage[512];
        team.anValues[0] = 1;
        ASSERT_TRUE(Get_Encyclopedia_Page_Name(c.szTemplate, &team, szPage, sizeof szPage));
        EXPECT_EQ(szPage, c.sPage);
        team.anValues[0] = Count_Active_Teams();
        EXPECT_FALSE(Get_Encyclopedia_Page_Name(c.szTemplate, &team, szPage, sizeof szPage));
    }

    ASSERT_TRUE(Create_Encyclopedia_Folders());
    struct stat info;
    EXPECT_EQ(stat("E/Export/teams", &info), 0);
}

// Kicking figures fill a kicker's cells and no one else's; a team's offensive leader of a year
// may be a free agent now.
TEST_F(EncyclopediaTemplateTest, KickersAndFreeAgentsShowTheirFigures) {
    int nKicker = 0;
    while (Fixture_Slot_Position(nKicker) != POS_K)
        nKicker++;
    for (int nStat : {120, 121, 122, 123}) {
        const std::string sStat = "<gdx:var PlayerStat[STAT=" + std::to_string(nStat) +
                                  "][TYPE=2][SEASON=0][TEAM=0][PLAYER=";
        EXPECT_EQ(Expand(sStat + std::to_string(nKicker) + "]>").rfind("<td align=", 0), 0u)
            << nStat;
        EXPECT_EQ(Expand(sStat + "0]>"), "") << nStat;  // the quarterback
    }

    ASSERT_EQ(Fixture_Free_Agent_Position(0), POS_QB);
    int nLine = Add_Player_Season_Line(FREE_AGENT_TEAM, 0, FIXTURE_FIRST_YEAR - 2, 0);
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        if (Get_Player_Season_Line(FREE_AGENT_TEAM, 0, n) == nLine)
            Set_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_FIRST_LINE + n, 5, 99999);
    EXPECT_EQ(
        Expand("<gdx:var TeamOffenseLeader[STAT=5][TEAM=0][SEASON=" +
               std::to_string(Year() - (FIXTURE_FIRST_YEAR - 2)) + "]>"),
        Expand("<gdx:var PlayerName[TEAM=" + std::to_string(FREE_AGENT_TEAM) + "][PLAYER=0]>"));
}

// A tag longer than its buffer is cut to fit, closed and ended inside the buffer.
TEST_F(EncyclopediaTemplateTest, ALongTagIsCutInsideItsBuffer) {
    struct {
        char szTag[8];
        char szAfter[8];
    } buffer;
    memset(&buffer, '#', sizeof buffer);
    const std::string sText = "ab<gdx:var Year>cd";
    FILE* pFile = tmpfile();
    EXPECT_EQ(Copy_Template_Text(sText.c_str(), (int)sText.size(), buffer.szTag,
                                 (int)sizeof buffer.szTag, pFile, 0),
              16);
    fclose(pFile);
    EXPECT_EQ(std::string(buffer.szTag, 8), std::string("<gdx:v>\0", 8));
    EXPECT_EQ(buffer.szAfter[0], '#');
}
