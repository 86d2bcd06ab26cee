// The New Game dialog's figures of a team in words: its fans, value and payroll.
#include "core/core.h"
#include "setup/new_game_internal.h"

#define LOYALTY_WORDS 8

const char* Get_Fan_Loyalty_Word(int nFanSupport) {
    static const char* const kWords[LOYALTY_WORDS] = {"Apathetic", "Disinterested", "Fickle",
                                                      "Casual",    "Enthusiastic",  "Loyal",
                                                      "Devoted",   "Fanatic"};
    int k = nFanSupport / 100 - 6;
    if (k < 0)
        k = 0;
    if (k >= LOYALTY_WORDS)
        k = LOYALTY_WORDS - 1;
    return kWords[k];
}

void Format_Franchise_Value(int nValue, char* szOut, int nSize) {
    if (nValue < 1000000) {
        Format_String(szOut, nSize, "Franchise Value: $%d Million", nValue / 1000);
        return;
    }
    int nBillions = nValue / 1000000;
    Format_String(szOut, nSize, "Franchise Value: $%d.%02d Billion", nBillions,
                  (nValue / 1000 - nBillions * 1000) / 10);
}

void Format_Payroll(int nPayroll, char* szOut, int nSize) {
    Format_String(szOut, nSize, "Player Payroll: $%d.%d Million", nPayroll / 1000,
                  (nPayroll % 1000) / 100);
}
