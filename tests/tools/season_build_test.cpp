// The steps of a season build on the fixture league: season lines and field-goal bands, payrolls
// fitted to the cap room, team strength targets, combine speeds, lineman figures, the ratings CSV
// round trip, the rookies file, career totals, rookie ratings, league minimums, schemes, team
// strengths and potentials, and a build refused without its league files.
#include <gtest/gtest.h>
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/progress_steps.h"
#include "common/text_files.h"
#include "common/value_digest.h"
#include "core/core.h"
#include "core/host_services.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "engine/playbooks.h"
#include "fixtures/fixture_build_inputs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel_internal.h"
#include "platform/test_api.h"
#include "tools/tools.h"

namespace {

class SeasonBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        mkdir("Input", 0755);
        mkdir("Input/Stats", 0755);
    }

    // The first player of the team at the position.
    static int Find_Position_Slot(int nTeam, int nPosition) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION) == nPosition)
                return nSlot;
        }
        return -1;
    }

    static int Add_Line(int nTeam, int nSlot, int nYear, int nStat, int nValue) {
        int nLine = Add_Player_Season_Line(nTeam, nSlot, nYear, nTeam);
        EXPECT_GE(nLine, 0);
        Set_Season_Line_Stat(nLine, nStat, nValue);
        return nLine;
    }

    static float Overall(int nTeam, int nSlot) {
        return Compute_Position_Rating(nTeam, nSlot,
                                       Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION));
    }

    static int Sum_Bands(int nLine, int nFirst) {
        int nSum = 0;
        for (int nStat = nFirst; nStat < nFirst + 8; nStat += 2)
            nSum += Get_Season_Line_Stat(nLine, nStat);
        return nSum;
    }
};

TEST_F(SeasonBuildTest, FieldGoalBandsAddUpToTheTotals) {
    int nSlot = Find_Position_Slot(0, POS_K);
    ASSERT_GE(nSlot, 0);
    int nLine = Add_Player_Season_Line(0, nSlot, 2019, 0);
    ASSERT_GE(nLine, 0);
    Fill_Field_Goal_Bands(0, nSlot, nLine, 30, 36);
    EXPECT_EQ(Sum_Bands(nLine, 11), 30);
    EXPECT_EQ(Sum_Bands(nLine, 10), 36);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 18), 52);  // root 5 + 47
    for (int nStat = 10; nStat < 18; nStat += 2)
        EXPECT_GE(Get_Season_Line_Stat(nLine, nStat), Get_Season_Line_Stat(nLine, nStat + 1));
    // Bands that already add up are left as they are, the longest kick too.
    Set_Season_Line_Stat(nLine, 18, 0);
    Fill_Field_Goal_Bands(0, nSlot, nLine, 30, 36);
    EXPECT_EQ(Sum_Bands(nLine, 11), 30);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 18), 0);
    // Which band each kick falls in, for a few totals, one taking the long band's other path:
    // the band tables pinned in one number.
    ValueDigest bands;
    const int kTotals[][2] = {{30, 36}, {5, 9}, {44, 50}, {13, 13}};
    for (int n = 0; n < 4; n++) {
        int nOther = Add_Player_Season_Line(0, nSlot, 2015 + n, 0);
        ASSERT_GE(nOther, 0);
        Fill_Field_Goal_Bands(0, nSlot, nOther, kTotals[n][0], kTotals[n][1]);
        for (int nStat = 10; nStat <= 18; nStat++)
            bands.Add(Get_Season_Line_Stat(nOther, nStat));
    }
    EXPECT_EQ(bands.Value(), 11497781823397840005ULL);
}

TEST_F(SeasonBuildTest, ASeasonLineReadTwiceCountsOnce) {
    int nSlot = Find_Position_Slot(0, POS_QB);
    int nId = Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_PLAYER_ID);
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 0, TEAM_ABBREVIATION);
    // id, flag, year, team, uniform, name, position, active, G, GS, PaAtt, PaCom, PaYds
    std::string stLine =
        "," + std::to_string(nId) + ",,2015," + szTeam + ",7,Any Name,QB,,16,16,500,300,4000";
    ASSERT_EQ(Find_Player_Season_Line(0, nSlot, 0, 2015), NO_SEASON_LINE);
    int nCareer = Get_Player_Stat(0, nSlot, SEASON_CAREER, 5);
    int nPredicted = Get_Player_Stat(0, nSlot, SEASON_PREDICTED, 5);
    for (int n = 0; n < 2; n++) {
        std::string stCopy = stLine;
        ASSERT_EQ(Import_Season_Line(stCopy.data()), 1);
    }
    int nLine = Find_Player_Season_Line(0, nSlot, 0, 2015);
    ASSERT_GE(nLine, 0);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 5), 4000);
    EXPECT_EQ(Get_Player_Stat(0, nSlot, SEASON_CAREER, 5), nCareer + 4000);
    EXPECT_EQ(Get_Player_Stat(0, nSlot, SEASON_PREDICTED, 5),
              nPredicted + 4000);  // an older season counts once
    const std::string stId = "," + std::to_string(nId) + ",,";
    const std::string aszIgnored[] = {
        ",1,POST,2020,X,,,QB", ",1,,1990,X,,,QB",
        stId + "2036," + szTeam + ",7,Any Name,QB",  // fifteen years past the base year
        stId + "2015,,7,Any Name,QB"};               // no team
    for (const std::string& szIgnored : aszIgnored) {
        std::string stCopy = szIgnored;
        EXPECT_EQ(Import_Season_Line(stCopy.data()), 0) << szIgnored;
    }
}

// Lines one after another, each with only its player's site id, go each to its own player.
TEST_F(SeasonBuildTest, LinesBySiteIdGoToTheirOwnPlayers) {
    const int nQb = Find_Position_Slot(0, POS_QB), nRb = Find_Position_Slot(0, POS_RB);
    ASSERT_GE(nQb, 0);
    ASSERT_GE(nRb, 0);
    Set_Player_Ostrel_ID(0, nQb, "SiteQb01");
    Set_Player_Ostrel_ID(0, nRb, "SiteRb01");
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 0, TEAM_ABBREVIATION);
    for (const char* szId : {"SiteQb01", "SiteRb01"}) {
        std::string stLine = std::string(szId) + ",,,2015," + szTeam + ",7,Any Name,,,16,16";
        ASSERT_EQ(Import_Season_Line(stLine.data()), 1) << szId;
    }
    EXPECT_NE(Find_Player_Season_Line(0, nQb, 0, 2015), NO_SEASON_LINE);
    EXPECT_NE(Find_Player_Season_Line(0, nRb, 0, 2015), NO_SEASON_LINE);
}

// A line without ids whose marked name two players share goes to the one of its position, though
// the other rates far higher.
TEST_F(SeasonBuildTest, ASharedNameGoesToThePlayerOfTheLinesPosition) {
    const int nQb = Find_Position_Slot(2, POS_QB), nRb = Find_Position_Slot(5, POS_RB);
    ASSERT_GE(nQb, 0);
    ASSERT_GE(nRb, 0);
    for (const auto& player : {std::pair<int, int>{2, nQb}, {5, nRb}}) {
        Set_Player_First_Name(player.first, player.second, "Dale");
        Set_Player_Last_Name(player.first, player.second, "Twin");
    }
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        Set_Player_Rating(2, nQb, 30.0f, nRating);
        Set_Player_Rating(5, nRb, 95.0f, nRating);
    }
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 2, TEAM_ABBREVIATION);
    gScoutTeam = NO_TEAM;
    std::string stLine = std::string(",,,2015,") + szTeam + ",,~Dale Twin,QB";
    ASSERT_EQ(Import_Season_Line(stLine.data()), 1);
    EXPECT_GE(Find_Player_Season_Line(2, nQb, 2, 2015), 0);
    EXPECT_EQ(Find_Player_Season_Line(5, nRb, 2, 2015), NO_SEASON_LINE);
}

// A player with more seasons than links keeps 30 lines; the rest are reported once, and their
// figures still count in his career.
TEST_F(SeasonBuildTest, SeasonsPastThePlayersLinksAreReportedAndStillCount) {
    int nSlot = Find_Position_Slot(2, POS_WR);
    ASSERT_GE(nSlot, 0);
    Clear_Player_Season_Links(2, nSlot);
    Clear_Player_Season_Stats(2, nSlot, SEASON_CAREER);
    int nId = Get_Player_Vital_Stat_Raw(2, nSlot, VITAL_PLAYER_ID);
    std::string stLines = std::string(SEASONS_CSV_HEADER) + "\n";
    for (int nYear = 2000; nYear < 2016; nYear++) {
        for (int nTeam = 0; nTeam < 2; nTeam++) {
            char szTeam[TEAM_STRING_SIZE];
            Get_Team_String(szTeam, sizeof(szTeam), nTeam, TEAM_ABBREVIATION);
            // id, flag, year, team, uniform, name, position, active, G
            stLines += "," + std::to_string(nId) + ",," + std::to_string(nYear) + "," + szTeam +
                       ",80,Any Name,WR,,1\n";
        }
    }
    Write_Text_File(SEASONS_FILE_PATH, stLines);
    Import_Seasons_File();
    int nLinked = 0;
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        nLinked += Is_Season_Line_Index(Get_Player_Season_Line(2, nSlot, n));
    EXPECT_EQ(nLinked, SEASON_LINK_COUNT);
    EXPECT_EQ(Get_Player_Stat(2, nSlot, SEASON_CAREER, 0), 32);
    int nNotices = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nNotices += shown.stText.find("2 lines of Input/Stats/Seasons.csv found no room") !=
                    std::string::npos;
    EXPECT_EQ(nNotices, 1);
}

TEST_F(SeasonBuildTest, CapHitsFitAPayrollToItsTarget) {
    const int nTeam = 1;
    int nSlot = Find_Position_Slot(nTeam, POS_QB);
    int64_t nPayroll = (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
    int nImpact = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT);
    // A cap hit 3 million above his cap impact, and a target well above the payroll: his salary
    // rises until his cap impact is his cap hit.
    Set_Player_Vital_Stat(nTeam, nSlot, 7, (nImpact + 3000) * 1000);
    Fit_Team_Cap_Hits(nTeam, (int)(nPayroll + 10000000));
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT), nImpact + 3000);
    // Within the slack below the target nothing moves.
    int nSalary = Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY);
    Set_Player_Vital_Stat(nTeam, nSlot, 7, (nImpact + 9000) * 1000);
    nPayroll = (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
    Fit_Team_Cap_Hits(nTeam, (int)(nPayroll + 1000000));
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY), nSalary);
    // Over the target, a cap hit far below his cap impact brings his salary down to his league
    // minimum and no further.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, 12);
    const int nMinimum = Get_League_Minimum_Salary(12);
    ASSERT_GE(nMinimum, 1000);  // in thousands: a thousandth more would show
    Set_Player_Vital_Stat(nTeam, nSlot, 7, 1000);
    Fit_Team_Cap_Hits(nTeam, 0);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_SALARY), nMinimum);
}

// Bonuses of the shortest contracts go first, up to four years left, until the payroll meets
// the cap.
TEST_F(SeasonBuildTest, SigningBonusesGoUntilThePayrollMeetsTheCap) {
    for (int nYearsLeft : {1, 4}) {
        SCOPED_TRACE(nYearsLeft);
        Build_Fixture_League();
        const int nTeam = 2;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot)) {
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 4000);
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYearsLeft);
            }
        }
        Set_Universe_Stat(UNIVERSE_SALARY_CAP,
                          Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000 - 5000000);
        Remove_Team_Signing_Bonuses(nTeam, 0);
        int64_t nPayroll = (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000;
        EXPECT_LE(nPayroll, Get_Universe_Stat(UNIVERSE_SALARY_CAP));
        EXPECT_GT(
            Get_Player_Vital_Stat_Raw(nTeam, Find_Free_Player_Slot(nTeam) - 1, VITAL_SIGNING_BONUS),
            0);  // the last players keep theirs: the payroll met the cap before them
    }
}

TEST_F(SeasonBuildTest, SalaryLinesSetContractsOrGoToTheMissingFile) {
    int nId = Get_Player_Vital_Stat_Raw(6, 4, VITAL_PLAYER_ID);
    // Found by his player id; dollars become thousands.
    std::string stMatched =
        "," + std::to_string(nId) + ",XX,1,First,Last,QB,,2,Knee,3,$1000000,$250000,4,$1500000";
    ASSERT_EQ(Import_Salary_Line(stMatched.data()), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_SALARY), 1000);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_SIGNING_BONUS), 250);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_CONTRACT_LENGTH), 4);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_INJURY_WEEKS), 2);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_INJURY), Find_Injury_Code("Knee"));
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_CONTRACT_YEARS_LEFT), 3);
    // A reason without weeks out is no injury.
    const int nHealthy = Get_Player_Vital_Stat_Raw(6, 5, VITAL_INJURY);
    ASSERT_NE(nHealthy, Find_Injury_Code("Knee"));
    std::string stReasonOnly = "," +
                               std::to_string(Get_Player_Vital_Stat_Raw(6, 5, VITAL_PLAYER_ID)) +
                               ",XX,1,First,Last,QB,,0,Knee,3,$1000000,,4,";
    ASSERT_EQ(Import_Salary_Line(stReasonOnly.data()), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 5, VITAL_INJURY), nHealthy);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, 7), 1500000);  // the cap hit, in dollars
    // Years of 0 count as one; empty columns leave the figures as they were.
    std::string stNoYears = "," + std::to_string(nId) + ",XX,1,First,Last,QB,,,,0,,,0,";
    ASSERT_EQ(Import_Salary_Line(stNoYears.data()), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_SALARY), 1000);
    remove(SALARIES_MISSING_PATH);
    std::string stUnmatched = "Nobody9,0,XX,1,No,Body,QB,,,,,,,,";
    EXPECT_EQ(Import_Salary_Line(stUnmatched.data()), 0);
    EXPECT_EQ(Read_Text_File(SALARIES_MISSING_PATH), "No,Body,XX,QB\n");
}

// A salaries file replaces every salary: its players, found by outside id or by name, are paid
// and marked; the others are left with none.
TEST_F(SeasonBuildTest, ASalariesFilePaysAndMarksItsPlayersOnly) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
    // Without its file nothing is paid anew, and the file is asked for.
    const int nKeptSalary = Get_Player_Vital_Stat_Raw(7, 0, VITAL_SALARY);
    Import_Salaries_File();
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(7, 0, VITAL_SALARY), nKeptSalary);
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_EQ(Test_Get_Transcript()[0].stCaption, "Read Error");
    EXPECT_NE(Test_Get_Transcript()[0].stText.find("Input/Stats/2019_salaries.csv"),
              std::string::npos);
    Set_Player_Ostrel_ID(6, 4, "PaidBy01");
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(6, 5, szName, sizeof(szName));
    std::string stFirst(szName, strchr(szName, ' ')), stLast(strchr(szName, ' ') + 1);
    Write_Text_File("Input/Stats/2019_salaries.csv",
                    "header\npaidby01,,XX,1,A,B,QB,,,,2,$900000,,2,\n,,XX,1," + stFirst + "," +
                        stLast + ",QB,,,,2,$800000,,2,\nNobody,,XX,1,No,Body,QB,,,,2,$1,,2,\n");
    Import_Salaries_File();
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 4, VITAL_SALARY), 900);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, 5, VITAL_SALARY), 800);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(7, 0, VITAL_SALARY), 0);
    for (int nSlot : {4, 5})
        EXPECT_EQ(Get_Player_Vital_Stat_Raw(6, nSlot, 27), 1) << nSlot;  // marked as paid
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(7, 0, 27), 0);
}

TEST_F(SeasonBuildTest, TeamRecordLinesSetStrengthTargets) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2020);
    gSeasonNumber = 0;
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, sizeof(szNickname), 7, TEAM_NICKNAME);
    std::string stName = std::string(szNickname) + "*";
    std::string stLine = "2020,NFL," + stName + ",10,6,0,3rd of 4,Lost WC,400,350,50";
    ASSERT_EQ(Import_Team_Record_Line(stLine.data()), 1);
    // 990 + 3 x 4 + 20 - 17 + (10 x 4 - 30)
    EXPECT_EQ(Get_Team_Stat(7, TEAM_IMPORT_STRENGTH), 1015);
    std::string stOtherYear = "2019,NFL," + stName + ",10,6,0,3rd of 4,Lost WC,400,350,50";
    EXPECT_EQ(Import_Team_Record_Line(stOtherYear.data()), 0);
    std::string stUnknown = "2020,NFL,Nobodies,10,6,0,3rd of 4,Lost WC,400,350,50";
    EXPECT_EQ(Import_Team_Record_Line(stUnknown.data()), 0);
    // A line too short to hold a record, and one with 100 wins, are refused too.
    for (std::string stRefused :
         {std::string("2020,NFL,"), "2020,NFL," + stName + ",100,6,0,3rd of 4,Lost WC,400,350,50"})
        EXPECT_EQ(Import_Team_Record_Line(stRefused.data()), 0) << stRefused;
    EXPECT_EQ(Get_Team_Stat(7, TEAM_IMPORT_STRENGTH), 1015);
    EXPECT_NE(Test_Get_Debug_Output().find("Unrecognized Team Name in 'Team_Records.csv' for 2020 "
                                           "season: Nobodies"),
              std::string::npos);
    // The finish gives 5 points for first place down to 0 for fifth; a playoff result gives its
    // own code, the division and wild-card rounds at least 4, and only 4 or more earns the bonus.
    const struct {
        const char *szFinish, *szResult;
        int nBonus;
    } kResults[] = {
        {"1st of 4", "", 20},        {"2nd of 4", "", 0},          {"5th of 5", "", 0},
        {"1st of 4", "Lost WC", 20}, {"2nd of 4", "Lost Div", 10}, {"4th of 4", "Lost Conf", 30},
        {"2nd of 4", "Lost SB", 40}, {"3rd of 4", "Won SB", 50},
    };
    for (const auto& r : kResults) {
        std::string stResult =
            "2020,NFL," + stName + ",10,6,0," + r.szFinish + "," + r.szResult + ",400,350,50";
        ASSERT_EQ(Import_Team_Record_Line(stResult.data()), 1);
        EXPECT_EQ(Get_Team_Stat(7, TEAM_IMPORT_STRENGTH), 1005 + r.nBonus) << stResult;
    }
}

TEST(TeamStrengthTargets, RecordsAndTargets) {
    // 13-3, 450 for and 300 against, lost in the division round after a first-place finish.
    EXPECT_EQ(Get_Team_Record_Strength(13, 3, 450, 300, 5), 1047);
    EXPECT_EQ(Get_Team_Record_Strength(8, 8, 300, 300, 3), 990);  // no playoff bonus below 4
    // The target lies a fifth of the way from the team's strength into its record's band.
    struct {
        int nAverage, nStrength, nRecord, nTarget;
    } kCases[] = {
        {1000, 1000, 1000, 1000},  // on target
        {1000, 900, 1100, 1060},   // band 1100..1150: e 900 -> (900 + 4 x 1100) / 5
        {2000, 2400, 1000, 2080},  // above: e 1200 -> 1000, t 1040
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Team_Strength_Target(c.nAverage, c.nStrength, c.nRecord), c.nTarget)
            << c.nStrength << " " << c.nRecord;
}

// A combine line's dash over 4 seconds gives the player his forty time and his Speed (here of a
// 25-year-old: 381 - 4.45 x 66.6); a faster dash is no timing and is passed over. The reader
// steps the progress window at its first line.
TEST_F(SeasonBuildTest, ACombineDashSetsTheFortyTimeAndSpeed) {
    Set_Player_Ostrel_ID(5, 0, "Fast01");
    Set_Player_Vital_Stat(5, 0, VITAL_BIRTH_DATE, (Get_Season_Year() - 25) * 10000 + 101);
    Set_Player_Vital_Stat(5, 0, VITAL_FORTY_TIME, 0);
    std::string stTooFast = "Fast01,,F L,2021,QB,74,220,4.00";
    EXPECT_EQ(Import_Combine_Line(stTooFast.data()), 0);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(5, 0, VITAL_FORTY_TIME), 0);
    Write_Text_File(COMBINE_FILE_PATH, "h\nFast01,,F L,2021,QB,74,220,4.45\n");
    Progress_Steps progress;
    Import_Combine_Results();
    EXPECT_EQ(progress.Taken(), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(5, 0, VITAL_FORTY_TIME), 445);
    EXPECT_NEAR(Get_Stored_Player_Rating(5, 0, RATING_SPEED), 84.63f, 0.001f);
    std::string stTimed = "Fast01,,F L,2021,QB,74,220,4.45";
    EXPECT_EQ(Import_Combine_Line(stTimed.data()), 1);
}

// A league rebased to its current season keeps its players' lines of past years and loses those
// of the season about to start.
TEST_F(SeasonBuildTest, ARebaseErasesOnlyTheComingSeasonsLines) {
    gSeasonNumber = 2;
    const int nYear = Get_Season_Year();
    Erase_Player_Season_Lines(3, 5);
    int nPast = Add_Player_Season_Line(3, 5, nYear - 1, 3);
    Add_Player_Season_Line(3, 5, nYear, 3);
    ASSERT_EQ(Count_Player_Season_Links(3, 5), 2);
    EXPECT_EQ(Rebase_League_To_Current_Season(), 2);
    ASSERT_EQ(Count_Player_Season_Links(3, 5), 1);
    EXPECT_EQ(Get_Player_Season_Line(3, 5, 0), nPast);
    EXPECT_EQ(Get_Season_Line_Year(nPast), nYear - 1);
}

TEST(CombineSpeeds, DashesBecomeSpeed) {
    EXPECT_NEAR(Get_Combine_Speed(4.40, 23), 87.96f, 0.001f);
    EXPECT_NEAR(Get_Combine_Speed(5.60, 30), 19.755f, 0.001f);
}

TEST_F(SeasonBuildTest, LinemenFiguresFollowTheirBlocking) {
    const int anPositions[] = {POS_G, POS_T, POS_C};
    const int anPenalties[] = {36, 28, 44};
    for (int i = 0; i < 3; i++) {
        int nSlot = Find_Position_Slot(3, anPositions[i]);
        ASSERT_GE(nSlot, 0);
        Set_Player_Stat(3, nSlot, SEASON_PREDICTED, 6, 40);
        Set_Player_Stat(3, nSlot, SEASON_PREDICTED, 5, 80);
        Derive_Lineman_Stats(3, nSlot);
        EXPECT_EQ(Get_Player_Stat(3, nSlot, SEASON_PREDICTED, 4), anPenalties[i]);
        EXPECT_EQ(Get_Player_Stat(3, nSlot, SEASON_PREDICTED, 7), 225);
        if (anPositions[i] == POS_G) {
            EXPECT_EQ(Get_Player_Stat(3, nSlot, SEASON_PREDICTED, 8), 870);
        }
    }
}

// ---- the ratings CSV ---------------------------------------------------------------------------

TEST_F(SeasonBuildTest, RatingsRoundTripThroughTheCsv) {
    gSeasonNumber = 1;  // past a new universe's first week: every player is written
    for (int nSlot = 0; nSlot < 3; nSlot++) {
        char szId[16];
        snprintf(szId, sizeof(szId), "Id%d", nSlot);
        Set_Player_Ostrel_ID(4, nSlot, szId);
    }
    Set_Player_Rating(4, 1, 1500.0f, RATING_SPEED);  // clamped when read back
    int nRows = Export_Player_Ratings_CSV(POS_ANY, 2022);
    EXPECT_EQ(nRows, Count_Players(ALL_ROSTERS, ALL_ROSTERS) +
                         Count_Players(FREE_AGENT_TEAM, ALL_ROSTERS));
    char szPath[IMPORT_PATH_SIZE];
    Get_Player_Ratings_CSV_Path(2022, szPath, sizeof(szPath));
    // One position's export holds its players only.
    EXPECT_EQ(Export_Player_Ratings_CSV(POS_K, 2022),
              Count_Players(ALL_ROSTERS, POS_K) + Count_Players(FREE_AGENT_TEAM, POS_K));
    EXPECT_EQ(Read_Text_File(szPath).find(",QB,"), std::string::npos);
    ASSERT_EQ(Export_Player_Ratings_CSV(POS_ANY, 2022), nRows);
    std::string stFirst = Read_Text_File(szPath);
    ASSERT_EQ(stFirst.substr(0, 25), "PlayerID,2022_Team,Number");
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 4, TEAM_ABBREVIATION);
    EXPECT_NE(stFirst.find("\nId0," + std::string(szTeam) + ","), std::string::npos);

    float afBefore[RATING_COUNT];
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        afBefore[nRating] = Get_Stored_Player_Rating(4, 0, nRating);
        Set_Player_Rating(4, 0, 20.0f, nRating);
    }
    ASSERT_EQ(Load_Player_Ratings_CSV(0, szPath), 1);
    for (int nRating = RATING_DURABILITY; nRating < RATING_COUNT; nRating++)
        EXPECT_EQ(Get_Stored_Player_Rating(4, 0, nRating), floorf(afBefore[nRating])) << nRating;
    EXPECT_EQ(Get_Stored_Player_Rating(4, 0, RATING_HEALTH), 20.0f);  // not in the file
    EXPECT_EQ(Get_Stored_Player_Rating(4, 1, RATING_SPEED), RATING_HIGHEST);
    EXPECT_EQ(Load_Player_Ratings_CSV(0, "Output/Ratings/none.csv"), 0);

    // A new season reads its year's file from the Simulation folder.
    mkdir("Input/Ratings", 0755);
    mkdir("Input/Ratings/Simulation", 0755);
    Write_Text_File(
        "Input/Ratings/Simulation/" + std::to_string(Get_Season_Year()) + "_Player_Ratings.csv",
        "header\nId2,,,,,,66\n");
    ASSERT_EQ(Load_Season_Player_Ratings(0), 1);
    EXPECT_EQ(Get_Stored_Player_Rating(4, 2, RATING_ACCURACY), 66.0f);

    // In replay mode a season up to 2020 reads the Replay folder's file, a later one still the
    // Simulation folder's.
    mkdir("Input/Ratings/Replay", 0755);
    gReplayMode = 1;
    for (int nYear : {2020, 2021}) {
        SCOPED_TRACE(nYear);
        gSeasonNumber = nYear - Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
        for (const char* szFolder : {"Replay", "Simulation"})
            Write_Text_File(
                std::string("Input/Ratings/") + szFolder + "/" + std::to_string(nYear) +
                    "_Player_Ratings.csv",
                std::string("header\nId2,,,,,,") + (szFolder[0] == 'R' ? "44" : "55") + "\n");
        ASSERT_EQ(Load_Season_Player_Ratings(0), 1);
        EXPECT_EQ(Get_Stored_Player_Rating(4, 2, RATING_ACCURACY), nYear <= 2020 ? 44.0f : 55.0f);
    }
}

// With one position chosen for Sortable Stats the export first asks, naming the position and how
// many of its players there are, then says what it wrote.
TEST_F(SeasonBuildTest, ARatingsExportOfOnePositionNamesIt) {
    gSeasonNumber = 1;
    Set_User_Preference(87, POS_K);  // the Sortable Stats position
    const int nKickers = Count_Players(ALL_ROSTERS, POS_K) + Count_Players(FREE_AGENT_TEAM, POS_K);
    Test_Answer_Message_Box_With_Caption("Export Player Ratings", IDYES);
    ASSERT_EQ(Export_Player_Ratings(), nKickers);
    const std::vector<TEST_SHOWN>& aShown = Test_Get_Transcript();
    ASSERT_EQ(aShown.size(), 2u);
    EXPECT_EQ(
        aShown[0].stText.rfind("This will export " + std::to_string(nKickers) + " Kickers to", 0),
        0u)
        << aShown[0].stText;
    EXPECT_EQ(aShown[1].stText.rfind(std::to_string(nKickers) + " Kickers Written to", 0), 0u)
        << aShown[1].stText;

    // Its buttons name the position too; cancelling writes nothing.
    static std::vector<std::string> astButtons;
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES asking = kept;
    asking.pUserMessage = [](const USER_MESSAGE* pMessage) {
        astButtons.assign(pMessage->szButton, pMessage->szButton + 3);
        return IDCANCEL;
    };
    Set_Host_Services(&asking);
    EXPECT_EQ(Export_Player_Ratings(), -1);
    Set_Host_Services(&kept);
    EXPECT_EQ(astButtons,
              (std::vector<std::string>{"Export Kickers", "Export All Players", "Cancel"}));
}

// A file that repeats players asks once, whatever the answer: OK logs the later repeats, "Ignore
// Duplicate IDs" stops looking. The later line's ratings win either way.
TEST_F(SeasonBuildTest, ADuplicateRatingsFileAsksOnce) {
    Set_Player_Ostrel_ID(5, 0, "Dup1");
    Set_Player_Ostrel_ID(5, 1, "Dup2");
    Write_Text_File("ratings.csv",
                    "header\nDup1,,,,,,30\nDup1,,,,,,40\nDup2,,,,,,50\nDup2,,,,,,60\n"
                    "Dup1,,,,,,70\n");
    for (int nAnswer : {IDOK, IDNO}) {  // OK, "Ignore Duplicate IDs"
        SCOPED_TRACE(nAnswer);
        Test_Clear_Transcript();
        Test_Clear_Debug_Output();
        Test_Answer_Message_Box_With_Caption("Player Rating File", nAnswer);
        ASSERT_EQ(Load_Player_Ratings_CSV(0, "ratings.csv"), 1);
        EXPECT_EQ(Get_Stored_Player_Rating(5, 0, RATING_ACCURACY), 70.0f);
        EXPECT_EQ(Get_Stored_Player_Rating(5, 1, RATING_ACCURACY), 60.0f);
        int nAsked = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nAsked += shown.stText.find("Duplicate Player ID") != std::string::npos;
        EXPECT_EQ(nAsked, 1);
        EXPECT_EQ(Test_Get_Debug_Output().find("ratings.csv line 6: the player Dup1 was listed "
                                               "before") != std::string::npos,
                  nAnswer == IDOK)
            << Test_Get_Debug_Output();
    }
}

// ---- the rookies file --------------------------------------------------------------------------

TEST_F(SeasonBuildTest, TheDraftClassFileHoldsTheRookiesAndLoadsIntoThePool) {
    mkdir("databases", 0755);
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2019);
    int nRookies = 0;
    for (int nTeam = 0; nTeam < 4; nTeam++) {
        for (int nSlot = 50; nSlot < 53; nSlot++, nRookies++) {
            Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CAREER);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD, (nTeam + 1) * 10000 + 2019);
        }
    }
    ASSERT_EQ(Write_Draft_Class_Database(), DRAFT_CLASS_WRITTEN);
    FILE* pFile = Platform_Open_File("databases/rookies-2019.dat", "rb");
    ASSERT_NE(pFile, nullptr);
    fseek(pFile, 0, SEEK_END);
    EXPECT_EQ(ftell(pFile), 756000);
    fclose(pFile);

    gSeasonNumber = -1;  // the season before the class's: 2018
    ASSERT_EQ(Get_Season_Year(), 2018);
    Test_Clear_Debug_Output();
    Load_Draft_Class_Database();
    EXPECT_EQ(Test_Get_Debug_Output().find("outside id"), std::string::npos);
    EXPECT_GE(Count_Players(FIRST_DRAFT_POOL_TEAM, ALL_ROSTERS), nRookies);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(FIRST_DRAFT_POOL_TEAM, 0, VITAL_EXPERIENCE), -1);

    // A rookie's downloaded portrait becomes his photo; an id that would leave the folder is
    // kept to safe characters in both names.
    mkdir("Input/Stats/Players", 0755);
    Write_Text_File("Input/Stats/Players/Rook1.dat", "portrait");
    Write_Text_File("Input/Stats/Players/___up.dat", "portrait of the odd id");
    Set_Player_Ostrel_ID(0, 50, "Rook1");
    Set_Player_Ostrel_ID(1, 50, "../up");
    ASSERT_EQ(Write_Draft_Class_Database(), DRAFT_CLASS_WRITTEN);
    Load_Draft_Class_Database();
    EXPECT_EQ(Read_Text_File("Photos/Downloads/Rook1.jpg"), "portrait");
    EXPECT_EQ(Read_Text_File("Photos/Downloads/___up.jpg"), "portrait of the odd id");
    EXPECT_FALSE(File_Exists("Photos/up.jpg"));

    // An outside id names one player: a later record of the file that repeats it loses it, and
    // the log says so.
    std::string stClass = Read_Text_File("databases/rookies-2019.dat");
    ASSERT_EQ(stClass.size(), 756000u);
    for (int nRecord : {0, 1})
        stClass.replace(nRecord * 756 + offsetof(PLAYER, szOutsideId), 5,
                        nRecord ? std::string("SAME\0", 5) : std::string("Same\0", 5));
    Write_Text_File("databases/rookies-2019.dat", stClass);
    Test_Clear_Debug_Output();
    Load_Draft_Class_Database();
    EXPECT_STREQ(Get_Player_Ostrel_ID(FIRST_DRAFT_POOL_TEAM, 0), "Same");
    EXPECT_STREQ(Get_Player_Ostrel_ID(FIRST_DRAFT_POOL_TEAM, 1), "");
    EXPECT_NE(Test_Get_Debug_Output().find("was cleared from 1 records"), std::string::npos)
        << Test_Get_Debug_Output();

    // A short file: what it lacks reads as empty records, not as the last class's players.
    std::string stFile = Read_Text_File("databases/rookies-2019.dat");
    Write_Text_File("databases/rookies-2019.dat", stFile.substr(0, 756 * 2));
    Load_Draft_Class_Database();
    EXPECT_EQ(Count_Players(FIRST_DRAFT_POOL_TEAM, ALL_ROSTERS), 2);
    EXPECT_EQ(Count_Players(FIRST_DRAFT_POOL_TEAM + 1, ALL_ROSTERS), 0);
}

// ---- what the late steps leave ------------------------------------------------------------------

// The base year's line is cut; the career sums the rest, the year before is last season, and
// the league's figures of that year come out per team. A base year of its own keeps the league
// figures clear of the other builds of the run.
TEST_F(SeasonBuildTest, CareerTotalsEndWithTheSeasonBeforeTheBaseYear) {
    const int nBase = 1990;  // 28 teams in 1989
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nBase);
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++)
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            if (Is_Valid_Team(nTeam) && Is_Player_Slot_Used(nTeam, nSlot))
                Erase_Player_Season_Lines(nTeam, nSlot);
    const int nTeam = 4;
    const int nQb = Find_Position_Slot(nTeam, POS_QB);
    const int nLinebacker = Find_Position_Slot(nTeam, POS_LB);
    ASSERT_GE(nQb, 0);
    ASSERT_GE(nLinebacker, 0);
    Add_Line(nTeam, nQb, nBase - 2, OFF_PASSING_YARDS, 3000);
    const int nPasserLine = Add_Line(nTeam, nQb, nBase - 1, OFF_PASSING_YARDS, 4200);
    Add_Line(nTeam, nQb, nBase, OFF_PASSING_YARDS, 500);
    const int nDefenderLine = Add_Line(nTeam, nLinebacker, nBase - 1, 2, 84);  // tackles
    Set_Season_Line_Stat(nDefenderLine, 4, 112);  // sacks, kept in halves
    Set_Season_Line_Stat(nDefenderLine, 3, 56);   // assists
    Set_Season_Line_Stat(nDefenderLine, 6, 28);   // knockdowns
    // 54 of 560 is 96.4 per thousand: a scale one off would round it up.
    const int kPasserFigures[][2] = {{2, 560}, {3, 350}, {4, 54}, {6, 28}};  // Att Com Int TD
    for (const auto& figure : kPasserFigures)
        Set_Season_Line_Stat(nPasserLine, figure[0], figure[1]);
    const int nReceiver = Find_Position_Slot(nTeam, POS_WR);
    ASSERT_GE(nReceiver, 0);
    const int nReceiverLine = Add_Line(nTeam, nReceiver, nBase - 1, 7, 28);  // rushes
    const int kReceiverFigures[][2] = {{8, 140}, {10, 56}, {6, 280}};        // yards, catches, YAC
    for (const auto& figure : kReceiverFigures)
        Set_Season_Line_Stat(nReceiverLine, figure[0], figure[1]);

    Erase_Future_Season_Lines();
    Rebuild_Career_Totals();

    EXPECT_FALSE(Has_Season_Line_Year(nTeam, nQb, nBase));
    EXPECT_TRUE(Has_Season_Line_Year(nTeam, nQb, nBase - 2));
    EXPECT_EQ(Get_Player_Stat(nTeam, nQb, SEASON_CAREER, OFF_PASSING_YARDS), 7200);
    EXPECT_EQ(Get_Player_Stat(nTeam, nQb, SEASON_PREVIOUS, OFF_PASSING_YARDS), 4200);
    EXPECT_EQ(Get_Player_Stat(nTeam, nQb, SEASON_CURRENT, OFF_PASSING_YARDS), 0);
    EXPECT_EQ(Get_Player_Stat(nTeam, nLinebacker, SEASON_CAREER, 2), 84);

    Write_Historical_Stats_File();
    const std::string stFile = Read_Text_File("HistoricalStats.txt");
    auto Section = [&stFile](const char* szHeading) {
        size_t nStart = stFile.find(szHeading);
        EXPECT_NE(nStart, std::string::npos) << szHeading;
        return nStart == std::string::npos
                   ? std::string()
                   : stFile.substr(nStart, stFile.find("\n\n", nStart + 1) - nStart);
    };
    // Each section's figure of 1989: per team of the year's 28, or one figure over another at its
    // scale; the season before counts for nothing.
    EXPECT_NE(Section("\nPASS_YARDS per team\n").find("\n0, // 1988\n"), std::string::npos);
    const struct {
        const char* szHeading;
        int nValue;
    } kSections[] = {{"PASS_YARDS per team", 150},
                     {"RUSH_YARDS per team", 5},
                     {"PASS_YARDS divided by RUSH_YARDS", 30000},
                     {"YARDS_PER_RUSH", 500},
                     {"YARDS_PER_COMPLETION", 12000},
                     {"TOUCHDOWN_PERCENTAGE", 50},
                     {"COMPLETION_PERCENTAGE", 625},
                     {"INTERCEPTION_PERCENTAGE", 96},
                     {"YARDS_AFTER_CATCH", 500},
                     {"TACKLES per team", 3},
                     {"ASSISTS per team", 2},
                     {"SACKS per team", 2},
                     {"KNOCKDOWNS per team", 1}};
    for (const auto& c : kSections)
        EXPECT_NE(Section(("\n" + std::string(c.szHeading) + "\n").c_str())
                      .find("\n" + std::to_string(c.nValue) + ", // 1989\n"),
                  std::string::npos)
            << c.szHeading;
}

TEST_F(SeasonBuildTest, LeagueTeamCountsByYear) {
    const struct {
        int nYear, nTeams;
    } kCases[] = {{1959, 12}, {1960, 13}, {1961, 22}, {1965, 22}, {1966, 24},
                  {1967, 25}, {1968, 26}, {1975, 26}, {1976, 28}, {1994, 28},
                  {1995, 30}, {1996, 31}, {2001, 31}, {2002, 32}, {2020, 32}};
    for (const auto& c : kCases)
        EXPECT_EQ(Get_League_Team_Count(c.nYear), c.nTeams) << c.nYear;
}

// The base year's draft class is rated by its pick: 81 rising to 88 for the first two picks, 80
// and 87 for the third, 77 and 84 for the 33rd; a rookie of another draft, or one left a free
// agent, keeps his ratings.
TEST_F(SeasonBuildTest, BaseYearRookiesAreRatedByTheirPick) {
    const int nTeam = 6;
    const struct {
        int nTeam, nSlot, nPick, nDraftYear;
        int nOverall, nPotential;  // -1: left as he was
    } kCases[] = {{nTeam, 10, 1, FIXTURE_FIRST_YEAR, 81, 88},
                  {nTeam, 11, 33, FIXTURE_FIRST_YEAR, 77, 84},
                  {nTeam, 12, 3, FIXTURE_FIRST_YEAR, 80, 87},
                  {nTeam, 14, 2, FIXTURE_FIRST_YEAR, 81, 0},
                  {nTeam, 13, 5, FIXTURE_FIRST_YEAR - 1, -1, -1},
                  {FREE_AGENT_TEAM, 0, 1, FIXTURE_FIRST_YEAR, -1, -1}};
    float afBefore[std::size(kCases)];
    for (size_t n = 0; n < std::size(kCases); n++) {
        const auto& c = kCases[n];
        ASSERT_TRUE(Is_Player_Slot_Used(c.nTeam, c.nSlot));
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_DRAFT_PICK, 100000 + c.nPick);
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_DRAFT_RECORD, 70000 + c.nDraftYear);
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_BIRTH_DATE,
                              (FIXTURE_FIRST_YEAR - 22) * 10000 + 101);
        afBefore[n] = Overall(c.nTeam, c.nSlot);
    }
    Set_Drafted_Rookie_Ratings();
    for (size_t n = 0; n < std::size(kCases); n++) {
        const auto& c = kCases[n];
        SCOPED_TRACE(std::to_string(c.nTeam) + " pick " + std::to_string(c.nPick));
        if (c.nOverall < 0) {
            EXPECT_EQ(Overall(c.nTeam, c.nSlot), afBefore[n]);
            continue;
        }
        EXPECT_NEAR(Overall(c.nTeam, c.nSlot), c.nOverall, 0.5);
        if (c.nPotential > 0) {  // 0: his growth rate tops out before the potential asked
            EXPECT_EQ((int)Get_Player_Potential(c.nTeam, c.nSlot), c.nPotential);
        }
    }
}

// A flagged prospect rated above 60 is pulled a third of the way toward 60 from 120; one below
// keeps his overall, and so does a player without the flag.
TEST_F(SeasonBuildTest, FlaggedProspectsAbove60ArePulledDown) {
    const int nTeam = 6;
    const struct {
        int nSlot, bFlagged;
        float fBefore, fAfter;
    } kCases[] = {{23, 1, 75, 65}, {24, 1, 50, 50}, {25, 0, 75, 75}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(nTeam, c.nSlot, VITAL_RANDOM_PROSPECT, c.bFlagged);
        Scale_Player_Ratings_To_Overall(nTeam, c.nSlot, c.fBefore);
    }
    Adjust_Flagged_Player_Overall();
    for (const auto& c : kCases)
        EXPECT_NEAR(Overall(nTeam, c.nSlot), c.fAfter, 0.5) << c.nSlot;
}

// Past his position's peak age a player's ratings fall by a share that grows with the years
// past it: clones of one back at 27 (his peak), 28 and 30 keep, lose 0.5 % and lose 2.14 %. A
// quarterback's peak of 32 comes a year later every 20 seasons after 1950: 35 in 2010.
TEST_F(SeasonBuildTest, ImportedPlayersPastTheirPeakDecline) {
    const int nTeam = 6;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2010 - Get_Season_Number());
    const struct {
        int nSlot, nPosition, nAge;
        float fShare;
    } kCases[] = {{20, POS_RB, 27, 1.0f},
                  {21, POS_RB, 28, 0.995f},
                  {22, POS_RB, 30, 1.0f - 2.5f / 7 * 0.06f},
                  {23, POS_QB, 35, 1.0f},
                  {24, POS_QB, 36, 0.995f}};
    for (const auto& c : kCases) {
        ASSERT_TRUE(Is_Player_Slot_Used(nTeam, c.nSlot));
        Set_Player_Vital_Stat(nTeam, c.nSlot, VITAL_POSITION, c.nPosition);
        Set_Player_Vital_Stat(nTeam, c.nSlot, VITAL_BIRTH_DATE,
                              (Get_Season_Year() - c.nAge) * 10000 + 101);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, c.nSlot, 60.0f, nRating);
    }
    Age_Imported_Players();
    const int kPlainWeight = 14;  // a rating whose share is the whole fraction
    for (const auto& c : kCases) {
        const int nPeakSlot = c.nPosition == POS_RB ? kCases[0].nSlot : kCases[3].nSlot;
        const float fPeak = Get_Stored_Player_Rating(nTeam, nPeakSlot, kPlainWeight);
        EXPECT_NEAR(Get_Stored_Player_Rating(nTeam, c.nSlot, kPlainWeight), fPeak * c.fShare, 0.01f)
            << c.nAge;
    }
}

// A team named in the cap-room file has its payroll fitted to the cap less its room: a cap hit
// above the cap impact raises the salary to it. An unknown team is reported, but not on the last
// line.
TEST_F(SeasonBuildTest, CapRoomFileFitsTheTeamsItNames) {
    const int nTeam = 1;
    const int nSlot = Find_Position_Slot(nTeam, POS_QB);
    const int nImpact = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT);
    Set_Player_Vital_Stat(nTeam, nSlot, 7, (nImpact + 3000) * 1000);  // cap hit in dollars
    // Room that leaves the target 10 million above the payroll.
    const int64_t nRoom = (int64_t)Get_Universe_Stat(UNIVERSE_SALARY_CAP) -
                          (int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000 - 10000000;
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, sizeof szNickname, nTeam, TEAM_NICKNAME);
    Write_Text_File("Input/Stats/2021_caproom.csv", std::string("Nowhere Nobodies,$1000\n") +
                                                        szNickname + ",$" + std::to_string(nRoom) +
                                                        "\nNobody Else,$1000");
    Import_Cap_Room_File();
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT), nImpact + 3000);
    int nWarnings = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
        if (shown.stCaption == "Import Warning") {
            nWarnings++;
            EXPECT_EQ(shown.stText,
                      "Error in Input/Stats/2021_caproom.csv. Can't find team: "
                      "Nowhere Nobodies");
        }
    }
    EXPECT_EQ(nWarnings, 1);
}

// A salary below the league minimum is raised to it and the bonus pays for the raise over the
// contract, down to nothing; the free agents are left to their own rules.
TEST_F(SeasonBuildTest, MinimumSalariesAreRaisedOutOfTheBonus) {
    const struct {
        int nTeam, nSlot, nShort, nLength, nBonus;
        int nSalaryAfterShort, nBonusAfter;
    } kCases[] = {{2, 5, 10, 3, 100, 0, 70},
                  {2, 6, 50, 4, 100, 0, 0},
                  {FREE_AGENT_TEAM, 0, 10, 3, 100, 10, 100}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_EXPERIENCE, 2);
        const int nMinimum = Get_League_Minimum_Salary(2);
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_SALARY, nMinimum - c.nShort);
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_CONTRACT_LENGTH, c.nLength);
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_SIGNING_BONUS, c.nBonus);
    }
    Raise_Salaries_To_Minimum();
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nTeam << " " << c.nSlot);
        EXPECT_EQ(Get_Player_Vital_Stat_Raw(c.nTeam, c.nSlot, VITAL_SALARY),
                  Get_League_Minimum_Salary(2) - c.nSalaryAfterShort);
        EXPECT_EQ(Get_Player_Vital_Stat_Raw(c.nTeam, c.nSlot, VITAL_SIGNING_BONUS), c.nBonusAfter);
    }
}

// Every contract ends up at least the minimum salary for at least a year, and its length covers
// the years left.
TEST_F(SeasonBuildTest, ContractMinimumsAreFixed) {
    const int nTeam = 3;
    Set_Player_Vital_Stat(nTeam, 7, VITAL_EXPERIENCE, 4);
    Set_Player_Vital_Stat(nTeam, 7, VITAL_SALARY, 1);
    Set_Player_Vital_Stat(nTeam, 7, VITAL_CONTRACT_YEARS_LEFT, 0);
    Set_Player_Vital_Stat(nTeam, 7, VITAL_CONTRACT_LENGTH, 0);
    Set_Player_Vital_Stat(nTeam, 8, VITAL_CONTRACT_YEARS_LEFT, 3);
    Set_Player_Vital_Stat(nTeam, 8, VITAL_CONTRACT_LENGTH, 1);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 1, VITAL_CONTRACT_YEARS_LEFT, 0);
    Fix_Contract_Minimums();
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, 7, VITAL_SALARY), Get_League_Minimum_Salary(4));
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, 7, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, 7, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, 8, VITAL_CONTRACT_LENGTH), 3);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(FREE_AGENT_TEAM, 1, VITAL_CONTRACT_YEARS_LEFT), 1);
}

// Every payroll comes to 95 % of the cap; without a cap, of the inflated default cap.
TEST_F(SeasonBuildTest, PayrollsAreFittedTo95PerCentOfTheCap) {
    const struct {
        int nCap, nInflation;
        int64_t nTarget;
    } kCases[] = {{200000000, 1000, 190000000}, {0, 1200, 208050000}};
    for (const auto& c : kCases) {
        Build_Fixture_League();
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, c.nCap);
        Set_Universe_Stat(UNIVERSE_INFLATION, c.nInflation);
        Fit_All_Payrolls_To_Cap();
        for (int nTeam : {0, 13, 31})
            EXPECT_NEAR((double)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000,
                        (double)c.nTarget, c.nTarget * 0.005)
                << c.nCap << " team " << nTeam;
    }
}

// A nudge of 5 moves a player by his position's share (a fifth for a quarterback, 0.7 for the
// other backs and receivers) of 5 x (20 - his distance from 72) / 20; one 20 or more from 72
// is left alone.
TEST_F(SeasonBuildTest, NudgesMoveMiddlingPlayersByTheirPositionsShare) {
    const int nTeam = 9;
    const struct {
        int nPosition;
        float fOverall, fShare;
    } kCases[] = {{POS_QB, 72.0f, 0.2f}, {POS_WR, 72.0f, 0.7f}, {POS_G, 72.0f, 1.0f},
                  {POS_T, 62.0f, 1.0f},  {POS_C, 95.0f, 0.0f},  {POS_DE, 93.0f, 0.0f}};
    int anSlots[6];
    float afBefore[6];
    for (int n = 0; n < 6; n++) {
        anSlots[n] = Find_Position_Slot(nTeam, kCases[n].nPosition);
        ASSERT_GE(anSlots[n], 0);
        Scale_Player_Ratings_To_Overall(nTeam, anSlots[n], kCases[n].fOverall);
        afBefore[n] = Overall(nTeam, anSlots[n]);
        ASSERT_NEAR(afBefore[n], kCases[n].fOverall, 1.0);
    }
    Nudge_Team_Ratings(nTeam, 5.0f);
    for (int n = 0; n < 6; n++) {
        float fGain = fmaxf(0.0f, 20.0f - fabsf(72.0f - afBefore[n])) * 5.0f / 20.0f;
        EXPECT_NEAR(Overall(nTeam, anSlots[n]), afBefore[n] + fGain * kCases[n].fShare, 0.4)
            << kCases[n].nPosition;
    }
}

// Each team's defence follows its scheme of the year, the schemes of 2018 standing for every
// later year; before 2016 the schemes are left as they were.
TEST_F(SeasonBuildTest, DefensiveSchemesFollowTheYear) {
    const struct {
        int nYear, anSchemes[4];  // teams 0, 2, 5 and 13
    } kCases[] = {
        {2016, {1, 1, 0, 1}}, {2018, {0, 1, 1, 0}}, {2021, {0, 1, 1, 0}}, {2015, {-1, -1, -1, -1}}};
    const int anTeams[] = {0, 2, 5, 13};
    for (const auto& c : kCases) {
        for (int nTeam : anTeams)
            Set_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME, -1);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nYear);
        Set_Team_Schemes_And_Playbooks();
        for (int n = 0; n < 4; n++)
            EXPECT_EQ(Get_Team_Stat(anTeams[n], TEAM_DEFENSIVE_SCHEME), c.anSchemes[n])
                << c.nYear << " team " << anTeams[n];
    }
    // Every team's scheme of each year, pinned in one number.
    ValueDigest schemes;
    for (int nTeam = 0; nTeam < 32; nTeam++)
        for (int nYear = 2016; nYear <= 2018; nYear++)
            schemes.Add(Get_Team_Scheme_For_Year(nTeam, nYear));
    EXPECT_EQ(schemes.Value(), 7419288198505499989ULL);
}

// The running quarterbacks' teams take that playbook from 2013 on, not before.
TEST_F(SeasonBuildTest, RunningQuarterbacksPlaybookIsTakenFrom2013) {
    const int nTeam = 4;  // one of those teams
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(nTeam);
    snprintf(pBook->szName, sizeof pBook->szName, "Running QB");
    const uint8_t* pImage = Get_Team_Playbook_Image(nTeam, 0);
    mkdir("playbooks", 0755);
    Write_Text_File("playbooks/Running QB.opb",
                    std::string(pImage, pImage + Get_Playbook_Image_Size(0)));
    gSeasonNumber = 0;
    for (int nYear : {2012, 2013, 2015}) {
        snprintf(Edit_Team_Offensive_Playbook(nTeam)->szName, sizeof pBook->szName, "Before");
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
        Set_Team_Schemes_And_Playbooks();
        const char* szName = Get_Team_Offensive_Playbook(nTeam)->szName;
        EXPECT_EQ(strcmp(szName, "Running QB") == 0, nYear >= 2013) << nYear;
    }
}

// A team with a record target is moved to within a thousandth of the league average of its
// target strength; a team without one is left as it was.
TEST_F(SeasonBuildTest, TeamStrengthsMeetTheirRecordTargets) {
    const int nAverage = Get_League_Average_Strength();
    ASSERT_GT(nAverage, 0);
    const struct { int nTeam, nRecordTarget; } kCases[] = {{3, 1150}, {8, 850}, {12, 0}};
    int anTargets[3];
    for (int n = 0; n < 3; n++) {
        Set_Team_Stat(kCases[n].nTeam, TEAM_IMPORT_STRENGTH, kCases[n].nRecordTarget);
        anTargets[n] =
            kCases[n].nRecordTarget > 0
                ? Get_Team_Strength_Target(nAverage, Get_Team_Overall_Strength(kCases[n].nTeam),
                                           kCases[n].nRecordTarget)
                : Get_Team_Overall_Strength(kCases[n].nTeam);
    }
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        if (nTeam != 3 && nTeam != 8)
            Set_Team_Stat(nTeam, TEAM_IMPORT_STRENGTH, 0);
    Fit_Team_Strengths();
    EXPECT_GT(anTargets[0], nAverage);
    EXPECT_LT(anTargets[1], nAverage);
    for (int n = 0; n < 3; n++)
        EXPECT_NEAR(Get_Team_Overall_Strength(kCases[n].nTeam), anTargets[n], nAverage / 1000)
            << kCases[n].nTeam;
}

// The potential is stepped to the target both ways; raising it for a player already in his
// prime moves the prime's start two years past his age.
TEST_F(SeasonBuildTest, PotentialIsSteppedToTheTarget) {
    const int nTeam = 11;
    const int nSlot = 4;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE, (FIXTURE_FIRST_YEAR - 26) * 10000 + 101);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_END, 33);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START, 27);
    ASSERT_EQ(Get_Player_Age(nTeam, nSlot), 26);
    const int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    EXPECT_GT(Set_Player_Potential_For_Overall(nTeam, nSlot, nPotential + 2), 0);
    EXPECT_EQ((int)Get_Player_Potential(nTeam, nSlot), nPotential + 2);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START), 28);
    Set_Player_Potential_For_Overall(nTeam, nSlot, nPotential - 2);
    EXPECT_EQ((int)Get_Player_Potential(nTeam, nSlot), nPotential - 2);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START), 28);  // only when raised
    EXPECT_EQ(Set_Player_Potential_For_Overall(nTeam, nSlot, nPotential - 2), 0);

    // A player of 21 at the door of his prime has it moved to 25, not to 23.
    const int nYoung = 5;
    Set_Player_Vital_Stat(nTeam, nYoung, VITAL_BIRTH_DATE, (FIXTURE_FIRST_YEAR - 21) * 10000 + 101);
    Set_Player_Vital_Stat(nTeam, nYoung, VITAL_PRIME_END, 30);
    Set_Player_Vital_Stat(nTeam, nYoung, VITAL_PRIME_START, 22);
    ASSERT_EQ(Get_Player_Age(nTeam, nYoung), 21);
    Set_Player_Potential_For_Overall(nTeam, nYoung, (int)Get_Player_Potential(nTeam, nYoung) + 2);
    EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nYoung, VITAL_PRIME_START), 25);
}

// ---- a whole build -----------------------------------------------------------------------------

// The fixture's teams listed in reverse order and one player too old to import: the built league
// has its teams sorted by name, has dropped the old player, keeps no player's note of a line from
// a past season, and has its young players rated as grown.
TEST_F(SeasonBuildTest, ABuiltLeagueIsSortedAndHoldsOnlyFitPlayers) {
    const int nOldTeam = 4, nOldSlot = 40, nYear = 2021;
    Set_Player_Vital_Stat(nOldTeam, nOldSlot, VITAL_BIRTH_DATE, (nYear - 51) * 10000 + 101);
    Set_Player_Last_Name(nOldTeam, nOldSlot, "Oldtimer");
    std::vector<int> anTeams = Fixture_Team_Numbers();
    std::reverse(anTeams.begin(), anTeams.end());
    ASSERT_TRUE(Write_Fixture_Build_Inputs(nYear, anTeams, true));
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
    {
        Progress_Steps progress;
        ASSERT_EQ(Build_Season_Database(), BUILD_OK);
        EXPECT_GE(progress.Taken(), progress.Total());  // the progress bar ends full
    }

    ASSERT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT);
    for (int nTeam = 0; nTeam + 1 < FIXTURE_TEAM_COUNT; nTeam++) {
        char szCity[TEAM_STRING_SIZE], szNext[TEAM_STRING_SIZE];
        Get_Team_String(szCity, sizeof(szCity), nTeam, TEAM_CITY);
        Get_Team_String(szNext, sizeof(szNext), nTeam + 1, TEAM_CITY);
        EXPECT_LT(strcmp(szCity, szNext), 0) << szCity << " before " << szNext;
    }
    int nOld = 0, nStale = 0;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            nOld += strcmp(Get_Player_Last_Name_Ptr(nTeam, nSlot), "Oldtimer") == 0;
            int nLine = Get_Player_Season_Line_Cache(nTeam, nSlot);
            nStale += nLine != NO_SEASON_LINE && (Get_Season_Line_Year(nLine) != nYear ||
                                                  Get_Season_Line_Team(nLine) != nTeam);
        }
    }
    EXPECT_EQ(nOld, 0);
    EXPECT_EQ(nStale, 0);
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)  // even, till the computer sets them
        EXPECT_EQ(Get_Team_Stat(nTeam, TEAM_RUN_PASS_BALANCE), 10) << nTeam;
    // A player under 25 in the last year built is rated as he will be at 25, and his potential
    // is that rating: it stays within a few points of his overall.
    int nYoung = 0, nFarBelowPotential = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot) || Get_Player_Age(nTeam, nSlot) >= 25)
                continue;
            nYoung++;
            nFarBelowPotential += Get_Player_Potential(nTeam, nSlot) > Overall(nTeam, nSlot) + 2.5f;
        }
    }
    EXPECT_GT(nYoung, 100);
    EXPECT_EQ(nFarBelowPotential, 0);
}

// A 2021 build whose ratings file leaves out the first pick of that year's draft: he is rated by
// his draft slot, about 81 once the teams' strengths are fitted.
TEST_F(SeasonBuildTest, ABuiltRookieLeftOutOfTheRatingsFileIsRatedByHisDraftSlot) {
    const int nYear = 2021, nRookieTeam = 3, nRookieSlot = 30;
    Set_Player_Vital_Stat(nRookieTeam, nRookieSlot, VITAL_DRAFT_RECORD,
                          (nRookieTeam + 1) * 10000 + nYear);
    Set_Player_Vital_Stat(nRookieTeam, nRookieSlot, VITAL_DRAFT_PICK, 100000 + 1);
    const int nRookieId = Get_Player_ID(nRookieTeam, nRookieSlot);
    Set_Player_Ostrel_ID(5, 0, "Rated1");
    ASSERT_TRUE(Write_Fixture_Build_Inputs(nYear, Fixture_Team_Numbers(), true));
    for (const char* szFolder : {"Input/Ratings", "Input/Ratings/Simulation"})
        mkdir(szFolder, 0755);
    Write_Text_File("Input/Ratings/Simulation/2021_Player_Ratings.csv", "header\nRated1,,,,,,66\n");
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
    ASSERT_EQ(Build_Season_Database(), BUILD_OK);
    int nTeam, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nRookieId));
    EXPECT_NEAR(Overall(nTeam, nSlot), 81.0f, 0.5f);
}

// Until the first capped year (2015) a build fits every payroll to 95 % of its year's cap; from
// it on the payrolls are left as the import made them (no cap-room file is given here).
TEST_F(SeasonBuildTest, OnlyBuildsBeforeTheCappedYearsFitPayrollsToTheCap) {
    for (const auto& [nYear, bFitted] : {std::pair{2014, true}, std::pair{2015, false}}) {
        SCOPED_TRACE(nYear);
        Build_Fixture_League();
        ASSERT_TRUE(Write_Fixture_Build_Inputs(nYear, Fixture_Team_Numbers(), true));
        char szCapRoom[IMPORT_PATH_SIZE];
        Format_String(szCapRoom, sizeof(szCapRoom), CAP_ROOM_FILE_FORMAT, nYear);
        ASSERT_EQ(remove(szCapRoom), 0);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
        ASSERT_EQ(Build_Season_Database(), BUILD_OK);
        const double fTarget = Get_Universe_Stat(UNIVERSE_SALARY_CAP) * 0.95;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
            const double fPayroll = Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000.0;
            EXPECT_EQ(fabs(fPayroll - fTarget) < fTarget * 0.005, bFitted)
                << "team " << nTeam << ": " << fPayroll << " for " << fTarget;
        }
    }
}

// ---- a build refused ---------------------------------------------------------------------------

// A build that makes no team, or teams without players, builds nothing, and its progress window
// is closed.
TEST_F(SeasonBuildTest, ABuildRefusedClosesItsProgressWindow) {
    static int nOpen;
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES counting = kept;
    counting.pOpenProgress = [](const char*, int) { return ++nOpen, 1; };
    counting.pCloseProgress = [] { nOpen--; };
    for (int nRefusal : {BUILD_NO_TEAMS, BUILD_NO_PLAYERS}) {
        SCOPED_TRACE(nRefusal);
        Build_Fixture_League();
        ASSERT_TRUE(Write_Fixture_Build_Inputs(2021, Fixture_Team_Numbers(), false));
        if (nRefusal == BUILD_NO_TEAMS)
            Write_Text_File("Input/Stats/2021_teams.csv", "header\n12345678901,no letter first\n");
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
        nOpen = 0;
        Set_Host_Services(&counting);
        EXPECT_EQ(Build_Season_Database(), nRefusal);
        Set_Host_Services(&kept);
        EXPECT_EQ(nOpen, 0);
    }
}

TEST_F(SeasonBuildTest, AMissingTeamsFileBuildsNothingAndKeepsTheUniverse) {
    mkdir("databases", 0755);
    mkdir("input", 0755);
    mkdir("input/stats", 0755);
    mkdir("input/stats/leagues", 0755);
    Write_Text_File("input/stats/leagues/2020_league.csv", "h\nA,B,C,D,E\nF,G,H,I,J\n");
    remove("input/stats/2020_teams.csv");
    Write_Text_File("databases/universe-2020.dat", "kept");
    int nTeams = Count_Active_Teams();
    EXPECT_EQ(Create_Universe_For_Year(2020), BUILD_NO_LEAGUE_FILES);
    EXPECT_EQ(Read_Text_File("databases/universe-2020.dat"), "kept");
    EXPECT_EQ(Count_Active_Teams(), nTeams);  // the league in memory is untouched too
    int nNotices = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nNotices += shown.stText.find("no 2020 database was built") != std::string::npos;
    EXPECT_EQ(nNotices, 1);
}

// A teams file that makes no team: nothing is saved, and the game in memory is the one before the
// build, byte for byte.
TEST_F(SeasonBuildTest, ABuildThatMakesNoTeamLeavesTheGameAsItWas) {
    mkdir("Databases", 0755);
    ASSERT_EQ(Save_Game_File(DEFAULT_UNIVERSE_FILE_NAME), SAVE_OK);
    mkdir("Input/Stats/leagues", 0755);
    Write_Text_File("Input/Stats/leagues/2020_league.csv", "h\nA,B,C,D,E\nF,G,H,I,J\n");
    Write_Text_File("Input/Stats/2020_teams.csv", "header\n12345678901,no letter first\n");
    gCurrentWeek = 5;  // a game under way
    std::string stBefore((const char*)Test_League_Block(), sizeof(SAVED_STATE));
    EXPECT_EQ(Create_Universe_For_Year(2020), BUILD_NO_TEAMS);
    EXPECT_FALSE(File_Exists("databases/universe-2020.dat"));
    // The name matcher's two reports were begun anew, each with its heading.
    EXPECT_EQ(Read_Text_File(ROSTER_DOUBLES_PATH), "Names found twice in game database:\n\n\n");
    EXPECT_EQ(Read_Text_File(ROSTER_UNKNOWNS_PATH), "Names not found in game database:\n\n\n");
    EXPECT_TRUE(stBefore == std::string((const char*)Test_League_Block(), sizeof(SAVED_STATE)));
    int nNotices = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nNotices += shown.stText.find("made no team") != std::string::npos;
    EXPECT_EQ(nNotices, 1);
}

}  // namespace

namespace {

TEST(BuildYears, YearsOutsideTheBuildsAreClamped) {
    EXPECT_EQ(Clamp_Build_Year(1940), 1951);
    EXPECT_EQ(Clamp_Build_Year(2030), 2021);
    EXPECT_EQ(Clamp_Build_Year(1999), 1999);
}

// The whole-number columns of a seasons file, the players each counts for and the statistic it
// fills, pinned whole in one number.
TEST(SeasonColumns, EachColumnFillsItsStatistic) {
    int nCount = 0;
    const SEASON_COLUMN_STAT* pColumns = Get_Season_Columns(&nCount);
    ValueDigest columns;
    columns.Add(pColumns, sizeof *pColumns * (size_t)nCount);
    EXPECT_EQ(columns.Value(), 12119450171222952336ULL);
}

// A kicker's line: his short kicks made and tried are each the sum of their two columns.
TEST_F(SeasonBuildTest, AKickersLineSumsItsShortKicks) {
    int nSlot = Find_Position_Slot(0, POS_K);
    ASSERT_GE(nSlot, 0);
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 0, TEAM_ABBREVIATION);
    std::vector<std::string> astFields(95);
    astFields[1] = std::to_string(Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_PLAYER_ID));
    astFields[3] = "2015";
    astFields[4] = szTeam;
    astFields[6] = "Any Name";
    astFields[7] = "K";
    astFields[9] = "16";
    const int kShortKicks[][2] = {{81, 2}, {82, 3}, {86, 4}, {87, 6}};  // made 2 + 3, tried 4 + 6
    for (const auto& column : kShortKicks)
        astFields[column[0]] = std::to_string(column[1]);
    std::string stLine;
    for (const std::string& stField : astFields)
        stLine += stField + ",";
    ASSERT_EQ(Import_Season_Line(stLine.data()), 1);
    int nLine = Find_Player_Season_Line(0, nSlot, 0, 2015);
    ASSERT_GE(nLine, 0);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 11), 5);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 10), 10);
}

// Each line's value adds to the player's career value; only the season before the base year's
// adds to his lineman build as well.
TEST_F(SeasonBuildTest, OnlyTheLastSeasonsValueAddsToTheLinemanBuild) {
    const int nSlot = Find_Position_Slot(0, POS_QB), kCareerValue = 9;  // the import's vital
    ASSERT_GE(nSlot, 0);
    char szTeam[TEAM_STRING_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), 0, TEAM_ABBREVIATION);
    const int nValue = Get_Player_Vital_Stat_Raw(0, nSlot, kCareerValue);
    const int nBuild = Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_LINEMAN_BUILD);
    for (const auto& line : {std::pair<int, int>{FIXTURE_FIRST_YEAR - 1, 5}, {2015, 3}}) {
        std::vector<std::string> astFields(95);
        astFields[1] = std::to_string(Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_PLAYER_ID));
        astFields[3] = std::to_string(line.first);
        astFields[4] = szTeam;
        astFields[6] = "Any Name";
        astFields[7] = "QB";
        astFields[94] = std::to_string(line.second);
        std::string stLine;
        for (const std::string& stField : astFields)
            stLine += stField + ",";
        ASSERT_EQ(Import_Season_Line(stLine.data()), 1) << line.first;
    }
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, nSlot, kCareerValue), nValue + 8);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_LINEMAN_BUILD), nBuild + 5);
}

// Each position's peak age, pinned whole: at 31 a player of each position has declined by his
// years past its peak, or not at all.
TEST_F(SeasonBuildTest, EachPositionDeclinesFromItsOwnPeak) {
    const int nTeam = 6, nFirstSlot = 20, kPlainWeight = 14;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        ASSERT_TRUE(Is_Player_Slot_Used(nTeam, nFirstSlot + nPosition));
        Set_Player_Vital_Stat(nTeam, nFirstSlot + nPosition, VITAL_POSITION, nPosition);
        Set_Player_Vital_Stat(nTeam, nFirstSlot + nPosition, VITAL_BIRTH_DATE,
                              (Get_Season_Year() - 31) * 10000 + 101);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, nFirstSlot + nPosition, 60.0f, nRating);
    }
    Age_Imported_Players();
    ValueDigest ratings;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        ratings.Add((int)lroundf(
            1000 * Get_Stored_Player_Rating(nTeam, nFirstSlot + nPosition, kPlainWeight)));
    EXPECT_EQ(ratings.Value(), 12474262899881578507ULL);
}

// Loading the playbooks with a report closes the progress window it opened.
int gnOpenProgressWindows = 0;

TEST_F(SeasonBuildTest, LoadingThePlaybooksClosesItsProgressWindow) {
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES counting = kept;
    counting.pOpenProgress = [](const char*, int) {
        gnOpenProgressWindows++;
        return 1;
    };
    counting.pCloseProgress = [] { gnOpenProgressWindows--; };
    Set_Host_Services(&counting);
    Import_Playbooks(1);
    Set_Host_Services(&kept);
    EXPECT_EQ(gnOpenProgressWindows, 0);
}

// A player both a returner and a blocker is dropped; a returner or a blocker alone stays, and the
// roster closes up behind the one dropped.
TEST_F(SeasonBuildTest, OnlyTwoWaySpecialistsAreRemoved) {
    const int nTeam = 7;
    const struct {
        const char* szLast;
        float fReturns, fBlocking;
        bool bKept;
    } kCases[] = {{"Returner", 90, 10, true}, {"Both", 90, 90, false}, {"Blocker", 10, 90, true}};
    for (int n = 0; n < 3; n++) {
        const int nSlot = 30 + n;
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, nSlot, 10.0f, nRating);
        Set_Player_Rating(nTeam, nSlot, kCases[n].fReturns, RATING_KICK_RETURNS);
        Set_Player_Rating(nTeam, nSlot, kCases[n].fBlocking, RATING_RUN_BLOCKING);
        Set_Player_Last_Name(nTeam, nSlot, kCases[n].szLast);
    }
    Remove_Two_Way_Specialists();
    for (const auto& c : kCases) {
        bool bFound = false;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            bFound |= Is_Player_Slot_Used(nTeam, nSlot) &&
                      strcmp(Get_Player_Last_Name_Ptr(nTeam, nSlot), c.szLast) == 0;
        EXPECT_EQ(bFound, c.bKept) << c.szLast;
    }
    int nUsed = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        nUsed += Is_Player_Slot_Used(nTeam, nSlot);
    for (int nSlot = 0; nSlot < nUsed; nSlot++)
        EXPECT_TRUE(Is_Player_Slot_Used(nTeam, nSlot)) << nSlot;
}

}  // namespace
