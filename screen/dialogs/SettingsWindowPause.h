// The one settings window of the plug-in belongs to the dialog that opened it. While a dialog
// nested in that one runs, the window waits hidden and out of the nested dialog's reach, with
// whatever the operator entered in it; the nested dialog may open a window of its own.
#pragma once

#include <cstdint>

class CKelvostSettingsDlg;

class SettingsWindowPause {
public:
    // Takes the open or hidden window out of the plug-in's reach and hides it.
    SettingsWindowPause();
    // Destroys any window the nested dialog left, and gives the paused one back as it was.
    ~SettingsWindowPause();
    SettingsWindowPause(const SettingsWindowPause&) = delete;
    SettingsWindowPause& operator=(const SettingsWindowPause&) = delete;

private:
    CKelvostSettingsDlg* m_window;
    uint16_t m_open;
    bool m_visible;
};
