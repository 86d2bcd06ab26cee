// The generator's next output, taken without disturbing the sequence a test is checking.
#pragma once

#include <stdint.h>
#include <string.h>

#include "core/core.h"

inline uint32_t Peek_Random_Number() {
    uint32_t auState[MT_STATE_WORDS];
    memcpy(auState, gMtState, sizeof auState);
    const int nIndex = gMtIndex;
    const uint32_t u = Random_Number();
    Set_Random_State_At(auState, nIndex);
    return u;
}
