// The "PDModel" table: pages, boxes, document flags and permissions, page inks and layers.
#include "core/Atoms.h"
#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/PluginCall.h"
#include "core/QpdfErrors.h"
#include "core/TableInstances.h"
#include "core/TextObjects.h"
#include "doctables/CosObjects.h"
#include "document/Documents.h"
#include "document/Layers.h"
#include "document/Pages.h"
#include "pdmodel/PageBoxes.h"
#include "pdmodel/PageInks.h"

namespace host {
namespace {

// Shared check for enumeration procedures. A null procedure raises BadParameter, and a destroyed
// callback throws EmulatorError naming the operation, so no plugin call is ever attempted with it.
void checkCallable(HostCallback proc, const char* operation) {
    if (proc == nullptr)
        raise(BadParameter);
    if (!callbacks().isCallable(proc))
        throw EmulatorError(std::string(operation) + ": the procedure is a destroyed callback");
}

int32_t GetPageCount(HostDocument doc) {
    faults().enter("HostPDModelGetPageCount");
    return documents().get(doc).pages().count();
}

HostPage AcquirePage(HostDocument doc, int32_t index) {
    faults().enter("HostPDModelAcquirePage");
    return documents().get(doc).pages().acquire(index).handle();
}

// The page's own document does the release, so the page handle alone is enough.
void ReleasePage(HostPage handle) {
    faults().enter("HostPDModelReleasePage");
    Page& page = pageOf(handle);
    page.document().pages().release(page);
}

int32_t GetPageNumber(HostPage handle) {
    faults().enter("HostPDModelGetPageNumber");
    Page& page = pageOf(handle);
    return page.document().pages().indexOf(page);
}

HostDocument GetPageDocument(HostPage handle) {
    faults().enter("HostPDModelGetPageDocument");
    return pageOf(handle).document().handle();
}

HostCosObj GetPageDict(HostPage handle) {
    faults().enter("HostPDModelGetPageDict");
    return pageOf(handle).cosDict();
}

// The value is looked up through the page tree with inheritedPageValue. When it is missing or not
// a dictionary, the null handle is answered instead of raising.
HostCosObj GetPageResources(HostPage handle) {
    faults().enter("HostPDModelGetPageResources");
    Page& page = pageOf(handle);
    QPDFObjectHandle resources = inheritedPageValue(page.dict(), "/Resources");
    if (!resources.isDictionary())
        return HostCosObj{0, 0};
    return cosHandle(page.document(), resources);
}

// out must be non-null. The box atom's name goes to pageBox, and the answer is 1 only when pageBox
// reports success.
HostBool GetPageBox(HostPage handle, HostAtom box, HostFixedRect* out) {
    faults().enter("HostPDModelGetPageBox");
    if (out == nullptr)
        raise(BadParameter);
    Page& page = pageOf(handle);
    return pageBox(page.dict(), atoms().toString(box), *out) ? 1 : 0;
}

// The what argument is ignored: the page's stored checkResult is answered for every query.
int32_t PageCheck(HostPage handle, int32_t /*what*/) {
    faults().enter("HostPDModelPageCheck");
    return pageOf(handle).checkResult;
}

HostCosDocument GetCosDocument(HostDocument doc) {
    faults().enter("HostPDModelGetCosDocument");
    return documents().get(doc).cosHandle();
}

uint32_t GetDocFlags(HostDocument doc) {
    faults().enter("HostPDModelGetDocFlags");
    return documents().get(doc).flags();
}

// Bits are OR'd in and never replace the others. Starting from flags 0x5, SetDocFlags 0x2 gives
// 0x7, and ClearDocFlags 0x4 then gives 0x3.
void SetDocFlags(HostDocument doc, uint32_t bits) {
    faults().enter("HostPDModelSetDocFlags");
    documents().get(doc).setFlags(bits);
}

void ClearDocFlags(HostDocument doc, uint32_t bits) {
    faults().enter("HostPDModelClearDocFlags");
    documents().get(doc).clearFlags(bits);
}

// All bits are set unless setPermissions has restricted them.
uint32_t GetDocPermissions(HostDocument doc) {
    faults().enter("HostPDModelGetDocPermissions");
    return documents().get(doc).permissions();
}

// An ink list stored on the page is used when present; otherwise the inks are read from the page
// dictionary. Either way a copy is walked, and a zero answer from the procedure ends the walk. The
// flag is ignored.
void EnumPageInks(HostPage handle, HostCallback proc, void* clientData, uint16_t /*flag*/) {
    faults().enter("HostPDModelEnumPageInks");
    checkCallable(proc, "HostPDModelEnumPageInks");
    Page& page = pageOf(handle);
    const std::vector<HostPageInk> inks = page.inks ? *page.inks : pageInks(page.dict());
    for (const HostPageInk& ink : inks) {
        const HostBool more = callIntoPlugin<HostBool>("page-ink enumeration", 0, [&] {
            return HostProcAs<HostPageInkEnumProc>(proc)(&ink, clientData);
        });
        if (!more)
            return;
    }
}

// Any layer at all answers 1.
HostBool DocHasLayers(HostDocument doc) {
    faults().enter("HostPDModelDocHasLayers");
    return documents().get(doc).layers().all().empty() ? 0 : 1;
}

// The layer pointers are copied before the walk, and a zero answer from the procedure ends it.
void EnumLayers(HostDocument doc, HostCallback proc, void* clientData) {
    faults().enter("HostPDModelEnumLayers");
    checkCallable(proc, "HostPDModelEnumLayers");
    const std::vector<Layer*> layers = documents().get(doc).layers().all();
    for (Layer* layer : layers) {
        const HostBool more = callIntoPlugin<HostBool>("layer enumeration", 0, [&] {
            return HostProcAs<HostLayerEnumProc>(proc)(layer->handle(), clientData);
        });
        if (!more)
            return;
    }
}

void QueryDocLayers(HostDocument doc) {
    faults().enter("HostPDModelQueryDocLayers");
    documents().get(doc).layers().refresh();
}

HostLayerContext GetDocLayerContext(HostDocument doc) {
    faults().enter("HostPDModelGetDocLayerContext");
    return documents().get(doc).layers().context().handle();
}

HostDocument GetLayerDocument(HostLayer layer) {
    faults().enter("HostPDModelGetLayerDocument");
    return layerOf(layer).document().handle();
}

HostText GetLayerName(HostLayer layer) {
    faults().enter("HostPDModelGetLayerName");
    return textObjects().make(layerOf(layer).name());
}

// The context must belong to the layer's own document, or BadParameter is raised. The state is set
// on the layer's group, and any non-zero on means visible.
void SetLayerState(HostLayer handle, HostLayerContext contextHandle, uint16_t on) {
    faults().enter("HostPDModelSetLayerState");
    Layer& layer = layerOf(handle);
    LayerContext& context = layerContextOf(contextHandle);
    if (&context.document() != &layer.document())
        raise(BadParameter);
    context.set(layer.group(), on != 0);
}

// A membership handle that resolves to null answers 1, meaning visible. Otherwise the context
// decides from the membership's object.
HostBool IsLayerMembershipVisible(HostLayerContext contextHandle,
                                  HostLayerMembership membershipHandle) {
    faults().enter("HostPDModelIsLayerMembershipVisible");
    LayerContext& context = layerContextOf(contextHandle);
    LayerMembership* membership = layerMembershipOf(membershipHandle);
    if (membership == nullptr)
        return 1;
    return context.isVisible(membership->object()) ? 1 : 0;
}

} // namespace

// A function-local static is built once, on the first call, and every call returns that same
// table.
HostPDModelTable& pdModelTable() {
    static HostPDModelTable table{
        .GetPageCount = HOST_QPDF_ENTRY(GetPageCount),
        .AcquirePage = HOST_QPDF_ENTRY(AcquirePage),
        .ReleasePage = HOST_QPDF_ENTRY(ReleasePage),
        .GetPageNumber = HOST_QPDF_ENTRY(GetPageNumber),
        .GetPageDocument = HOST_QPDF_ENTRY(GetPageDocument),
        .GetPageDict = HOST_QPDF_ENTRY(GetPageDict),
        .GetPageResources = HOST_QPDF_ENTRY(GetPageResources),
        .GetPageBox = HOST_QPDF_ENTRY(GetPageBox),
        .PageCheck = HOST_QPDF_ENTRY(PageCheck),
        .GetCosDocument = HOST_QPDF_ENTRY(GetCosDocument),
        .GetDocFlags = HOST_QPDF_ENTRY(GetDocFlags),
        .SetDocFlags = HOST_QPDF_ENTRY(SetDocFlags),
        .ClearDocFlags = HOST_QPDF_ENTRY(ClearDocFlags),
        .GetDocPermissions = HOST_QPDF_ENTRY(GetDocPermissions),
        .EnumPageInks = HOST_QPDF_ENTRY(EnumPageInks),
        .DocHasLayers = HOST_QPDF_ENTRY(DocHasLayers),
        .EnumLayers = HOST_QPDF_ENTRY(EnumLayers),
        .QueryDocLayers = HOST_QPDF_ENTRY(QueryDocLayers),
        .GetDocLayerContext = HOST_QPDF_ENTRY(GetDocLayerContext),
        .GetLayerDocument = HOST_QPDF_ENTRY(GetLayerDocument),
        .GetLayerName = HOST_QPDF_ENTRY(GetLayerName),
        .SetLayerState = HOST_QPDF_ENTRY(SetLayerState),
        .IsLayerMembershipVisible = HOST_QPDF_ENTRY(IsLayerMembershipVisible),
    };
    return table;
}

} // namespace host
