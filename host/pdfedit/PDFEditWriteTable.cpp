// The "PDFEditWrite" table: changing graphic states and element lists, writing forms, making
// ExtGStates and colour spaces.
#include "core/FaultInjection.h"
#include "core/QpdfErrors.h"
#include "core/TableInstances.h"
#include "doctables/CosObjects.h"
#include "document/Documents.h"
#include "pdfedit/ContentAccess.h"

namespace host {
namespace {

HostContent GetFormContent(HostElement form) {
    faults().enter("HostPDFEditWriteGetFormContent");
    Element& e = elementOf(form, HostElementForm);
    // The store hands back the form's content list, the same list that SetFormContent compares
    // against and writes from.
    return contentStore(e.document()).formContent(e).handle();
}

void GetFormMatrix(HostElement form, HostFixedMatrix* out) {
    faults().enter("HostPDFEditWriteGetFormMatrix");
    Element& e = elementOf(form, HostElementForm);
    // The matrix record takes no size argument, so both sizes passed to the check are 0.
    checkRecord(out, 0, 0);
    *out = e.matrix().toFixed();
}

HostExtGState makeExtGState(Document& doc, QPDFObjectHandle dict) {
    auto gs = std::make_shared<ExtGStateObj>(doc, dict);
    // The caller reference keeps the new object alive until ReleaseObject drops it.
    contentStore(doc).objects().addCallerReference(gs, gs.get());
    return gs->handle();
}

HostExtGState MakeEmptyExtGState(HostCosDocument cosDoc) {
    faults().enter("HostPDFEditWriteMakeEmptyExtGState");
    Document& doc = documents().fromCos(cosDoc);
    // The new dictionary holds only its Type; the document is marked modified because it has
    // gained an indirect object.
    QPDFObjectHandle dict = doc.qpdf().makeIndirectObject(QPDFObjectHandle::newDictionary());
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
    doc.markModified();
    return makeExtGState(doc, dict);
}

HostExtGState MakeExtGState(HostCosDocument cosDoc, HostCosObj dict) {
    faults().enter("HostPDFEditWriteMakeExtGState");
    Document& doc = documents().fromCos(cosDoc);
    CosRef ref = cosRef(dict);
    // A dictionary belonging to another document is refused; one with no document is accepted and
    // attached to this one.
    if (ref.doc != nullptr && ref.doc != &doc)
        raise(BadParameter);
    // A value that is not a dictionary gives null rather than raising.
    if (!ref.object.isDictionary())
        return nullptr;
    return makeExtGState(doc, doc.newObjects().attach(ref.object));
}

void SetGraphicState(HostElement element, const HostGraphicState* state, uint32_t size) {
    faults().enter("HostPDFEditWriteSetGraphicState");
    Element& e = elementToKeep(element);
    checkRecord(state, size, HostGraphicStateSize);
    // The state before the edit is copied so applyChange can tell which fields the record changed.
    // If only the line width goes from 1 to 2, each run's line width becomes 2 and each run keeps
    // its own fill colour.
    const GraphicState before = *e.state;
    fromRecord(e.state.edit(), *state);
    for (TextRun& run : e.runs())
        applyChange(run.state.edit(), before, *e.state);
    contentStore(e.document()).noteChange();
}

void SetTextRunGraphicState(HostElement text, int32_t run, const HostGraphicState* state,
                            uint32_t size) {
    faults().enter("HostPDFEditWriteSetTextRunGraphicState");
    Element& e = elementToKeep(text, HostElementText);
    TextRun& r = runOf(e, run);
    checkRecord(state, size, HostGraphicStateSize);
    // Only this run's state changes; the element's state and other runs stay as they were.
    fromRecord(r.state.edit(), *state);
    contentStore(e.document()).noteChange();
}

// The list becomes a copy of another: its elements, and what the host keeps between them
// (marked points, operators it does not know, marked content nested too deep to be a
// container), at their places among those elements.
void takeList(Content& list, const Content& from) {
    list.elements = from.elements;
    list.setMarkPoints(from.markPoints());
}

void SetFormContent(HostElement form, HostContent handle) {
    faults().enter("HostPDFEditWriteSetFormContent");
    Element& e = elementToKeep(form, HostElementForm);
    Content& content = contentToKeep(handle);
    ContentStore& store = contentStore(e.document());
    Content& tree = store.formContent(e);
    // Passing the form's own list skips the copy, but the form is still written.
    if (&tree != &content)
        takeList(tree, content);
    store.noteChange();
    // Unlike a container or group list, a form's content is written to its stream at once.
    store.writeForm(e, tree);
}

void setList(Element& e, Content& content) {
    // When the element's own list is passed, nothing is copied and only the change is noted.
    if (e.children().get() != &content)
        takeList(*e.children(), content);
    contentStore(e.document()).noteChange();
}

void SetContainerContent(HostElement container, HostContent content) {
    faults().enter("HostPDFEditWriteSetContainerContent");
    setList(elementToKeep(container, HostElementContainer), contentToKeep(content));
}

void SetGroupContent(HostElement group, HostContent content) {
    faults().enter("HostPDFEditWriteSetGroupContent");
    setList(elementToKeep(group, HostElementGroup), contentToKeep(content));
}

HostColorSpace MakeColorSpace(HostCosObj value) {
    faults().enter("HostPDFEditWriteMakeColorSpace");
    CosRef ref = cosRef(value);
    // A value tied to no document gives null.
    if (ref.doc == nullptr)
        return nullptr;
    // The space is built from the attached object with no resource name, since a null handle is
    // passed for it.
    auto space = makeColorSpace(*ref.doc, ref.doc->newObjects().attach(ref.object),
                                QPDFObjectHandle::newNull());
    // A value that makeColorSpace does not turn into a space gives null.
    if (!space)
        return nullptr;
    contentStore(*ref.doc).objects().addCallerReference(space, space.get());
    return space->handle();
}

} // namespace

HostPDFEditWriteTable& pdfEditWriteTable() {
    // The table is built once on first use and the same instance is returned on every call.
    static HostPDFEditWriteTable table{
        .GetFormContent = HOST_QPDF_ENTRY(GetFormContent),
        .GetFormMatrix = GetFormMatrix,
        .MakeEmptyExtGState = MakeEmptyExtGState,
        .MakeExtGState = HOST_QPDF_ENTRY(MakeExtGState),
        .SetGraphicState = SetGraphicState,
        .SetTextRunGraphicState = SetTextRunGraphicState,
        .SetFormContent = HOST_QPDF_ENTRY(SetFormContent),
        .SetContainerContent = HOST_QPDF_ENTRY(SetContainerContent),
        .SetGroupContent = HOST_QPDF_ENTRY(SetGroupContent),
        .MakeColorSpace = HOST_QPDF_ENTRY(MakeColorSpace),
    };
    return table;
}

} // namespace host
