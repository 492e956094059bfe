// Reading the job ticket back when a document opens: the ink set's name and inks here, the
// pages' zones in JobTicketRegions.cpp.
#include "DocTrapData.h"
#include "GuardedHostCall.h"
#include "InkDensityText.h"
#include "JobTicket.h"
#include "JobTicketPages.h"
#include "ParamSetInRange.h"
#include "TicketCos.h"
#include "TicketParamFields.h"
#include "TrapNameTables.h"
#include "TrapSettingsFolder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kRefusedInkSetName =
    "The ink set named in this document is not a file of the trap settings folder; the "
    "default ink set is used.";

// Reads each field from its key; a key that is missing or of another type keeps the field.
struct ParamsReader {
    HostCosObj dict;

    void percent(const char* key, int32_t& value) {
        if (auto fraction = TicketNumberAt(dict, key)) {
            const double scaled = std::trunc(*fraction * 100.0 + 0.5);
            constexpr double low = std::numeric_limits<int32_t>::min();
            constexpr double high = std::numeric_limits<int32_t>::max();
            value = static_cast<int32_t>(std::clamp(scaled, low, high));
        }
    }
    void real(const char* key, float& value) {
        if (auto number = TicketNumberAt(dict, key))
            value = *number;
    }
    void name(const char* key, uint8_t& value, TicketEnumNames names) {
        if (const char* text = TicketNameAt(dict, key))
            value = names.fromName(text);
    }
    void preset(const char* key, CString& name) {
        if (const char* text = TicketNameAt(dict, key))
            name = text;
    }
    void flag(const char* key, int16_t& value) {
        const HostCosObj flag = TicketGet(dict, key, HostCosBoolean);
        if (IsCosType(flag, HostCosBoolean))
            value = HostCosReadBoolean(flag) ? 1 : 0;
    }
};

void ReadTicketInks(HostCosObj inksDict, InkSet& inks) {
    if (const char* name = TicketNameAt(inksDict, "CSN")) {
        // The name is joined to the settings folder later: a damaged or crafted ticket must not
        // make it a path. The set keeps the default name, and the operator is told once.
        if (IsSettingsFileName(name))
            inks.SetName(name);
        else
            HostAcroViewAlertNote(kRefusedInkSetName);
    }
    const HostCosObj order = TicketGet(inksDict, "TO", HostCosArray);
    const HostCosObj colorants = TicketGet(inksDict, "CD", HostCosDict);
    const int32_t count = TicketLength(order);
    for (int32_t i = 0; i < count; ++i) {
        const HostCosObj name = TicketItem(order, i, HostCosName);
        if (!IsCosType(name, HostCosName))
            continue;
        const HostAtom atom = HostCosReadNameAtom(name);
        // A colorant listed twice is one ink, in the place it was first listed.
        if (inks.FindInk(atom) != nullptr)
            continue;
        const HostCosObj colorant = IsCosType(colorants, HostCosDict)
                                        ? HostCosGetDictValueByName(colorants, name)
                                        : HostCosMakeNull();
        auto ink = std::make_unique<InkEntry>();
        ink->atom = atom;
        if (auto density = TicketNumberAt(colorant, "ND"))
            ink->fDensity = StoredInkDensity(*density).value_or(ink->fDensity);
        if (const char* type = TicketNameAt(colorant, "CT"))
            ink->nInkType = InkTypeFromName(type);
        inks.AddInk(std::move(ink));
    }
}

void ReadTicket(HostCosObj ticket, TicketReading& reading) {
    const HostCosObj contents = TicketItem(TicketGet(ticket, "Cn", HostCosArray), 0, HostCosDict);
    const HostCosObj docDict = TicketItem(TicketGet(contents, "D", HostCosArray), 0, HostCosDict);
    ReadTicketInks(TicketGet(TicketGet(docDict, "T", HostCosDict), "D", HostCosDict),
                   *reading.data.pInkSet);
    const HostCosObj pages = TicketGet(docDict, "P", HostCosArray);
    const int32_t count = TicketLength(pages);
    for (int32_t i = 0; i < count; ++i)
        ReadTicketPage(TicketItem(pages, i, HostCosDict), reading);
}

} // namespace

void ReadTrapParamsDict(HostCosObj dict, TrapParamSet* set) {
    if (set == nullptr)
        return;
    VisitTicketParamFields(*set, ParamsReader{dict});
    // A damaged or foreign ticket's values outside what the trap settings pages accept would
    // be shown there as numbers the pages cannot take back; they take their defaults.
    KeepParamSetInRange(*set);
}

void ReadJobTicket(HostDocView view) {
    const HostDocument document = HostAcroViewDocViewGetDocument(view);
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(document);
    const HostCosObj ticket =
        HostCosGetDictValue(HostCosGetRootDict(cosDoc), HostCoreAtomFromString("JT1"));
    if (HostCosGetTypeCode(ticket) == HostCosNull)
        return;
    DocTrapData* data = FindDocTrapData(view);
    if (data == nullptr || !data->pInkSet || !data->pZones || !data->pParamSets)
        return;
    // Reading repairs region names in the ticket; that is no change of the operator's, so the
    // document keeps the modified state it was opened with.
    const bool wasModified = (HostPDModelGetDocFlags(document) & HostDocModified) != 0;
    // A host failure ends the reading; what was read before it is kept.
    TicketReading reading{cosDoc, *data, HostPDModelGetPageCount(document)};
    GuardedHostCall([&] { ReadTicket(ticket, reading); }, [](int32_t) {});
    if (!wasModified)
        HostPDModelClearDocFlags(document, HostDocModified);
}
