// The SDL backend's picture of a host window on SDL's offscreen driver: an owned window over the
// host, and what its old place shows once it has moved on.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include <string>
#include <vector>

namespace sdl_present_test {

// The SDL backend on the offscreen driver for one case; the environment put back after.
class SdlPresentTest : public ::testing::Test {
protected:
    std::string stOldDisplay, stOldDriver;
    bool bHadDisplay = false, bHadDriver = false;

    void SetUp() override {
        Test_Reset_Platform();
        Keep("DISPLAY", &stOldDisplay, &bHadDisplay);
        Keep("SDL_VIDEODRIVER", &stOldDriver, &bHadDriver);
        setenv("DISPLAY", ":0", 1);  // a display is named; the offscreen driver needs none
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!Platform_Select_Backend("sdl"))
            GTEST_SKIP() << "no offscreen SDL driver here";
        for (const auto& c : {std::make_pair("PresentWhite", WHITE_BRUSH),
                              std::make_pair("PresentBlack", BLACK_BRUSH)}) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = DefWindowProcA;
            wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(c.second));
            wc.lpszClassName = c.first;
            ASSERT_NE(RegisterClassA(&wc), 0u);
        }
    }
    void TearDown() override {
        Sdl_Compose_Apart(false);
        Test_Reset_Platform();
        Put_Back("DISPLAY", stOldDisplay, bHadDisplay);
        Put_Back("SDL_VIDEODRIVER", stOldDriver, bHadDriver);
    }
    static void Keep(const char* szName, std::string* pValue, bool* pbHad) {
        const char* sz = getenv(szName);
        *pbHad = sz != nullptr;
        *pValue = sz ? sz : "";
    }
    static void Put_Back(const char* szName, const std::string& stValue, bool bHad) {
        if (bHad)
            setenv(szName, stValue.c_str(), 1);
        else
            unsetenv(szName);
    }

    // A white host window (a real SDL window) of the size given.
    static HWND New_Host(int nWidth, int nHeight) {
        HWND hHost = CreateWindowExA(0, "PresentWhite", "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                                     nWidth, nHeight, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(hHost, nullptr);
        return hHost;
    }
    // A black window owned by the host, at (x, y) of its client area.
    static HWND New_Owned(HWND hHost, int x, int y, int nWidth, int nHeight) {
        POINT pt = {x, y};
        ClientToScreen(hHost, &pt);
        HWND hOwned = CreateWindowExA(0, "PresentBlack", "", WS_POPUP | WS_VISIBLE, pt.x, pt.y,
                                      nWidth, nHeight, hHost, nullptr, nullptr, nullptr);
        EXPECT_NE(hOwned, nullptr);
        return hOwned;
    }
    // What the host's SDL window surface holds at (x, y).
    static uint32_t Surface_At(HWND hHost, int x, int y) {
        const SDL_Surface* pSurface = SDL_GetWindowSurface(Sdl_Window_Of(hHost));
        return static_cast<const uint32_t*>(pSurface->pixels)[y * (pSurface->pitch / 4) + x] &
               0xFFFFFFu;
    }
    // The host's picture as the display shows it once the windows have painted, at (x, y) of
    // its client area.
    static uint32_t Shown_At(HWND hHost, int x, int y) {
        Test_Pump_Messages();
        int nWidth = 0, nHeight = 0;
        std::vector<uint32_t> aPixels;
        EXPECT_TRUE(Platform_Save_Screenshot(hHost, "shown.png"));
        EXPECT_TRUE(Test_Read_Png("shown.png", &nWidth, &nHeight, &aPixels));
        return aPixels.at(static_cast<size_t>(y) * nWidth + x);
    }
};

// An owned window narrowed from its left edge (its other edges staying) leaves the host's own
// picture where its left part stood.
TEST_F(SdlPresentTest, AnOwnedWindowNarrowedFromTheLeftLeavesNoTrace) {
    HWND hHost = New_Host(240, 160);
    HWND hOwned = New_Owned(hHost, 40, 40, 100, 50);
    EXPECT_EQ(Shown_At(hHost, 50, 60), 0x000000u);
    RECT rc;
    GetWindowRect(hOwned, &rc);
    SetWindowPos(hOwned, nullptr, rc.left + 30, rc.top, 70, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Shown_At(hHost, 50, 60), 0xFFFFFFu);
    EXPECT_EQ(Shown_At(hHost, 80, 60), 0x000000u);
}

// A resize gives the window a new surface, blank: the picture shown on it is the whole window
// as drawn, and a later change drawn on a part keeps the rest; also where the picture is composed
// apart from the surface, and when only the width changes.
TEST_F(SdlPresentTest, AResizedWindowShowsItsWholePictureOnItsNewSurface) {
    for (bool bApart : {false, true}) {
        SCOPED_TRACE(bApart ? "composed apart" : "composed on the surface");
        Sdl_Compose_Apart(bApart);
        HWND hHost = New_Host(120, 80);
        EXPECT_EQ(Shown_At(hHost, 10, 10), 0xFFFFFFu);
        SetWindowPos(hHost, nullptr, 0, 0, 260, 80, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(Shown_At(hHost, 10, 10), 0xFFFFFFu);
        EXPECT_EQ(Shown_At(hHost, 200, 60), 0xFFFFFFu);
        HDC hdc = GetDC(hHost);
        RECT rc = {20, 20, 40, 30};
        FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(hHost, hdc);
        EXPECT_EQ(Shown_At(hHost, 25, 25), 0x000000u);
        EXPECT_EQ(Shown_At(hHost, 200, 60), 0xFFFFFFu);
        EXPECT_EQ(Surface_At(hHost, 200, 60), 0xFFFFFFu);
        DestroyWindow(hHost);
    }
}

// The screenshot is what the window's surface holds, and a present puts there only the part
// painted since: of two pixels set on the surface behind the layer's back, the one in the
// repainted part is painted over, the other stays.
TEST_F(SdlPresentTest, APresentPutsOnlyThePartPaintedOnTheWindowsSurface) {
    HWND hHost = New_Host(160, 120);
    EXPECT_EQ(Shown_At(hHost, 10, 10), 0xFFFFFFu);
    SDL_Surface* pSurface = SDL_GetWindowSurface(Sdl_Window_Of(hHost));
    ASSERT_NE(pSurface, nullptr);
    const uint32_t kMark = 0x123456u;
    uint32_t* pPixels = static_cast<uint32_t*>(pSurface->pixels);
    pPixels[15 * (pSurface->pitch / 4) + 15] = kMark;
    pPixels[70 * (pSurface->pitch / 4) + 100] = kMark;
    RECT rc = {10, 10, 20, 20};
    InvalidateRect(hHost, &rc, TRUE);
    EXPECT_EQ(Shown_At(hHost, 15, 15), 0xFFFFFFu);
    EXPECT_EQ(Shown_At(hHost, 100, 70) & 0xFFFFFFu, kMark);
    EXPECT_EQ(Shown_At(hHost, 100, 71), 0xFFFFFFu);
}

// Where the window's surface cannot hold the picture itself, the picture is composed apart and
// the part that changed copied onto the surface: the surface shows the host and its owned window.
TEST_F(SdlPresentTest, APictureComposedApartIsCopiedOntoTheWindowsSurface) {
    Sdl_Compose_Apart(true);
    HWND hHost = New_Host(160, 120);
    HWND hOwned = New_Owned(hHost, 40, 40, 60, 30);
    EXPECT_EQ(Shown_At(hHost, 50, 50), 0x000000u);
    EXPECT_EQ(Surface_At(hHost, 50, 50), 0x000000u);
    EXPECT_EQ(Surface_At(hHost, 10, 10), 0xFFFFFFu);
    RECT rc;
    GetWindowRect(hOwned, &rc);
    SetWindowPos(hOwned, nullptr, rc.left + 50, rc.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Shown_At(hHost, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(Surface_At(hHost, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(Surface_At(hHost, 100, 50), 0x000000u);
}

// A window surface SDL made at another size than the picture (the real window resized and the
// change not yet handled) shows the whole picture stretched over it, never the picture's rows
// laid into the surface's.
TEST_F(SdlPresentTest, ASurfaceOfAnotherSizeShowsThePictureStretched) {
    HWND hHost = New_Host(160, 120);
    New_Owned(hHost, 40, 40, 60, 30);
    EXPECT_EQ(Shown_At(hHost, 50, 50), 0x000000u);
    SDL_SetWindowSize(Sdl_Window_Of(hHost), 100, 120);
    ASSERT_TRUE(Platform_Save_Screenshot(hHost, "shown.png"));
    ASSERT_EQ(SDL_GetWindowSurface(Sdl_Window_Of(hHost))->w, 100);
    EXPECT_EQ(Surface_At(hHost, 30, 50), 0x000000u);  // the picture's (48, 50)
    EXPECT_EQ(Surface_At(hHost, 80, 50), 0xFFFFFFu);  // its (128, 50)
    EXPECT_EQ(Surface_At(hHost, 99, 119), 0xFFFFFFu);
}

// Each present that has something to show updates the window once, and one with nothing new
// not at all (SDL's offscreen driver writes each update of a window as a picture file).
TEST_F(SdlPresentTest, APresentUpdatesTheWindowOnceAndOnlyForAChange) {
    auto Updates = [] {
        size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            n += entry.path().filename().string().rfind("SDL_window", 0) == 0;
        return n;
    };
    auto Forget_Updates = [] {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename().string().rfind("SDL_window", 0) == 0)
                std::filesystem::remove(entry.path());
    };
    HWND hHost = New_Host(80, 60);
    EXPECT_EQ(Shown_At(hHost, 10, 10), 0xFFFFFFu);
    Forget_Updates();
    setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    RECT rc = {10, 10, 20, 20};
    InvalidateRect(hHost, &rc, TRUE);
    EXPECT_EQ(Shown_At(hHost, 15, 15), 0xFFFFFFu);
    EXPECT_EQ(Updates(), 1u);
    EXPECT_EQ(Shown_At(hHost, 15, 15), 0xFFFFFFu);
    EXPECT_EQ(Updates(), 1u);
    unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    Forget_Updates();
}

// With nothing else to come, GetMessageA waits on the display for the next timer: the wait's end
// is no quit.
TEST_F(SdlPresentTest, GetMessageWaitsForTheNextTimer) {
    HWND hHost = New_Host(120, 80);
    SetTimer(hHost, 7, 10, nullptr);
    MSG msg = {};
    BOOL bGot = FALSE;
    while ((bGot = GetMessageA(&msg, nullptr, 0, 0)) && msg.message != WM_TIMER)
        DispatchMessageA(&msg);
    EXPECT_TRUE(bGot);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 7u);
}

// The least client a sizeable window with a menu asks through WM_GETMINMAXINFO.
const int kLeastClientWidth = 300, kLeastClientHeight = 200;

LRESULT CALLBACK Least_Size_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_GETMINMAXINFO) {
        RECT rc = {0, 0, kLeastClientWidth, kLeastClientHeight};
        AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, TRUE, 0);
        MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        pInfo->ptMinTrackSize.x = rc.right - rc.left;
        pInfo->ptMinTrackSize.y = rc.bottom - rc.top;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The SDL window shows the menu bar and the client area, so the least size the desktop keeps is
// the least client under the menu, whether the window was made at a size or, as a window opened
// maximised is, without one (its rectangle then has no frame to take off).
TEST_F(SdlPresentTest, TheLeastSizeIsTheLeastClientUnderTheMenu) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Least_Size_Proc;
    wc.lpszClassName = "PresentLeastSize";
    ASSERT_NE(RegisterClassA(&wc), 0u);
    for (int nSize : {CW_USEDEFAULT, 500}) {
        SCOPED_TRACE(nSize);
        HMENU hMenu = CreateMenu();
        AppendMenuA(hMenu, MF_STRING, 1, "&Game");
        HWND hHost = CreateWindowExA(0, "PresentLeastSize", "host", WS_OVERLAPPEDWINDOW, nSize,
                                     nSize, nSize, nSize, nullptr, hMenu, nullptr, nullptr);
        ASSERT_NE(hHost, nullptr);
        int nWidth = 0, nHeight = 0;
        SDL_GetWindowMinimumSize(Sdl_Window_Of(hHost), &nWidth, &nHeight);
        EXPECT_EQ(nWidth, kLeastClientWidth);
        EXPECT_EQ(nHeight, kLeastClientHeight + GetSystemMetrics(SM_CYMENU));
        DestroyWindow(hHost);
    }
}

}  // namespace sdl_present_test
