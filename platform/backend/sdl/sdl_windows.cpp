// One real SDL window for each host window (a top-level window with no owner; child windows and
// owned windows such as dialogs are drawn by the layer inside their host). The SDL window shows
// the host's menu bar and client area; its frame and caption are the desktop's own. Presenting
// composes the host's drawn pixels, with its owned windows over them, only where something was
// drawn or an owned window came, went or moved since the last present, and shows that part
// alone, so that a small animation (the news ticker) costs only its own strip. A resizable
// window's least size is the one its WM_GETMINMAXINFO asks.
#include "sdl_backend.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <vector>

bool gSdlApplyingEvent = false;

namespace {

// An owned window where it stood in its host's picture.
struct SDL_OWNED {
    HWND hWnd;
    RECT rc;
    bool operator==(const SDL_OWNED& o) const {
        return hWnd == o.hWnd && rc.left == o.rc.left && rc.top == o.rc.top &&
               rc.right == o.rc.right && rc.bottom == o.rc.bottom;
    }
};

struct SDL_HOST {
    SDL_Window* pWindow;
    int nWidth;  // the picture last shown; 0 when the window must be shown whole
    int nHeight;
    // The window's surface, when the picture is composed straight into it (it has the picture's
    // size and pixel layout); else null, and the picture is aPixels, copied or stretched onto it.
    SDL_Surface* pShown;
    std::vector<uint32_t> aPixels;
    SDL_Surface* pPicture;          // aPixels seen by SDL, made when first shown at its size
    std::vector<SDL_OWNED> aOwned;  // the owned windows shown over it, back to front
};

// Where a picture is composed: rows of nStride pixels.
struct SDL_CANVAS {
    uint32_t* pPixels;
    int nStride;
};

std::map<HWND, SDL_HOST> gHosts;
bool gComposeApart = false;

// The background where nothing has been drawn: the classic face colour.
const uint32_t kFaceColour = 0xFFF0F0F0u;

// The part of the host's rectangle the SDL window shows, in the host's surface coordinates.
RECT Shown_Part(HWND hHost) {
    RECT rc = Window_Client_In_Surface(hHost);
    rc.top -= Menu_Bar_Height(hHost);
    return rc;
}

SDL_HOST* Find_Host(HWND hWnd) {
    auto it = gHosts.find(hWnd);
    return it == gHosts.end() ? nullptr : &it->second;
}

RECT Offset_Rect_By(const RECT& rc, int dx, int dy) {
    return {rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}

RECT Union_Of(const RECT& a, const RECT& b) {
    if (a.right <= a.left || a.bottom <= a.top) return b;
    if (b.right <= b.left || b.bottom <= b.top) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Copies the part of a window's drawn surface inside rcPart of the host's picture, the
// surface's (0,0) landing at (x, y) of the picture; returns the part it covered (empty when none).
RECT Blit_Surface(HWND hWnd, const SDL_CANVAS& canvas, const RECT& rcPart, int x, int y) {
    SURFACE_VIEW view;
    if (!Gdi_Get_Window_Surface(hWnd, &view)) return {0, 0, 0, 0};
    const int nLeft = std::max<int>(rcPart.left, x);
    const int nRight = std::min<int>(rcPart.right, x + view.nWidth);
    const int nTop = std::max<int>(rcPart.top, y);
    const int nBottom = std::min<int>(rcPart.bottom, y + view.nHeight);
    if (nLeft >= nRight || nTop >= nBottom) return {0, 0, 0, 0};
    for (int ty = nTop; ty < nBottom; ty++)
        std::copy_n(view.pPixels + static_cast<size_t>(ty - y) * view.nStride + (nLeft - x),
                    nRight - nLeft,
                    canvas.pPixels + static_cast<size_t>(ty) * canvas.nStride + nLeft);
    return {nLeft, nTop, nRight, nBottom};
}

// The background colour over the part of rcPart outside rcCovered.
void Fill_Face_Outside(const SDL_CANVAS& canvas, const RECT& rcPart, const RECT& rcCovered) {
    for (LONG y = rcPart.top; y < rcPart.bottom; y++) {
        uint32_t* pRow = canvas.pPixels + static_cast<size_t>(y) * canvas.nStride;
        if (y < rcCovered.top || y >= rcCovered.bottom) {
            std::fill(pRow + rcPart.left, pRow + rcPart.right, kFaceColour);
            continue;
        }
        std::fill(pRow + rcPart.left, pRow + std::max(rcPart.left, rcCovered.left), kFaceColour);
        std::fill(pRow + std::min(rcPart.right, rcCovered.right), pRow + rcPart.right, kFaceColour);
    }
}

// The picture's SDL surface goes; the next part shown makes it again over the pixels of then.
void Free_Picture(SDL_HOST* h) {
    SDL_FreeSurface(h->pPicture);
    h->pPicture = nullptr;
}

void Free_Host(SDL_HOST* h) {
    Free_Picture(h);
    if (h->pWindow) SDL_DestroyWindow(h->pWindow);
}

SDL_Rect To_Sdl_Rect(const RECT& rc) {
    return {static_cast<int>(rc.left), static_cast<int>(rc.top),
            static_cast<int>(rc.right - rc.left), static_cast<int>(rc.bottom - rc.top)};
}

// Whether the window's surface can hold the picture itself: the picture's size and pixel layout.
bool Is_Picture_Layout(const SDL_Surface* pSurface, int nWidth, int nHeight) {
    return pSurface->w == nWidth && pSurface->h == nHeight &&
           pSurface->format->format == SDL_PIXELFORMAT_RGB888 && pSurface->pitch % 4 == 0 &&
           !SDL_MUSTLOCK(pSurface);
}

// The host's drawn pixels inside rcPart of its picture, its owned windows over them, the
// background colour where none of them lies.
void Compose(HWND hHost, const SDL_CANVAS& canvas, const RECT& rcPart, const RECT& rcShown,
             const std::vector<SDL_OWNED>& aOwned) {
    Fill_Face_Outside(canvas, rcPart,
                      Blit_Surface(hHost, canvas, rcPart, -rcShown.left, -rcShown.top));
    for (const SDL_OWNED& o : aOwned) Blit_Surface(o.hWnd, canvas, rcPart, o.rc.left, o.rc.top);
}

// Shows a part of the picture in aPixels on the window's surface.
void Show_Part(SDL_HOST* h, SDL_Surface* pSurface, const RECT& rcPart) {
    if (!h->pPicture) {
        // The drawing layer leaves the alpha byte 0: the picture has none, and the blit copies
        // its pixels rather than blending each (row by row where the window's format is its own).
        h->pPicture = SDL_CreateRGBSurfaceWithFormatFrom(h->aPixels.data(), h->nWidth, h->nHeight,
                                                         32, h->nWidth * 4, SDL_PIXELFORMAT_RGB888);
        if (!h->pPicture) return;
        SDL_SetSurfaceBlendMode(h->pPicture, SDL_BLENDMODE_NONE);
    }
    SDL_Rect rc = To_Sdl_Rect(rcPart);
    if (pSurface->w == h->nWidth && pSurface->h == h->nHeight) {
        SDL_BlitSurface(h->pPicture, &rc, pSurface, &rc);
        SDL_UpdateWindowSurfaceRects(h->pWindow, &rc, 1);
    } else {  // a display that scales the window: the whole picture, stretched
        SDL_BlitScaled(h->pPicture, nullptr, pSurface, nullptr);
        SDL_UpdateWindowSurface(h->pWindow);
    }
}

}  // namespace

// The host's visible owned windows, back to front, where they stand in its picture.
static std::vector<SDL_OWNED> Owned_Windows(HWND hHost) {
    std::vector<SDL_OWNED> aOwned;
    POINT ptOrigin = Sdl_Window_To_Screen(hHost, 0, 0);
    for (HWND hWnd : Window_Top_Levels()) {
        RECT rc;
        if (hWnd == hHost || Window_Get_Host(hWnd) != hHost || !IsWindowVisible(hWnd) ||
            !GetWindowRect(hWnd, &rc))
            continue;
        aOwned.push_back({hWnd, Offset_Rect_By(rc, -ptOrigin.x, -ptOrigin.y)});
    }
    return aOwned;
}

// What the picture must show anew: where the host or an owned window was drawn on, and where
// owned windows stood or stand when they came, went, moved or changed order.
static RECT Changed_Part(HWND hHost, const SDL_HOST* h, const RECT& rcShown,
                         const std::vector<SDL_OWNED>& aOwned) {
    RECT rcChanged = Offset_Rect_By(Gdi_Take_Window_Damage(hHost), -rcShown.left, -rcShown.top);
    for (const SDL_OWNED& o : aOwned)
        rcChanged = Union_Of(rcChanged,
                             Offset_Rect_By(Gdi_Take_Window_Damage(o.hWnd), o.rc.left, o.rc.top));
    if (aOwned != h->aOwned) {
        for (const SDL_OWNED& o : aOwned) rcChanged = Union_Of(rcChanged, o.rc);
        for (const SDL_OWNED& o : h->aOwned) rcChanged = Union_Of(rcChanged, o.rc);
    }
    return rcChanged;
}

HWND Sdl_Host_Of(Uint32 nWindowId) {
    SDL_Window* pWindow = SDL_GetWindowFromID(nWindowId);
    for (auto& entry : gHosts)
        if (entry.second.pWindow == pWindow) return entry.first;
    return nullptr;
}

SDL_Window* Sdl_Window_Of(HWND hHost) {
    SDL_HOST* h = Find_Host(hHost);
    return h ? h->pWindow : nullptr;
}

POINT Sdl_Window_To_Screen(HWND hHost, int x, int y) {
    RECT rcWindow;
    GetWindowRect(hHost, &rcWindow);
    RECT rcShown = Shown_Part(hHost);
    return {rcWindow.left + rcShown.left + x, rcWindow.top + rcShown.top + y};
}

RECT Sdl_Window_Rect_For(HWND hHost, int nWidth, int nHeight) {
    RECT rcWindow;
    GetWindowRect(hHost, &rcWindow);
    RECT rcShown = Shown_Part(hHost);
    int nFrameX = rcShown.left + (rcWindow.right - rcWindow.left - rcShown.right);
    int nFrameY = rcShown.top + (rcWindow.bottom - rcWindow.top - rcShown.bottom);
    return {rcWindow.left, rcWindow.top, rcWindow.left + nWidth + nFrameX,
            rcWindow.top + nHeight + nFrameY};
}

void Sdl_Resize_To_Host(HWND hHost) {
    SDL_HOST* h = Find_Host(hHost);
    if (!h || IsIconic(hHost)) return;
    RECT rcShown = Shown_Part(hHost);
    int nWidth = rcShown.right - rcShown.left, nHeight = rcShown.bottom - rcShown.top;
    int nNowWidth, nNowHeight;
    SDL_GetWindowSize(h->pWindow, &nNowWidth, &nNowHeight);
    if (nWidth > 0 && nHeight > 0 && (nWidth != nNowWidth || nHeight != nNowHeight))
        SDL_SetWindowSize(h->pWindow, nWidth, nHeight);
}

// The desktop keeps a resizable window at least as large as its WM_GETMINMAXINFO asks, so a drag
// of its frame stops where WM_SIZING would stop it. The SDL window shows the menu bar and the
// client area, so the frame taken off is the style's caption and edges: the window's own rectangle
// has none while it is made without a size or maximised.
static void Apply_Minimum_Size(HWND hHost, SDL_Window* pWindow) {
    MINMAXINFO info = {};
    SendMessageA(hHost, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (info.ptMinTrackSize.x <= 0 || info.ptMinTrackSize.y <= 0) return;
    RECT rcFrame = {0, 0, 0, 0};
    AdjustWindowRectEx(&rcFrame, static_cast<DWORD>(GetWindowLongPtrA(hHost, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(hHost, GWL_EXSTYLE)));
    int nFrameX = rcFrame.right - rcFrame.left;
    int nFrameY = rcFrame.bottom - rcFrame.top;
    SDL_SetWindowMinimumSize(pWindow, std::max<int>(1, info.ptMinTrackSize.x - nFrameX),
                             std::max<int>(1, info.ptMinTrackSize.y - nFrameY));
}

void Sdl_Window_Created(HWND hWnd) {
    if (Find_Host(hWnd)) return;
    RECT rcShown = Shown_Part(hWnd);
    POINT pt = Sdl_Window_To_Screen(hWnd, 0, 0);
    int nWidth = rcShown.right - rcShown.left, nHeight = rcShown.bottom - rcShown.top;
    Uint32 uFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_THICKFRAME) uFlags |= SDL_WINDOW_RESIZABLE;
    char szTitle[512];
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    SDL_HOST h = {};
    h.pWindow = SDL_CreateWindow(szTitle, pt.x, pt.y, nWidth > 0 ? nWidth : 1,
                                 nHeight > 0 ? nHeight : 1, uFlags);
    if (!h.pWindow) {
        OutputDebugStringA("SDL: a window could not be made\n");
        return;
    }
    gHosts[hWnd] = h;
    if (uFlags & SDL_WINDOW_RESIZABLE) Apply_Minimum_Size(hWnd, h.pWindow);
    Sdl_Window_Changed(hWnd);
}

void Sdl_Window_Destroyed(HWND hWnd) {
    SDL_HOST* h = Find_Host(hWnd);
    if (!h) return;
    Free_Host(h);
    gHosts.erase(hWnd);
}

void Sdl_Window_Changed(HWND hWnd) {
    HWND hHost = Window_Get_Host(hWnd);
    SDL_HOST* h = Find_Host(hHost);
    if (!h || gSdlApplyingEvent) return;
    if (hWnd != hHost) return;  // an owned window shows at the next present
    char szTitle[512];
    GetWindowTextA(hHost, szTitle, sizeof(szTitle));
    SDL_SetWindowTitle(h->pWindow, szTitle);
    Uint32 uFlags = SDL_GetWindowFlags(h->pWindow);
    if (!IsWindowVisible(hHost)) {
        SDL_HideWindow(h->pWindow);
        return;
    }
    if (uFlags & SDL_WINDOW_HIDDEN) SDL_ShowWindow(h->pWindow);
    if (IsIconic(hHost)) {
        if (!(uFlags & SDL_WINDOW_MINIMIZED)) SDL_MinimizeWindow(h->pWindow);
        return;
    }
    bool bZoomed = IsZoomed(hHost);
    if (bZoomed && (uFlags & SDL_WINDOW_MAXIMIZED)) return;
    if (bZoomed) {
        SDL_MaximizeWindow(h->pWindow);
    } else if (uFlags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) {
        SDL_RestoreWindow(h->pWindow);
    }
    // Where the layer has the window, also while a maximize waits for a desktop that may never
    // make it (none may run): the owned windows placed over the host then show.
    POINT pt = Sdl_Window_To_Screen(hHost, 0, 0);
    int x, y;
    SDL_GetWindowPosition(h->pWindow, &x, &y);
    if (x != pt.x || y != pt.y) SDL_SetWindowPosition(h->pWindow, pt.x, pt.y);
    Sdl_Resize_To_Host(hHost);
}

void Sdl_Keep_Owned_Inside(HWND hHost) {
    RECT rcWindow;
    if (!Find_Host(hHost) || IsIconic(hHost) || !GetWindowRect(hHost, &rcWindow)) return;
    RECT rcShown = Offset_Rect_By(Shown_Part(hHost), rcWindow.left, rcWindow.top);
    for (const SDL_OWNED& o : Owned_Windows(hHost)) {
        RECT rc;
        GetWindowRect(o.hWnd, &rc);
        LONG x = std::max(rcShown.left, std::min(rc.left, rcShown.right - (rc.right - rc.left)));
        LONG y = std::max(rcShown.top, std::min(rc.top, rcShown.bottom - (rc.bottom - rc.top)));
        if (x != rc.left || y != rc.top)
            SetWindowPos(o.hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Sdl_Present(HWND hHost) {
    SDL_HOST* h = Find_Host(hHost);
    if (!h || IsIconic(hHost)) return;
    RECT rcShown = Shown_Part(hHost);
    // The picture is the host's shown part at one pixel per layer pixel.
    int nWidth = rcShown.right - rcShown.left;
    int nHeight = rcShown.bottom - rcShown.top;
    if (nWidth <= 0 || nHeight <= 0) return;
    SDL_Surface* pSurface = SDL_GetWindowSurface(h->pWindow);
    if (!pSurface) return;
    std::vector<SDL_OWNED> aOwned = Owned_Windows(hHost);
    RECT rcPart = Changed_Part(hHost, h, rcShown, aOwned);
    h->aOwned = aOwned;
    // Composed straight into the window's surface, a change costs one copy of its pixels.
    SDL_Surface* pDirect =
        !gComposeApart && Is_Picture_Layout(pSurface, nWidth, nHeight) ? pSurface : nullptr;
    if (h->nWidth != nWidth || h->nHeight != nHeight || h->pShown != pDirect) {
        h->nWidth = nWidth;
        h->nHeight = nHeight;
        h->pShown = pDirect;
        Free_Picture(h);
        if (pDirect)
            std::vector<uint32_t>().swap(h->aPixels);
        else
            h->aPixels.assign(static_cast<size_t>(nWidth) * nHeight, kFaceColour);
        rcPart = {0, 0, nWidth, nHeight};
    }
    rcPart = {std::max<LONG>(rcPart.left, 0), std::max<LONG>(rcPart.top, 0),
              std::min<LONG>(rcPart.right, nWidth), std::min<LONG>(rcPart.bottom, nHeight)};
    if (rcPart.right <= rcPart.left || rcPart.bottom <= rcPart.top) return;
    if (!pDirect) {
        Compose(hHost, {h->aPixels.data(), nWidth}, rcPart, rcShown, aOwned);
        Show_Part(h, pSurface, rcPart);
        return;
    }
    Compose(hHost, {static_cast<uint32_t*>(pDirect->pixels), pDirect->pitch / 4}, rcPart, rcShown,
            aOwned);
    SDL_Rect rc = To_Sdl_Rect(rcPart);
    SDL_UpdateWindowSurfaceRects(h->pWindow, &rc, 1);
}

// The window shows its whole picture again at the next present (it was uncovered or resized).
void Sdl_Forget_Shown(HWND hHost) {
    if (SDL_HOST* h = Find_Host(hHost)) h->nWidth = h->nHeight = 0;
}

void Sdl_Compose_Apart(bool bApart) { gComposeApart = bApart; }

bool Sdl_Read_Pixels(HWND hHost, std::vector<uint32_t>* pPixels, int* pnWidth, int* pnHeight) {
    SDL_HOST* h = Find_Host(hHost);
    if (!h || !pPixels || h->nWidth <= 0) return false;
    if (!h->pShown) {
        *pPixels = h->aPixels;
    } else {
        // A surface SDL made anew since (a resize not yet reported) holds no picture.
        const SDL_Surface* pSurface = SDL_GetWindowSurface(h->pWindow);
        if (pSurface != h->pShown || !Is_Picture_Layout(pSurface, h->nWidth, h->nHeight))
            return false;
        pPixels->resize(static_cast<size_t>(h->nWidth) * h->nHeight);
        for (int y = 0; y < h->nHeight; y++)
            std::copy_n(static_cast<const uint32_t*>(pSurface->pixels) + y * (pSurface->pitch / 4),
                        h->nWidth, pPixels->data() + static_cast<size_t>(y) * h->nWidth);
    }
    *pnWidth = h->nWidth;
    *pnHeight = h->nHeight;
    return true;
}

void Sdl_Close_Windows(void) {
    for (auto& entry : gHosts) Free_Host(&entry.second);
    gHosts.clear();
}
