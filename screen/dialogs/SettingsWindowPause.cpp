/*
 * The constructor saves the global settings window pointer, its open flag and whether it shows,
 * hides it and clears the globals; the destructor destroys any replacement and restores all three.
 */
#include "SettingsWindowPause.h"

#include "CKelvostSettingsDlg.h"

SettingsWindowPause::SettingsWindowPause()
    : m_window(g_pModelessSettingsDlg), m_open(g_bModelessSettingsOpen),
      m_visible(m_window != nullptr && m_window->IsWindowVisible()) {
    if (m_visible)
        m_window->ShowWindow(SW_HIDE);
    g_pModelessSettingsDlg = nullptr;
    g_bModelessSettingsOpen = 0;
}

SettingsWindowPause::~SettingsWindowPause() {
    DestroyModelessSettingsDlg();
    g_pModelessSettingsDlg = m_window;
    g_bModelessSettingsOpen = m_open;
    if (m_visible && IsWindow(m_window->GetSafeHwnd()))
        m_window->ShowWindow(SW_SHOW);
}
