/*
 * This file holds the one global set of picked-object outline settings.
 */
#include "HighlightSettings.h"

HighlightSettings g_HighlightPrefs;
