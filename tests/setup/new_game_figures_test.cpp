// The New Game dialog's words and figures of a team: its fans, its value and its payroll.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "setup/new_game_internal.h"

namespace {

// The cases sit on each side of a boundary: 699 and 700 split Apathetic from Disinterested, and
// 1299 and 1300 split Devoted from Fanatic.
TEST(NewGameFigures, FanSupportInWords) {
    const struct {
        int nSupport;
        const char* szWord;
    } kCases[] = {{0, "Apathetic"},  {699, "Apathetic"}, {700, "Disinterested"}, {1150, "Loyal"},
                  {1299, "Devoted"}, {1300, "Fanatic"},  {5000, "Fanatic"}};
    // Streaming the support into the failure message shows which case failed.
    for (const auto& c : kCases)
        EXPECT_STREQ(Get_Fan_Loyalty_Word(c.nSupport), c.szWord) << c.nSupport;
}

TEST(NewGameFigures, ValueInMillionsOrBillionsAndPayrollInMillions) {
    auto Value = [](int nThousands) {
        char sz[64];
        Format_Franchise_Value(nThousands, sz, sizeof sz);
        return std::string(sz);
    };
    // The figure is in thousands and is cut, not rounded: 999999 shows 999, not 1000.
    EXPECT_EQ(Value(999999), "Franchise Value: $999 Million");
    // From 1000000 the figure turns to billions with two decimals, so 1050000 shows 1.05.
    EXPECT_EQ(Value(1000000), "Franchise Value: $1.00 Billion");
    EXPECT_EQ(Value(1050000), "Franchise Value: $1.05 Billion");
    EXPECT_EQ(Value(2500000), "Franchise Value: $2.50 Billion");
    // Payroll keeps one decimal, also cut: 187654 thousands gives 187.6, not 187.7.
    for (const auto& c : {std::pair<int, const char*>{187654, "Player Payroll: $187.6 Million"},
                          {250000, "Player Payroll: $250.0 Million"}}) {
        char sz[64];
        Format_Payroll(c.first, sz, sizeof sz);
        EXPECT_STREQ(sz, c.second);
    }
}

}  // namespace
