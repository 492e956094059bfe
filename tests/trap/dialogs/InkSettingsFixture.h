// The ink settings dialog opened on a document whose ink set is the four process inks and two
// spot inks ("Gold", "Silver"), with a third spot ink ("Varnish") that the spot policy hides.
// The operator's actions and the looks at the open dialog are queued, then the command runs.
#pragma once

#include "DialogProbe.h"
#include "TrapHostFixture.h"

#include "CInkSettingsDlg.h"
#include "DocTrapData.h"
#include "InkAndPreferencesIds.h"

#include "document/Document.h"
#include "view/DocViews.h"

#include <afxwin.h>
#include <win32/MessageBoxLog.h>

#include <string>
#include <vector>

struct InkRow {
    std::string name;
    std::string density;
    std::string type;
    bool operator==(const InkRow&) const = default;
};

class InkSettingsTest : public TrapHostTest {
protected:
    struct TabledInk {
        const char* name;
        uint32_t rgb;
        float density;
        uint8_t type;
        int16_t hidden;
        float cyan; // the CMYK equivalent's cyan, to follow the ink through a move
    };
    static constexpr TabledInk kInks[] = {
        {"Cyan", 0xFFFF00, 0.61f, 0, 0, 1.0f},   {"Magenta", 0xFF00FF, 0.7f, 0, 0, 0.0f},
        {"Varnish", 0xFFFFFF, 0.2f, 0, 1, 0.3f}, {"Yellow", 0x00FFFF, 0.16f, 0, 0, 0.0f},
        {"Black", 0x000000, 1.7f, 0, 0, 0.0f},   {"Gold", 0x00C0FF, 0.5f, 2, 0, 0.1f},
        {"Silver", 0xFFFFFF, 0.25f, 1, 0, 0.2f},
    };

    void SetUp() override {
        TrapHostTest::SetUp();
        view_ = &host::docViews().open(richPdf());
        data_ = FindDocTrapData(view_->handle());
        ASSERT_NE(data_, nullptr);
        reset();
    }
    // The document's sets as tabled, unchanged.
    void reset() {
        fill(inks(), 0.0f);
        inks().SetName("default.ink");
        fill(custom(), 0.05f);
        custom().SetName("Custom");
        view_->document().clearFlags(1);
        win32::clearMessageBoxLog();
    }

    // The set holds the tabled inks; the custom set's densities are offset.
    static void fill(InkSet& set, float offset) {
        set.Destroy();
        for (const TabledInk& tabled : kInks) {
            auto ink = std::make_unique<InkEntry>();
            ink->atom = HostCoreAtomFromString(tabled.name);
            ink->rgb = tabled.rgb;
            ink->fDensity = tabled.density + offset;
            ink->nInkType = tabled.type;
            ink->nSpotPolicy = tabled.hidden;
            ink->fCyan = tabled.cyan;
            set.AddInk(std::move(ink));
        }
    }

    InkSet& inks() { return *data_->pInkSet; }
    InkSet& custom() { return *data_->pCustomInkSet; }
    bool docModified() { return (view_->document().flags() & 1) != 0; }
    std::vector<std::string> inkNames(const InkSet& set) {
        std::vector<std::string> names;
        for (const auto& ink : set.inks)
            names.push_back(HostCoreAtomToString(ink->atom));
        return names;
    }

    // The operator's next action on the dialog.
    void then(std::unique_ptr<win32::OperatorAction> action) {
        win32::operatorQueue().push(std::move(action));
    }
    void look(std::function<void()> check) { then(probe(dialog, std::move(check))); }
    void clickRow(int row) { then(win32::op::clickCell(dialog.control(IDC_INK_LIST), row, 0)); }
    void click(int id) { then(win32::op::click(dialog.control(id))); }
    void choose(int id, const std::string& text) {
        then(win32::op::choose(dialog.control(id), text));
    }
    // Types the density and leaves the edit with Tab, as the operator does.
    void enterDensity(const std::string& text) {
        then(win32::op::replaceText(dialog.control(IDC_INK_DENSITY), text));
        then(win32::op::pressKey(dialog.control(IDC_INK_DENSITY), VK_TAB));
    }
    // Runs the command with the queued actions; the last one must end the dialog.
    void run() {
        ShowInkSettingsDlg(HostAcroViewDocViewGetDocument(view_->handle()), &inks(), &custom());
        EXPECT_EQ(win32::findDialog(dialog), nullptr);
    }

    HWND item(int id) { return win32::findTarget(dialog.control(id)); }
    bool enabled(int id) { return IsWindowEnabled(item(id)) != 0; }
    std::string text(int id) {
        char buffer[512] = "";
        GetWindowTextA(item(id), buffer, sizeof buffer);
        return buffer;
    }
    CListCtrl& list() {
        return *static_cast<CListCtrl*>(CWnd::FromHandlePermanent(item(IDC_INK_LIST)));
    }
    CComboBox& inkSetCombo() {
        return *static_cast<CComboBox*>(CWnd::FromHandlePermanent(item(IDC_INK_SET)));
    }
    std::vector<InkRow> rows() {
        std::vector<InkRow> shown;
        for (int row = 0; row < list().GetItemCount(); ++row)
            shown.push_back({std::string(list().GetItemText(row, 0)),
                             std::string(list().GetItemText(row, 1)),
                             std::string(list().GetItemText(row, 2))});
        return shown;
    }
    std::vector<std::string> inkSetEntries() {
        std::vector<std::string> entries;
        for (int i = 0; i < inkSetCombo().GetCount(); ++i) {
            CString entry;
            inkSetCombo().GetLBText(i, entry);
            entries.emplace_back(entry);
        }
        return entries;
    }
    void writeInkFile(const char* name, const std::string& contents) {
        root_->writeFile(("C:\\Windows\\StelvarTrap\\" + std::string(name)).c_str(), contents);
    }
    // Writes the ink-set file, chooses it in the dialog and answers the rows shown then; the
    // dialog is cancelled, and the document's set then loads the file.
    std::vector<InkRow> rowsOfChosenFile(const char* name, const std::string& contents) {
        writeInkFile(name, contents);
        std::vector<InkRow> shown;
        choose(IDC_INK_SET, name);
        look([&] { shown = rows(); });
        click(IDCANCEL);
        run();
        EXPECT_EQ(inks().LoadInkFile(name), 1);
        return shown;
    }

    // One ink's text for a key of an ink-set file: what the list then shows in its row (null
    // for an ink the list hides) and what the document's set then holds.
    template <class Value> struct FileKeyCase {
        const char* ink;
        const char* text;
        const char* shown;
        Value held;
    };
    // Writes each case's text under the key in its ink's section, chooses the file and checks
    // the list's column and the set's field of each ink against the case.
    template <class Value>
    void expectFileKeyRead(const char* name, const char* key, std::string InkRow::*column,
                           Value InkEntry::*field, const std::vector<FileKeyCase<Value>>& cases) {
        std::string file;
        for (const FileKeyCase<Value>& c : cases)
            file += "[" + std::string(c.ink) + "]\r\n" + key + "=" + c.text + "\r\n";
        for (const InkRow& row : rowsOfChosenFile(name, file))
            for (const FileKeyCase<Value>& c : cases)
                if (c.shown != nullptr && row.name == c.ink) {
                    EXPECT_EQ(row.*column, c.shown) << c.ink;
                }
        for (const FileKeyCase<Value>& c : cases)
            EXPECT_EQ(inks().FindInk(HostCoreAtomFromString(c.ink))->*field, c.held) << c.ink;
    }

    const win32::Target dialog = win32::Target::dialog(IDD_INK_SETTINGS);
    host::DocView* view_ = nullptr;
    DocTrapData* data_ = nullptr;
};
