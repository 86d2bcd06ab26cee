// Edit boxes of the editors: text cut to its field, numbers read strictly.
#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "database/field_limits.h"
#include "dialogs/dialogs.h"

// Helpers the editor dialogs use to cap and read edit boxes. Texts are cut to their field, and
// numbers go through Parse_Whole_Number. A refused number is reported in a message box that names
// the box's label, and the focus is then put on that box. Read_Limited_Number_Box chains that read
// with Check_Box_Limit, which compares the number against a stored field's limit scaled into the
// box's units.
void Limit_Edit_Box(HWND hDlg, int nId, int nChars) {
    SendDlgItemMessageA(hDlg, nId, EM_LIMITTEXT, (WPARAM)nChars, 0);
}

void Get_Edit_Box_Text(HWND hDlg, int nId, char* szOut, int nFieldChars) {
    char szText[TEXT_BUFFER_SIZE];
    GetDlgItemTextA(hDlg, nId, szText, (int)sizeof szText);
    safe_strncpy(szOut, szText, nFieldChars + 1);
}

void Set_Number_Box(HWND hDlg, int nId, int nValue) {
    char szText[32];
    Format_String(szText, (int)sizeof szText, "%d", nValue);
    SetDlgItemTextA(hDlg, nId, szText);
}

int Parse_Whole_Number(const char* szText, int bMoney, int* pValue) {
    char szDigits[64];
    int n = 0;
    // Blanks are dropped anywhere, not only at the ends: with money on, "$1,250 000" becomes
    // 1250000, while without it the comma stays and the parse fails.
    for (const char* p = szText; *p; p++) {
        if (bMoney && (*p == '$' || *p == ','))
            continue;
        if (isspace((unsigned char)*p))
            continue;
        // More than 63 kept characters are refused rather than cut.
        if (n + 1 >= (int)sizeof szDigits)
            return 0;
        szDigits[n++] = *p;
    }
    szDigits[n] = '\0';
    if (n == 0)
        return 0;
    char* pEnd = NULL;
    errno = 0;
    long nValue = strtol(szDigits, &pEnd, 10);
    // strtol must use every kept character; a leading sign is accepted, and a value outside 32
    // bits is refused.
    if (*pEnd != '\0' || errno == ERANGE || nValue > INT32_MAX || nValue < INT32_MIN)
        return 0;
    *pValue = (int)nValue;
    return 1;
}

int Read_Number_Box(HWND hDlg, int nId, const char* szLabel, int bMoney, int* pValue) {
    char szText[TEXT_BUFFER_SIZE];
    GetDlgItemTextA(hDlg, nId, szText, (int)sizeof szText);
    if (Parse_Whole_Number(szText, bMoney, pValue))
        return 1;
    Show_Message_Box("Invalid Entry", "%s must be a whole number.", szLabel);
    SetFocus(GetDlgItem(hDlg, nId));
    return 0;
}

// A bound in the box's units, with commas where the box takes them; a box holds an int, so a bound
// beyond one is shown as the most it can hold.
static void Format_Box_Bound(double fBound, int bMoney, char* szOut, int nSize) {
    int nBound = fBound > INT32_MAX ? INT32_MAX : fBound < INT32_MIN ? INT32_MIN : (int)fBound;
    if (bMoney)
        Format_With_Commas(nBound, szOut, nSize);
    else
        Format_String(szOut, nSize, "%d", nBound);
}

int Check_Box_Limit(HWND hDlg, int nId, const char* szLabel, int bMoney, const FIELD_LIMIT* pLimit,
                    int nScale, double fValue) {
    if (pLimit == NULL)
        return 1;
    // Bounds are scaled in double so a large limit times the scale cannot overflow; for example, a
    // limit of 0..5000 with a scale of 1000 accepts 0 to 5,000,000.
    double fMin = (double)pLimit->nMin * nScale, fMax = (double)pLimit->nMax * nScale;
    if (fValue >= fMin && fValue <= fMax)
        return 1;
    char szMin[TEXT_BUFFER_SIZE], szMax[TEXT_BUFFER_SIZE];
    Format_Box_Bound(fMin, bMoney, szMin, (int)sizeof szMin);
    Format_Box_Bound(fMax, bMoney, szMax, (int)sizeof szMax);
    Show_Message_Box("Invalid Entry", "%s must be from %s to %s.", szLabel, szMin, szMax);
    SetFocus(GetDlgItem(hDlg, nId));
    return 0;
}

int Read_Limited_Number_Box(HWND hDlg, int nId, const char* szLabel, int bMoney,
                            const FIELD_LIMIT* pLimit, int* pValue) {
    // The limit is checked only after the read succeeded, so *pValue has been set whenever it is
    // compared.
    return Read_Number_Box(hDlg, nId, szLabel, bMoney, pValue) &&
           Check_Box_Limit(hDlg, nId, szLabel, bMoney, pLimit, 1, *pValue);
}

int Parse_Decimal_Number(const char* szText, float* pValue) {
    char* pEnd = NULL;
    float fValue = strtof(szText, &pEnd);
    while (pEnd && isspace((unsigned char)*pEnd))
        pEnd++;
    // strtof skips leading blanks and the loop above skips trailing ones; nothing parsed, any
    // other trailing text, or an infinite or NaN value is refused.
    if (pEnd == szText || !pEnd || *pEnd != '\0' || !isfinite(fValue))
        return 0;
    *pValue = fValue;
    return 1;
}
