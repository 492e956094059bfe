// What the screen settings window asks of the dialog that opened it.
#pragma once

class SettingsDlgOwner {
public:
    virtual ~SettingsDlgOwner() = default;
    // The settings window wrote into the owner's entry, or closed: the owner's buttons follow.
    virtual void UpdateButtons() = 0;
};
