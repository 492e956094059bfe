/*
 * Wraps a brush handle in a temporary CBrush from the shared store.
 */
#include "mfc/CBrush.h"

#include "TemporaryObjects.h"

CBrush* CBrush::FromHandle(HBRUSH brush) {
    return mfc::temporaryGdiObject<CBrush>(brush);
}
