// A value beyond its field's limit, refused with the limit named.
#include "game/field_limit_refusals.h"

#include "core/core.h"

// Room for one bound's text, commas included.
#define LIMIT_TEXT_SIZE 32

static void Format_Limit_Bound(int nBound, int bCommas, char* szOut, int nSize) {
    if (bCommas)
        Format_With_Commas(nBound, szOut, nSize);
    else
        Format_String(szOut, nSize, "%d", nBound);
}

int Check_Field_Value(const FIELD_LIMIT* pLimit, int64_t nValue, const char* szLabel, int bCommas,
                      ACTION_RESULT* pRefusal) {
    // Returns at once when the value is within the limit, leaving *pRefusal untouched.
    if (Is_Within_Field_Limit(pLimit, nValue))
        return 1;
    char szMin[LIMIT_TEXT_SIZE], szMax[LIMIT_TEXT_SIZE];
    Format_Limit_Bound(pLimit->nMin, bCommas, szMin, (int)sizeof szMin);
    Format_Limit_Bound(pLimit->nMax, bCommas, szMax, (int)sizeof szMax);
    *pRefusal = Action_Refused("%s must be from %s to %s.", szLabel, szMin, szMax);
    return 0;
}
