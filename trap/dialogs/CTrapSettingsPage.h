// What the three tab pages of the trap settings dialog share: the edited set and the owner
// dialog, the range check an edit gets when it loses the focus, and the key filter that keeps
// Enter and Escape from ending a page.
#pragma once

#include "TrapParamSet.h"

#include <afxwin.h>

#include <cstdint>
#include <initializer_list>

class CTrapSettingsDlg;

// An integer edit: its control, its field in the set's sub-record, its bounds (tested as
// unsigned numbers, so a negative entry is out of range) and the message shown when it is out.
template <class Record> struct IntEditRule {
    int id;
    int32_t Record::*field;
    uint32_t minimum;
    uint32_t maximum;
    UINT message;
};

// A float edit, with inclusive bounds.
template <class Record> struct FloatEditRule {
    int id;
    float Record::*field;
    float minimum;
    float maximum;
    UINT message;
};

class CTrapSettingsPage : public CDialog {
public:
    // changeTolerance: how far a float must move to count as a change.
    CTrapSettingsPage(UINT templateId, CWnd* parent, double changeTolerance);

    // save: moves the focus to the owner (so a pending edit's check runs), then reads the
    // controls; otherwise shows the set's values. False when saving failed: the pending edit's
    // check refused its entry (the focus went back to it), or an edit holds no number; either
    // has told the operator in its box.
    virtual bool UpdatePage(bool save);
    virtual void EnableControls(bool enable) = 0;

    // Enter key-downs are swallowed; Escape is left to the owner dialog, whose Cancel it is.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // The edit lost the focus: the page is read and the field tested. In range, a change is
    // reported to the owner; out of range, the message is shown, the old value comes back and
    // the field gets the focus with its whole text selected.
    void CheckIntEdit(int id, int32_t& field, uint32_t minimum, uint32_t maximum, UINT message);
    void CheckFloatEdit(int id, float& field, float minimum, float maximum, UINT message);

    template <class Record>
    bool CheckEdit(int id, Record& record, std::initializer_list<IntEditRule<Record>> ints,
                   std::initializer_list<FloatEditRule<Record>> floats) {
        for (const IntEditRule<Record>& rule : ints)
            if (rule.id == id) {
                CheckIntEdit(id, record.*rule.field, rule.minimum, rule.maximum, rule.message);
                return true;
            }
        for (const FloatEditRule<Record>& rule : floats)
            if (rule.id == id) {
                CheckFloatEdit(id, record.*rule.field, rule.minimum, rule.maximum, rule.message);
                return true;
            }
        return false;
    }

    template <class Record>
    static void ExchangeEdits(CDataExchange* exchange, Record& record,
                              std::initializer_list<IntEditRule<Record>> ints,
                              std::initializer_list<FloatEditRule<Record>> floats) {
        for (const IntEditRule<Record>& rule : ints)
            DDX_Text(exchange, rule.id, record.*rule.field);
        for (const FloatEditRule<Record>& rule : floats)
            DDX_Text(exchange, rule.id, record.*rule.field);
    }

    void EnableItems(std::initializer_list<int> ids, bool enable);
    // Tells the owner an accepted change was made.
    void NotifyChanged();

    CTrapSettingsDlg* m_pOwner = nullptr;
    TrapParamSet* m_pSet = nullptr;

private:
    // While one edit is checked, the focus moves that its message box and its return into the
    // field cause do not check other edits: they would read the refused text again.
    static bool s_checking;
    struct CheckingScope {
        CheckingScope() { s_checking = true; }
        ~CheckingScope() { s_checking = false; }
    };

    // The remembered value is shown again and the field gets the focus, its text selected.
    void ShowRestoredField(int id);

    double m_changeTolerance;
};
