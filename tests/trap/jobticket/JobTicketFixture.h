// A three-page document given trapping state (global zones with their shared set, zones 1 and
// 3 on page 2 with zone 3 in front, an ink set of its own), saved through the host, so tests
// can reopen the file or look at its job ticket.
#pragma once

#include "TrapHostFixture.h"

#include "DocTrapData.h"
#include "ParamSetFields.h"
#include "TrapGeometry.h"

#include "document/Document.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

// Every field of a parameter set as text, its name first, so two sets compare in one line.
inline std::vector<std::string> ParamSetTexts(TrapParamSet set) {
    std::vector<std::string> texts{std::string(static_cast<LPCTSTR>(set.strName))};
    VisitParamSetFields(set, [&](const char*, const char* key, auto& field, auto) {
        std::ostringstream text;
        text << key << '=' << std::setprecision(9) << +field;
        texts.push_back(text.str());
    });
    return texts;
}

class JobTicketTest : public TrapHostTest {
protected:
    static constexpr uint16_t kPage = 2;

    // Opens a three-page document and gives it zones, parameter sets and inks.
    host::DocView& makeTrappedDocument() {
        host::DocView& view = host::docViews().open(textPdf(3, "trapped.pdf"));
        DocTrapData& data = *FindDocTrapData(view.handle());
        data.pZones->BuildGlobalZones();
        data.pZones->SetGlobalZonesAdded(1);
        data.pZones->SetGlobalZonesEnabled(0);
        data.pParamSets->Set(1, 0, globalSet());
        // Zone 1 first, then zone 3 in front of it; the last coordinate has a fraction a
        // float cannot hold exactly.
        addZone(data, 1, {100.5, 700.25, 300.25, 600.0}, 0);
        addZone(data, 3, {50.0, 400.0, 250.75, 200.0}, 0);
        data.pZones->GetZone(kPage, 1)->quad[7] += 1;
        data.pParamSets->Set(kPage, 1, zoneSet(1));
        data.pParamSets->Set(kPage, 3, zoneSet(3));

        InkSet& inks = *data.pInkSet;
        InkSet reordered;
        for (const char* name : {"Yellow", "Gold", "Cyan", "Magenta", "Black"}) {
            auto ink = std::make_unique<InkEntry>();
            ink->atom = HostCoreAtomFromString(name);
            ink->fDensity = 0.125f * static_cast<float>(std::string(name).size());
            ink->nInkType = static_cast<uint8_t>(std::string(name).size() % 4);
            reordered.AddInk(std::move(ink));
        }
        reordered.SetName("Custom");
        inks.Assign(reordered);
        return view;
    }

    std::string save(host::DocView& view, const char* name = "saved.pdf") {
        const std::string path = (root_->folder() / name).string();
        host::docViews().save(view, path);
        return path;
    }

    static std::unique_ptr<TrapParamSet> globalSet() {
        auto set = std::make_unique<TrapParamSet>();
        set->strName = "Global Set.etp";
        set->rules.nStepLimit = 30;
        set->geometry.nTrapJointStyle = 2;
        set->smallObjects.fBOTextUpto = 9.5f;
        return set;
    }
    static std::unique_ptr<TrapParamSet> zoneSet(int zone) {
        auto set = std::make_unique<TrapParamSet>();
        set->strName = zone == 1 ? "Custom" : "Fine.etp";
        set->rules.nBlackColorLimit = 90 + zone;
        set->rules.fComDensityLimit = 0.1f * static_cast<float>(zone);
        set->rules.nITPlacementType = static_cast<uint8_t>(zone);
        set->rules.nImageQuality = 2;
        set->rules.bTrap1BitImage = 1;
        set->rules.bTrapImageToImage = 0;
        set->geometry.fNormalTrapWidth = 0.3f;
        set->geometry.nTrapWidthUnit = static_cast<uint8_t>(zone % 3);
        set->geometry.nTrapEndStyle = 1;
        set->smallObjects.fTLSizeLimit = 0.7f;
        return set;
    }

private:
    static void addZone(DocTrapData& data, uint16_t zone, std::vector<double> rect,
                        uint16_t position) {
        auto z = TrapZone::Make(0);
        auto fixed = [](double v) { return static_cast<HostFixed>(v * 65536); };
        RectToQuad(z->quad.get(), fixed(rect[0]), fixed(rect[1]), fixed(rect[2]), fixed(rect[3]));
        z->bEnabled = zone == 3 ? 1 : 0;
        data.pZones->AddZone(kPage, zone, position, std::move(z));
    }
};

// The trapped document saved as "good.pdf" and closed, for tests that open copies of that file
// changed with qpdf.
class SavedTicketTest : public JobTicketTest {
protected:
    void SetUp() override {
        JobTicketTest::SetUp();
        host::DocView& view = makeTrappedDocument();
        good_ = save(view, "good.pdf");
        host::docViews().close(view);
    }
    // Opens a copy of the good file that the change made, written under the name.
    host::DocView& openChangedCopy(const std::function<void(QPDF&)>& change,
                                   const std::string& name) {
        QPDF pdf;
        pdf.processFile(good_.c_str());
        change(pdf);
        const std::string path = (root_->folder() / name).string();
        QPDFWriter writer(pdf, path.c_str());
        writer.write();
        return host::docViews().open(path);
    }
    std::string good_;
};
