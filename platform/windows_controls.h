// Dialog controls and the dialog manager under their usual names and numeric values: messages,
// notifications, styles and structures. Included by windows.h; the game never includes it
// directly. One section per group of controls.
#pragma once

// ---- buttons, statics, edits, scroll bars, up-downs, progress and status bars ------------------

// Messages every control uses.
#ifndef WM_DRAWITEM
#define WM_DRAWITEM 0x002B
#endif
#ifndef WM_NOTIFY
// Common controls such as the list view and the header report through WM_NOTIFY rather than
// WM_COMMAND; the NM_, LVN_ and HDN_ codes below arrive in it.
#define WM_NOTIFY 0x004E
#endif
#ifndef WM_NCHITTEST
#define WM_NCHITTEST 0x0084
#endif
#ifndef WM_GETDLGCODE
// A control answers WM_GETDLGCODE with the DLGC_ bits below ORed together; for example
// DLGC_WANTARROWS | DLGC_WANTCHARS is 0x0081.
#define WM_GETDLGCODE 0x0087
#endif
#ifndef WM_HSCROLL
// The LOWORD of wParam in WM_HSCROLL and WM_VSCROLL is one of the SB_LINEUP to SB_ENDSCROLL codes
// defined with the scroll bars.
#define WM_HSCROLL 0x0114
#endif
#ifndef WM_VSCROLL
#define WM_VSCROLL 0x0115
#endif
#ifndef WM_CTLCOLOREDIT
// The WM_CTLCOLOR messages run without a gap from 0x0132 (WM_CTLCOLORMSGBOX, defined with the
// dialogs) to 0x0138, one for each kind of control.
#define WM_CTLCOLOREDIT 0x0133
#endif
#ifndef WM_CTLCOLORLISTBOX
#define WM_CTLCOLORLISTBOX 0x0134
#endif
#ifndef WM_CTLCOLORBTN
#define WM_CTLCOLORBTN 0x0135
#endif
#ifndef WM_CTLCOLORDLG
#define WM_CTLCOLORDLG 0x0136
#endif
#ifndef WM_CTLCOLORSCROLLBAR
#define WM_CTLCOLORSCROLLBAR 0x0137
#endif
#ifndef WM_CTLCOLORSTATIC
#define WM_CTLCOLORSTATIC 0x0138
#endif
#ifndef WM_CUT
// The four editing messages share the WM_CUT guard, so a WM_CUT defined earlier skips all four
// definitions.
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#endif

// WM_NCHITTEST answers.
#ifndef HTTRANSPARENT
#define HTTRANSPARENT (-1)
#endif
#ifndef HTBOTTOMRIGHT
// All eight sizing-border answers, 10 to 17, sit under the HTBOTTOMRIGHT guard alone.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#endif
#ifndef HTCLOSE
// HTMENU and HTBORDER are guarded by HTCLOSE, so they are defined only together with it.
#define HTMENU 5
#define HTBORDER 18
#define HTCLOSE 20
#endif

// Mouse messages over the frame, caption and menu bar (lParam: screen coordinates; wParam: the
// WM_NCHITTEST answer); each lies WM_MOUSEMOVE - WM_NCMOUSEMOVE below its client message.
#ifndef WM_NCMOUSEMOVE
#define WM_NCMOUSEMOVE 0x00A0
// Worked: WM_NCMOUSEMOVE 0x00A0 and WM_NCLBUTTONDOWN 0x00A1 lie 0x0160 below WM_MOUSEMOVE 0x0200
// and WM_LBUTTONDOWN 0x0201.
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#endif

// Styles shared by the dialog manager: the first control of a group, and a tab stop.
#ifndef WS_GROUP
#define WS_GROUP 0x00020000L
#endif
#ifndef WS_TABSTOP
// These are window style bits in the high word, so they are ORed into a control's style beside its
// class's own BS_, ES_ or other values, which stay in the low word.
#define WS_TABSTOP 0x00010000L
#endif

// WM_GETDLGCODE answers.
#ifndef DLGC_WANTARROWS
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
// DLGC_WANTMESSAGE has the same value as DLGC_WANTALLKEYS, so an answer containing either cannot
// be told apart from the other.
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#endif

// Owner-drawn controls: WM_DRAWITEM's structure is with the list boxes' below.

// Images for STM_SETIMAGE and BM_SETIMAGE.
#ifndef IMAGE_BITMAP
#define IMAGE_BITMAP 0
// The IMAGE_ value goes in wParam of STM_SETIMAGE or BM_SETIMAGE, and the image handle goes in
// lParam.
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#endif

// ---- BUTTON
#define BS_PUSHBUTTON 0x0000L
// The button types from 0x0 to 0xB are values, not bits: BS_AUTOCHECKBOX 0x3 contains the bits of
// both BS_DEFPUSHBUTTON 0x1 and BS_CHECKBOX 0x2.
#define BS_DEFPUSHBUTTON 0x0001L
#define BS_CHECKBOX 0x0002L
#define BS_AUTOCHECKBOX 0x0003L
#define BS_RADIOBUTTON 0x0004L
#define BS_3STATE 0x0005L
#define BS_AUTO3STATE 0x0006L
#define BS_GROUPBOX 0x0007L
#define BS_USERBUTTON 0x0008L
#define BS_AUTORADIOBUTTON 0x0009L
#define BS_OWNERDRAW 0x000BL
// Read the type by comparing style & BS_TYPEMASK with one type; for example BS_AUTORADIOBUTTON |
// BS_NOTIFY, 0x4009, masks to 0x9.
#define BS_TYPEMASK 0x000FL
#define BS_LEFTTEXT 0x0020L
#define BS_LEFT 0x0100L
#define BS_RIGHT 0x0200L
// BS_CENTER is BS_LEFT | BS_RIGHT (0x0300) and BS_VCENTER is BS_TOP | BS_BOTTOM (0x0C00), so read
// alignment by masking with 0x0300 or 0x0C00 rather than by testing one bit.
#define BS_CENTER 0x0300L
#define BS_TOP 0x0400L
#define BS_BOTTOM 0x0800L
#define BS_VCENTER 0x0C00L
#define BS_MULTILINE 0x2000L
#define BS_NOTIFY 0x4000L
#define BS_FLAT 0x8000L

// BM_GETCHECK answers one of the first three values; BM_GETSTATE can add the BST_PUSHED and
// BST_FOCUS bits on top of them.
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5

// Button notifications arrive in the HIWORD of WM_COMMAND's wParam, with the control id in the
// LOWORD.
#define BN_CLICKED 0
#define BN_DBLCLK 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

BOOL CheckDlgButton(HWND hDlg, int nId, UINT uCheck);
// The answer is a BST_ value, so a three-state box answers 2 (BST_INDETERMINATE), which is nonzero
// just as a checked box is.
UINT IsDlgButtonChecked(HWND hDlg, int nId);
// Checks nCheckId and unchecks the other buttons from nFirstId to nLastId.
BOOL CheckRadioButton(HWND hDlg, int nFirstId, int nLastId, int nCheckId);

// ---- STATIC
#define SS_LEFT 0x0000L
// As with buttons, the static types are values from 0x00 to 0x12; compare them under SS_TYPEMASK,
// since SS_GRAYRECT 0x5 contains the bits of SS_CENTER 0x1 and SS_BLACKRECT 0x4.
#define SS_CENTER 0x0001L
#define SS_RIGHT 0x0002L
#define SS_ICON 0x0003L
#define SS_BLACKRECT 0x0004L
#define SS_GRAYRECT 0x0005L
#define SS_WHITERECT 0x0006L
#define SS_BLACKFRAME 0x0007L
#define SS_GRAYFRAME 0x0008L
#define SS_WHITEFRAME 0x0009L
#define SS_SIMPLE 0x000BL
#define SS_LEFTNOWORDWRAP 0x000CL
#define SS_OWNERDRAW 0x000DL
#define SS_BITMAP 0x000EL
#define SS_ETCHEDHORZ 0x0010L
#define SS_ETCHEDVERT 0x0011L
#define SS_ETCHEDFRAME 0x0012L
// Five bits are needed because the etched types pass 0xF; for example SS_ETCHEDFRAME | SS_SUNKEN,
// 0x1012, masks to 0x12.
#define SS_TYPEMASK 0x001FL
#define SS_NOPREFIX 0x0080L
#define SS_NOTIFY 0x0100L
#define SS_CENTERIMAGE 0x0200L
#define SS_SUNKEN 0x1000L

#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

#define STN_CLICKED 0
#define STN_DBLCLK 1

// ---- EDIT
#define ES_LEFT 0x0000L
// ES_LEFT is 0, so left alignment means that neither ES_CENTER nor ES_RIGHT is set; it cannot be
// tested as a bit.
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L

#define EM_GETSEL 0x00B0
// EM_SETSEL takes the start in wParam and the end in lParam; a start of 0 with an end of -1
// selects all of the text.
#define EM_SETSEL 0x00B1
#define EM_GETRECT 0x00B2
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
// This is an alias: both names send 0x00C5.
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5

// EN_UPDATE is sent before the changed text is shown and EN_CHANGE after it; both arrive in the
// HIWORD of WM_COMMAND's wParam.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// ---- clipboard and global memory
#define CF_TEXT 1
// GMEM_FIXED is 0, so GPTR is GMEM_ZEROINIT alone (0x0040) and GHND is 0x0042.
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
typedef HANDLE HGLOBAL;

HGLOBAL GlobalAlloc(UINT uFlags, size_t nBytes);
// A moveable block has to be locked to get a pointer, and each GlobalLock is paired with a
// GlobalUnlock before the handle is freed or passed to SetClipboardData.
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);  // null on success
size_t GlobalSize(HGLOBAL hMem);
// One clipboard for the whole layer; SetClipboardData takes over the memory handle.
BOOL OpenClipboard(HWND hOwner);
// Writing text usually runs OpenClipboard, EmptyClipboard, SetClipboardData(CF_TEXT, handle) and
// then CloseClipboard, in that order.
BOOL CloseClipboard(void);
BOOL EmptyClipboard(void);
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
HANDLE GetClipboardData(UINT uFormat);
// Unlike GetClipboardData, this can be asked without first opening the clipboard.
BOOL IsClipboardFormatAvailable(UINT uFormat);

// ---- SCROLLBAR and the scroll bars of WS_VSCROLL / WS_HSCROLL windows
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// The LINE, PAGE, TOP and BOTTOM codes come in pairs that share one value, because a single set
// serves the UP/DOWN names of vertical bars and the LEFT/RIGHT names of horizontal ones.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
// With these two codes the HIWORD of wParam carries the thumb position in only 16 bits;
// GetScrollInfo with SIF_TRACKPOS gives it as a full int.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_SIZEBOX 0x0008L
#define SBS_SIZEGRIP 0x0010L

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
// SIF_ALL is 0x0017: it leaves out SIF_DISABLENOSCROLL (0x0008), which changes behaviour rather
// than naming a field.
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_DOWN 0x0002
// ESB_DISABLE_BOTH is 0x0003, the UP/LEFT bit 1 and the DOWN/RIGHT bit 2 together; each pair of
// names shares one value because a bar has one arrow at each end.
#define ESB_DISABLE_BOTH 0x0003

#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

// Set cbSize to sizeof(SCROLLINFO) before passing the structure to SetScrollInfo or GetScrollInfo.
typedef struct tagSCROLLINFO {
    UINT cbSize;
    // fMask says which of the following fields SetScrollInfo reads or GetScrollInfo fills; SIF_POS
    // alone touches only nPos.
    UINT fMask;
    int nMin;
    int nMax;
    // When nPage is nonzero, the highest position is nMax - nPage + 1; for example nMin 0, nMax 99
    // and nPage 10 allow positions 0 to 90.
    UINT nPage;
    int nPos;
    // Only GetScrollInfo with SIF_TRACKPOS fills nTrackPos; SetScrollInfo ignores it.
    int nTrackPos;
} SCROLLINFO;

// nBar: SB_CTL for a SCROLLBAR control, SB_VERT / SB_HORZ for a window's own bars.
int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* pInfo, BOOL bRedraw);  // the position
BOOL GetScrollInfo(HWND hWnd, int nBar, SCROLLINFO* pInfo);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);  // the previous position
int GetScrollPos(HWND hWnd, int nBar);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMin, int nMax, BOOL bRedraw);
BOOL GetScrollRange(HWND hWnd, int nBar, int* pnMin, int* pnMax);
BOOL ShowScrollBar(HWND hWnd, int nBar, BOOL bShow);
BOOL EnableScrollBar(HWND hWnd, UINT nBar, UINT uArrows);

// ---- msctls_updown32
#define UDM_SETRANGE (WM_USER + 101)
// The 16-bit messages pack both ends of the range into one value, while the 32-bit forms from
// WM_USER + 111 to WM_USER + 114 pass full ints.
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UDS_WRAP 0x0001
// UDS_SETBUDDYINT writes each new position as text into the buddy window.
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040

// ---- msctls_progress32
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
// PBM_DELTAPOS adds wParam to the position, and PBM_STEPIT adds the step set by PBM_SETSTEP.
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
// PBM_SETRANGE32 takes the low end in wParam and the high end in lParam as ints, where
// PBM_SETRANGE packs both into the 16-bit halves of lParam.
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
// Unlike the other PBM_ messages, this one is not an offset from WM_USER.
#define PBM_SETBKCOLOR 0x2001
#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04
#ifndef CLR_DEFAULT
// An RGB colour has 0 in its top byte, so the 0xFF top byte keeps CLR_DEFAULT apart from every
// real colour, and CLR_NONE's all-ones value apart from both.
#define CLR_DEFAULT 0xFF000000L
#endif

// PBM_GETRANGE fills this when its lParam points at one.
typedef struct tagPBRANGE {
    int iLow;
    int iHigh;
} PBRANGE;

// ---- msctls_statusbar32
#define SB_SETTEXTA (WM_USER + 1)
// SB_SETTEXTA (WM_USER + 1) has the same number as PBM_SETRANGE, and SB_SIMPLE (WM_USER + 9) the
// same as PBM_SETBARCOLOR; a WM_USER-based message means something only to the class that receives
// it.
#define SB_GETTEXTA (WM_USER + 2)
#define SB_GETTEXTLENGTHA (WM_USER + 3)
// SB_SETPARTS takes the number of parts in wParam and an array of their right edges in lParam; an
// edge of -1 reaches the right side of the bar.
#define SB_SETPARTS (WM_USER + 4)
#define SB_GETPARTS (WM_USER + 6)
#define SB_GETBORDERS (WM_USER + 7)
#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_SIMPLE (WM_USER + 9)
#define SB_GETRECT (WM_USER + 10)
// These are aliases of the A forms and send the same numbers.
#define SB_SETTEXT SB_SETTEXTA
#define SB_GETTEXT SB_GETTEXTA
#define SB_SIMPLEID 0x00FF
// The SBT_ flags are ORed into the part index in wParam of SB_SETTEXT: part 2 without borders
// sends 0x0102, and SB_SIMPLEID addresses the single part in simple mode.
#define SBT_NOBORDERS 0x0100
#define SBT_POPOUT 0x0200
#define SBARS_SIZEGRIP 0x0100
#ifndef CCS_TOP
#define CCS_TOP 0x0001L
// CCS_BOTTOM (3) contains the CCS_TOP bit, so test placement as (style & 3) == CCS_BOTTOM rather
// than as style & CCS_TOP.
#define CCS_BOTTOM 0x0003L
#define CCS_NORESIZE 0x0004L
#endif

// ---- list boxes and combo boxes ------------------------------------------------------------------
#define WM_MEASUREITEM 0x002C
// WM_VKEYTOITEM goes to the owner of a list box with LBS_WANTKEYBOARDINPUT, and WM_CHARTOITEM to
// the owner of such a list box without LBS_HASSTRINGS.
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_COMPAREITEM 0x0039
#ifndef WM_MOUSEWHEEL
#define WM_MOUSEWHEEL 0x020A
// The HIWORD of WM_MOUSEWHEEL's wParam is a signed multiple of this per notch; for example -240 is
// two notches toward the user.
#define WHEEL_DELTA 120
#endif

// List box styles, messages, return values and notifications (WM_COMMAND, HIWORD of wParam).
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
// With LBS_EXTENDEDSEL or LBS_MULTIPLESEL, read the selection through LB_GETSELCOUNT and
// LB_GETSELITEMS rather than LB_GETCURSEL.
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_NOSEL 0x4000L
#define LBS_COMBOBOX 0x8000L
// WS_VSCROLL and WS_BORDER are expanded only where LBS_STANDARD is used, so they need to be
// defined by then and not before this line.
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

// LB_ADDSTRING answers the index of the new row, which in an LBS_SORT list is its sorted place, or
// LB_ERR or LB_ERRSPACE.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTABSTOPS 0x0192
#define LB_GETHORIZONTALEXTENT 0x0193
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SETCARETINDEX 0x019E
#define LB_GETCARETINDEX 0x019F
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
// LB_FINDSTRING matches a prefix while LB_FINDSTRINGEXACT matches the whole text, both ignoring
// case; wParam is the row to search after, and -1 searches from the top.
#define LB_FINDSTRINGEXACT 0x01A2
// LB_ITEMFROMPOINT answers the nearest row in its LOWORD and 1 in its HIWORD when the point lies
// outside the rows.
#define LB_ITEMFROMPOINT 0x01A9

#define LB_OKAY 0
// Row indexes are 0 or more, so a single test for a negative answer catches both errors.
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// LBN_ERRSPACE is -2 where CBN_ERRSPACE is -1; carried in the 16-bit HIWORD of wParam, they read
// as 0xFFFE and 0xFFFF.
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Combo box styles, messages, return values and notifications.
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// CBS_DROPDOWNLIST (3) is CBS_SIMPLE | CBS_DROPDOWN, so read the combo type as style & 3.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L

#define CB_LIMITTEXT 0x0141
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_GETTOPINDEX 0x015B
#define CB_SETTOPINDEX 0x015C
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
// lParam points at a COMBOBOXINFO whose cbSize is already set.
#define CB_GETCOMBOBOXINFO 0x0164

// CB_GETCOMBOBOXINFO's answer: the field and button rectangles and the combo's windows.
#define STATE_SYSTEM_PRESSED 0x00000008
typedef struct tagCOMBOBOXINFO {
    // Set cbSize to sizeof(COMBOBOXINFO) before sending CB_GETCOMBOBOXINFO.
    DWORD cbSize;
    RECT rcItem;
    RECT rcButton;
    // stateButton holds STATE_SYSTEM_PRESSED while the drop-down button is pressed.
    DWORD stateButton;
    HWND hwndCombo;
    HWND hwndItem;  // no edit field in a drop-down list
    HWND hwndList;
} COMBOBOXINFO;

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// Because it is uintptr_t, itemData can hold a pointer stored through LB_SETITEMDATA or
// CB_SETITEMDATA.
typedef uintptr_t ULONG_PTR;

// Owner-drawn rows: WM_MEASUREITEM asks the row height (itemID -1: a combo box's selection
// field), WM_DRAWITEM draws one row.
#define ODT_MENU 1
// The ODT_ value arrives in CtlType and says which kind of control sent the owner-draw message.
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5

// The ODA_ bits in itemAction say what to draw: the whole row, or only a change of selection or of
// focus.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004

#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
// ODS_COMBOBOXEDIT is set when the row being drawn is the combo box's selection field rather than
// a row of its list.
#define ODS_COMBOBOXEDIT 0x1000

// The owner writes the height into itemHeight before returning; a fixed-height owner-drawn list
// asks this only once for the whole control.
typedef struct tagMEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    // itemID is a UINT, so the -1 of a combo box's selection field reads as 0xFFFFFFFF; compare it
    // with (UINT)-1.
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
} MEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

typedef struct tagDRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    // When there is no row to draw, such as in an empty list box that has the focus, itemID is
    // (UINT)-1.
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    // rcItem is the row's rectangle in hDC's coordinates, and the drawing is meant to stay within
    // it.
    RECT rcItem;
    ULONG_PTR itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

// The dialog base units of the dialog font: MAKELONG(average character width, height).
LONG GetDialogBaseUnits(void);

// ---- list views and headers ----------------------------------------------------------------------
#ifndef WM_SETREDRAW
#define WM_SETREDRAW 0x000B
#endif
#ifndef CLR_NONE
#define CLR_NONE 0xFFFFFFFFL
#endif

// These are the class names to pass to CreateWindowExA or to compare with what GetClassNameA
// returns.
#define WC_LISTVIEWA "SysListView32"
#define WC_HEADERA "SysHeader32"

#define ICC_LISTVIEW_CLASSES 0x00000001
// ICC_WIN95_CLASSES (0xFF) includes the ICC_LISTVIEW_CLASSES bit 0x01.
#define ICC_WIN95_CLASSES 0x000000FF
typedef struct tagINITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
} INITCOMMONCONTROLSEX;
// The control classes are always registered; both return TRUE.
BOOL InitCommonControls(void);
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* pInit);

// What every WM_NOTIFY's lParam points at (or begins with).
typedef struct tagNMHDR {
    HWND hwndFrom;
    // idFrom is the sending control's id, and code is one of the unsigned NM_, LVN_ or HDN_
    // values.
    UINT_PTR idFrom;
    UINT code;
} NMHDR;

#define NM_FIRST 0U
// The NM_ codes are unsigned negatives: NM_CLICK is 0U - 2, 0xFFFFFFFE in a 32-bit UINT, and -2
// only once converted to int, so compare them with NMHDR.code as UINT.
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)

// List-view styles, extended styles and messages.
#define LVS_ICON 0x0000
// The four views are values 0 to 3 under LVS_TYPEMASK, so LVS_ICON is the absence of the other
// three.
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_NOLABELWRAP 0x0080
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

// The extended styles reuse the bit values of LVS_ styles (LVS_EX_GRIDLINES and LVS_REPORT are
// both 1), so they go through LVM_SETEXTENDEDLISTVIEWSTYLE and never into the window style.
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_FULLROWSELECT 0x00000020

// The list-view messages run from 0x1000 to 0x1051 (LVM_SORTITEMSEX), below the header's 0x1200.
#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_SETITEMA (LVM_FIRST + 6)
#define LVM_INSERTITEMA (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_FINDITEMA (LVM_FIRST + 13)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_GETSTRINGWIDTHA (LVM_FIRST + 17)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_GETCOLUMNA (LVM_FIRST + 25)
#define LVM_SETCOLUMNA (LVM_FIRST + 26)
#define LVM_INSERTCOLUMNA (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXTA (LVM_FIRST + 45)
#define LVM_SETITEMTEXTA (LVM_FIRST + 46)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_SORTITEMSEX (LVM_FIRST + 81)

// These go in the width argument of LVM_SETCOLUMNWIDTH: -1 fits the column to its contents, and -2
// fits it to the header text as well.
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

// The LVSIL_ value in wParam of LVM_SETIMAGELIST or LVM_GETIMAGELIST picks which of the three
// image lists is meant.
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

// The LVCF_ bits in LVCOLUMNA.mask say which fields are read or filled.
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
// The three alignments are values under LVCFMT_JUSTIFYMASK, not separate bits.
#define LVCFMT_JUSTIFYMASK 0x0003

// The LVIF_ bits in LVITEMA.mask say which fields are used; LVIF_STATE also needs stateMask.
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008

// LVM_GETNEXTITEM with a start of -1 and LVNI_SELECTED answers the first selected row; passing
// that row back finds the next, and an answer of -1 means there are no more.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200

// LVFI_PARTIAL together with LVFI_STRING turns the search into a prefix match on psz.
#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020

// LVM_GETITEMRECT / LVM_GETSUBITEMRECT: the part asked for, in the rectangle's left.
#define LVIR_BOUNDS 0
// For example, set rc.left to LVIR_LABEL (2) before sending LVM_GETITEMRECT to get the label's
// rectangle.
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
// LVHT_ONITEM is 0x000E, any of the icon, label or state-icon hits.
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

// Only the fields named in mask by LVCF_ bits are read or filled.
typedef struct tagLVCOLUMNA {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    // cchTextMax is the size of the pszText buffer when reading a column back.
    int cchTextMax;
    int iSubItem;
    int iImage;
    // iOrder is the column's place on screen from the left, which can differ from its index once
    // headers are dragged.
    int iOrder;
} LVCOLUMNA;

typedef struct tagLVITEMA {
    UINT mask;
    int iItem;
    // iSubItem 0 is the row's item itself, and 1 and up are the columns after the first.
    int iSubItem;
    UINT state;
    // Only the LVIS_ bits set in stateMask are taken from state; state LVIS_SELECTED with
    // stateMask LVIS_SELECTED | LVIS_FOCUSED selects the row and clears its focus.
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    // This is the value that LVM_SORTITEMS hands to the PFNLVCOMPARE callback.
    LPARAM lParam;
    int iIndent;
} LVITEMA;

typedef struct tagLVFINDINFOA {
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
} LVFINDINFOA;

typedef struct tagLVHITTESTINFO {
    // pt goes in as client coordinates; flags, iItem and iSubItem come back, with iItem -1 when no
    // row is hit.
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
} LVHITTESTINFO;

// LVM_SORTITEMS gives the items' lParams, LVM_SORTITEMSEX their indexes.
typedef int (*PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// LVN_FIRST is 0U - 100U, 0xFFFFFF9C; LVN_ITEMCHANGED is 0xFFFFFF9B and LVN_KEYDOWN is 0U - 155.
#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_KEYDOWN (LVN_FIRST - 55)

// For LVN_COLUMNCLICK, iSubItem holds the clicked column and iItem is -1.
typedef struct tagNMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    // uChanged holds the LVIF_ bits of what changed; for a selection change it is LVIF_STATE, and
    // LVIS_SELECTED is set in uNewState but not in uOldState.
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
} NMLISTVIEW;

// Its fields repeat NMLISTVIEW's in the same order and then add uKeyFlags, so its start can be
// read as an NMLISTVIEW.
typedef struct tagNMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
} NMITEMACTIVATE;

typedef struct tagNMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
} NMLVKEYDOWN;

// Each wrapper sends one message and casts the LRESULT to the return type, with no error check of
// its own.
inline int ListView_GetItemCount(HWND hWnd) {
    return (int)SendMessageA(hWnd, LVM_GETITEMCOUNT, 0, 0);
}
inline HWND ListView_GetHeader(HWND hWnd) { return (HWND)SendMessageA(hWnd, LVM_GETHEADER, 0, 0); }
// The flags go in the low word of lParam; a start of -1 begins the search before the first row.
inline int ListView_GetNextItem(HWND hWnd, int nStart, UINT uFlags) {
    return (int)SendMessageA(hWnd, LVM_GETNEXTITEM, (WPARAM)nStart, MAKELPARAM(uFlags, 0));
}
// It answers the extended style that was in force before the call.
inline DWORD ListView_SetExtendedListViewStyle(HWND hWnd, DWORD dwStyle) {
    return (DWORD)SendMessageA(hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)dwStyle);
}
inline BOOL ListView_DeleteAllItems(HWND hWnd) {
    return (BOOL)SendMessageA(hWnd, LVM_DELETEALLITEMS, 0, 0);
}
// With bPartial TRUE, a row that is already partly visible is not scrolled.
inline BOOL ListView_EnsureVisible(HWND hWnd, int nItem, BOOL bPartial) {
    return (BOOL)SendMessageA(hWnd, LVM_ENSUREVISIBLE, (WPARAM)nItem, (LPARAM)bPartial);
}

// Header styles, messages and notifications.
#define HDS_HORZ 0x0000
// HDS_BUTTONS makes the items respond like buttons, and clicks then send HDN_ITEMCLICK.
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080

// The header messages run from 0x1200 to 0x1212 (HDM_SETORDERARRAY).
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_INSERTITEMA (HDM_FIRST + 1)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEMA (HDM_FIRST + 3)
#define HDM_SETITEMA (HDM_FIRST + 4)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)

#define HDI_WIDTH 0x0001
// HDI_HEIGHT shares HDI_WIDTH's bit because HDITEMA has a single cxy field for both.
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
// With HDF_STRING the item draws its pszText.
#define HDF_STRING 0x4000

// HDM_HITTEST fills HDHITTESTINFO.flags with these bits.
#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004

typedef struct tagHDITEMA {
    UINT mask;
    // cxy is the width of an item in a horizontal header and its height otherwise.
    int cxy;
    LPSTR pszText;
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
} HDITEMA;

typedef struct tagHDHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
} HDHITTESTINFO;

// HDN_* notifications: iItem is the item, pitem (or null) what changes or changed.
typedef struct tagNMHEADERA {
    NMHDR hdr;
    int iItem;
    // iButton is the mouse button: 0 left, 1 right, 2 middle.
    int iButton;
    HDITEMA* pitem;
} NMHEADERA;

// HDN_FIRST is 0U - 300U, 0xFFFFFED4, and HDN_ENDDRAG is 0U - 311.
#define HDN_FIRST (0U - 300U)
#define HDN_ITEMCHANGINGA (HDN_FIRST - 0)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1)
#define HDN_ITEMCLICKA (HDN_FIRST - 2)
#define HDN_ITEMDBLCLICKA (HDN_FIRST - 3)
#define HDN_DIVIDERDBLCLICKA (HDN_FIRST - 5)
#define HDN_BEGINTRACKA (HDN_FIRST - 6)
#define HDN_ENDTRACKA (HDN_FIRST - 7)
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#define HDN_ENDDRAG (HDN_FIRST - 11)
// The unsuffixed names alias the A forms and carry the same numbers.
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGA
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDA
#define HDN_ITEMCLICK HDN_ITEMCLICKA
#define HDN_DIVIDERDBLCLICK HDN_DIVIDERDBLCLICKA
#define HDN_BEGINTRACK HDN_BEGINTRACKA
#define HDN_ENDTRACK HDN_ENDTRACKA

// ---- dialogs: templates, units, keyboard navigation, colours ---------------------------------------

// Window styles of dialog controls and dialog templates.
#define DS_3DLOOK 0x0004L
// DS_SETFONT means the template names a font, and that font sets the dialog units that
// MapDialogRect converts with.
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
// DS_SHELLFONT comes to 0x0048.
#define DS_SHELLFONT (DS_SETFONT | 0x0008L)

// The extra bytes a window class needs for a dialog window of its own (CLASS in a template):
// DWLP_MSGRESULT, DWLP_DLGPROC and DWLP_USER.
#define DLGWINDOWEXTRA 24

// WM_NEXTDLGCTL takes a control handle in wParam when LOWORD(lParam) is nonzero; otherwise wParam
// 0 moves the focus forward and 1 moves it back.
#define WM_NEXTDLGCTL 0x0028
#ifndef WM_CTLCOLORMSGBOX
#define WM_CTLCOLORMSGBOX 0x0132
#endif
#define WM_GETMINMAXINFO 0x0024
#ifndef SC_CLOSE
// In WM_SYSCOMMAND the low four bits of wParam are used by the system, so compare wParam & 0xFFF0
// with SC_CLOSE.
#define SC_CLOSE 0xF060
#endif

// WM_GETDLGCODE's answers: the keys a control keeps from the dialog manager and what it is.

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), or 0 when none is set.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Worked: with button 1 as the default, DM_GETDEFID answers MAKELONG(1, DC_HASDEFID), so check
// that HIWORD equals DC_HASDEFID before taking LOWORD as the id.
#define DC_HASDEFID 0x534B

// WM_GETMINMAXINFO's lParam points at this structure, and the handler changes the sizes in pixels;
// ptReserved is not used.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    // ptMinTrackSize is the smallest size that dragging the frame can reach.
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO;

// The callback returns TRUE to go on and FALSE to stop the enumeration.
typedef BOOL (*WNDENUMPROC)(HWND, LPARAM);

// Dialogs from templates. Modeless ones live until DestroyWindow; the message loop hands them
// their keys through IsDialogMessageA.
HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR szTemplate, HWND hOwner, DLGPROC pProc,
                        LPARAM lParam);
// DefDlgProcA is the window procedure of the dialog class; it calls the DLGPROC and takes the
// result from DWLP_MSGRESULT.
LRESULT DefDlgProcA(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A nonzero answer means the message was handled, so the loop skips TranslateMessage and
// DispatchMessage for it.
BOOL IsDialogMessageA(HWND hDlg, MSG* pMsg);
// It moves to the next or, with bPrevious, the previous control that has WS_TABSTOP, wrapping
// around the dialog.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// It stays within the group that runs from one WS_GROUP control up to the next.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Dialog units: x * base width / 4, y * base height / 8. GetDialogBaseUnits gives the units of
// the default GUI font, MAKELONG(width, height); MapDialogRect uses the dialog's own font.
LONG GetDialogBaseUnits(void);
// Worked: with a base width of 8 and a height of 16, x 40 becomes 40 * 8 / 4 = 80 pixels and y 20
// becomes 20 * 16 / 8 = 40 pixels.
BOOL MapDialogRect(HWND hDlg, RECT* pRect);
// With bSigned TRUE the value (UINT)-5 is shown as -5; with FALSE it is shown as 4294967291.
BOOL SetDlgItemInt(HWND hDlg, int nId, UINT uValue, BOOL bSigned);
// When the text is not a number or is out of range, *pbTranslated is set to FALSE and the answer
// is 0.
UINT GetDlgItemInt(HWND hDlg, int nId, BOOL* pbTranslated, BOOL bSigned);
// It also visits the children of children, not only the direct ones.
BOOL EnumChildWindows(HWND hParent, WNDENUMPROC pEnum, LPARAM lParam);
// Whether hWnd is a child window of hParent at any depth.
BOOL IsChild(HWND hParent, HWND hWnd);
// nMax is the buffer size, and the answer is the length copied, which can then be compared with
// WC_LISTVIEWA or WC_HEADERA.
int GetClassNameA(HWND hWnd, LPSTR szClass, int nMax);
