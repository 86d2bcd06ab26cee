// The game-end hook of the test programs that check the kept tables after every game. The header
// is left out here: every program links this file, and only those that include it check.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

void Check_After_Game(GAME*) {
    const char* szStale = Check_Kept_Tables();
    if (szStale[0] != '\0')
        ADD_FAILURE() << "after a game the kept " << szStale << " differ from the league";
}

// Set again as each case starts, so that no case can leave a game unchecked for the next.
class KEPT_TABLES_CHECK : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Set_Game_End_Hook(Check_After_Game);
    }
};

}  // namespace

bool Check_Kept_Tables_After_Every_Game(void) {
    static const bool bInstalled = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new KEPT_TABLES_CHECK);
        return true;
    }();
    return bInstalled;
}
