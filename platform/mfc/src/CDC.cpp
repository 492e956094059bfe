/*
 * CDC owns its context only when it made it with CreateCompatibleDC; DeleteDC and the destructor
 * release owned contexts only. Attach borrows a context. CPaintDC and CClientDC borrow contexts
 * from BeginPaint and GetDC and hand them back in their destructors.
 */
#include "mfc/CDC.h"

#include "mfc/CBitmap.h"
#include "mfc/CBrush.h"
#include "mfc/CFont.h"
#include "mfc/CWnd.h"

#include "TemporaryObjects.h"

#include <memory>

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC dc) {
    // Kept while the context lives (see TemporaryObjects).
    static mfc::TemporaryObjects<HDC, CDC> temporaries;
    return temporaries.get(dc, [&] { return std::make_unique<CDC>(dc); });
}

BOOL CDC::Attach(HDC dc) {
    // Refuses a null handle or replacing a held one. An attached context is marked not owned, so
    // this object never deletes it.
    if (m_hDC || !dc)
        return FALSE;
    m_hDC = dc;
    m_owned = false;
    return TRUE;
}

HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    // The handle goes back unowned; releasing it is now the caller's job.
    m_owned = false;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    if (m_hDC)
        return FALSE;
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    // Owned only when creation succeeded.
    m_owned = m_hDC != nullptr;
    return m_owned;
}

BOOL CDC::DeleteDC() {
    // A borrowed or absent context is left as is and the call answers FALSE.
    if (!m_hDC || !m_owned)
        return FALSE;
    BOOL deleted = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_owned = false;
    return deleted;
}

// Answers a temporary object for the bitmap selected before, so the caller can select it back.
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    HGDIOBJ previous = ::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr);
    return CBitmap::FromHandle(static_cast<HBITMAP>(previous));
}

CFont* CDC::SelectObject(CFont* font) {
    HGDIOBJ previous = ::SelectObject(m_hDC, font ? font->m_hObject : nullptr);
    return CFont::FromHandle(static_cast<HFONT>(previous));
}

CBrush* CDC::SelectObject(CBrush* brush) {
    HGDIOBJ previous = ::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr);
    return CBrush::FromHandle(static_cast<HBRUSH>(previous));
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
    // Stays zero by zero if the measurement fails.
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    return size;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

// EndPaint closes the paint cycle. Detach then clears the handle, so ~CDC has nothing to release.
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
    Attach(::GetDC(m_hWnd));
}

// Detach hands the handle to ReleaseDC and clears it, so ~CDC does nothing with it.
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
