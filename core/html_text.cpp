// Text made safe for an HTML page: the characters with a meaning in mark-up become entities.
#include <string.h>

#include "core/core.h"

// The entity of a character that must not appear as itself.
static const char* Get_Html_Entity(char ch) {
    switch (ch) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return "&#39;";
    }
}

int Escape_Html(char* szOut, int nSize, const char* szText) {
    if (szOut == NULL || nSize <= 0)
        return 0;
    int nLength = 0;
    for (const char* p = szText ? szText : ""; *p; p++) {
        if (!Is_Html_Special(*p)) {
            if (nLength + 1 >= nSize)
                break;
            szOut[nLength++] = *p;
            continue;
        }
        const char* szEntity = Get_Html_Entity(*p);
        int nPiece = (int)strlen(szEntity);
        if (nLength + nPiece >= nSize)
            break;
        memcpy(szOut + nLength, szEntity, nPiece);
        nLength += nPiece;
    }
    szOut[nLength] = '\0';
    return nLength;
}
