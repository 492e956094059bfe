#include "ScreenPreferences.h"

HighlightSettings g_HighlightPrefs;
