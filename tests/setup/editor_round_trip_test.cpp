// What a person enters in the editors at the limits of each field, saved and resumed through the
// game's own save and load: the league comes back as it was entered, field for field.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdio.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/text_files.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

namespace {

#define EDITED_TEAM 4
#define EDITED_SLOT 0  // a player with career season lines
#define LE_SALARY_CAP 1317
#define LE_START_YEAR 1089
#define LE_INFLATION 1323
#define LE_SEASON_GAMES 1315
#define LE_SALARY_DEMANDS 1079
#define LE_PLAYER_AGING 1213
#define LE_EXTRA_POINT_LINE 1210
#define LE_PERIOD_LENGTH 1211
#define LE_CASH 1086
#define CE_POPULATION 1289
#define CE_REGION 1290
#define CE_GROWTH 1291
#define CE_INCOME 1292
#define CE_ALTITUDE 1293
#define CE_LONGITUDE 1294
#define CE_LATITUDE 1295
#define CE_TIME_ZONE 1252
#define CE_ERASE_CITY 1319
#define SE_CAPACITY 1248
#define SE_STRUCTURE 1250
#define SE_CONVENIENCE 1309
#define SE_SIGHT_LINES 1311
#define EP_BIRTH_DATE 1259
#define EP_PEAK_START 1273
#define EP_PEAK_END 1274
#define EP_HEIGHT 1264
#define EP_WEIGHT 1265
#define EP_INJURED_WEEKS 1269
#define EP_SEASONS 1262
#define EP_UNIFORM 1283
#define EP_BONUS 1348
#define EP_CONTRACT_YEARS 1260
#define EP_YEARS_LEFT 1385
#define EP_DRAFT_YEAR 1266
#define EP_DRAFT_ROUND 1267
#define EP_DRAFT_PICK 1268
#define EP_SEASON_VIEW 1218
#define EP_LINE_YEAR 1153
#define EP_FIRST_STAT 1133
#define EP_DONE 1285
#define EP_DELETE 3
#define EP_COPY 1258
#define EP_LAST_NAME 1271
#define EP_POSITION 1217
#define EP_ANY_POSITION_ROW POSITION_COUNT
#define DRAFTED_SLOT 1
#define ER_DONE 1285
#define FIRST_LINE_VIEW 4
#define LE_TEAM 1132
#define LE_LOYALTY 1019
#define LE_WINS 1087
#define LE_LOSSES 1088
#define LE_COMPUTER 1098
#define LE_GM_NAME 1316
#define LE_LEAGUE_REVENUE 1080
#define LE_ALL_CPU 1262
#define LE_ADD_TEAM 11
#define LE_REFRESH 1261

typedef std::unique_ptr<SAVED_STATE> BLOCK;

BLOCK Copy_League() {
    BLOCK pBlock(new SAVED_STATE);
    memcpy(pBlock.get(), Test_League_Block(), sizeof(SAVED_STATE));
    return pBlock;
}

struct MEMBER {
    const char* szName;
    size_t nOffset;
};

// The member of a record that holds byte nAt of it, with the index of the 4-byte word within it.
std::string Name_Member(const std::vector<MEMBER>& members, size_t nAt) {
    const MEMBER* pFound = &members[0];
    for (const MEMBER& member : members) {
        if (member.nOffset <= nAt)
            pFound = &member;
    }
    return std::string(pFound->szName) + "[" + std::to_string((nAt - pFound->nOffset) / 4) + "]";
}

#define M(record, member) \
    { #member, offsetof(record, member) }

// The field that holds byte nAt of the block: a top-level member, a team's or a city's member,
// or a player's, each with its index.
std::string Name_Block_Byte(size_t nAt) {
    static const std::vector<MEMBER> kBlock = {M(SAVED_STATE, szSavedGameName),
                                               M(SAVED_STATE, anLeagueAverages),
                                               M(SAVED_STATE, anUniverseStats),
                                               M(SAVED_STATE, aszLeagueNames),
                                               M(SAVED_STATE, aTeams),
                                               M(SAVED_STATE, aCities),
                                               M(SAVED_STATE, aaabDraftPickOwners),
                                               M(SAVED_STATE, aGames),
                                               M(SAVED_STATE, anPreferenceInts),
                                               M(SAVED_STATE, anPreferenceShorts),
                                               M(SAVED_STATE, aanDivisionStandings),
                                               M(SAVED_STATE, anPostseasonWeeks),
                                               M(SAVED_STATE, aSeasonLines),
                                               M(SAVED_STATE, abUnused8),
                                               M(SAVED_STATE, anDraftPickLog),
                                               M(SAVED_STATE, szGameHtmlHead),
                                               M(SAVED_STATE, aaaRecordBook)};
    static const std::vector<MEMBER> kTeam = {M(TEAM, aszStrings),
                                              M(TEAM, aPlayers),
                                              M(TEAM, abReturners),
                                              M(TEAM, aaanTotals),
                                              M(TEAM, anStats),
                                              M(TEAM, anStadiumStats),
                                              M(TEAM, anFinancialStats),
                                              M(TEAM, aanYearlyChars),
                                              M(TEAM, aanYearlyInts),
                                              M(TEAM, aanSchedule),
                                              M(TEAM, abOffensivePlaybook),
                                              M(TEAM, aanFormationLineups),
                                              M(TEAM, abDefensivePlaybook)};
    static const std::vector<MEMBER> kPlayer = {
        M(PLAYER, szLastName),     M(PLAYER, anByteStats),   M(PLAYER, anVitalStats),
        M(PLAYER, aanSeasonStats), M(PLAYER, anSeasonLinks), M(PLAYER, nCurrentSeasonLine),
        M(PLAYER, anGrades),       M(PLAYER, afRatings),     M(PLAYER, szCollege)};
    static const std::vector<MEMBER> kCity = {M(CITY, szName), M(CITY, szPhoto), M(CITY, anStats)};
    size_t nTeams = offsetof(SAVED_STATE, aTeams), nCities = offsetof(SAVED_STATE, aCities);
    if (nAt >= nTeams && nAt < nCities) {
        size_t nTeam = (nAt - nTeams) / sizeof(TEAM), nInTeam = (nAt - nTeams) % sizeof(TEAM);
        std::string stTeam = "team " + std::to_string(nTeam) + " ";
        size_t nPlayers = offsetof(TEAM, aPlayers);
        if (nInTeam < nPlayers || nInTeam >= nPlayers + sizeof(PLAYER) * PLAYERS_PER_TEAM)
            return stTeam + Name_Member(kTeam, nInTeam);
        size_t nSlot = (nInTeam - nPlayers) / sizeof(PLAYER);
        return stTeam + "player " + std::to_string(nSlot) + " " +
               Name_Member(kPlayer, (nInTeam - nPlayers) % sizeof(PLAYER));
    }
    if (nAt >= nCities && nAt < nCities + sizeof(CITY) * CITY_COUNT)
        return "city " + std::to_string((nAt - nCities) / sizeof(CITY)) + " " +
               Name_Member(kCity, (nAt - nCities) % sizeof(CITY));
    return Name_Member(kBlock, nAt);
}

// The fields where the league differs from the block, each named once with both values.
std::vector<std::string> Differences_From(const SAVED_STATE& before) {
    const int32_t* pBefore = reinterpret_cast<const int32_t*>(&before);
    const int32_t* pAfter = reinterpret_cast<const int32_t*>(Test_League_Block());
    std::vector<std::string> differences;
    for (size_t n = 0; n < sizeof(SAVED_STATE) / 4; n++) {
        if (pBefore[n] != pAfter[n])
            differences.push_back(Name_Block_Byte(n * 4) + ": " + std::to_string(pBefore[n]) +
                                  " -> " + std::to_string(pAfter[n]));
    }
    return differences;
}

// A league as a person edits it: with its season's schedule, resumed once, so that what every load
// works out is in it.
class EditorRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gCommissionerMode = 1;
        gCurrentWeek = 0;
        Create_Season_Schedule();
        ASSERT_EQ(Save_Game_File("league.vnt"), SAVE_OK);
        Resume_League();
    }

    static void Resume_League() {
        ASSERT_EQ(Load_Universe("league.vnt"), 1);
        gScoutTeam = EDITED_TEAM;
        gScoutSlot = EDITED_SLOT;
    }

    // The league saved and resumed is the league as it was saved, with what the load works out
    // from it, and but for the record book, which every load brings up to date (tied rows trade
    // places). The load mends nothing and says nothing.
    static void Expect_Same_After_Resuming(void (*pfnWorkedOut)(SAVED_STATE*) = NULL) {
        ASSERT_EQ(Save_Game_File("edited.vnt"), SAVE_OK);
        BLOCK pSaved = Copy_League();
        if (pfnWorkedOut)
            pfnWorkedOut(pSaved.get());
        remove("debug.txt");
        Test_Clear_Transcript();
        ASSERT_EQ(Load_Universe("edited.vnt"), 1);
        EXPECT_EQ(Read_Text_File("debug.txt").find("Loading edited.vnt: "), std::string::npos);
        EXPECT_EQ(Test_Get_Transcript().size(), 0u);
        memcpy(&pSaved->aaaRecordBook, &Test_League_Block()->aaaRecordBook, sizeof(RECORD_BOOK));
        std::vector<std::string> differences = Differences_From(*pSaved);
        EXPECT_EQ(differences.size(), 0u);
        for (size_t n = 0; n < differences.size() && n < 20; n++)
            ADD_FAILURE() << differences[n];
    }
};

// A box typed into (szText) or a combo box's row chosen (nRow).
struct CONTROL {
    int nId;
    const char* szText;
    int nRow;
};

CONTROL Type(int nId, const char* szText) {
    return {nId, szText, -1};
}

CONTROL Choose(int nId, int nRow) {
    return {nId, NULL, nRow};
}

#define CLICKED (-2)  // the row of a button clicked

CONTROL Click(int nId) {
    return {nId, NULL, CLICKED};
}

void Set_Controls(HWND hDlg, const std::vector<CONTROL>& controls) {
    for (const CONTROL& c : controls) {
        if (c.szText) {
            Replace_Box_Text(hDlg, c.nId, c.szText);
            continue;
        }
        if (c.nRow == CLICKED) {
            Test_Click_Control(hDlg, c.nId);
            continue;
        }
        HWND hCombo = GetDlgItem(hDlg, c.nId);
        SendMessageA(hCombo, CB_SETCURSEL, c.nRow, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(c.nId, CBN_SELCHANGE), (LPARAM)hCombo);
    }
}

// The editor opened, its controls set in order and closed with its Done button.
std::function<void()> Edit_In(int nTemplate, std::vector<CONTROL> controls, int nDone = IDOK) {
    return [=] {
        Test_Script_Dialog(nTemplate, [&](HWND hDlg) {
            Set_Controls(hDlg, controls);
            Test_Click_Control(hDlg, nDone);
        });
        EXPECT_EQ(Do_Dialog(NULL, nTemplate, 0), 1);
    };
}

// Every rating box of Edit Ratings typed: Health and Durability, then the others.
std::function<void()> Rate_In_Editor(const char* szVital, const char* szOther) {
    std::vector<CONTROL> controls = {Type(1457, szVital), Type(1133, szVital)};
    for (int nRating = RATING_ACCURACY; nRating < RATING_COUNT; nRating++)
        controls.push_back(Type(1133 + nRating - 1, szOther));
    return Edit_In(IDD_EDIT_RATINGS, controls, ER_DONE);
}

// The edited player's line of the ratings CSV: every rating column, then Durability.
std::function<void()> Rate_From_File(const char* szOther, const char* szDurability) {
    return [=] {
        std::string stLine =
            std::to_string(Get_Player_ID(EDITED_TEAM, EDITED_SLOT)) + ",T,1,A,B,WR";
        for (int nColumn = 1; nColumn < RATINGS_CSV_RATING_COLUMNS; nColumn++)
            stLine += std::string(",") + szOther;
        Write_Text_File("ratings.csv", "header\n" + stLine + "," + szDurability + "\n");
        ASSERT_EQ(Load_Player_Ratings_CSV(0, "ratings.csv"), 1);
    };
}

// Edit Player opened on a player whose record was first made to hold what the league gives such
// a player, and closed with Done and nothing typed: Done changes nothing of him.
std::function<void()> Done_With_Nothing_Typed(int nTeam, int nSlot, std::function<void()> make) {
    return [=] {
        gScoutTeam = nTeam;
        gScoutSlot = nSlot;
        ASSERT_TRUE(Is_Player_Slot_Used(nTeam, nSlot));
        make();
        BLOCK pBefore = Copy_League();
        Edit_In(IDD_EDIT_PLAYER, {}, EP_DONE)();
        EXPECT_EQ(Differences_From(*pBefore), std::vector<std::string>());
    };
}

// The edited player copied in Edit Player, then the original deleted: the copy keeps a career.
void Copy_Then_Delete_The_Original() {
    const int nLinks = Count_Player_Season_Links(EDITED_TEAM, EDITED_SLOT);
    ASSERT_GT(nLinks, 0);
    auto Press = [](int nButton) {
        Test_Script_Dialog(IDD_EDIT_PLAYER,
                           [nButton](HWND hDlg) { Test_Click_Control(hDlg, nButton); });
        Do_Dialog(NULL, IDD_EDIT_PLAYER, 0);
    };
    Press(EP_COPY);  // the dialog then shows the copy
    ASSERT_NE(gScoutSlot, EDITED_SLOT);
    gScoutSlot = EDITED_SLOT;
    Test_Answer_Message_Box_With_Caption("Delete Player", IDOK);
    Press(EP_DELETE);
    const int nCopySlot = Count_Players(EDITED_TEAM, ALL_ROSTERS) - 1;  // the last, moved up
    EXPECT_EQ(Get_Player_Last_Name_Ptr(EDITED_TEAM, nCopySlot), std::string("Player"));
    EXPECT_EQ(Count_Player_Season_Links(EDITED_TEAM, nCopySlot), nLinks);
}

TEST_F(EditorRoundTripTest, TheUneditedLeagueComesBack) {
    Expect_Same_After_Resuming();
}

// Team t chooses the t-th grade the Fan Loyalty combo offers, for every grade.
std::function<void()> Choose_Every_Loyalty_Grade() {
    return [] {
        gOwnerMode = 1;  // where each team shows its own loyalty
        std::vector<CONTROL> controls;
        for (int n = 0; n <= Get_Highest_Fan_Loyalty_Grade() - Get_Lowest_Fan_Loyalty_Grade();
             n++) {
            controls.push_back(Choose(LE_TEAM, n));
            controls.push_back(Choose(LE_LOYALTY, n));
        }
        Edit_In(IDD_LEAGUE_EDITOR, controls)();
    };
}

// Done in General Manager Mode, where every team shows the same neutral cash and loyalty, changes
// neither of any team.
void Edit_In_General_Manager_Mode() {
    gOwnerMode = 0;
    BLOCK pBefore = Copy_League();
    Edit_In(IDD_LEAGUE_EDITOR, {Type(LE_GM_NAME, "Pat Doe")})();
    for (const std::string& stDifference : Differences_From(*pBefore))
        EXPECT_EQ(stDifference.find("anFinancialStats"), std::string::npos) << stDifference;
}

// Each editor at the limits of its fields: accepted without a word, and the league resumed is the
// league edited.
TEST_F(EditorRoundTripTest, EditsAtEveryLimitComeBackAsEntered) {
    // The first year of the statistics follows the start year of a league whose receivers have
    // no career statistics.
    auto pfnStatisticsYear = [](SAVED_STATE* p) {
        p->anPreferenceInts[PREF_STATISTICS_FIRST_YEAR] = p->anUniverseStats[UNIVERSE_FIRST_YEAR];
    };
    const struct {
        const char* szName;
        std::function<void()> pfnEdit;
        void (*pfnWorkedOut)(SAVED_STATE*) = nullptr;
    } kCases[] = {
        {"league lows", Edit_In(IDD_LEAGUE_EDITOR,
                                {Type(LE_SALARY_CAP, "0"), Type(LE_INFLATION, "0"),
                                 Type(LE_SEASON_GAMES, "4"), Choose(LE_SALARY_DEMANDS, 0),
                                 Choose(LE_PLAYER_AGING, 0), Choose(LE_PERIOD_LENGTH, 2),
                                 Type(LE_CASH, "-100,000,000")})},
        {"league highs", Edit_In(IDD_LEAGUE_EDITOR,
                                 {Type(LE_SALARY_CAP, "$1,000,000,000"), Type(LE_INFLATION, "3000"),
                                  Type(LE_SEASON_GAMES, "17"), Choose(LE_SALARY_DEMANDS, 20),
                                  Choose(LE_PLAYER_AGING, 20), Choose(LE_EXTRA_POINT_LINE, 4),
                                  Type(LE_CASH, "1,000,000,000")})},
        {"first start year",
         [] {
             Test_Answer_Message_Box_With_Caption("Start Year", IDOK);
             Edit_In(IDD_LEAGUE_EDITOR, {Type(LE_START_YEAR, "1900")})();
         },
         pfnStatisticsYear},
        {"last start year",
         [] {
             Test_Answer_Message_Box_With_Caption("Start Year", IDOK);
             Edit_In(IDD_LEAGUE_EDITOR, {Type(LE_START_YEAR, "2200")})();
         },
         pfnStatisticsYear},
        {"city lows", Edit_In(IDD_CITY_EDITOR,
                              {Type(CE_POPULATION, "0"), Type(CE_REGION, "0"),
                               Type(CE_GROWTH, "-10000000"), Type(CE_INCOME, "0"),
                               Type(CE_ALTITUDE, "-10000000"), Type(CE_LONGITUDE, "-360"),
                               Type(CE_LATITUDE, "-360.000"), Type(CE_TIME_ZONE, "0")})},
        {"city highs", Edit_In(IDD_CITY_EDITOR,
                               {Type(CE_POPULATION, "100000000"), Type(CE_REGION, "100000000"),
                                Type(CE_GROWTH, "10000000"), Type(CE_INCOME, "1000000"),
                                Type(CE_ALTITUDE, "10000000"), Type(CE_LONGITUDE, "360"),
                                Type(CE_LATITUDE, "360"), Type(CE_TIME_ZONE, "3")})},
        {"every city erased",
         [] {
             Test_Script_Dialog(IDD_CITY_EDITOR, [](HWND hDlg) {
                 for (int n = 0; n < CITY_COUNT; n++)
                     Test_Click_Control(hDlg, CE_ERASE_CITY);
                 Test_Click_Control(hDlg, IDOK);
             });
             Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
             EXPECT_EQ(Count_Cities(), 1);
         }},
        {"stadium lows", Edit_In(IDD_STADIUM_EDITOR,
                                 {Type(SE_CAPACITY, "0"), Choose(SE_CONVENIENCE, 0)})},
        {"stadium highs", Edit_In(IDD_STADIUM_EDITOR,
                                  {Type(SE_CAPACITY, "1,000,000"), Choose(SE_STRUCTURE, 2),
                                   Choose(SE_SIGHT_LINES, 4)})},
        {"player lows",
         Edit_In(IDD_EDIT_PLAYER,
                 {Choose(EP_SEASON_VIEW, FIRST_LINE_VIEW), Type(EP_LINE_YEAR, "1800"),
                  Type(EP_FIRST_STAT, "-99000000"), Type(EP_BIRTH_DATE, "18000101"),
                  Type(EP_PEAK_START, "0"), Type(EP_PEAK_END, "0"), Type(EP_HEIGHT, "0"),
                  Type(EP_WEIGHT, "0"), Type(EP_INJURED_WEEKS, "0"), Type(EP_SEASONS, "0"),
                  Type(EP_UNIFORM, "0"), Type(EP_BONUS, "0"), Type(EP_CONTRACT_YEARS, "1"),
                  Type(EP_YEARS_LEFT, "1"), Type(EP_DRAFT_YEAR, "0"), Type(EP_DRAFT_ROUND, "0"),
                  Type(EP_DRAFT_PICK, "0")},
                 EP_DONE)},
        {"player highs",
         Edit_In(IDD_EDIT_PLAYER,
                 {Choose(EP_SEASON_VIEW, FIRST_LINE_VIEW), Type(EP_LINE_YEAR, "2300"),
                  Type(EP_FIRST_STAT, "99000000"), Type(EP_BIRTH_DATE, "23001231"),
                  Type(EP_PEAK_START, "60"), Type(EP_PEAK_END, "60"), Type(EP_HEIGHT, "10000"),
                  Type(EP_WEIGHT, "10000"), Type(EP_INJURED_WEEKS, "500"), Type(EP_SEASONS, "30"),
                  Type(EP_UNIFORM, "99"), Type(EP_BONUS, "2,147,483,000"),
                  Type(EP_CONTRACT_YEARS, "30"), Type(EP_YEARS_LEFT, "30"),
                  Type(EP_DRAFT_YEAR, "9999"), Type(EP_DRAFT_ROUND, "100"),
                  Type(EP_DRAFT_PICK, "999")},
                 EP_DONE)},
        // The load lifts Speed, Power and the blocking ratings below the floor to it: they stay.
        {"ratings lows",
         [] {
             std::vector<CONTROL> controls = {Type(1457, "0"), Type(1133, "0")};
             for (int nRating = RATING_ACCURACY; nRating < RATING_COUNT; nRating++) {
                 if (nRating != RATING_SPEED && nRating != RATING_POWER &&
                     nRating != RATING_PASS_BLOCKING && nRating != RATING_RUN_BLOCKING)
                     controls.push_back(Type(1133 + nRating - 1, "0"));
             }
             Edit_In(IDD_EDIT_RATINGS, controls, ER_DONE)();
         }},
        // Health and Durability above 120 read as the player's base rating, kept as they are.
        {"ratings highs", Rate_In_Editor("1000", "120")},
        {"ratings file highs", Rate_From_File("120", "1000")},
        {"ratings file beyond", Rate_From_File("500", "5000")},
        {"a new team", Edit_In(IDD_LEAGUE_EDITOR, {Click(LE_ADD_TEAM)})},
        {"the person's team run by the computer",
         [] {
             Edit_In(IDD_LEAGUE_EDITOR, {Click(LE_COMPUTER)})();
             EXPECT_EQ(gUserTeam, NO_USER_TEAM);
         }},
        {"every team run by the computer",
         [] {
             Test_Answer_Message_Box_With_Caption("Computer Control", IDYES);
             Edit_In(IDD_LEAGUE_EDITOR, {Click(LE_ALL_CPU)})();
             EXPECT_EQ(gUserTeam, NO_USER_TEAM);
         }},
        {"every fan loyalty grade", Choose_Every_Loyalty_Grade()},
        {"General Manager Mode", Edit_In_General_Manager_Mode},
        {"the top inflation and league revenue",
         Edit_In(IDD_LEAGUE_EDITOR, {Type(LE_INFLATION, "3,000"), Choose(LE_LEAGUE_REVENUE, 20)})},
        // A position the load would remove him for is refused; what else was typed is kept.
        {"any position",
         [] {
             Edit_In(IDD_EDIT_PLAYER,
                     {Type(EP_LAST_NAME, "Anyman"), Choose(EP_POSITION, EP_ANY_POSITION_ROW)},
                     EP_DONE)();
             EXPECT_EQ(Count_Shown_With_Caption("Position Change"), 1);
         }},
        {"nothing typed, prospect",
         Done_With_Nothing_Typed(FIRST_DRAFT_POOL_TEAM, 0,
                                 [] {
                                     Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0,
                                                           VITAL_EXPERIENCE, -1);
                                 })},
        {"nothing typed, drafted player",
         Done_With_Nothing_Typed(EDITED_TEAM, DRAFTED_SLOT,
                                 [] {
                                     Set_Player_Vital_Stat(EDITED_TEAM, DRAFTED_SLOT,
                                                           VITAL_DRAFT_PICK, 125025);
                                 })},
        {"copy, original deleted", Copy_Then_Delete_The_Original},
        {"stadium capacity", Edit_In(IDD_STADIUM_EDITOR, {Type(SE_CAPACITY, "65,000")})},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Resume_League();
        BLOCK pResumed = Copy_League();
        Test_Clear_Transcript();
        c.pfnEdit();
        EXPECT_EQ(Count_Shown_With_Caption("Invalid Entry"), 0);
        EXPECT_NE(Differences_From(*pResumed).size(), 0u);  // the edit reached the league
        Expect_Same_After_Resuming(c.pfnWorkedOut);
    }
}

// A week played at the League Editor's top inflation and league revenue makes no money beyond what
// the league keeps: the league resumed has every team's money and the settings as they were saved.
TEST_F(EditorRoundTripTest, AWeekAtTheTopInflationKeepsItsMoney) {
    Edit_In(IDD_LEAGUE_EDITOR, {Type(LE_INFLATION, "3000"), Choose(LE_LEAGUE_REVENUE, 20)})();
    gCommissionerMode = 0;
    Advance_Weeks(1);
    ASSERT_EQ(gCurrentWeek, 1);
    ASSERT_EQ(Save_Game_File("week.vnt"), SAVE_OK);
    BLOCK pSaved = Copy_League();
    remove("debug.txt");
    ASSERT_EQ(Load_Universe("week.vnt"), 1);
    EXPECT_EQ(Read_Text_File("debug.txt").find("money"), std::string::npos);
    for (const std::string& stDifference : Differences_From(*pSaved)) {
        EXPECT_EQ(stDifference.find("anFinancialStats"), std::string::npos) << stDifference;
        EXPECT_EQ(stDifference.find("anUniverseStats"), std::string::npos) << stDifference;
    }
}

// A value just beyond a limit: the editor names the limit, stays open with the focus in that box
// and stores nothing, in General Manager Mode too, where the League Editor shows every team the
// same neutral cash.
TEST_F(EditorRoundTripTest, ValuesBeyondEveryLimitAreRefusedWithTheLimit) {
    const struct {
        int nTemplate;
        std::vector<CONTROL> controls;  // the last one is beyond its limit
        const char* szMessage;
    } kCases[] = {
        {IDD_LEAGUE_EDITOR,
         {Type(LE_SALARY_CAP, "1,000,000,001")},
         "Salary Cap must be from 0 to 1,000,000,000."},
        {IDD_LEAGUE_EDITOR,
         {Type(LE_SALARY_CAP, "-1")},
         "Salary Cap must be from 0 to 1,000,000,000."},
        {IDD_LEAGUE_EDITOR, {Type(LE_START_YEAR, "1899")}, "Start Year must be from 1900 to 2200."},
        {IDD_LEAGUE_EDITOR, {Type(LE_START_YEAR, "2201")}, "Start Year must be from 1900 to 2200."},
        {IDD_LEAGUE_EDITOR,
         {Type(LE_INFLATION, "-1")},
         "Inflation Factor must be from 0 to 3,000."},
        {IDD_CITY_EDITOR,
         {Type(CE_POPULATION, "100000001")},
         "City Population must be from 0 to 100000000."},
        {IDD_CITY_EDITOR, {Type(CE_INCOME, "-1")}, "Per Capita Income must be from 0 to 1000000."},
        {IDD_CITY_EDITOR, {Type(CE_TIME_ZONE, "4")}, "Time Zone must be from 0 to 3."},
        {IDD_CITY_EDITOR,
         {Type(CE_LATITUDE, "-360.001")},
         "Latitude must be a number of degrees from -360 to 360."},
        {IDD_STADIUM_EDITOR,
         {Type(SE_CAPACITY, "1,000,001")},
         "Capacity must be from 0 to 1,000,000."},
        {IDD_EDIT_PLAYER,
         {Type(EP_BIRTH_DATE, "17991231")},
         "Birthdate (YYYYMMDD) must be 0 or a date of the years 1800 to 2300."},
        {IDD_EDIT_PLAYER,
         {Type(EP_BIRTH_DATE, "20211301")},
         "Birthdate (YYYYMMDD) must be 0 or a date of the years 1800 to 2300."},
        {IDD_EDIT_PLAYER, {Type(EP_HEIGHT, "10001")}, "Height must be from 0 to 10000."},
        {IDD_EDIT_PLAYER, {Type(EP_PEAK_END, "-1")}, "Peak End must be from 0 to 60."},
        {IDD_EDIT_PLAYER, {Type(EP_INJURED_WEEKS, "501")}, "Injured Weeks must be from 0 to 500."},
        {IDD_EDIT_PLAYER, {Type(EP_BONUS, "-1")}, "Signing Bonus must be from 0 to 2,147,483,647."},
        {IDD_EDIT_PLAYER, {Type(EP_CONTRACT_YEARS, "31")}, "Contract Years must be from 0 to 30."},
        {IDD_EDIT_PLAYER, {Type(EP_YEARS_LEFT, "31")}, "Years Remaining must be from 0 to 30."},
        {IDD_EDIT_PLAYER, {Type(EP_DRAFT_YEAR, "10000")}, "Draft Year must be from 0 to 9999."},
        {IDD_EDIT_PLAYER, {Type(EP_DRAFT_ROUND, "101")}, "Draft Round must be from 0 to 100."},
        {IDD_EDIT_PLAYER, {Type(EP_DRAFT_PICK, "1000")}, "Pick # must be from 0 to 999."},
        {IDD_EDIT_PLAYER,
         {Type(EP_FIRST_STAT, "99000001")},
         "G must be from -99000000 to 99000000."},
        {IDD_EDIT_PLAYER,
         {Choose(EP_SEASON_VIEW, FIRST_LINE_VIEW), Type(EP_LINE_YEAR, "2301")},
         "Year must be from 1800 to 2300."},
        {IDD_EDIT_RATINGS, {Type(1457, "1000.5")}, "Health must be from 0 to 1000."},
        {IDD_EDIT_RATINGS, {Type(1133, "-0.5")}, "Durability must be from 0 to 1000."},
        {IDD_EDIT_RATINGS, {Type(1134, "120.5")}, "Accuracy must be from 0 to 120."},
        {IDD_LEAGUE_EDITOR,
         {Type(LE_WINS, "5")},
         "Wins are counted from the results of this season's games; they cannot be typed."},
        {IDD_LEAGUE_EDITOR,
         {Type(LE_LOSSES, "2")},
         "Losses are counted from the results of this season's games; they cannot be typed."},
        // Two more teams at 16 games, then 17: more games than the league's game records hold.
        {IDD_LEAGUE_EDITOR,
         {Type(LE_SEASON_GAMES, "16"), Click(LE_REFRESH), Click(LE_ADD_TEAM), Click(LE_ADD_TEAM),
          Type(LE_SEASON_GAMES, "17")},
         "This league cannot be played: 34 teams playing 17 games and 13 playoff games need 302 "
         "game records, more than the 300 a league holds; use fewer teams or fewer games a "
         "season."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szMessage);
        Resume_League();  // what a row changed before its refusal is no other row's
        BLOCK pBefore;
        bool bFocused = false;
        Test_Clear_Transcript();
        Test_Script_Dialog(c.nTemplate, [&](HWND hDlg) {
            Set_Controls(hDlg, std::vector<CONTROL>(c.controls.begin(), c.controls.end() - 1));
            pBefore = Copy_League();
            Set_Controls(hDlg, {c.controls.back()});
            bool bPlayer = c.nTemplate == IDD_EDIT_PLAYER || c.nTemplate == IDD_EDIT_RATINGS;
            Test_Click_Control(hDlg, bPlayer ? EP_DONE : IDOK);
            bFocused = GetFocus() == GetDlgItem(hDlg, c.controls.back().nId);
        });
        EXPECT_EQ(Do_Dialog(NULL, c.nTemplate, 0), IDCANCEL);  // left open by the refusal
        EXPECT_TRUE(bFocused);
        EXPECT_EQ(Count_Shown_With_Text(c.szMessage), 1);
        EXPECT_EQ(Differences_From(*pBefore).size(), 0u);
    }
}

// A new game started in the New Game dialog, with and without its shuffle of the players, saved
// and resumed at once: the league comes back as it was started.
TEST_F(EditorRoundTripTest, ANewGameComesBackAsItWasStarted) {
    ASSERT_TRUE(Platform_Make_Directory("databases"));
    ASSERT_EQ(Save_Game_File("databases/universe-2021.dat"), SAVE_OK);
    for (int bShuffle : {0, 1}) {
        SCOPED_TRACE(bShuffle ? "players shuffled" : "no options");
        Seed_Random(7);
        Test_Script_Dialog(IDD_NEW_GAME, [&](HWND hDlg) {
            if (bShuffle)
                Test_Click_Control(hDlg, IDC_SHUFFLE_PLAYERS);
            Test_Click_Control(hDlg, IDC_PLAY);
        });
        ASSERT_EQ(Open_Dialog(NULL, IDD_NEW_GAME), 1);
        Destroy_Button_Bar();
        Expect_Same_After_Resuming();
    }
}

}  // namespace
