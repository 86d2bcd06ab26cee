// A read made with every kept table worked out anew: what the kept answer must equal.
#pragma once

#include "database/players.h"

// What read() gives with the derived caches off; they are on again after.
template <typename READ>
auto Read_Uncached(READ read) {
    Set_Derived_Caches_On(0);
    auto value = read();
    Set_Derived_Caches_On(1);
    return value;
}
