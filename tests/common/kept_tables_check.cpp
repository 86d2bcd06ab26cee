// The kept tables checked in every test program: at the end of every case, and after every game
// in the programs that include kept_tables_check.h. A table that differs from the league fails
// the case that left it so, naming the table. The league actions check after every action too.
#include "common/kept_tables_check.h"

#include <gtest/gtest.h>

#include "database/database_internal.h"
#include "engine/engine.h"
#include "game/league_actions.h"

namespace {

bool s_bGamesChecked = false;  // the program included kept_tables_check.h
bool s_bCaseEndSkipped = false;

void Check_After_Game(GAME*) {
    const char* szStale = Check_Kept_Tables();
    if (szStale[0] != '\0')
        ADD_FAILURE() << "after a game the kept " << szStale << " differ from the league";
}

// Set again as each case starts, so that no case can leave a game unchecked for the next.
class KEPT_TABLES_CHECK : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        s_bCaseEndSkipped = false;
        Set_Kept_Table_Checks(1);
        Set_Game_End_Hook(s_bGamesChecked ? Check_After_Game : NULL);
    }
    // Runs before the result is printed, while the case can still fail.
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (s_bCaseEndSkipped) {
            Note_League_Replaced();  // what it left stale on purpose is answered for no later case
            return;
        }
        const char* szStale = Check_Kept_Tables();
        if (szStale[0] != '\0')
            ADD_FAILURE() << "at the end of the case the kept " << szStale
                          << " differ from the league";
    }
};

// Once a program, whichever of its files starts first.
bool Install_Check(void) {
    static const bool bInstalled = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new KEPT_TABLES_CHECK);
        return true;
    }();
    return bInstalled;
}

[[maybe_unused]] const bool s_bListening = Install_Check();

}  // namespace

bool Check_Kept_Tables_After_Every_Game(void) {
    s_bGamesChecked = Install_Check();
    return s_bGamesChecked;
}

void Skip_Kept_Tables_Check_At_Case_End(void) {
    s_bCaseEndSkipped = true;
}
