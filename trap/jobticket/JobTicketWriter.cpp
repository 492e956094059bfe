// The job ticket's tree down to the document dictionary, with the ink lists and the colorant
// control that every page dictionary shares.
#include "DocTrapData.h"
#include "JobTicket.h"
#include "JobTicketPages.h"
#include "TicketCos.h"
#include "TicketParamFields.h"
#include "TrapNameTables.h"
#include "TrapPreferences.h"

namespace {

// The same text goes under Au and under JTM of the one author dictionary.
constexpr char kAuthor[] = "Stelvar Trap";

// Puts each field of a parameter set under its key, all values direct.
struct ParamsWriter {
    HostCosDocument cosDoc;
    HostCosObj dict;

    void percent(const char* key, int32_t value) {
        // Stored as the unsigned integer over 100, as the trapping stage reads it.
        const double fraction = static_cast<uint32_t>(value) / 100.0;
        // The reader multiplies by 100 and rounds, so 25 is written as 0.25 and read back as 25.
        TicketPut(dict, key, TicketReal(cosDoc, static_cast<float>(fraction)));
    }
    // TicketReal stores a value that is no number as 0, so such a field reads back as 0.
    void real(const char* key, float value) { TicketPut(dict, key, TicketReal(cosDoc, value)); }
    void name(const char* key, uint8_t value, TicketEnumNames names) {
        // toName turns the stored enumeration into its name, and the reader maps it back with the
        // paired fromName.
        TicketPut(dict, key, TicketName(cosDoc, names.toName(value)));
    }
    void preset(const char* key, const CString& name) {
        // A PDF name cannot be empty: a set without a name reads back as the built-in one.
        if (!name.IsEmpty())
            TicketPut(dict, key, TicketName(cosDoc, name));
    }
    void flag(const char* key, int16_t value) {
        // Any nonzero value is written as true and reads back as 1, so 2 comes back as 1.
        TicketPut(dict, key, HostCosMakeBoolean(cosDoc, HostCosDirect, value != 0));
    }
};

// The colorant lists and dictionaries of the ink set; answers the inks dictionary and fills
// the colorant-control dictionary.
HostCosObj WriteInks(HostCosDocument cosDoc, const InkSet& inks, HostCosObj control) {
    const int32_t count = inks.GetCount();
    const HostCosObj inksDict = HostCosMakeDict(cosDoc, HostCosIndirect, 3);
    // CA stays an empty array, while CO and CP, like TO, list every ink's name in the ink set's
    // order.
    const HostCosObj ca = HostCosMakeArray(cosDoc, HostCosIndirect, 1);
    const HostCosObj co = HostCosMakeArray(cosDoc, HostCosIndirect, count);
    const HostCosObj cp = HostCosMakeArray(cosDoc, HostCosIndirect, count);
    const HostCosObj to = HostCosMakeArray(cosDoc, HostCosIndirect, count);
    const HostCosObj cd = HostCosMakeDict(cosDoc, HostCosIndirect, count);
    // The reader walks TO for the order and looks each name up in CD, so both must hold the same
    // names.
    TicketPut(inksDict, "TO", to);
    TicketPut(inksDict, "CD", cd);
    // Without a name CSN is left out, and the reader keeps the ink set's default name.
    if (!inks.GetName().IsEmpty())
        TicketPut(inksDict, "CSN", TicketName(cosDoc, inks.GetName()));
    for (int32_t i = 0; i < count; ++i) {
        const InkEntry& ink = *inks.GetInk(static_cast<uint16_t>(i));
        const HostCosObj name = HostCosMakeNameFromAtom(cosDoc, HostCosDirect, ink.atom);
        // This name object is also the key of the ink's entry in CD.
        HostCosPutArrayItem(co, i, name);
        HostCosPutArrayItem(cp, i, HostCosMakeNameFromAtom(cosDoc, HostCosDirect, ink.atom));
        HostCosPutArrayItem(to, i, HostCosMakeNameFromAtom(cosDoc, HostCosDirect, ink.atom));
        const HostCosObj colorant = HostCosMakeDict(cosDoc, HostCosIndirect, 5);
        HostCosPutDictValueByName(cd, name, colorant);
        TicketPut(colorant, "CN", HostCosMakeNameFromAtom(cosDoc, HostCosDirect, ink.atom));
        TicketPut(colorant, "CT", TicketName(cosDoc, InkTypeName(ink.nInkType)));
        // Read back through StoredInkDensity, and the ink keeps its current density when that
        // gives nothing.
        TicketPut(colorant, "ND", TicketReal(cosDoc, ink.fDensity));
    }
    TicketPut(control, "CA", ca);
    TicketPut(control, "CO", co);
    TicketPut(control, "CP", cp);
    TicketPut(control, "S", HostCosMakeBoolean(cosDoc, HostCosDirect, 1));
    // The policy stored is the current preference, the one applied to the inks when a document
    // opens, not a value of the ink set.
    TicketPut(control, "HLVN_SpotPolicy",
              HostCosMakeInteger(cosDoc, HostCosDirect, g_TrapPrefs.nSpotPolicy));
    return inksDict;
}

} // namespace

// Zone 0 gives TP0 and zone 12 gives TP12. The reader rewrites any region's TP that differs from
// this key.
CString TicketZoneKey(uint16_t zone) {
    CString key;
    key.Format("TP%d", zone);
    return key;
}

void WriteTrapParamsDict(HostCosDocument cosDoc, HostCosObj dict, const TrapParamSet& set) {
    // The writer and the reader walk the same field list, so every key and its kind match on both
    // sides.
    VisitTicketParamFields(set, ParamsWriter{cosDoc, dict});
}

// Builds root {A, V, Cn}, then Cn[0] {TSS, Type, D}, then D[0], the document dictionary {TP, TR,
// P, T, Co}. The reader follows the same first items down to P and T. Without the view's data the
// answer is the null object, which the save handler still stores under JT1.
HostCosObj WriteJobTicket(HostDocView view) {
    const HostDocument document = HostAcroViewDocViewGetDocument(view);
    const int32_t pageCount = HostPDModelGetPageCount(document);
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(document);
    const DocTrapData* data = FindDocTrapData(view);
    if (data == nullptr || !data->pInkSet || !data->pZones || !data->pParamSets)
        return HostCosMakeNull();

    const HostCosObj root = HostCosMakeDict(cosDoc, HostCosIndirect, 3);
    const HostCosObj authors = HostCosMakeArray(cosDoc, HostCosDirect, 1);
    const HostCosObj contentsList = HostCosMakeArray(cosDoc, HostCosIndirect, 1);
    TicketPut(root, "A", authors);
    TicketPut(root, "V", TicketReal(cosDoc, 1.0f));
    TicketPut(root, "Cn", contentsList);
    const HostCosObj author = HostCosMakeDict(cosDoc, HostCosIndirect, 2);
    TicketPut(author, "Au", HostCosMakeString(cosDoc, HostCosDirect, kAuthor, sizeof kAuthor - 1));
    TicketPut(author, "JTM", HostCosMakeString(cosDoc, HostCosDirect, kAuthor, sizeof kAuthor - 1));
    HostCosPutArrayItem(authors, 0, author);
    const HostCosObj contents = HostCosMakeDict(cosDoc, HostCosIndirect, 3);
    HostCosPutArrayItem(contentsList, 0, contents);
    const HostCosObj documents = HostCosMakeArray(cosDoc, HostCosIndirect, 1);
    TicketPut(contents, "TSS", TicketName(cosDoc, "Contents"));
    TicketPut(contents, "Type", TicketName(cosDoc, "JobTicketsContents"));
    TicketPut(contents, "D", documents);

    const HostCosObj docDict = HostCosMakeDict(cosDoc, HostCosIndirect, 5);
    HostCosPutArrayItem(documents, 0, docDict);
    // The document level holds no regions: its TP and TR stay empty, and the zones go into the
    // page dictionaries.
    const HostCosObj emptyParams = HostCosMakeDict(cosDoc, HostCosDirect, 1);
    const HostCosObj emptyRegions = HostCosMakeArray(cosDoc, HostCosDirect, 1);
    const HostCosObj pages = HostCosMakeArray(cosDoc, HostCosIndirect, pageCount);
    TicketShared shared;
    shared.colorants = HostCosMakeDict(cosDoc, HostCosIndirect, 2);
    shared.control = HostCosMakeDict(cosDoc, HostCosIndirect, 5);
    // The reader finds the inks at the document dictionary's T and then D, the path set up here.
    TicketPut(shared.colorants, "D", WriteInks(cosDoc, *data->pInkSet, shared.control));
    TicketPut(shared.colorants, "T", HostCosMakeBoolean(cosDoc, HostCosDirect, 1));
    TicketPut(docDict, "TP", emptyParams);
    TicketPut(docDict, "TR", emptyRegions);
    TicketPut(docDict, "P", pages);
    TicketPut(docDict, "T", shared.colorants);
    TicketPut(docDict, "Co", shared.control);

    shared.fileRef = HostCosMakeDict(cosDoc, HostCosIndirect, 1);
    TicketPut(shared.fileRef, "Fi", TicketName(cosDoc, "This"));
    shared.globalParams = HostCosMakeNull();
    // Page p is 0-based, and WriteTicketPage sets it as item p of pages, which was made for
    // pageCount items.
    for (int32_t p = 0; p < pageCount; ++p)
        WriteTicketPage(cosDoc, *data, pages, p, shared);
    return root;
}
