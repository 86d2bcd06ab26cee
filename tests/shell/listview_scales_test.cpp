// The list cells of statistics kept in tenths, hundredths and tenths of a per cent: each shows its
// value with its point and, for a rate, its per cent sign, whatever the buffer held before.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "database/players.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "shell/shell.h"

namespace {

TEST(ListviewScalesTest, RatesShowTheirPointAndPerCentSign) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const int nSlot = 0;  // the fixture's first quarterback
    ASSERT_EQ(Fixture_Slot_Position(nSlot), POS_QB);
    // Every column: the rates among them (the completion rate of a passer) end in "%" after a
    // point and one digit, and no cell leaves the buffer's old text.
    int nRates = 0;
    for (int nId = 0; nId <= 126; nId++) {
        char sz[LISTVIEW_CELL_TEXT_SIZE];
        memset(sz, '\x7f', sizeof sz - 1);  // a byte no cell holds
        sz[sizeof sz - 1] = 0;
        Get_Listview_Cell_Text(sz, sizeof sz, nId, 1, nSlot);
        const std::string stText = sz;
        SCOPED_TRACE(nId);
        EXPECT_EQ(stText.find('\x7f'), std::string::npos) << stText;
        if (!stText.empty() && stText.back() == '%') {
            nRates++;
            EXPECT_EQ(stText, "0.0%");
        }
    }
    EXPECT_GT(nRates, 0);
}

// A number by its scale: whole, tenths, hundredths, thousandths (a point first below one), else a
// per cent.
TEST(ListviewScalesTest, ScaledNumbersShowTheirPoint) {
    const struct {
        int nValue, nScale;
        const char* szText;
    } kCases[] = {{1234, 0, "1234"},   {1234, 10, "123.4"},   {1234, 100, "12.34"},
                  {999, 1000, ".999"}, {1000, 1000, "1.000"}, {12045, 1000, "12.045"},
                  {7, 1000, ".007"},   {55, 5, "55%"}};
    for (const auto& c : kCases) {
        char sz[LISTVIEW_CELL_TEXT_SIZE];
        Format_Scaled_Number(sz, sizeof sz, c.nValue, c.nScale);
        EXPECT_STREQ(sz, c.szText) << c.nValue << " / " << c.nScale;
    }
}

}  // namespace
