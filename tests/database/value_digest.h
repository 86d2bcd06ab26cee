// A digest of many values (FNV-1a), for tests that pin a whole table or family of figures in one
// number: a test prints the new digest when one moves, to be written in when the move is meant.
#pragma once

#include <stdint.h>

class ValueDigest {
public:
    void Add(int32_t nValue) {
        for (int i = 0; i < 4; i++)
            Add_Byte((uint8_t)((uint32_t)nValue >> (8 * i)));
    }
    // The text and its ending zero.
    void Add(const char* szText) {
        do
            Add_Byte((uint8_t)*szText);
        while (*szText++ != 0);
    }
    uint64_t Value() const {
        return m_uValue;
    }

private:
    void Add_Byte(uint8_t b) {
        m_uValue = (m_uValue ^ b) * 0x100000001B3ULL;
    }
    uint64_t m_uValue = 0xCBF29CE484222325ULL;
};
