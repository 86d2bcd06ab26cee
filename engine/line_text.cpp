// Lines put together piece by piece, cut at their size as Format_String cuts them and written
// as it would write them: the texts of every snap are formatted without printf.
#include <stdarg.h>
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

// The part of the first nBytes of sz that fits the line.
void Put_Cut_Bytes(LINE_TEXT* p, const char* sz, int nBytes) {
    if (p->nSize <= 0)
        return;
    int nCopied = Min_Int(nBytes, p->nSize - 1 - p->nLength);
    memcpy(p->st + p->nLength, sz, (size_t)nCopied);
    p->nLength += nCopied;
    p->st[p->nLength] = '\0';
}

void Put_Text(LINE_TEXT* p, const char* sz) {
    Put_Bytes(p, sz, (int)strlen(sz));
}

void Put_Padded(LINE_TEXT* p, const char* sz, int nWidth) {
    int nLength = (int)strlen(sz);
    int nPad = (nWidth < 0 ? -nWidth : nWidth) - nLength;
    if (nWidth > 0)
        Put_Chars(p, ' ', nPad);
    Put_Bytes(p, sz, nLength);
    if (nWidth < 0)
        Put_Chars(p, ' ', nPad);
}

// The bytes a scan for escaping stops at: the text's end and what Escape_Html writes as an entity.
namespace {
struct ESCAPE_STOPS {
    unsigned char abStop[256];
    ESCAPE_STOPS() {
        for (int n = 0; n < 256; n++)
            abStop[n] = n == 0 || Is_Html_Special((char)n);
    }
};
const ESCAPE_STOPS s_escapeStops;
}  // namespace

// The text as Escape_Html writes it into nEscapedSize bytes, then put: a text with nothing to
// escape is copied at once, cut where that buffer would cut it.
void Put_Escaped(LINE_TEXT* p, const char* sz, int nEscapedSize) {
    if (p->nSize <= 0 || nEscapedSize <= 0)
        return;
    int n = 0;
    while (!s_escapeStops.abStop[(unsigned char)sz[n]])
        n++;
    if (sz[n] != '\0') {
        char szEscaped[6 * PLAY_LINE_SIZE];
        Escape_Html(szEscaped, Min_Int(nEscapedSize, (int)sizeof(szEscaped)), sz);
        Put_Text(p, szEscaped);
        return;
    }
    Put_Cut_Bytes(p, sz, Min_Int(n, nEscapedSize - 1));
}

void Put_Number(LINE_TEXT* p, int n, int nWidth, int bZeros) {
    if (n >= 0 && n < 100 && nWidth <= 2 && p->nLength + 2 < p->nSize) {  // a clock, down or yards
        char* pOut = p->st + p->nLength;
        if (n >= 10)
            *pOut++ = (char)('0' + n / 10);
        else if (nWidth == 2)
            *pOut++ = bZeros ? '0' : ' ';
        *pOut++ = (char)('0' + n % 10);
        *pOut = '\0';
        p->nLength = (int)(pOut - p->st);
        return;
    }
    char szDigits[16];
    int nStart = (int)sizeof(szDigits);
    unsigned uValue = n < 0 ? 0u - (unsigned)n : (unsigned)n;
    do {
        szDigits[--nStart] = (char)('0' + uValue % 10);
        uValue /= 10;
    } while (uValue > 0);
    int nDigits = (int)sizeof(szDigits) - nStart;
    int nPad = nWidth - nDigits - (n < 0);
    if (!bZeros && nPad > 0)
        Put_Chars(p, ' ', nPad);
    if (n < 0)
        Put_Chars(p, '-', 1);
    if (bZeros && nPad > 0)
        Put_Chars(p, '0', nPad);
    Put_Bytes(p, szDigits + nStart, nDigits);
}

void Put_Format(LINE_TEXT* p, const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    const char* pRun = szFormat;
    for (const char* pAt = szFormat;; pAt++) {
        if (*pAt != '%' && *pAt != '\0')
            continue;
        Put_Bytes(p, pRun, (int)(pAt - pRun));
        if (*pAt == '\0' || pAt[1] == '\0')
            break;
        pAt++;
        if (*pAt == 's')
            Put_Text(p, va_arg(args, const char*));
        else if (*pAt == 'd')
            Put_Number(p, va_arg(args, int), 0, 0);
        else
            Put_Bytes(p, pAt, 1);  // "%%"
        pRun = pAt + 1;
    }
    va_end(args);
}
