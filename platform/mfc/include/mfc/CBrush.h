// CBrush: a solid brush, answered from OnCtlColor as an HBRUSH.
#pragma once

#include "mfc/CGdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    // A temporary object over the handle, kept while the module lives; it never deletes it.
    static CBrush* FromHandle(HBRUSH brush);
};
