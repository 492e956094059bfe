// CBitmap: a bitmap loaded from the current module's resources or attached to a handle.
#pragma once

#include "mfc/CGdiObject.h"

class CBitmap : public CGdiObject {
public:
    // From the resource module of the current module state; FALSE when it has no such bitmap.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCSTR name);
    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    // A temporary object over the handle, kept while the module lives; it never deletes it.
    static CBitmap* FromHandle(HBITMAP bitmap);
};
