// Where a trackbar's thumb is and how full a progress bar is, for drawing and the operator.
#pragma once

#include <windows.h>

namespace win32::trackbar {

// The channel runs from channelInset to the length less channelInset.
constexpr int channelInset = 8;
constexpr int thumbHalfWidth = 5;

// The thumb's centre along the channel for a position, in client coordinates.
int thumbCentre(HWND control, int position);
int position(HWND control);

} // namespace win32::trackbar

namespace win32::progress {

// The filled share of the bar, 0..1.
double fraction(HWND control);

} // namespace win32::progress
