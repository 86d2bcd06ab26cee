// The least an idle main screen can cost through the display library: one window of the given
// size whose strip of the given size changes and is shown every 14 ms (the news ticker's step),
// through the calls the SDL backend makes (a wait for input until the step is due, the window
// surface's part updated), with nothing drawn and no message loop. scripts/idle_cpu.sh measures it
// beside the game.
//   idle_floor [window width height [strip width height]]   (default 1600 977, 1600 12)
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>

namespace {

const Uint32 kStepMs = 14;

int Argument(int argc, char** argv, int nIndex, int nDefault) {
    int n = nIndex < argc ? atoi(argv[nIndex]) : nDefault;
    return n > 0 ? n : nDefault;
}

}  // namespace

int main(int argc, char** argv) {
    const int nWidth = Argument(argc, argv, 1, 1600), nHeight = Argument(argc, argv, 2, 977);
    SDL_Rect rcStrip = {0, 0, Argument(argc, argv, 3, 1600), Argument(argc, argv, 4, 12)};
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "idle_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* pWindow = SDL_CreateWindow("idle floor", 0, 0, nWidth, nHeight, 0);
    SDL_Surface* pSurface = pWindow ? SDL_GetWindowSurface(pWindow) : nullptr;
    if (!pSurface) {
        fprintf(stderr, "idle_floor: %s\n", SDL_GetError());
        return 1;
    }
    rcStrip.y = nHeight - rcStrip.h;
    SDL_FillRect(pSurface, nullptr, 0);
    SDL_UpdateWindowSurface(pWindow);
    Uint32 nDue = SDL_GetTicks() + kStepMs;
    for (Uint32 nStep = 0;; nStep++) {
        for (Uint32 nNow = SDL_GetTicks(); !SDL_TICKS_PASSED(nNow, nDue); nNow = SDL_GetTicks()) {
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, static_cast<int>(nDue - nNow)))
                continue;
            do {
                if (event.type == SDL_QUIT)
                    return 0;
            } while (SDL_PollEvent(&event));
        }
        nDue = SDL_GetTicks() + kStepMs;
        SDL_FillRect(pSurface, &rcStrip, nStep & 0xFF);
        SDL_UpdateWindowSurfaceRects(pWindow, &rcStrip, 1);
    }
}
