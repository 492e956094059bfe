/*
 * Draws the trapping layer's shapes in the highlight colour over each visible page.
 * DrawTrapHighlights visits the pages; for each one, BuildTrapHighlightForm filters the inline
 * page content through FilterTrapLayerContent into a buffer drawn as one form.
 * DrawTrapHighlightsFromXObjects then enumerates the page's XObjects, and DrawTrapHighlightXObject
 * draws each layer form's filtered content the same way. Both paths end in
 * AppendTrapHighlightPrefix and DrawTrapHighlightForm, which build and free a temporary form for
 * each drawing.
 */
#include "TrapHighlights.h"

#include "ContentBuffer.h"
#include "CosNumbers.h"
#include "PageContentGuard.h"
#include "PluginStartup.h"
#include "TrapHighlightForm.h"
#include "TrapLayerFilters.h"
#include "TrapLayerMarkers.h"
#include "TrapPreferences.h"

#include <cstring>

namespace {

// Room for the prefix beside the filtered content.
constexpr int64_t PrefixRoom = 150;
// Layer forms are recognised by this prefix of their resource name, compared without case.
constexpr char LayerFormPrefix[] = "HVTrap_FM";

// Answers the null object for anything that is not a dictionary or stream. A chain of lookups
// through a missing entry therefore ends in null instead of reading an object of the wrong type.
HostCosObj DictValue(HostCosObj dict, const char* key) {
    const int32_t type = HostCosGetTypeCode(dict);
    if (type != HostCosDict && type != HostCosStream)
        return HostCosMakeNull();
    return HostCosGetDictValue(dict, HostCoreAtomFromString(key));
}

bool IsType(HostCosObj obj, int32_t type) {
    return HostCosGetTypeCode(obj) == type;
}

HostDocument DocumentOf(HostPageView pv) {
    return HostAcroViewDocViewGetDocument(HostAcroViewPageViewGetDocView(pv));
}

// The decoded bytes of a page's "Contents", a stream or an array of streams.
int64_t ContentsLength(HostCosObj contents) {
    // A single stream, or anything else, goes to GetCosStreamLength, which answers 0 for a
    // non-stream.
    if (!IsType(contents, HostCosArray))
        return GetCosStreamLength(contents);
    int64_t total = 0;
    for (int32_t i = 0, n = HostCosGetArrayLength(contents); i < n; ++i)
        total += GetCosStreamLength(HostCosGetArrayItem(contents, i));
    return total;
}

bool IsLayerForm(HostCosObj key, HostCosObj value) {
    if (!IsType(key, HostCosName) || !IsType(value, HostCosStream))
        return false;
    const char* name = HostCoreAtomToString(HostCosReadNameAtom(key));
    const size_t prefixLength = sizeof LayerFormPrefix - 1;
    // The name must be at least as long as the prefix before the prefix is compared.
    if (name == nullptr || std::strlen(name) < prefixLength ||
        !TrapTextEqualsNoCase(name, LayerFormPrefix, prefixLength))
        return false;
    // The form must also belong to the optional content group whose Name matches TrapLayerName in
    // full, compared without case.
    HostCosObj groupName = DictValue(DictValue(value, "OC"), "Name");
    if (!IsType(groupName, HostCosString))
        return false;
    uint32_t length = 0;
    const char* bytes = HostCosReadStringBytes(groupName, &length);
    return length == sizeof TrapLayerName - 1 && TrapTextEqualsNoCase(bytes, TrapLayerName, length);
}

} // namespace

void DrawTrapHighlights(HostPageView pv) {
    if (!g_ShowParamSet.bShowTrapsHighlights)
        return;
    // The highlight forms are objects of the document while they are drawn; they are gone
    // afterwards, and so must be the trace they leave in the modified flag.
    const HostDocument doc = DocumentOf(pv);
    // The flag is read before drawing, so a document that was already modified keeps its flag.
    const bool wasModified = (HostPDModelGetDocFlags(doc) & HostDocModified) != 0;
    const int32_t first = HostAcroViewPageViewGetFirstVisiblePage(pv);
    const int32_t last = HostAcroViewPageViewGetLastVisiblePage(pv);
    // The i >= 0 test means a negative first page draws nothing.
    for (int32_t i = first; i >= 0 && i <= last; ++i) {
        // Each page becomes the view's current page while it is drawn, and the earlier page number
        // is put back afterwards.
        const int32_t previous = HostAcroViewPageViewSetPageNum(pv, i);
        BuildTrapHighlightForm(i, pv);
        DrawTrapHighlightsFromXObjects(pv, i);
        HostAcroViewPageViewSetPageNum(pv, previous);
    }
    if (!wasModified)
        HostPDModelClearDocFlags(doc, HostDocModified);
}

void BuildTrapHighlightForm(int32_t index, HostPageView pv) {
    const HostDocument doc = DocumentOf(pv);
    PageContentGuard held;
    const HostPage page = held.Page(HostPDModelAcquirePage(doc, index));
    HostCosObj resources = HostPDModelGetPageResources(page);
    // Only pages whose Properties resources carry the HVTrappingLayer entry are filtered; others
    // get total 0 and draw nothing.
    HostCosObj layer = DictValue(DictValue(resources, "Properties"), "HVTrappingLayer");
    HostCosObj contents = DictValue(HostPDModelGetPageDict(page), "Contents");
    const int64_t total = IsType(layer, HostCosNull) ? 0 : ContentsLength(contents);
    ContentBuffer out;
    // The size is checked in 64 bits so that it fits a uint32; a failed Init also returns here.
    if (total == 0 || total + PrefixRoom > UINT32_MAX ||
        out.Init(static_cast<uint32_t>(total + PrefixRoom)) != 0)
        return;
    const TrapVisibleArea area = GetTrapVisibleArea(pv);
    AppendTrapHighlightPrefix(&out, TrapPagePrefixFormat, area);

    char chunk[TrapChunkSize] = {};
    // The filter state lives across all the streams of an array, so a layer started in one stream
    // continues into the next.
    int32_t bSkipping = 0, carry = 0, bInLayer = 0;
    if (IsType(contents, HostCosArray)) {
        for (int32_t i = 0, n = HostCosGetArrayLength(contents); i < n; ++i)
            FilterTrapLayerContent(chunk, &bSkipping, &carry, &bInLayer, &out,
                                   HostCosGetArrayItem(contents, i));
    } else {
        FilterTrapLayerContent(chunk, &bSkipping, &carry, &bInLayer, &out, contents);
    }
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(doc);
    // The copy of the resources is handed over, and DrawTrapHighlightForm frees it after drawing.
    DrawTrapHighlightForm(pv, cosDoc, &out, 1, HostCosCopyObject(resources, cosDoc, 0), area);
    out.Free();
}

void DrawTrapHighlightsFromXObjects(HostPageView pv, int32_t index) {
    const HostDocView view = HostAcroViewPageViewGetDocView(pv);
    PageContentGuard held;
    const HostPage page =
        held.Page(HostPDModelAcquirePage(HostAcroViewDocViewGetDocument(view), index));
    HostCosObj xobjects = DictValue(HostPDModelGetPageResources(page), "XObject");
    if (IsType(xobjects, HostCosDict)) {
        // The callback exists for this enumeration only and is destroyed after it; the doc view is
        // passed as the client data.
        HostCallback callback =
            HostCoreCreateCallback(gExtensionId, HostProcOf(DrawTrapHighlightXObject));
        HostCosEnumerateEntries(xobjects, callback, view);
        HostCoreDestroyCallback(callback);
    }
}

HostBool DrawTrapHighlightXObject(HostCosObj key, HostCosObj value, void* docView) {
    // GetCosStreamLength caps its answer at INT32_MAX, so adding PrefixRoom still gives a size
    // that fits a uint32.
    const int32_t length = IsLayerForm(key, value) ? GetCosStreamLength(value) : 0;
    ContentBuffer out;
    // Answering 1 even when the entry is skipped keeps the enumeration going through the other
    // XObjects.
    if (length == 0 || out.Init(static_cast<uint32_t>(length + PrefixRoom)) != 0)
        return 1;
    const auto view = static_cast<HostDocView>(docView);
    const HostPageView pv = HostAcroViewDocViewGetPageView(view);
    const TrapVisibleArea area = GetTrapVisibleArea(pv);
    AppendTrapHighlightPrefix(&out, TrapFormPrefixFormat, area);
    // The form's decoded content is filtered by FilterTrapLayerForm into the buffer, after the
    // prefix.
    HostStream data = HostCosOpenStreamData(value, HostCosStreamDecoded);
    FilterTrapLayerForm(data, &out);
    HostAcroSupportStreamClose(data);

    // A shallow copy: the drawn form frees it afterwards, and with it only its direct entries.
    // The form's indirect resources (images, graphics states) are the document's own and are
    // shared as they are; a deep copy would add copies of them at every repaint.
    HostCosObj formType = DictValue(value, "FormType");
    HostCosObj resources = DictValue(value, "Resources");
    const HostCosDocument cosDoc = HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
    // FormType defaults to 1 when the form's entry gives no integer. A null Resources is passed as
    // it is, so the drawn form gets no Resources entry.
    DrawTrapHighlightForm(
        pv, cosDoc, &out, ReadCosInteger(formType).value_or(1),
        IsType(resources, HostCosNull) ? resources : HostCosCopyObject(resources, cosDoc, 0), area);
    out.Free();
    return 1;
}
