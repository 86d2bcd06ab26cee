// Before a week is played, a person's team that lacks healthy players for its plays' formations, or
// whose roster is below its floor, is told so, once until it changes; its renewals tell what they
// left short; a computer team's shortage is not the person's to hear.
#include <algorithm>

#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "engine/playbooks.h"
#include "game/game.h"
#include "resources/resource.h"
#include "season_test_fixture.h"

namespace {

constexpr int kShortComputerTeam = 3;

class LineupShortagesTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        Set_Up_Advance_League(17);
    }

    static void Injure_Position(int nTeam, int nPosition, int nWeeks = 3) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, nWeeks);
        }
    }

    // The text of the shortage boxes shown by a week's advance, one after another.
    static std::string Advance_And_Read_Shortages() {
        Test_Clear_Transcript();
        Advance_Weeks(1);
        std::string stText;
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            if (shown.nKind == TEST_SHOWN_MESSAGE_BOX && shown.stCaption == "Lineup Shortage")
                stText += shown.stText + "|";
        }
        return stText;
    }
};

TEST_F(LineupShortagesTest, APersonsTeamWithoutAHealthyCenterIsToldBeforeItsWeek) {
    // All centers but one out: one is what the formations use.
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_C);
    Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM,
                          Get_Team_Position_Player(FIXTURE_HUMAN_TEAM, POS_C, 0),
                          VITAL_INJURY_WEEKS, 0);
    EXPECT_EQ(Advance_And_Read_Shortages().find("Center:"), std::string::npos);
    gCurrentWeek = 0;
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_C);
    Injure_Position(kShortComputerTeam, POS_G);
    std::string stText = Advance_And_Read_Shortages();
    char szLabel[TEAM_LABEL_SIZE];
    Get_Team_Label(FIXTURE_HUMAN_TEAM, szLabel, sizeof szLabel);
    EXPECT_NE(stText.find(std::string("The ") + szLabel + " have too few healthy players"),
              std::string::npos)
        << stText;
    EXPECT_NE(stText.find("\nCenter: 0 healthy, 1 needed\n"), std::string::npos) << stText;
    EXPECT_EQ(stText.find("Guard:"), std::string::npos) << stText;
    // The kicking units need a kicker and a punter, whatever the formations hold.
    gCurrentWeek = 0;
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_K);
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_P);
    stText = Advance_And_Read_Shortages();
    EXPECT_NE(stText.find("\nKicker: 0 healthy, 1 needed\nPunter: 0 healthy, 1 needed\n"),
              std::string::npos)
        << stText;

    // In the postseason only a team still in the bracket plays on, and hears of it; once it has
    // won the title its season is over.
    gCurrentWeek = 17;
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_C, 40);  // out past the season's end too
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        Set_Playoff_Team(nSlot, NO_TEAM);
    const struct {
        int nSlot;
        size_t nBoxes;
    } kBracket[] = {{-1, 0}, {0, 1}, {16, 1}, {28, 0}};
    for (const auto& c : kBracket) {
        SCOPED_TRACE(c.nSlot);
        if (c.nSlot == 28)
            Set_Playoff_Team(30, FIXTURE_HUMAN_TEAM);
        if (c.nSlot >= 0)
            Set_Playoff_Team(c.nSlot, FIXTURE_HUMAN_TEAM);
        Forget_Told_Lineup_Shortages();
        Test_Clear_Transcript();
        Tell_Lineup_Shortages();
        EXPECT_EQ(Test_Get_Transcript().size(), c.nBoxes);
    }
}

// The same notice is not told before every week: only a change brings it back. A roster below its
// floor is told with it.
TEST_F(LineupShortagesTest, ANoticeIsToldOnceUntilItChanges) {
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_C, 10);
    std::string stFirst = Advance_And_Read_Shortages();
    EXPECT_NE(stFirst.find("Center: 0 healthy"), std::string::npos) << stFirst;
    EXPECT_EQ(Advance_And_Read_Shortages(), "");
    // A league loaded has been told nothing yet.
    ASSERT_EQ(Save_Game_File("shortages.vnt"), SAVE_OK);
    ASSERT_NE(Load_Game_File("shortages.vnt"), 0);
    EXPECT_NE(Advance_And_Read_Shortages().find("Center: 0 healthy"), std::string::npos);

    Injure_Position(FIXTURE_HUMAN_TEAM, POS_K, 10);
    std::string stChanged = Advance_And_Read_Shortages();
    EXPECT_NE(stChanged.find("Kicker: 0 healthy, 1 needed"), std::string::npos) << stChanged;
    EXPECT_EQ(std::count(stChanged.begin(), stChanged.end(), '|'), 1) << stChanged;

    while (Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM) > 43)
        Clear_Player(FIXTURE_HUMAN_TEAM, Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM) - 1);
    std::string stSmall = Advance_And_Read_Shortages();
    EXPECT_NE(stSmall.find("have 43 players; the minimum roster size is 51 players."),
              std::string::npos)
        << stSmall;
}

// An advance nobody watches (the tools' seasons) tells nothing, before its week or after it.
TEST_F(LineupShortagesTest, AnUnattendedAdvanceTellsNothing) {
    Injure_Position(FIXTURE_HUMAN_TEAM, POS_C, 10);
    Set_Unattended_Advance(1);
    std::string stTold = Advance_And_Read_Shortages();
    Set_Unattended_Advance(0);
    EXPECT_EQ(stTold, "");
    EXPECT_NE(Advance_And_Read_Shortages().find("Center: 0 healthy"), std::string::npos);
}

// Renewals that let a person's only kicker go say so at once, while free agents can be signed.
TEST_F(LineupShortagesTest, RenewalsThatLetTheOnlyKickerGoAreTold) {
    uint8_t nKicker = Get_Team_Position_Player(FIXTURE_HUMAN_TEAM, POS_K, 0);
    ASSERT_NE(nKicker, NO_SLOT_BYTE);
    ASSERT_EQ(Get_Team_Position_Player(FIXTURE_HUMAN_TEAM, POS_K, 1), NO_SLOT_BYTE);
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT,
                              nSlot == nKicker ? 1 : 3);
    Test_Clear_Transcript();
    Test_Script_Dialog(IDD_CONTRACT_OFFER,
                       [](HWND hDlg) { SendMessageA(hDlg, WM_COMMAND, IDC_OFFER_DECLINE, 0); });
    Renew_Team_Contracts(FIXTURE_HUMAN_TEAM);
    std::string stText;
    for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
        if (shown.nKind == TEST_SHOWN_MESSAGE_BOX && shown.stCaption == "Lineup Shortage")
            stText += shown.stText;
    }
    EXPECT_NE(stText.find("Kicker: 0 healthy, 1 needed"), std::string::npos) << stText;
}

}  // namespace
