// The trap settings dialog opened on a two-page document: zones 1 and 2 on page 1, zones 1 to
// 3 on page 2 and the global zones, each with a named parameter set of its own. The operator
// drives the dialog through its controls.
#pragma once

#include "TrapHostFixture.h"

#include "CTrapSettingsDlg.h"
#include "DocTrapData.h"
#include "TrapRefresh.h"
#include "TrapSettingsCommands.h"
#include "TrapSettingsIds.h"
#include "TrapZoneDialogs.h"

#include "document/Document.h"
#include "view/DocViews.h"

#include <win32/MessageBoxLog.h>
#include <win32/Operator.h>
#include <win32/OperatorQueue.h>

#include <string>

class TrapSettingsTest : public TrapHostTest {
protected:
    void SetUp() override {
        TrapHostTest::SetUp();
        view_ = &host::docViews().open(richPdf());
        data_ = FindDocTrapData(view_->handle());
        ASSERT_NE(data_, nullptr);
        zones().BuildGlobalZones();
        zones().SetGlobalZonesAdded(1);
        sets().Set(0, 0, NamedSet("Global set"));
        for (uint16_t page : {1, 2})
            for (uint16_t zone = 1; zone <= page + 1; ++zone)
                addZone(page, zone);
        win32::clearMessageBoxLog();
    }
    void TearDown() override {
        DestroyZoneDialogs();
        TrapHostTest::TearDown();
    }

    TrapZoneStore& zones() { return *data_->pZones; }
    TrapParamSetMap& sets() { return *data_->pParamSets; }
    TrapParamSet& setOf(uint16_t page, uint16_t zone) { return *sets().Get(page, zone); }
    bool docModified() { return (view_->document().flags() & 1) != 0; }
    void clearDocModified() { view_->document().clearFlags(1); }
    size_t undoSteps() const { return view_->undoList.size(); }

    static std::unique_ptr<TrapParamSet> NamedSet(const char* name) {
        auto set = std::make_unique<TrapParamSet>();
        set->strName = name;
        return set;
    }
    // A zone whose corners depend on its page and number, with a set named after it.
    void addZone(uint16_t page, uint16_t zone) {
        auto record = TrapZone::Make(0);
        for (int i = 0; i < TrapZoneQuadValues; ++i)
            record->quad[i] = (page * 100 + zone * 10 + i) * HostFixedOne;
        zones().AddZone(page, zone, zone, std::move(record));
        const std::string name = "Zone " + std::to_string(page) + "-" + std::to_string(zone);
        sets().Set(page, zone, NamedSet(name.c_str()));
    }

    // Selects the zone (none for page 0) and opens the dialog through its command.
    void openFor(uint16_t page, uint16_t zone) {
        zones().ClearSelection();
        if (page != 0)
            zones().SelectZone(page, zone, 0);
        ToggleTrapSettingsDlg();
        ASSERT_NE(g_pTrapSettingsDlg, nullptr);
    }
    // The selection moved to the zone: the dialog is retargeted as the zone tools do.
    void retarget(uint16_t page, uint16_t zone) {
        zones().SelectZone(page, zone, 0);
        RefreshTrapSettingsDlg(&zones(), &sets());
    }

    HWND item(int id) { return win32::findTarget(dialog.control(id)); }
    std::string textOf(HWND window) {
        char text[512] = "";
        GetWindowTextA(window, text, sizeof text);
        return text;
    }
    std::string text(int id) { return textOf(item(id)); }
    std::string title() { return textOf(win32::findDialog(dialog)); }
    bool enabled(int id) { return IsWindowEnabled(item(id)) != 0; }
    bool checked(int id) { return SendMessageA(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // The tab that holds a control of one of the pages.
    static int tabOf(int id) {
        if (id >= IDC_NORMAL_WIDTH && id <= IDC_JOINT_MITER)
            return 1;
        if (id == IDC_ST_SIZE_LIMIT || (id >= IDC_ST_WIDTH_SCALING && id <= IDC_TL_WIDTH_SCALING))
            return 2;
        return 0;
    }
    // Another edit of the same page, where the focus goes when an edit is left.
    static int neighbourOf(int id) {
        static const int firstEdits[] = {IDC_STEP_LIMIT, IDC_NORMAL_WIDTH, IDC_ST_SIZE_LIMIT};
        static const int secondEdits[] = {IDC_COM_DENSITY_LIMIT, IDC_BLACK_WIDTH,
                                          IDC_ST_WIDTH_SCALING};
        const int tab = tabOf(id);
        return id == firstEdits[tab] ? secondEdits[tab] : firstEdits[tab];
    }
    void showTab(int id) {
        win32::perform(win32::op::clickTab(dialog.control(IDC_SETTINGS_TABS), tabOf(id)));
    }
    // The operator types the text into the edit and moves on to another edit of its page.
    void enter(int id, const std::string& value) {
        showTab(id);
        win32::perform(win32::op::replaceText(dialog.control(id), value));
        win32::perform(win32::op::focus(dialog.control(neighbourOf(id))));
    }
    void click(int id) { win32::perform(win32::op::click(dialog.control(id))); }
    static void expectTrapError(const std::string& message) {
        win32::operatorQueue().push(win32::answerMessageBox(IDOK, message, "Halvorn Trap Error"));
    }

    const win32::Target dialog = win32::Target::dialog(IDD_TRAP_SETTINGS);
    host::DocView* view_ = nullptr;
    DocTrapData* data_ = nullptr;
};
