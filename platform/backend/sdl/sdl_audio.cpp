// The SDL backend's sounds: one audio device, opened on first use and closed at exit; a sound
// cuts off the one queued before it.
#include "sdl_backend.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

SDL_AudioDeviceID gAudioDevice = 0;
SDL_AudioSpec gDeviceFormat;
bool gAudioFailed = false;  // the device could not open: no retry on every sound

bool Open_Audio_Device(void) {
    if (gAudioDevice) return true;
    if (gAudioFailed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        gAudioFailed = true;
        return false;
    }
    SDL_AudioSpec want;
    memset(&want, 0, sizeof(want));
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 2048;
    gAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &gDeviceFormat, 0);
    if (!gAudioDevice) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gAudioFailed = true;
        return false;
    }
    static bool bCloseAtExit = false;
    if (!bCloseAtExit) {
        atexit(Sdl_Audio_Close);
        bCloseAtExit = true;
    }
    SDL_PauseAudioDevice(gAudioDevice, 0);
    return true;
}

const long kLargestSound = 32L << 20;  // bytes: a sound effect is seconds long
const size_t kChunkHeader = 8;           // a chunk's id and length

Uint32 Read_Little_Endian_32(const Uint8* p) {
    return static_cast<Uint32>(p[0]) | (static_cast<Uint32>(p[1]) << 8) |
           (static_cast<Uint32>(p[2]) << 16) | (static_cast<Uint32>(p[3]) << 24);
}

// The whole file, when it is a WAV file whose chunks all lie within it: SDL takes a chunk's length
// as the file gives it, and a damaged one would have it allocate gigabytes.
bool Read_Wav_File(const char* szPath, std::vector<Uint8>* pFile) {
    FILE* pIn = Platform_Open_File(szPath, "rb");
    if (!pIn) return false;
    long nSize = fseek(pIn, 0, SEEK_END) == 0 ? ftell(pIn) : -1;
    bool bRead = nSize > 0 && nSize <= kLargestSound && fseek(pIn, 0, SEEK_SET) == 0;
    if (bRead) {
        pFile->resize(static_cast<size_t>(nSize));
        bRead = fread(pFile->data(), 1, pFile->size(), pIn) == pFile->size();
    }
    fclose(pIn);
    const size_t nEnd = pFile->size();
    if (!bRead || nEnd < 12 || memcmp(pFile->data(), "RIFF", 4) != 0 ||
        memcmp(pFile->data() + 8, "WAVE", 4) != 0)
        return false;
    for (size_t nAt = 12; nAt < nEnd;) {
        if (nEnd - nAt < kChunkHeader) return false;
        size_t nLength = Read_Little_Endian_32(pFile->data() + nAt + 4);
        if (nLength > nEnd - nAt - kChunkHeader) return false;
        nAt += kChunkHeader + nLength + (nLength & 1);  // a chunk of odd length is padded
    }
    return true;
}

}  // namespace

bool Sdl_Load_Wav_Samples(const char* szPath, const SDL_AudioSpec& format,
                          std::vector<Uint8>* pSamples) {
    std::vector<Uint8> aFile;
    if (!Read_Wav_File(szPath, &aFile)) return false;
    SDL_AudioSpec wavFormat;
    Uint8* pData = nullptr;
    Uint32 nLength = 0;
    SDL_RWops* pStream = SDL_RWFromConstMem(aFile.data(), static_cast<int>(aFile.size()));
    if (!pStream || !SDL_LoadWAV_RW(pStream, 1, &wavFormat, &pData, &nLength)) return false;
    if (nLength == 0) {  // a sound of no samples plays nothing
        SDL_FreeWAV(pData);
        return false;
    }
    SDL_AudioCVT cvt;
    int nBuild = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                   format.format, format.channels, format.freq);
    bool bDone = nBuild >= 0;
    if (bDone && nBuild == 0) {
        pSamples->assign(pData, pData + nLength);
    } else if (bDone) {
        pSamples->assign(static_cast<size_t>(nLength) * static_cast<size_t>(cvt.len_mult), 0);
        memcpy(pSamples->data(), pData, nLength);
        cvt.buf = pSamples->data();
        cvt.len = static_cast<int>(nLength);
        bDone = SDL_ConvertAudio(&cvt) == 0;
        if (bDone) pSamples->resize(static_cast<size_t>(cvt.len_cvt));
    }
    SDL_FreeWAV(pData);
    return bDone;
}

bool Sdl_Audio_Play(const char* szPath, bool bWait) {
    if (!Open_Audio_Device()) return false;
    std::vector<Uint8> aSamples;
    if (!Sdl_Load_Wav_Samples(szPath, gDeviceFormat, &aSamples)) return false;
    SDL_ClearQueuedAudio(gAudioDevice);
    if (SDL_QueueAudio(gAudioDevice, aSamples.data(), static_cast<Uint32>(aSamples.size())) != 0)
        return false;
    while (bWait && SDL_GetQueuedAudioSize(gAudioDevice) > 0) SDL_Delay(10);
    return true;
}

void Sdl_Audio_Stop(void) {
    if (gAudioDevice) SDL_ClearQueuedAudio(gAudioDevice);
}

void Sdl_Audio_Close(void) {
    if (!gAudioDevice) return;
    SDL_CloseAudioDevice(gAudioDevice);
    gAudioDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
