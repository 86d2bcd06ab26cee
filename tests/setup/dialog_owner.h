// A plain window for a dialog to open on, and whether the dialog sat centred on it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/windows.h"

inline HWND Create_Dialog_Owner() {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 80, 640, 420, NULL, NULL,
                           NULL, NULL);
}

// Centred to the pixel: both rectangles' middles agree.
inline void Expect_Centred_On(const RECT& rcDialog, HWND hOwner) {
    RECT rcOwner = {};
    ASSERT_TRUE(GetWindowRect(hOwner, &rcOwner));
    EXPECT_LE(abs((rcDialog.left + rcDialog.right) - (rcOwner.left + rcOwner.right)), 1);
    EXPECT_LE(abs((rcDialog.top + rcDialog.bottom) - (rcOwner.top + rcOwner.bottom)), 1);
}
