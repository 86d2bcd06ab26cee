// The pages' tests: a fresh headless platform, an empty league and a main window whose paints go
// through Paint_News_Page.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "platform/test_api.h"
#include "shell/bars_test_fixture.h"
#include "shell/drawing.h"

class PagesTest : public ::testing::Test {
protected:
    static constexpr int kClientWidth = 1024;
    static constexpr int kClientHeight = 676;
    static inline const HDC kPretendBackBuffer = (HDC)0x1;

    void SetUp() override {
        Reset_Bars_And_Pages_State();
        Use_Earth_Skin();
        Create_Pages_Main_Window(kClientWidth, kClientHeight);
    }

    void TearDown() override {
        if (gMainWindowDC && gMainWindowDC != kPretendBackBuffer)
            Destroy_Back_Buffer();
        if (gMainWindow)
            DestroyWindow(gMainWindow);
        gMainWindow = NULL;
        gMainWindowDC = NULL;
        gDatabaseLoaded = 0;
    }

    static LRESULT Pages_Test_Window_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hWnd, &ps);
            Paint_News_Page(hdc, &ps);
            EndPaint(hWnd, &ps);
            return 0;
        }
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }

    static void Create_Pages_Main_Window(int nWidth, int nHeight) {
        Create_Test_Main_Window(Pages_Test_Window_Proc, nWidth, nHeight);
    }

    // The page pictures are the skin's: "skins\earth\...".
    static void Use_Earth_Skin() {
        safe_strncpy(gSkinName, "earth", sizeof gSkinName);
    }

    // Any non-null handle stands for the back buffer: the page logic takes the buffered path.
    static void Pretend_Page_Back_Buffer() {
        gMainWindowDC = kPretendBackBuffer;
    }

    // One WM_PAINT of the whole window; returns the background the painter chose, "" when the
    // paint only copied the back buffer.
    static std::string Paint_Once() {
        gPageBackgroundName[0] = 0;
        InvalidateRect(gMainWindow, NULL, FALSE);
        UpdateWindow(gMainWindow);
        return gPageBackgroundName;
    }

    // A picture pinned by a digest of its pixels (FNV-1a over 0x00RRGGBB, as hex): the window's
    // client area, or with bDialog the whole dialog, kept as <stName>.png in the test's folder to
    // look at when the picture was changed on purpose.
    static std::string Picture_Digest(HWND hWnd, const std::string& stName, bool bDialog = false) {
        const std::string stPng = stName + ".png";
        const bool bTaken = bDialog ? Test_Snapshot_Dialog(hWnd, stPng)
                                    : Test_Snapshot_Window(hWnd, false, stPng);
        int nWidth = 0, nHeight = 0;
        std::vector<uint32_t> aPixels;
        if (!bTaken || !Test_Read_Png(stPng, &nWidth, &nHeight, &aPixels))
            return "no picture";
        uint64_t uDigest = 14695981039346656037ull;
        for (uint32_t uPixel : aPixels)
            uDigest = (uDigest ^ uPixel) * 1099511628211ull;
        char szDigest[24];
        snprintf(szDigest, sizeof szDigest, "%016llx", (unsigned long long)uDigest);
        return szDigest;
    }

    // Every app font a paint took is given back.
    static void Expect_Every_Font_Given_Back() {
        for (int nFont = 0; nFont < APP_FONT_COUNT; nFont++)
            EXPECT_EQ(Get_App_Font_Use_Count(nFont), 0) << "font " << nFont;
    }

    // The back buffer cleared to black, so that a page's picture holds only what it draws.
    static void Clear_Back_Buffer() {
        HDC hdc = Get_Main_Window_DC();
        RECT all;
        GetClientRect(gMainWindow, &all);
        FillRect(hdc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
        Release_Main_Window_DC(hdc);
    }
};
