// A check of a control's looks as it is disabled and enabled again.
#pragma once

#include "win32/WindowImage.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <windows.h>

// Disables and enables control, taking a picture of window each time: the text inside area (the
// control's client coordinates) turns from black to gray and back, so the control is drawn
// again in each state.
inline void expectGrayedWhileDisabled(HWND window, HWND control, RECT area) {
    POINT topLeft{area.left, area.top}, bottomRight{area.right, area.bottom};
    for (POINT* point : {&topLeft, &bottomRight}) {
        ClientToScreen(control, point);
        ScreenToClient(window, point);
    }
    const RECT box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    // How many pixels inside box are of the colour, the control enabled or not.
    const auto pixels = [&](bool enabled, COLORREF colour) {
        EnableWindow(control, enabled);
        const win32::Raster image = win32::windowImage(window);
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                count += image.pixel(x, y) == colour;
        return count;
    };
    const COLORREF black = RGB(0, 0, 0), gray = RGB(109, 109, 109);
    // Drawn once enabled first, so that a control not drawn again would keep that picture.
    const int blackWhenEnabled = pixels(true, black);
    const int grayWhenEnabled = pixels(true, gray);
    EXPECT_GT(blackWhenEnabled, 0);
    EXPECT_GT(pixels(false, gray), grayWhenEnabled);
    EXPECT_EQ(pixels(false, black), 0);
    EXPECT_EQ(pixels(true, black), blackWhenEnabled);
    EXPECT_EQ(pixels(true, gray), grayWhenEnabled);
}
