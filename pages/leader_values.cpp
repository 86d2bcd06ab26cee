// The Leaders page's value texts: how a leader category's value reads on the page.
#include <limits.h>
#include <stdlib.h>

#include "database/player_stats.h"
#include "pages/pages.h"

#define LEADER_CAP_MILLION 1000  // cap impact in thousands: from here on "$%d.%01dM"

// How a category's value reads.
enum LEADER_VALUE_TEXT {
    VALUE_THOUSANDS = 0,   // "1,234", nothing for 0
    VALUE_TENTHS,          // "12.3"
    VALUE_TENTHS_PERCENT,  // "62.5%"
    VALUE_HUNDREDTHS,      // "7.25"
    VALUE_CAP_MONEY        // "$950K", "$12.5M"
};

static const uint8_t kLeaderValueTexts[LEADER_CATEGORY_COUNT] = {
    VALUE_THOUSANDS,  VALUE_THOUSANDS, VALUE_THOUSANDS,      VALUE_TENTHS_PERCENT, VALUE_THOUSANDS,
    VALUE_HUNDREDTHS, VALUE_TENTHS,    VALUE_TENTHS,         VALUE_TENTHS,         VALUE_THOUSANDS,
    VALUE_THOUSANDS,  VALUE_THOUSANDS, VALUE_THOUSANDS,      VALUE_HUNDREDTHS,     VALUE_THOUSANDS,
    VALUE_THOUSANDS,  VALUE_THOUSANDS, VALUE_TENTHS,         VALUE_TENTHS_PERCENT, VALUE_TENTHS,
    VALUE_THOUSANDS,  VALUE_THOUSANDS, VALUE_THOUSANDS,      VALUE_THOUSANDS,      VALUE_TENTHS,
    VALUE_THOUSANDS,  VALUE_THOUSANDS, VALUE_TENTHS_PERCENT, VALUE_TENTHS,         VALUE_CAP_MONEY,
};

// "%d.%01d" and its kin: the fraction's digits never carry a sign.
void Format_Leader_Value(int nCategory, int nValue, char* szOut, int nSize) {
    szOut[0] = 0;
    if (nCategory < 0 || nCategory >= LEADER_CATEGORY_COUNT || nValue == INT_MAX)
        return;
    switch (kLeaderValueTexts[nCategory]) {
    case VALUE_THOUSANDS:
        if (nValue != 0)
            Format_With_Commas(nValue, szOut, nSize);
        break;
    case VALUE_TENTHS: Format_Decimal(nValue, 1, szOut, nSize); break;
    case VALUE_TENTHS_PERCENT:
        Format_Decimal(nValue, 1, szOut, nSize);
        safe_strncat(szOut, "%", nSize);
        break;
    case VALUE_HUNDREDTHS: Format_Decimal(nValue, 2, szOut, nSize); break;
    default:
        if (nValue < LEADER_CAP_MILLION)
            Format_String(szOut, nSize, "$%dK", nValue);
        else
            Format_String(szOut, nSize, "$%d.%01dM", nValue / 1000, nValue % 1000 / 100);
        break;
    }
}
