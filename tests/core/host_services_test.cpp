// The host seam: each league-wide event reaches the entry the program installed with what the
// caller gave, an entry left null falls back to a quiet one, and no table means the quiet host.
#include <gtest/gtest.h>

#include "core/core.h"

namespace {

struct HOST_CALLS {
    unsigned uChanged = 0;
    int nPage = -1;
    struct GAME* pScored = nullptr;
    int nCalls = 0;
};

HOST_CALLS gCalls;

class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls = HOST_CALLS();
    }
    void TearDown() override {
        Set_Host_Services(nullptr);
    }
};

TEST_F(HostServicesTest, EventsReachTheInstalledEntriesAndNullOnesStayQuiet) {
    HOST_SERVICES host = {};
    host.pLeagueChanged = [](unsigned uWhat) {
        gCalls.uChanged = uWhat;
        gCalls.nCalls++;
    };
    host.pShowScore = [](struct GAME* pGame) {
        gCalls.pScored = pGame;
        gCalls.nCalls++;
    };
    Set_Host_Services(&host);
    EXPECT_FALSE(Is_Quiet_Host());
    int nGame = 0;
    struct GAME* pGame = reinterpret_cast<struct GAME*>(&nGame);
    Host_League_Changed(HOST_REPAINT | HOST_PLAY_MENU);
    Host_Show_Score(pGame);
    Host_Show_Page(7);  // left null: the quiet entry
    EXPECT_EQ(gCalls.uChanged, static_cast<unsigned>(HOST_REPAINT | HOST_PLAY_MENU));
    EXPECT_EQ(gCalls.pScored, pGame);
    EXPECT_EQ(gCalls.nCalls, 2);

    Set_Host_Services(nullptr);
    EXPECT_TRUE(Is_Quiet_Host());
    Host_League_Changed(HOST_TITLE);
    EXPECT_EQ(gCalls.nCalls, 2);
}

// The quiet host opens no progress window and drains no queue: both answer 0, also for the entries
// an installed table leaves null.
TEST_F(HostServicesTest, QuietProgressAndPumpAnswerZero) {
    Set_Host_Services(nullptr);
    EXPECT_EQ(Open_Progress_Window("Working", 10), 0);
    EXPECT_EQ(Pump_Messages(), 0);
    HOST_SERVICES host = {};
    Set_Host_Services(&host);
    EXPECT_EQ(Open_Progress_Window("Working", 10), 0);
    EXPECT_EQ(Pump_Messages(), 0);
}

}  // namespace
