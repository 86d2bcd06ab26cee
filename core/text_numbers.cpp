// Numbers as text: thousands separators, dollars and money amounts, thousandths, ordinal
// numbers and numbers in words (the words come from the string table).
#include "core/core.h"
#include "resources/resource.h"

#include <stdlib.h>
#include <string.h>

// The suffix ids run "th", "st", "nd", "rd" for last digits 0..3, then "th" for the rest.
#define IDS_SUFFIX_OTHER_TH (IDS_ORDINAL_SUFFIXES + 4)

#define WORD_SIZE 64
#define NUMBER_TEXT_SIZE 32

// Works on the magnitude widened to 64 bits, so the most negative int still has a positive form,
// then puts a comma before each digit that has a multiple of three digits after it: 1234567 has 7
// digits, commas go before k=1 and k=4, giving "1,234,567".
void Format_With_Commas(int nValue, char* szOut, int nSize) {
    char szDigits[NUMBER_TEXT_SIZE];
    int64_t nMagnitude = nValue < 0 ? -(int64_t)nValue : (int64_t)nValue;
    snprintf(szDigits, sizeof(szDigits), "%lld", (long long)nMagnitude);
    int nDigits = (int)strlen(szDigits);
    char szText[NUMBER_TEXT_SIZE];
    int nOut = 0;
    if (nValue < 0)
        szText[nOut++] = '-';
    for (int k = 0; k < nDigits; k++) {
        if (k > 0 && (nDigits - k) % 3 == 0)
            szText[nOut++] = ',';
        szText[nOut++] = szDigits[k];
    }
    szText[nOut] = 0;
    safe_strncpy(szOut, szText, nSize);
}

void Format_Dollars(int nValue, char* szOut, int nSize) {
    char szCommas[NUMBER_TEXT_SIZE];
    Format_With_Commas(nValue, szCommas, sizeof(szCommas));
    Format_String(szOut, nSize, "$%s", szCommas);
}

// The amount is in thousands and is cut, never rounded: 500 gives "$500K", 2500 gives "$2.5M",
// 250000 gives "$250M" and 1234567 gives "$1.23B". The sign is taken apart first so each branch
// prints a magnitude.
void Format_Money(int nThousands, char* szOut, int nSize) {
    int64_t nAmount = llabs((int64_t)nThousands);
    const char* szSign = nThousands < 0 ? "-" : "";
    if (nAmount < 1000) {
        Format_String(szOut, nSize, "%s$%lldK", szSign, (long long)nAmount);
    } else if (nAmount < 100000) {
        Format_String(szOut, nSize, "%s$%lld.%lldM", szSign, (long long)(nAmount / 1000),
                      (long long)(nAmount % 1000 / 100));
    } else if (nAmount < 1000000) {
        Format_String(szOut, nSize, "%s$%lldM", szSign, (long long)(nAmount / 1000));
    } else {
        Format_String(szOut, nSize, "%s$%lld.%02lldB", szSign, (long long)(nAmount / 1000000),
                      (long long)(nAmount % 1000000 / 10000));
    }
}

// Integer division cuts toward zero, so any amount under a thousand dollars shows as "$0K".
void Format_Money_Dollars(int nDollars, char* szOut, int nSize) {
    Format_Money(nDollars / 1000, szOut, nSize);
}

// Edits the caller's text in place. strtoll stops at the first character that is not a digit, so
// "$1,500.75" reads as 1500 and text without digits reads as 0. The result is clamped to the int
// range.
int Parse_Money(char* szText) {
    Remove_Char(szText, '$');
    Remove_Char(szText, ',');
    long long nValue = strtoll(szText, NULL, 10);
    if (nValue > INT32_MAX)
        return INT32_MAX;
    if (nValue < INT32_MIN)
        return INT32_MIN;
    return (int)nValue;
}

// For values from 0 to 999 nothing is printed before the point: 345 gives ".345" and 2345 gives
// "2.345".
void Format_Thousandths(int nValue, char* szOut, int nSize) {
    if (nValue < 1000) {
        Format_String(szOut, nSize, ".%03d", nValue);
    } else {
        Format_String(szOut, nSize, "%d.%03d", nValue / 1000, nValue % 1000);
    }
}

// The magnitude of a value kept in tenths, hundredths or thousandths, after its prefix.
static void Format_Fraction_After(const char* szPrefix, int nValue, int nDigits, char* szOut,
                                  int nSize) {
    // A count of 3 or more means thousandths, 2 means hundredths and anything else means tenths.
    // The sign comes from the prefix because the parts are taken from the magnitude: -5 in
    // hundredths gives "-0.05", where dividing the signed value would lose the sign.
    int nPlaces = nDigits >= 3 ? 3 : nDigits == 2 ? 2 : 1;
    int64_t nDivisor = nPlaces == 3 ? 1000 : nPlaces == 2 ? 100 : 10;
    int64_t nMagnitude = llabs((int64_t)nValue);
    Format_String(szOut, nSize, "%s%lld.%0*lld", szPrefix, (long long)(nMagnitude / nDivisor),
                  nPlaces, (long long)(nMagnitude % nDivisor));
}

void Format_Decimal(int nValue, int nDigits, char* szOut, int nSize) {
    Format_Fraction_After(nValue < 0 ? "-" : "", nValue, nDigits, szOut, nSize);
}

// -1999 cents gives "-$19.99".
void Format_Cents(int nCents, char* szOut, int nSize) {
    Format_Fraction_After(nCents < 0 ? "-$" : "$", nCents, 2, szOut, nSize);
}

void Format_Ordinal_Number(char* szOut, int nSize, int n) {
    // abs comes after % so a negative n picks the same suffix as its magnitude. For 112, nLastTwo
    // is 12 and its tens digit is 1, so the "th" default stays. For 23 the id is
    // IDS_ORDINAL_SUFFIXES + 3.
    int nLastTwo = abs(n % 100);
    int nLastDigit = nLastTwo % 10;
    // 11th, 12th and 13th also in 111th, 212th, ...
    UINT nSuffixId = IDS_SUFFIX_OTHER_TH;
    if (nLastTwo / 10 != 1 && nLastDigit <= 3) {
        nSuffixId = IDS_ORDINAL_SUFFIXES + (UINT)nLastDigit;
    }
    char szSuffix[WORD_SIZE];
    Load_String(nSuffixId, szSuffix, sizeof(szSuffix));
    Format_String(szOut, nSize, "%d%s", n, szSuffix);
}

// ---- numbers in words --------------------------------------------------------------------------

typedef void (*NUMBER_WORDS_FUNCTION)(char* szOut, int nSize, int n);

typedef struct {
    int nUnit;
    const char* szName;
    int bAndBeforeSmallRest;  // "and" before a rest below 100: "two thousand and five"
} NUMBER_SCALE;

// Kept largest first: Compose_Scaled_Words uses the first unit at or below n, so the order decides
// the wording.
static const NUMBER_SCALE gNumberScales[] = {
    {1000000000, "billion", 0},
    {1000000, "million", 0},
    {1000, "thousand", 1},
    {100, "hundred", 1},
};

// The words of n >= 20 that the largest scale at or below n composes: the cardinal words of the
// count of units, the scale's name, then the rest in words by pRestWords. A whole multiple
// ends in the name and szWholeSuffix ("th" for ordinals). Returns 0 when n is below every scale.
static int Compose_Scaled_Words(char* szOut, int nSize, int n, NUMBER_WORDS_FUNCTION pRestWords,
                                const char* szWholeSuffix) {
    // For 2005, the million scales are skipped and thousand matches. The count 2 becomes "two" and
    // the rest 5 is below 100, so the result is "two thousand and five". For 1500000 the million
    // scale gives "one million five hundred thousand" with no "and". The count is always cardinal,
    // even when the rest is ordinal.
    for (const NUMBER_SCALE& scale : gNumberScales) {
        if (n < scale.nUnit)
            continue;
        char szCount[TEXT_BUFFER_SIZE];
        Get_Cardinal_Words(szCount, sizeof(szCount), n / scale.nUnit);
        char szWords[TEXT_BUFFER_SIZE];
        int nRest = n % scale.nUnit;
        if (nRest == 0) {
            Format_String(szWords, sizeof(szWords), "%s %s%s", szCount, scale.szName,
                          szWholeSuffix);
        } else {
            char szRest[TEXT_BUFFER_SIZE];
            pRestWords(szRest, sizeof(szRest), nRest);
            const char* szJoin = (scale.bAndBeforeSmallRest && nRest < 100) ? " and " : " ";
            Format_String(szWords, sizeof(szWords), "%s %s%s%s", szCount, scale.szName, szJoin,
                          szRest);
        }
        safe_strncpy(szOut, szWords, nSize);
        return 1;
    }
    return 0;
}

// Numbers below 20 come straight from the table. From 100 up, the scales compose the words. For 20
// to 99 no scale matches, so the tens id is n/10 - 2: 47 reads IDS_TENS + 2 and the unit 7, joined
// with a hyphen.
void Get_Cardinal_Words(char* szOut, int nSize, int n) {
    if (n < 0) {
        Format_String(szOut, nSize, "Cardinal error: %d", n);
        return;
    }
    if (n < 20) {
        Load_String(IDS_CARDINALS + (UINT)n, szOut, nSize);
        return;
    }
    if (Compose_Scaled_Words(szOut, nSize, n, Get_Cardinal_Words, ""))
        return;
    char szTens[WORD_SIZE];
    Load_String(IDS_TENS + (UINT)(n / 10 - 2), szTens, sizeof(szTens));
    if (n % 10 == 0) {
        safe_strncpy(szOut, szTens, nSize);
        return;
    }
    char szUnit[WORD_SIZE];
    Load_String(IDS_CARDINALS + (UINT)(n % 10), szUnit, sizeof(szUnit));
    Format_String(szOut, nSize, "%s-%s", szTens, szUnit);
}

// The scales are tried first because every n here is at least 1, and only the last part of the
// number becomes ordinal: 2005 gives "two thousand and" plus the ordinal of 5, and 3000 ends in
// "thousandth". The ordinal ids start at 1, hence the n - 1.
void Get_Ordinal_Words(char* szOut, int nSize, int n) {
    if (n < 1 || n > 999999) {
        Format_String(szOut, nSize, "Ordinal error: %d", n);
        return;
    }
    if (Compose_Scaled_Words(szOut, nSize, n, Get_Ordinal_Words, "th"))
        return;
    if (n < 20) {
        Load_String(IDS_ORDINALS + (UINT)(n - 1), szOut, nSize);
        return;
    }
    char szStem[WORD_SIZE];
    Load_String(IDS_ORDINAL_TENS + (UINT)(n / 10 - 2), szStem, sizeof(szStem));
    // Whole tens add "ieth" to the stem. Any other value adds "y-" and the unit's ordinal, which
    // is read at n % 10 - 1.
    if (n % 10 == 0) {
        Format_String(szOut, nSize, "%sieth", szStem);
        return;
    }
    char szUnit[WORD_SIZE];
    Load_String(IDS_ORDINALS + (UINT)(n % 10 - 1), szUnit, sizeof(szUnit));
    Format_String(szOut, nSize, "%sy-%s", szStem, szUnit);
}
