// A digest of many values, for a test that pins a whole table or a seeded result at once: any
// changed value changes it. When the values change on purpose, check them and put the value the
// failing test prints into the test.
#pragma once

#include <stdint.h>
#include <string.h>

class ValueDigest {
public:
    void Add(const void* pData, size_t nBytes) {
        const uint8_t* p = (const uint8_t*)pData;
        for (size_t i = 0; i < nBytes; i++)
            m_uHash = (m_uHash ^ p[i]) * 0x100000001B3ULL;  // FNV-1a
    }
    void Add(int n) {
        Add(&n, sizeof n);
    }
    void Add(const char* sz) {
        Add(sz, strlen(sz) + 1);
    }
    uint64_t Value() const {
        return m_uHash;
    }

private:
    uint64_t m_uHash = 0xCBF29CE484222325ULL;
};
