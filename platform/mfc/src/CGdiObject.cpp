/*
 * Holds at most one GDI handle. Attach takes one only when empty, Detach gives it up, and
 * DeleteObject destroys it after detaching.
 */
#include "mfc/CGdiObject.h"

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object || m_hObject)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    // Detaching first leaves the object empty even if ::DeleteObject fails.
    return ::DeleteObject(Detach());
}
