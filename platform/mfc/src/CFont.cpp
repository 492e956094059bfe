/*
 * Wraps a font handle in a temporary CFont from the shared store.
 */
#include "mfc/CFont.h"

#include "TemporaryObjects.h"

CFont* CFont::FromHandle(HFONT font) {
    return mfc::temporaryGdiObject<CFont>(font);
}
