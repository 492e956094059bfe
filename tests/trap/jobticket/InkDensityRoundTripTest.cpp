// An ink's density from a job ticket or an ink-set file reads the same in every place: in the
// Ink Settings list, in the ticket saved after a plain OK there, and in the set and the list of
// the document opened again. A value the density editor would refuse takes the ink's default.
#include "DialogProbe.h"
#include "JobTicketFixture.h"

#include "CInkSettingsDlg.h"
#include "InkAndPreferencesIds.h"

#include <afxwin.h>

#include <ostream>
#include <string>

namespace {

using namespace win32;

struct DensityCase {
    const char* name;
    const char* ink;
    const char* nd;        // the ticket's "ND" of the ink in PDF syntax; null: no "ND"
    const char* ticketSet; // the ink set the ticket names; null: the saved "Custom"
    const char* file;      // the text of press.ink; null: no such file
    bool choose;           // the operator chooses press.ink in Ink Settings
    const char* shown;     // the ink's density in the list
    const char* saved;     // the "ND" of the ticket saved after OK there
    float reopened;        // the ink's density in the reopened document's set
    const char* reshown;   // and in its list
};

void PrintTo(const DensityCase& c, std::ostream* out) {
    *out << c.name;
}

// The trapped document's ticket gives Cyan and Gold 0.5; its set is "Custom".
const DensityCase kCases[] = {
    {"NegativeDensity", "Cyan", "-5.0", nullptr, nullptr, false, "1.000", "1.0", 1, "1.000"},
    {"TinyDensity", "Cyan", "0.00001", nullptr, nullptr, false, "1.000", "1.0", 1, "1.000"},
    {"DensityAboveTheRange", "Cyan", "10.5", nullptr, nullptr, false, "1.000", "1.0", 1, "1.000"},
    {"DensityAsAnEmptyString", "Cyan", "()", nullptr, nullptr, false, "1.000", "1.0", 1, "1.000"},
    {"NoDensity", "Cyan", nullptr, nullptr, nullptr, false, "1.000", "1.0", 1, "1.000"},
    {"NegativeZero", "Cyan", "-0.0", nullptr, nullptr, false, "0.000", "0.0", 0, "0.000"},
    {"LowestDensity", "Cyan", "0.001", nullptr, nullptr, false, "0.001", "0.001", 0.001f, "0.001"},
    {"HighestDensity", "Cyan", "10", nullptr, nullptr, false, "10.000", "10.0", 10, "10.000"},
    {"DensityInRange", "Cyan", "2.5", nullptr, nullptr, false, "2.500", "2.5", 2.5f, "2.500"},
    {"EmptyFileDensity", "Cyan", "0.5", nullptr, "[Cyan]\r\nfDensity=\r\n", true, "1.000", "1.0", 1,
     "1.000"},
    {"FileWithoutDensity", "Cyan", "0.5", nullptr, "[Cyan]\r\nnInkType=0\r\n", true, "1.000", "1.0",
     1, "1.000"},
    {"FileDensity", "Cyan", "0.5", nullptr, "[Cyan]\r\nfDensity=0.9\r\n", true, "0.9", "0.9", 0.9f,
     "0.900"},
    {"FileDensityTheEditorRefuses", "Cyan", "0.5", nullptr, "[Cyan]\r\nfDensity=junk\r\n", true,
     "0.500", "0.5", 0.5f, "0.500"},
    // A set of a file works the spot inks out from their CMYK equivalents: Gold has none.
    {"SpotWorkedOutToZero", "Gold", "0.5", "press.ink", "[Cyan]\r\nfDensity=0.61\r\n", false,
     "0.000", "0.0", 0, "0.000"},
};

const Target kDialog = Target::dialog(IDD_INK_SETTINGS);

// The ticket's dictionary of the ink set.
QPDFObjectHandle TicketInks(QPDF& pdf) {
    return pdf.getRoot()
        .getKey("/JT1")
        .getKey("/Cn")
        .getArrayItem(0)
        .getKey("/D")
        .getArrayItem(0)
        .getKey("/T")
        .getKey("/D");
}

class InkDensityRoundTrip : public SavedTicketTest,
                            public ::testing::WithParamInterface<DensityCase> {
protected:
    // Opens a copy of the good file whose ticket gives the case's density and set.
    host::DocView& openWithTicketDensity(const DensityCase& c) {
        return openChangedCopy(
            [&](QPDF& pdf) {
                QPDFObjectHandle inks = TicketInks(pdf);
                QPDFObjectHandle colorant = inks.getKey("/CD").getKey(std::string("/") + c.ink);
                if (c.nd == nullptr)
                    colorant.removeKey("/ND");
                else
                    colorant.replaceKey("/ND", QPDFObjectHandle::parse(c.nd));
                if (c.ticketSet != nullptr)
                    inks.replaceKey("/CSN",
                                    QPDFObjectHandle::newName(std::string("/") + c.ticketSet));
            },
            "ticket.pdf");
    }

    // The density the list shows for the ink.
    static std::string Shown(const char* ink) {
        auto& list = *static_cast<CListCtrl*>(
            CWnd::FromHandlePermanent(findTarget(kDialog.control(IDC_INK_LIST))));
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 0) == ink)
                return std::string(list.GetItemText(row, 1));
        return "(not listed)";
    }

    // Ink Settings on the document: press.ink chosen when asked, the ink's density looked at,
    // then ended with the button.
    void inkSettings(host::DocView& view, const char* ink, const char* shown, bool choose,
                     int button) {
        if (choose)
            operatorQueue().push(op::choose(kDialog.control(IDC_INK_SET), "press.ink"));
        operatorQueue().push(probe(kDialog, [=] { EXPECT_EQ(Shown(ink), shown); }));
        operatorQueue().push(op::click(kDialog.control(button)));
        const DocTrapData& data = *FindDocTrapData(view.handle());
        ShowInkSettingsDlg(view.document().handle(), data.pInkSet.get(), data.pCustomInkSet.get());
        EXPECT_EQ(findDialog(kDialog), nullptr);
    }
};

TEST_P(InkDensityRoundTrip, TheListTheSavedTicketAndTheReopenedSetAgree) {
    const DensityCase& c = GetParam();
    if (c.file != nullptr)
        root_->writeFile("C:\\Windows\\StelvarTrap\\press.ink", c.file);
    host::DocView& view = openWithTicketDensity(c);
    {
        SCOPED_TRACE("in the list");
        inkSettings(view, c.ink, c.shown, c.choose, IDOK);
    }
    const std::string path = save(view);
    host::docViews().close(view);

    QPDF saved;
    saved.processFile(path.c_str());
    QPDFObjectHandle nd =
        TicketInks(saved).getKey("/CD").getKey(std::string("/") + c.ink).getKey("/ND");
    ASSERT_TRUE(nd.isReal());
    EXPECT_EQ(nd.getRealValue(), c.saved);

    host::DocView& reopened = host::docViews().open(path);
    const InkEntry* ink =
        FindDocTrapData(reopened.handle())->pInkSet->FindInk(HostCoreAtomFromString(c.ink));
    ASSERT_NE(ink, nullptr);
    EXPECT_EQ(ink->fDensity, c.reopened);
    SCOPED_TRACE("at the reopening");
    inkSettings(reopened, c.ink, c.reshown, false, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(TicketAndFileDensities, InkDensityRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DensityCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
