// The sounds the real window plays: a WAV file read and converted to the audio device's format,
// and files whose chunks run past their end refused before SDL sizes anything by them.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "backend/sdl/sdl_backend.h"
#include "platform_internal.h"

namespace {

void Append_32(std::string* pFile, uint32_t nValue) {
    for (int n = 0; n < 4; n++)
        pFile->push_back((char)(nValue >> (8 * n)));
}

// "RIFF", its length, "WAVE", then each chunk's id, its length as given and its bytes.
std::string Make_Wav(const std::vector<std::pair<std::string, std::string>>& aChunks,
                     uint32_t nDataLength) {
    std::string stBody = "WAVE";
    for (const auto& chunk : aChunks) {
        stBody += chunk.first;
        Append_32(&stBody, chunk.first == "data" ? nDataLength : (uint32_t)chunk.second.size());
        stBody += chunk.second;
        if (chunk.second.size() % 2)
            stBody.push_back(0);
    }
    std::string stFile = "RIFF";
    Append_32(&stFile, (uint32_t)stBody.size());
    return stFile + stBody;
}

// PCM, one channel, 8,000 samples a second, 8 bits.
std::string Format_Chunk() {
    std::string st;
    const uint16_t anShorts[] = {1, 1};
    for (uint16_t n : anShorts)
        st += std::string{(char)(n & 0xFF), (char)(n >> 8)};
    Append_32(&st, 8000);
    Append_32(&st, 8000);
    st += std::string{1, 0, 8, 0};
    return st;
}

TEST(WavFile, ChunksPastTheEndAreRefusedBeforeSdlSizesThem) {
    const std::string stSamples(16, '\x80');
    const struct {
        const char* szName;
        std::string stFile;
        bool bLoads;
    } kCases[] = {
        {"whole", Make_Wav({{"fmt ", Format_Chunk()}, {"data", stSamples}}, 16), true},
        {"an odd chunk padded",
         Make_Wav({{"fmt ", Format_Chunk()}, {"LIST", "abc"}, {"data", stSamples}}, 16), true},
        {"data longer than the file",
         Make_Wav({{"fmt ", Format_Chunk()}, {"data", stSamples}}, 0x0FFFFFF0), false},
        {"a chunk cut in its header", Make_Wav({{"fmt ", Format_Chunk()}}, 0) + "dat", false},
        {"no samples", Make_Wav({{"fmt ", Format_Chunk()}, {"data", ""}}, 0), false},
        {"no WAVE", "RIFF\x04\0\0\0AVI ", false},
    };
    SDL_AudioSpec device = {};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        FILE* pFile = fopen("sound.wav", "wb");
        ASSERT_NE(pFile, nullptr);
        fwrite(c.stFile.data(), 1, c.stFile.size(), pFile);
        fclose(pFile);
        std::vector<Uint8> aSamples;
        EXPECT_EQ(Sdl_Load_Wav_Samples("sound.wav", device, &aSamples), c.bLoads);
        EXPECT_EQ(aSamples.empty(), !c.bLoads);
    }
}

// A whole file is queued on the device (the silent one here) and played; a missing one is not.
TEST(WavFile, AWholeFileIsPlayedAndAMissingOneIsNot) {
    bool bDummy = false;
    for (int n = 0; n < SDL_GetNumAudioDrivers(); n++)
        bDummy |= strcmp(SDL_GetAudioDriver(n), "dummy") == 0;
    if (!bDummy)
        GTEST_SKIP() << "no silent audio driver here";
    const char* szOld = getenv("SDL_AUDIODRIVER");
    std::string stOld = szOld ? szOld : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string stFile =
        Make_Wav({{"fmt ", Format_Chunk()}, {"data", std::string(16, '\x80')}}, 16);
    FILE* pFile = fopen("sound.wav", "wb");
    ASSERT_NE(pFile, nullptr);
    fwrite(stFile.data(), 1, stFile.size(), pFile);
    fclose(pFile);
    EXPECT_TRUE(Sdl_Audio_Play("sound.wav", false));
    EXPECT_FALSE(Sdl_Audio_Play("no such sound.wav", false));
    Sdl_Audio_Close();
    if (szOld)
        setenv("SDL_AUDIODRIVER", stOld.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
