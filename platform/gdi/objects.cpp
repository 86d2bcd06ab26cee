// The objects behind GDI handles: the registry, stock objects, pens, brushes and fonts, and
// selecting, querying and deleting them. A handle is the object's address; only registered
// addresses are objects, so a stale handle is simply not found.
#include "gdi_internal.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <unordered_map>

namespace {

// Owns every registered object, keyed by its address, which is also its handle; erasing an entry
// destroys the object.
std::unordered_map<const void*, std::unique_ptr<GDI_OBJECT>> gObjects;
// Stock handles indexed by the stock object constants; an index for which no stock object is made
// stays null.
HGDIOBJ gStock[DEFAULT_GUI_FONT + 1];

HPEN New_Pen(int nStyle, int nWidth, COLORREF crColor, bool bStock) {
    auto* p = new GDI_PEN();
    p->nType = OBJ_PEN;
    p->bStock = bStock;
    p->log.lopnStyle = static_cast<UINT>(nStyle);
    // A width below 1 is stored as 1.
    p->log.lopnWidth = {nWidth < 1 ? 1 : nWidth, 0};
    p->log.lopnColor = crColor;
    return reinterpret_cast<HPEN>(Gdi_Add_Object(p));
}

HBRUSH New_Brush(UINT uStyle, COLORREF crColor, bool bStock) {
    auto* p = new GDI_BRUSH();
    p->nType = OBJ_BRUSH;
    p->bStock = bStock;
    p->log = {uStyle, crColor, 0};
    return reinterpret_cast<HBRUSH>(Gdi_Add_Object(p));
}

HFONT New_Font(const LOGFONTA& log, bool bStock) {
    auto* p = new GDI_FONT();
    p->nType = OBJ_FONT;
    p->bStock = bStock;
    p->log = log;
    // The stored face name always ends in a zero, whatever the caller passed.
    p->log.lfFaceName[LF_FACESIZE - 1] = 0;
    return reinterpret_cast<HFONT>(Gdi_Add_Object(p));
}

LOGFONTA Stock_Font(LONG nHeight, LONG nWeight, const char* szFace) {
    LOGFONTA log = {};
    log.lfHeight = nHeight;
    log.lfWeight = nWeight;
    log.lfCharSet = DEFAULT_CHARSET;
    // snprintf cuts a long face to fit and always terminates it.
    snprintf(log.lfFaceName, sizeof(log.lfFaceName), "%s", szFace);
    return log;
}

void Make_Stock_Objects() {
    // The objects are made once, on the first GetStockObject, with the white brush as the marker.
    // They are stock, so Gdi_Reset_Objects keeps them and these handles stay valid.
    if (gStock[WHITE_BRUSH]) return;
    gStock[WHITE_BRUSH] = New_Brush(BS_SOLID, RGB(255, 255, 255), true);
    gStock[LTGRAY_BRUSH] = New_Brush(BS_SOLID, RGB(192, 192, 192), true);
    gStock[GRAY_BRUSH] = New_Brush(BS_SOLID, RGB(128, 128, 128), true);
    gStock[DKGRAY_BRUSH] = New_Brush(BS_SOLID, RGB(64, 64, 64), true);
    gStock[BLACK_BRUSH] = New_Brush(BS_SOLID, RGB(0, 0, 0), true);
    gStock[NULL_BRUSH] = New_Brush(BS_NULL, 0, true);
    gStock[WHITE_PEN] = New_Pen(PS_SOLID, 1, RGB(255, 255, 255), true);
    gStock[BLACK_PEN] = New_Pen(PS_SOLID, 1, RGB(0, 0, 0), true);
    gStock[NULL_PEN] = New_Pen(PS_NULL, 1, 0, true);
    gStock[SYSTEM_FONT] = New_Font(Stock_Font(16, FW_BOLD, "System"), true);
    gStock[DEFAULT_GUI_FONT] = New_Font(Stock_Font(-11, FW_NORMAL, "MS Shell Dlg"), true);
}

// Copies an object's description into pOut as GetObjectA does: the size needed when pOut is
// null, else the bytes written (0 when nSize is too small).
template <typename T>
int Copy_Out(const T& value, int nSize, LPVOID pOut) {
    // Example: asking for a LOGPEN with pOut null returns sizeof(LOGPEN); with nSize one byte
    // short, nothing is written and 0 is returned.
    if (!pOut) return static_cast<int>(sizeof(T));
    if (nSize < static_cast<int>(sizeof(T))) return 0;
    memcpy(pOut, &value, sizeof(T));
    return static_cast<int>(sizeof(T));
}

// Swaps the object into the DC slot of its type; the previous handle, or null.
HGDIOBJ Swap_Into(HGDIOBJ* pSlot, HGDIOBJ hNew) {
    HGDIOBJ hOld = *pSlot;
    *pSlot = hNew;
    return hOld;
}

}  // namespace

HGDIOBJ Gdi_Add_Object(GDI_OBJECT* pObject) {
    // Keyed by the address itself, so the returned handle finds the object again through
    // Gdi_Find_Object.
    gObjects[pObject].reset(pObject);
    return reinterpret_cast<HGDIOBJ>(pObject);
}

void Gdi_Remove_Object(HGDIOBJ hObject) { gObjects.erase(hObject); }

static int gObjectSearches = 0;

bool Gdi_Object_In_Use(HGDIOBJ hObject) {
    // Counts calls for Test_Get_Object_Search_Count.
    gObjectSearches++;
    auto holds = [hObject](const GDI_DC_STATE& st) {
        return st.hPen == hObject || st.hBrush == hObject || st.hFont == hObject ||
               st.hBitmap == hObject;
    };
    // Walks every registered object to find the device contexts, so the cost grows with the number
    // of objects. A DC's current state and each state kept by SaveDC all count as holding.
    for (const auto& entry : gObjects) {
        if (entry.second->nType != OBJ_DC && entry.second->nType != OBJ_MEMDC) continue;
        const auto* pDc = static_cast<const GDI_DC*>(entry.second.get());
        if (holds(pDc->st)) return true;
        for (const GDI_DC_STATE& st : pDc->aSaved)
            if (holds(st)) return true;
    }
    return false;
}

int Test_Get_Object_Search_Count() { return gObjectSearches; }

// Counts every registered object, stock objects and device contexts included.
int Test_Count_Drawing_Objects() { return static_cast<int>(gObjects.size()); }

GDI_OBJECT* Gdi_Find_Object(HGDIOBJ hObject) {
    auto it = gObjects.find(hObject);
    return it == gObjects.end() ? nullptr : it->second.get();
}

bool Gdi_Brush_Pixel(HBRUSH hBrush, uint32_t* pPixel) {
    uintptr_t nValue = reinterpret_cast<uintptr_t>(hBrush);
    // Small values are system colour indexes plus one: a handle of 6 reads GetSysColor(5). Larger
    // values are looked up as brush objects.
    if (nValue >= 1 && nValue <= COLOR_MENUBAR + 1) {
        *pPixel = Gdi_Pixel_From_Color(GetSysColor(static_cast<int>(nValue - 1)));
        return true;
    }
    GDI_BRUSH* p = Gdi_Find<GDI_BRUSH>(hBrush, OBJ_BRUSH);
    // A hollow brush, or a handle not registered as a brush, has no colour to give.
    if (!p || p->log.lbStyle == BS_NULL) return false;
    *pPixel = Gdi_Pixel_From_Color(p->log.lbColor);
    return true;
}

void Gdi_Reset_Objects(void) {
    // erase returns the next iterator, so entries can be removed while walking; device contexts
    // are not stock, so they go too.
    for (auto it = gObjects.begin(); it != gObjects.end();) {
        if (it->second->bStock)
            ++it;
        else
            it = gObjects.erase(it);
    }
}

void Gdi_Reset(void) {
    Gdi_Reset_Objects();
    Gdi_Reset_Windows();
}

HGDIOBJ GetStockObject(int nObject) {
    Make_Stock_Objects();
    // An index out of range returns null, but only after the stock objects exist.
    if (nObject < 0 || nObject > DEFAULT_GUI_FONT) return nullptr;
    return gStock[nObject];
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor) {
    // Any other pen style is refused with a null handle.
    if (nStyle != PS_SOLID && nStyle != PS_NULL && nStyle != PS_DASH && nStyle != PS_DOT &&
        nStyle != PS_INSIDEFRAME)
        return nullptr;
    return New_Pen(nStyle, nWidth, crColor, false);
}

// The colour's top byte is masked off before it is stored.
HBRUSH CreateSolidBrush(COLORREF crColor) { return New_Brush(BS_SOLID, crColor & 0xFFFFFF, false); }

HFONT CreateFontIndirectA(const LOGFONTA* pFont) {
    return pFont ? New_Font(*pFont, false) : nullptr;
}

HFONT CreateFontA(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD nCharSet,
                  DWORD nOutPrecision, DWORD nClipPrecision, DWORD nQuality, DWORD nPitchAndFamily,
                  LPCSTR szFace) {
    LOGFONTA log = {nHeight,
                    nWidth,
                    nEscapement,
                    nOrientation,
                    nWeight,
                    static_cast<BYTE>(bItalic),
                    static_cast<BYTE>(bUnderline),
                    static_cast<BYTE>(bStrikeOut),
                    static_cast<BYTE>(nCharSet),
                    static_cast<BYTE>(nOutPrecision),
                    static_cast<BYTE>(nClipPrecision),
                    static_cast<BYTE>(nQuality),
                    static_cast<BYTE>(nPitchAndFamily),
                    {}};
    // A null face becomes an empty face name.
    snprintf(log.lfFaceName, sizeof(log.lfFaceName), "%s", szFace ? szFace : "");
    return New_Font(log, false);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject) {
    GDI_DC* pDc = Gdi_Find_Dc(hdc);
    GDI_OBJECT* p = Gdi_Find_Object(hObject);
    // If either handle is unknown, null is returned and the DC's state is left unchanged.
    if (!pDc || !p) return nullptr;
    GDI_DC_STATE& st = pDc->st;
    switch (p->nType) {
    // Pen, brush and font selections return the handle they replace, which may be null.
    case OBJ_PEN: return Swap_Into(reinterpret_cast<HGDIOBJ*>(&st.hPen), hObject);
    case OBJ_BRUSH: return Swap_Into(reinterpret_cast<HGDIOBJ*>(&st.hBrush), hObject);
    case OBJ_FONT: return Swap_Into(reinterpret_cast<HGDIOBJ*>(&st.hFont), hObject);
    case OBJ_BITMAP:
        // Only a memory DC holds a bitmap, and a bitmap sits in one DC at a time.
        if (pDc->hWnd || pDc->hTop) return nullptr;
        // Reselecting the DC's own bitmap is allowed; a bitmap another DC holds is refused unless
        // it is stock.
        if (hObject != st.hBitmap && Gdi_Object_In_Use(hObject) && !p->bStock) return nullptr;
        return Swap_Into(reinterpret_cast<HGDIOBJ*>(&st.hBitmap), hObject);
    case OBJ_REGION: {
        // For a region, the return is the region kind from SelectClipRgn cast to a handle, not a
        // previous object.
        int nKind = SelectClipRgn(hdc, reinterpret_cast<HRGN>(hObject));
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(nKind));
    }
    default: return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uType) {
    GDI_DC* pDc = Gdi_Find_Dc(hdc);
    if (!pDc) return nullptr;
    switch (uType) {
    case OBJ_PEN: return pDc->st.hPen;
    case OBJ_BRUSH: return pDc->st.hBrush;
    case OBJ_FONT: return pDc->st.hFont;
    case OBJ_BITMAP: return pDc->st.hBitmap;
    default: return nullptr;
    }
}

DWORD GetObjectType(HGDIOBJ hObject) {
    GDI_OBJECT* p = Gdi_Find_Object(hObject);
    return p ? p->nType : 0;
}

int GetObjectA(HANDLE hObject, int nSize, LPVOID pOut) {
    GDI_OBJECT* p = Gdi_Find_Object(hObject);
    if (!p) return 0;
    switch (p->nType) {
    case OBJ_PEN: return Copy_Out(static_cast<GDI_PEN*>(p)->log, nSize, pOut);
    case OBJ_BRUSH: return Copy_Out(static_cast<GDI_BRUSH*>(p)->log, nSize, pOut);
    case OBJ_FONT: return Copy_Out(static_cast<GDI_FONT*>(p)->log, nSize, pOut);
    case OBJ_BITMAP: {
        auto* b = static_cast<GDI_BITMAP*>(p);
        // bmType is 0, and bmBits is the DIB section's memory or null; a DIB section reports its
        // own padded row size.
        BITMAP bm = {
            0,          b->nWidth,
            b->nHeight, b->pDibBits ? b->nDibRowBytes : Dib_Row_Bytes(b->nWidth, b->nBitsPixel),
            1,          static_cast<WORD>(b->nBitsPixel),
            b->pDibBits};
        return Copy_Out(bm, nSize, pOut);
    }
    default: return 0;
    }
}

BOOL DeleteObject(HGDIOBJ hObject) {
    GDI_OBJECT* p = Gdi_Find_Object(hObject);
    // Device contexts are not deleted here; the call fails for them.
    if (!p || p->nType == OBJ_DC || p->nType == OBJ_MEMDC) return FALSE;
    // Stock objects report success but are never removed.
    if (p->bStock) return TRUE;
    // An object that a DC holds, now or in a saved state, is kept and the call fails; once it is
    // erased, its handle is no longer found.
    if (Gdi_Object_In_Use(hObject)) return FALSE;
    gObjects.erase(hObject);
    return TRUE;
}
