// A digest of many values (FNV-1a over their bytes), for a test that pins a whole table, a family
// of figures or a seeded result in one number: any changed value changes it. When the values change
// on purpose, check them and write in the value the failing test prints.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

constexpr uint64_t kHashStart = 0xCBF29CE484222325ULL;

// The hash of the bytes, carried on from uHash.
inline uint64_t Hash_Bytes(uint64_t uHash, const void* pData, size_t nBytes) {
    const uint8_t* p = static_cast<const uint8_t*>(pData);
    for (size_t i = 0; i < nBytes; i++)
        uHash = (uHash ^ p[i]) * 0x100000001B3ULL;
    return uHash;
}

class ValueDigest {
public:
    void Add(const void* pData, size_t nBytes) {
        m_uHash = Hash_Bytes(m_uHash, pData, nBytes);
    }
    void Add(int n) {
        Add(&n, sizeof n);
    }
    // The text and its ending zero.
    void Add(const char* sz) {
        Add(sz, strlen(sz) + 1);
    }
    uint64_t Value() const {
        return m_uHash;
    }

private:
    uint64_t m_uHash = kHashStart;
};
