// A sound of the installation's "sound" folder, read and converted as the real window's audio
// device plays it.
#include "fuzz/fuzz_support.h"
#include "platform/backend/sdl/sdl_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Write_File("sound/fuzz.wav", pData, nSize);
    SDL_AudioSpec device = {};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    std::vector<Uint8> aSamples;
    Sdl_Load_Wav_Samples("sound/fuzz.wav", device, &aSamples);
    return 0;
}
