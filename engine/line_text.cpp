// Lines put together piece by piece, cut at their size as Format_String cuts them and written
// as it would write them: the texts of every snap are formatted without printf.
#include <string.h>

#include "engine/engine_internal.h"

void Start_Line_Text(LINE_TEXT* p, char* st, int nSize) {
    p->st = st;
    p->nSize = nSize;
    p->nLength = 0;
    if (nSize > 0)
        st[0] = '\0';
}

static void Put_Chars(LINE_TEXT* p, char c, int nCount) {
    for (; nCount > 0 && p->nLength < p->nSize - 1; nCount--)
        p->st[p->nLength++] = c;
    if (p->nSize > 0)
        p->st[p->nLength] = '\0';
}

void Put_Text(LINE_TEXT* p, const char* sz) {
    if (p->nSize <= 0)
        return;
    int nCopied = Min_Int((int)strlen(sz), p->nSize - 1 - p->nLength);
    memcpy(p->st + p->nLength, sz, (size_t)nCopied);
    p->nLength += nCopied;
    p->st[p->nLength] = '\0';
}

void Put_Padded(LINE_TEXT* p, const char* sz, int nWidth) {
    int nPad = (nWidth < 0 ? -nWidth : nWidth) - (int)strlen(sz);
    if (nWidth > 0)
        Put_Chars(p, ' ', nPad);
    Put_Text(p, sz);
    if (nWidth < 0)
        Put_Chars(p, ' ', nPad);
}

void Put_Number(LINE_TEXT* p, int n, int nWidth, int bZeros) {
    char szDigits[16];
    int nStart = (int)sizeof(szDigits) - 1;
    szDigits[nStart] = '\0';
    unsigned uValue = n < 0 ? 0u - (unsigned)n : (unsigned)n;
    do {
        szDigits[--nStart] = (char)('0' + uValue % 10);
        uValue /= 10;
    } while (uValue > 0);
    int nPad = (int)sizeof(szDigits) - 1 - nStart;
    nPad = nWidth - nPad - (n < 0);
    if (!bZeros && nPad > 0)
        Put_Chars(p, ' ', nPad);
    if (n < 0)
        Put_Chars(p, '-', 1);
    if (bZeros && nPad > 0)
        Put_Chars(p, '0', nPad);
    Put_Text(p, szDigits + nStart);
}
