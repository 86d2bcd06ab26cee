// Every case starts from the state a fresh process gives it: the headless layer reset, the shell's
// handles into it forgotten, the generator back to never seeded. A test program run whole, in any
// order and more than once, then gives each case what a fresh process gives it.
#include <gtest/gtest.h>

#include <string.h>

#include "core/core.h"
#include "database/games.h"
#include "database/player_stats.h"
#include "dialogs/dialogs.h"
#include "engine/engine.h"
#include "pages/pages.h"
#include "platform/test_api.h"
#include "reports/reports.h"
#include "season/season.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace {

class STATE_RESET : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Test_Reset_Platform();
        Forget_App_Fonts();
        // The windows and the back buffer went with the reset; no game is being played.
        gMainWindow = NULL;
        gMainWindowDC = NULL;
        gButtonBar = gNewsBar = NULL;
        Forget_News_Bar_Picture();
        gLiveGame = NULL;
        gAutoPlayNoticeShown = 0;  // once a run
        Forget_Told_Lineup_Shortages();
        gReportWriteFailureTold = gSeasonReportFailureTold = 0;
        Forget_Template_Refusals();
        Forget_Sortable_Stats_Layout();
        Forget_Games_Page_Choice();
        Forget_Find_Players_Layout();
        Clear_Historical_Totals();
        Forget_Derived_Stat_Cache();  // a finished game leaves it on
        memset(gRecentErrors, 0, sizeof gRecentErrors);
        Reset_Random();
    }
};

const bool gStateResetListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new STATE_RESET);
    return true;
}();

}  // namespace
