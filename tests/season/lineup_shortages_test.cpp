// Before a week is played, a person's team that lacks healthy players for its plays' formations is
// told which positions are short; a computer team's shortage is not the person's to hear.
#include "database/players.h"
#include "engine/playbooks.h"
#include "season_test_fixture.h"

namespace {

constexpr int kShortComputerTeam = 3;

class LineupShortagesTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        Set_Up_Advance_League(17);
    }

    static void Injure_Position(int nTeam, int nPosition) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, 3);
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

    // In the postseason only a team still in the bracket plays on, and hears of it.
    gCurrentWeek = 17;
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        Set_Playoff_Team(nSlot, NO_TEAM);
    for (int nSlot : {-1, 0, 16}) {  // none, the bracket's first slot, a second-round slot
        SCOPED_TRACE(nSlot);
        if (nSlot >= 0)
            Set_Playoff_Team(nSlot, FIXTURE_HUMAN_TEAM);
        Test_Clear_Transcript();
        Tell_Lineup_Shortages();
        EXPECT_EQ(Test_Get_Transcript().size(), nSlot >= 0 ? 1u : 0u);
    }
}

}  // namespace
