// The Contract Offer dialog on the fixture league: years and bonus offered, the cap texts, the
// salary cap's refusal and the Commissioner's override, and who pays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/drawing.h"

namespace {

#define OFFER_OTHER_TEAM 5

class ContractOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gCommissionerMode = 0;
        gOwnerMode = 1;  // cash counts only in Owner Mode
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, 500000000);
    }

    static int Vital(int nTeam, int nSlot, int nStat) {
        return Get_Player_Vital_Stat(nTeam, nSlot, nStat);
    }

    static bool Enabled(HWND hDlg, int nId) {
        return IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0;
    }

    static int Cash() {
        return Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH);
    }
};

TEST_F(ContractOfferTest, MoreYearsThenAcceptSignsAndChargesTheBonus) {
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
    int nCash = Cash();
    int nFewest = Get_Fewest_Offer_Years();
    bool bFewerAtStart = true, bMoreAtSeven = true;
    std::string stContract, stCap;
    int nRoom = 0, nBonus = 0;
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
        EXPECT_EQ(Vital(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT), nFewest);
        bFewerAtStart = Enabled(hDlg, IDC_OFFER_FEWER_YEARS);
        for (int n = nFewest; n < 7; n++)
            Test_Click_Control(hDlg, IDC_OFFER_MORE_YEARS);
        bMoreAtSeven = Enabled(hDlg, IDC_OFFER_MORE_YEARS);
        Test_Click_Control(hDlg, IDC_OFFER_FEWER_YEARS);
        Test_Click_Control(hDlg, IDC_OFFER_FEWER_YEARS);
        Test_Click_Control(hDlg, IDC_OFFER_FEWER_YEARS);
        Test_Click_Control(hDlg, IDC_OFFER_FEWER_YEARS);
        stContract = Test_Control_Text(hDlg, IDC_OFFER_CONTRACT);
        stCap = Test_Control_Text(hDlg, IDC_OFFER_CAP_TEXT);
        nRoom = Get_Cap_Room_After_Signing(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, 0);
        nBonus = Vital(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS);
        Test_Click_Control(hDlg, IDC_OFFER_ACCEPT);
    });
    EXPECT_EQ(Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 0), 1);
    EXPECT_FALSE(bFewerAtStart);
    EXPECT_FALSE(bMoreAtSeven);
    EXPECT_EQ(Vital(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT), 3);
    EXPECT_EQ(Vital(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_LENGTH), 3);
    EXPECT_NE(stContract.find(Is_Season_Complete() ? "Two Year" : "Three Year"), std::string::npos)
        << stContract;
    // Three years from this season end with the season two years on.
    EXPECT_NE(stContract.find("\n(Through " + std::to_string(Get_Season_Year() + 2) + ")\n"),
              std::string::npos)
        << stContract;
    EXPECT_EQ(stCap.rfind(nRoom > 0 ? "Room Under Salary Cap:\n$" : "Exceeding", 0), 0u) << stCap;
    EXPECT_EQ(Cash(), nCash - nBonus * 1000);
    // The room shown is the room the team has once he joins it.
    ASSERT_NE(Move_Player_To_Team(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, 0), NO_SLOT_BYTE);
    EXPECT_EQ(nRoom,
              FIXTURE_SALARY_CAP / 1000 - Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL));
}

// The offer's button font is taken while the dialog is open and given back when it closes.
TEST_F(ContractOfferTest, TheButtonFontIsGivenBackOnClosing) {
    const int kButtonFont = 17;
    int nUsesOpen = -1;
    Test_Script_Dialog(IDD_CONTRACT_OFFER,
                       [&](HWND) { nUsesOpen = Get_App_Font_Use_Count(kButtonFont); });
    Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 0);
    EXPECT_EQ(nUsesOpen, 1);
    EXPECT_EQ(Get_App_Font_Use_Count(kButtonFont), 0);
}

// Once the season is over the year being ended counts no more: three years are a two-year
// contract for a free agent, a two-year extension for a player of a team.
TEST_F(ContractOfferTest, AfterTheSeasonTheTermLeavesOutTheEndingYear) {
    gCurrentWeek = gPostseasonWeeks[0] + 3;
    for (int8_t& nSlot : gPlayoffSlots)
        nSlot = 1;  // every bracket slot decided
    ASSERT_TRUE(Is_Season_Complete());
    gCommissionerMode = 1;
    const struct {
        int nTeam, nSlot;
        const char* szTerm;
    } kCases[] = {{FREE_AGENT_TEAM, 0, "\nTwo Year Contract\n"},
                  {OFFER_OTHER_TEAM, 3, "\nTwo Year Extension\n"}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(c.nTeam, c.nSlot, VITAL_CONTRACT_YEARS_LEFT, 3);
        std::string stContract;
        int nYears = 0;
        Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
            stContract = Test_Control_Text(hDlg, IDC_OFFER_CONTRACT);
            nYears = Vital(c.nTeam, c.nSlot, VITAL_CONTRACT_YEARS_LEFT);
        });
        Open_Contract_Offer_Dialog(NULL, c.nTeam, c.nSlot);
        ASSERT_EQ(nYears, 3);
        EXPECT_NE(stContract.find(c.szTerm), std::string::npos) << stContract;
    }
}

// Only the largest impacts make the payroll: on a roster past that count a cheap signing pushes
// the smallest out, and the room after signing counts that; a dear one is charged in full less
// the impact he pushes out.
TEST_F(ContractOfferTest, RoomAfterSigningCountsTheImpactsThatMakeThePayroll) {
    while (Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM) < 60)
        Copy_Player(FIXTURE_HUMAN_TEAM, Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM),
                    FIXTURE_HUMAN_TEAM, 0);
    for (int nSlot : {0, 1}) {
        SCOPED_TRACE(nSlot);
        int nRoom = Get_Cap_Room_After_Signing(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, nSlot);
        int nBefore =
            FIXTURE_SALARY_CAP / 1000 - Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL);
        EXPECT_GE(nRoom, nBefore - Vital(FREE_AGENT_TEAM, nSlot, VITAL_CAP_IMPACT));
        int nTeamSlot = Move_Player_To_Team(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, nSlot);
        ASSERT_NE(nTeamSlot, NO_SLOT_BYTE);
        EXPECT_EQ(nRoom, FIXTURE_SALARY_CAP / 1000 -
                             Get_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_PAYROLL));
        Release_Player_To_Free_Agents(FIXTURE_HUMAN_TEAM, nTeamSlot);
    }
}

// The Commissioner's override signs him without charging the bonus.
TEST_F(ContractOfferTest, TheCapRefusesUnlessTheCommissionerOverridesWithoutPaying) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 1000000);  // far below any payroll
    struct {
        int bCommissioner;
        int nAnswer;  // to the Commissioner's question
        int nSigned;
    } kCases[] = {{0, 0, 0}, {1, IDNO, 0}, {1, IDYES, 1}};
    for (const auto& c : kCases) {
        Test_Reset_Platform();
        gCommissionerMode = c.bCommissioner;
        int nCash = Cash();
        int nBonus = 0, nRoom = 0;
        if (c.bCommissioner)
            Test_Answer_Message_Box_With_Caption("Commissioner Mode", c.nAnswer);
        Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
            Test_Click_Control(hDlg, IDC_OFFER_BIGGER_BONUS);
            nBonus = Vital(FREE_AGENT_TEAM, 1, VITAL_SIGNING_BONUS);
            nRoom = Get_Cap_Room_After_Signing(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, 1);
            Test_Click_Control(hDlg, IDC_OFFER_ACCEPT);  // a refused offer stays open
        });
        EXPECT_EQ(Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 1), c.nSigned);
        ASSERT_GT(nBonus, 0);
        EXPECT_EQ(Cash(), nCash);
        bool bCapBox = false;
        std::string stTold;
        for (const auto& shown : Test_Get_Transcript()) {
            bCapBox |= shown.stCaption == "Salary Cap";
            stTold += shown.stText;
        }
        EXPECT_EQ(bCapBox, !c.bCommissioner);
        // The excess is told in thousands, with commas.
        ASSERT_LT(nRoom, -1000);
        char szOver[32];
        Format_With_Commas(-nRoom, szOver, sizeof szOver);
        EXPECT_NE(stTold.find(std::string("That contract would violate the salary cap by $") +
                              szOver + ",000"),
                  std::string::npos)
            << stTold;
    }
}

// In Owner Mode with the draft to come, a bonus that leaves less cash than the user's next pick may
// ask is told first: No keeps the offer open and the cash, Yes signs. With cash to spare, or during
// the season, nothing is asked.
TEST_F(ContractOfferTest, ABonusThatLeavesTooLittleForTheDraftIsToldFirst) {
    Reset_Draft_Pick_Ownership();
    Compute_Draft_Order();
    struct {
        int nWeek;
        int nSpare;   // thousands of cash left beyond what the next pick may ask
        int nAnswer;  // to the question, 0 when none is expected
        int nSigned;
    } kCases[] = {{OFF_SEASON_WEEK, -1, IDNO, 0},
                  {OFF_SEASON_WEEK, -1, IDYES, 1},
                  {OFF_SEASON_WEEK, 0, 0, 1},
                  {5, -1, 0, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nWeek) + " " + std::to_string(c.nSpare));
        Test_Reset_Platform();
        gCurrentWeek = OFF_SEASON_WEEK;
        int nNeeded = Get_Next_Pick_Bonus_Limit(FIXTURE_HUMAN_TEAM);
        ASSERT_GT(nNeeded, 0);
        gCurrentWeek = c.nWeek;
        if (c.nAnswer)
            Test_Answer_Message_Box_With_Caption("Signing Bonus", c.nAnswer);
        int nCash = 0;
        Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
            int nBonus = Vital(FREE_AGENT_TEAM, 1, VITAL_SIGNING_BONUS);
            nCash = (nBonus + nNeeded + c.nSpare) * 1000;
            Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, nCash);
            Test_Click_Control(hDlg, IDC_OFFER_ACCEPT);
        });
        EXPECT_EQ(Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 1), c.nSigned);
        // The question names the team, the cash left and what the pick may ask.
        char szName[64], szLeft[32], szNeeded[32];
        Get_Team_Nickname(FIXTURE_HUMAN_TEAM, szName, sizeof szName);
        Format_Dollars((nNeeded + c.nSpare) * 1000, szLeft, sizeof szLeft);
        Format_Dollars(nNeeded * 1000, szNeeded, sizeof szNeeded);
        std::string stAsked;
        for (const auto& shown : Test_Get_Transcript()) {
            if (shown.stCaption == "Signing Bonus")
                stAsked = shown.stText;
        }
        EXPECT_EQ(!stAsked.empty(), c.nAnswer != 0);
        if (c.nAnswer) {
            EXPECT_NE(stAsked.find(std::string("the ") + szName + " will have " + szLeft),
                      std::string::npos)
                << stAsked;
            EXPECT_NE(stAsked.find(std::string("up to ") + szNeeded + "."), std::string::npos)
                << stAsked;
        }
        if (!c.nSigned) {
            EXPECT_EQ(Cash(), nCash);
        }
    }
    gCurrentWeek = 5;
    EXPECT_EQ(Get_Next_Pick_Bonus_Limit(FIXTURE_HUMAN_TEAM), 0);  // no draft to come yet
}

// A player of another league team renews with his own team: it pays, and the user's team stays.
TEST_F(ContractOfferTest, AnotherTeamsPlayerIsPaidByHisTeam) {
    gCommissionerMode = 1;
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 400000000);  // room: no override, so the bonus is paid
    int nOtherCash = Get_Team_Financial_Stat(OFFER_OTHER_TEAM, FIN_CASH);
    int nCash = Cash();
    int nBonus = 0;
    std::string stCaption;
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
        char szCaption[128];
        GetWindowTextA(hDlg, szCaption, sizeof szCaption);
        stCaption = szCaption;
        nBonus = Vital(OFFER_OTHER_TEAM, 3, VITAL_SIGNING_BONUS);
        Test_Click_Control(hDlg, IDC_OFFER_ACCEPT);
    });
    EXPECT_EQ(Open_Contract_Offer_Dialog(NULL, OFFER_OTHER_TEAM, 3), 1);
    EXPECT_EQ(gUserTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Cash(), nCash);
    EXPECT_EQ(Get_Team_Financial_Stat(OFFER_OTHER_TEAM, FIN_CASH),
              Clamp(nOtherCash - nBonus * 1000, MIN_TEAM_CASH, MAX_TEAM_CASH));
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(OFFER_OTHER_TEAM, szLabel, sizeof szLabel);
    EXPECT_EQ(stCaption, szLabel);
}

// In Owner Mode the payer's cash, or its debt without a sign; otherwise the cap room his draft
// picks call for.
TEST_F(ContractOfferTest, CashTextShowsCashOrDebtElseTheRoomForThePicks) {
    const struct {
        int bOwner, nCash;
        const char* szShown;  // the start of the text
    } kCases[] = {{1, 1234000, "Team Cash: $1,234,000"},
                  {1, -5000, "Team Debt: $5,000"},
                  {0, 1234000, "Recommended Cap Room:\n$"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szShown);
        gOwnerMode = c.bOwner;
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_CASH, c.nCash);
        std::string stCash;
        Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
            stCash = Test_Control_Text(hDlg, IDC_OFFER_CASH_TEXT);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 0);
        EXPECT_EQ(stCash.rfind(c.szShown, 0), 0u) << stCash;
        EXPECT_EQ(stCash.size() == strlen(c.szShown), c.bOwner != 0) << stCash;
    }
}

// The ratings box: overall and peak, then his position's key ratings by name.
TEST_F(ContractOfferTest, TheRatingsBoxNamesHisKeyRatings) {
    std::string stRatings;
    Test_Script_Dialog(IDD_CONTRACT_OFFER, [&](HWND hDlg) {
        stRatings = Test_Control_Text(hDlg, IDC_OFFER_RATINGS);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Contract_Offer_Dialog(NULL, FREE_AGENT_TEAM, 0);
    int nPeak = Get_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_CURRENT, PEAK_GRADE);
    char szName[TEXT_BUFFER_SIZE];
    Get_Rating_Name(Get_Position_Rating_Index(Vital(FREE_AGENT_TEAM, 0, VITAL_POSITION), 0), szName,
                    (int)sizeof szName);
    EXPECT_EQ(stRatings.rfind("Overall: ", 0), 0u) << stRatings;
    EXPECT_NE(stRatings.find("\nPeak: " + std::to_string(nPeak) + "\n"), std::string::npos)
        << stRatings;
    EXPECT_NE(stRatings.find(std::string("\n") + szName + ": "), std::string::npos) << stRatings;
}

TEST_F(ContractOfferTest, CapTextsWithAndWithoutACap) {
    char szText[256];
    Format_Cap_Room_Text(szText, sizeof szText, 0, 0, 1);
    EXPECT_STREQ(szText, "Exceeding Salary Cap by:\n$0,000\n(After signing this player)");
    Format_Cap_Room_Text(szText, sizeof szText, 0, 12345, 0);
    EXPECT_STREQ(szText, "Room Under Salary Cap: $12,345,000");
    char szNickname[TEAM_LABEL_SIZE];
    Get_Team_Nickname(FIXTURE_HUMAN_TEAM, szNickname, sizeof szNickname);
    Format_Team_Cap_Sentence(szText, sizeof szText, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(std::string(szText).rfind(std::string("The ") + szNickname + " are ", 0), 0u)
        << szText;
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    Format_Team_Cap_Sentence(szText, sizeof szText, FIXTURE_HUMAN_TEAM);
    EXPECT_NE(std::string(szText).find(" have a team payroll of $"), std::string::npos) << szText;
    EXPECT_EQ(Get_Cap_Room_After_Signing(FIXTURE_HUMAN_TEAM, FREE_AGENT_TEAM, 0), 0);
    Format_Cap_Room_Text(szText, sizeof szText, FIXTURE_HUMAN_TEAM, 0, 1);
    EXPECT_EQ(std::string(szText).rfind("Payroll: $", 0), 0u) << szText;
    EXPECT_NE(std::string(szText).find("\nPayroll Budget: $"), std::string::npos);
}

}  // namespace
