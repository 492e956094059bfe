// The spotting zones dialog opened on a three-page document: zones 1 and 2 on page 1 (2 in
// front), none on page 2, zone 1 on page 3 and the global zones, each with a named parameter
// set. The operator drives the dialog through its lists and buttons.
#pragma once

#include "TrapHostFixture.h"

#include "CSpottingZonesDlg.h"
#include "DocTrapData.h"
#include "SpottingZonesCommands.h"
#include "SpottingZonesIds.h"
#include "TrapCommands.h"
#include "TrapZoneDialogs.h"

#include "view/DocViews.h"

#include <win32/Operator.h>

#include <string>
#include <vector>

// The document, three text pages, is opened in SetUp, but it starts with no zones. Tests call
// addZones or addZone, then open.
class SpottingZonesTest : public TrapHostTest {
protected:
    void SetUp() override {
        TrapHostTest::SetUp();
        view_ = &host::docViews().open(textPdf(3, "spots.pdf"));
        ASSERT_NE(FindDocTrapData(view_->handle()), nullptr);
    }
    void TearDown() override {
        // The zone dialogs are destroyed before the base teardown, so no dialog stays open into
        // the next test.
        DestroyZoneDialogs();
        TrapHostTest::TearDown();
    }

    // The document of the overview: zones 1-1, 1-2 (in front) and 3-1, optionally the global
    // zones; every set is named after its zone.
    void addZones(bool withGlobal = true) {
        // The global zones are built, marked as added and given the set "Global set" at page 0,
        // zone 0.
        if (withGlobal) {
            zones().BuildGlobalZones();
            zones().SetGlobalZonesAdded(1);
            sets().Set(0, 0, NamedSet("Global set"));
        }
        // 1-2 is added after 1-1, and the lists show it in front of 1-1.
        for (auto [page, zone] : {std::pair{1, 1}, {1, 2}, {3, 1}})
            addZone(static_cast<uint16_t>(page), static_cast<uint16_t>(zone));
    }
    void addZone(uint16_t page, uint16_t zone, const char* setName = nullptr) {
        auto record = TrapZone::Make(0);
        // Each page, zone and index gives a distinct corner value; for example, page 3, zone 1,
        // index 2 gives 312 * HostFixedOne.
        for (int i = 0; i < TrapZoneQuadValues; ++i)
            record->quad[i] = (page * 100 + zone * 10 + i) * HostFixedOne;
        zones().AddZone(page, zone, 0, std::move(record));
        const std::string name = setName != nullptr
                                     ? setName
                                     : "Zone " + std::to_string(page) + "-" + std::to_string(zone);
        // Unless a name is given, the set is named after its zone, as in "Zone 3-1".
        sets().Set(page, zone, NamedSet(name.c_str()));
    }
    static std::unique_ptr<TrapParamSet> NamedSet(const char* name) {
        auto set = std::make_unique<TrapParamSet>();
        set->strName = name;
        return set;
    }
    void open() {
        // The command toggles the dialog, so open() expects it closed before the call and fails
        // when no dialog results.
        ToggleSpottingZonesDlg(nullptr);
        ASSERT_NE(g_pSpottingZonesDlg, nullptr);
    }

    TrapZoneStore& zones() { return *FindDocTrapData(view_->handle())->pZones; }
    TrapParamSetMap& sets() { return *FindDocTrapData(view_->handle())->pParamSets; }
    host::PageView& pv() { return view_->pageView(); }

    HWND item(int id) { return win32::findTarget(dialog.control(id)); }
    std::string text(int id) {
        char text[256] = "";
        GetWindowTextA(item(id), text, sizeof text);
        return text;
    }
    bool enabled(int id) { return IsWindowEnabled(item(id)) != 0; }
    // The click is performed at once, and the dialog's state can be checked on the next line.
    void click(int id) { win32::perform(win32::op::click(dialog.control(id))); }
    void clickRow(int list, int row, unsigned modifiers = win32::NoModifiers) {
        win32::perform(win32::op::clickCell(dialog.control(list), row, 0, modifiers));
    }
    // Clicks the zone rows of the labels, the first alone, the others with Ctrl.
    void chooseZones(const std::vector<std::string>& labels) {
        for (size_t i = 0; i < labels.size(); ++i)
            clickRow(IDC_ZONE_LIST, rowOf(labels[i]), i == 0 ? win32::NoModifiers : win32::Ctrl);
    }

    int rows(int list) {
        return static_cast<int>(SendMessageA(item(list), LVM_GETITEMCOUNT, 0, 0));
    }
    // The cell text is cut to 63 characters by the buffer.
    std::string cell(int list, int row, int column) {
        char text[64] = "";
        LVITEMA lv{};
        lv.iSubItem = column;
        lv.pszText = text;
        lv.cchTextMax = sizeof text;
        SendMessageA(item(list), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&lv));
        return text;
    }
    std::vector<std::string> column(int list, int col) {
        std::vector<std::string> texts;
        for (int row = 0; row < rows(list); ++row)
            texts.push_back(cell(list, row, col));
        return texts;
    }
    // The tests read image 1 as an enabled zone and image 0 as a disabled one.
    int image(int row) {
        LVITEMA lv{};
        lv.mask = LVIF_IMAGE;
        lv.iItem = row;
        SendMessageA(item(IDC_ZONE_LIST), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&lv));
        return lv.iImage;
    }
    std::vector<int> images() {
        std::vector<int> all;
        for (int row = 0; row < rows(IDC_ZONE_LIST); ++row)
            all.push_back(image(row));
        return all;
    }
    std::vector<std::string> selectedRows(int list) {
        std::vector<std::string> texts;
        for (int row = 0; row < rows(list); ++row)
            if (SendMessageA(item(list), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED)
                texts.push_back(cell(list, row, 0));
        return texts;
    }
    int rowOf(const std::string& label) {
        for (int row = 0; row < rows(IDC_ZONE_LIST); ++row)
            if (cell(IDC_ZONE_LIST, row, 0) == label)
                return row;
        // -1 when no zone row shows the label.
        return -1;
    }
    // The document's selection as zone labels, "(Global)" once for the global zones.
    std::vector<std::string> selection() {
        std::vector<std::string> labels;
        // Selected global zones come back as several zone-0 entries, one for each page, and they
        // are read in sequence. Only a label equal to the one before it is merged, so that
        // adjacent run of global entries becomes one "(Global)".
        for (uint32_t n = 0; n < zones().GetSelectedCount(); ++n) {
            uint16_t page = 0;
            uint16_t zone = 0;
            zones().GetSelectedZone(n, page, zone);
            const std::string label =
                zone == 0 ? "(Global)" : std::to_string(page) + "-" + std::to_string(zone);
            if (labels.empty() || labels.back() != label)
                labels.push_back(label);
        }
        return labels;
    }
    std::string undoTitle() { return host::docViews().undoTitle(*view_); }
    bool undo() { return host::docViews().undo(*view_); }
    // The number of entries on the view's undo list, used to check that a press adds one step.
    size_t undoCount() { return view_->undoList.size(); }
    // Whether the page view was drawn since its log was last cleared.
    bool viewDrawn() {
        // A PassBegin entry in the log means that a drawing pass started.
        for (const host::DrawingEntry& e : pv().drawingLog())
            if (e.kind == host::DrawingEntry::PassBegin)
                return true;
        return false;
    }

    const win32::Target dialog = win32::Target::dialog(IDD_SPOTTING_ZONES);
    host::DocView* view_ = nullptr;
};
