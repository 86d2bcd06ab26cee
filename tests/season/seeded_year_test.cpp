// One seeded year of the fixture league played unattended, pinned by a hash of the league's state
// after each part of it: the regular season, the playoffs, and the off-season with its draft up to
// the next season's kickoff. Whatever a year does to the league (results, statistics, standings,
// injuries, ageing, contracts, trades, signings, the draft) lands in that state, so a change to any
// of it changes a hash. When such a change is intended, check that the year still looks right and
// put the values the failure prints into kSeededYearHashes.
#include <stdint.h>

#include "common/value_digest.h"
#include "database/saved_state.h"
#include "database/test_league_doors.h"
#include "season_test_fixture.h"

namespace {

constexpr int kFirstPostseasonWeek = 17;

// After the regular season, after the playoffs, at the next season's kickoff.
const uint64_t kSeededYearHashes[] = {0x1d16307e8579a4d7ULL, 0xdac7fe126aa11e92ULL,
                                      0x28106e10ff0597abULL};

class SeededYearTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        Set_Up_Advance_League(kFirstPostseasonWeek);
        gAllTeamsComputer = 1;
        Start_Season(0);
    }

    static uint64_t League_Hash() {
        return Hash_Bytes(kHashStart, Test_League_Block(), sizeof(SAVED_STATE));
    }
};

TEST_F(SeededYearTest, AYearIsPlayedTheSameWay) {
    uint64_t auHashes[3];
    Advance_Weeks(kFirstPostseasonWeek);
    ASSERT_EQ(gCurrentWeek, kFirstPostseasonWeek);
    auHashes[0] = League_Hash();
    Advance_Weeks(POSTSEASON_WEEK_COUNT);
    auHashes[1] = League_Hash();
    int nSeason = gSeasonNumber;
    Simulate_Seasons(1);
    ASSERT_EQ(gSeasonNumber, nSeason + 1);
    ASSERT_EQ(gCurrentWeek, 0);
    auHashes[2] = League_Hash();
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(auHashes[n], kSeededYearHashes[n])
            << "the seeded year changed at step " << n << ": new value 0x" << std::hex
            << auHashes[n] << "ULL";
}

}  // namespace
