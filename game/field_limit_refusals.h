// The refusal an action gives for a value beyond its field's limit (database/field_limits.h),
// in the words the editors show: "<label> must be from <least> to <most>."
#pragma once

#include <stdint.h>

#include "database/field_limits.h"
#include "game/league_actions.h"

// 1 when nValue is within the limit (or the field has none); else 0 with *pRefusal naming the
// label and the limit, with thousands commas when bCommas.
int Check_Field_Value(const FIELD_LIMIT* pLimit, int64_t nValue, const char* szLabel, int bCommas,
                      ACTION_RESULT* pRefusal);
