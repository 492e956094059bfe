// The "PDFEditRead" table: reading elements, their graphic state, clips, text runs, fonts,
// images, shadings and colour spaces.
#include "core/Atoms.h"
#include "core/FaultInjection.h"
#include "core/FixedPoint.h"
#include "core/QpdfErrors.h"
#include "core/TableInstances.h"
#include "doctables/CosObjects.h"
#include "document/Layers.h"
#include "pdfedit/ContentAccess.h"
#include "pdfedit/ImageInfo.h"

#include <cstring>

namespace host {
namespace {

// A record of the state names its colour spaces and ExtGState. When the document shares them
// all, they outlive the tree, and handing them out needs no tree kept: a reader walking page
// after page then keeps nothing of the pages it left. A DeviceN colour's object lives in the
// state itself.
bool outlivesTree(Document& doc, const GraphicState& state) {
    const ContentObjects& objects = contentStore(doc).objects();
    // Both colours are checked; a null space (DeviceGray) names no object and does not force the
    // tree to be kept.
    for (const Colour* colour : {&state.fill, &state.stroke})
        if (colour->space &&
            (colour->space->family() == "DeviceN" || !objects.shares(*colour->space)))
            return false;
    // A state without an ExtGState passes; one with an ExtGState passes only if the document
    // shares it.
    return !state.extGState || objects.shares(*state.extGState);
}

int32_t GetElementCount(HostContent content) {
    faults().enter("HostPDFEditReadGetElementCount");
    Content& list = contentOf(content);
    // Content may be parsed on demand, so the whole list is read first to make the count final.
    list.readAll();
    return static_cast<int32_t>(list.elements.size());
}

HostElement GetElement(HostContent handle, int32_t index) {
    faults().enter("HostPDFEditReadGetElement");
    Content& content = contentOf(handle);
    // Only as much is parsed as the index needs, so asking for element 0 does not read the rest of
    // the stream. A negative index skips reading, because its cast to size_t would ask for the
    // whole list.
    if (index >= 0)
        content.readTo(static_cast<size_t>(index) + 1);
    // An index still at or past the end after reading means the content has fewer elements.
    if (index < 0 || static_cast<size_t>(index) >= content.elements.size())
        raise(IndexOutOfRange);
    return content.elements[static_cast<size_t>(index)]->handle();
}

int32_t GetElementType(HostElement element) {
    faults().enter("HostPDFEditReadGetElementType");
    return elementOf(element).type;
}

void GetElementBBox(HostElement element, HostFixedRect* out) {
    faults().enter("HostPDFEditReadGetElementBBox");
    Element& e = elementOf(element);
    // The rectangle record takes no size argument, so both sizes passed to the check are 0.
    checkRecord(out, 0, 0);
    *out = e.box.toFixed();
}

HostLayerMembership GetElementLayerMembership(HostElement element) {
    faults().enter("HostPDFEditReadGetElementLayerMembership");
    Element& e = elementOf(element);
    QPDFObjectHandle layer = e.layer();
    // An element outside any layer, with an uninitialised or null layer entry, gives a null
    // membership.
    if (!layer.isInitialized() || layer.isNull())
        return nullptr;
    return e.document().layers().membership(layer).handle();
}

HostClip GetElementClip(HostElement element) {
    faults().enter("HostPDFEditReadGetElementClip");
    // The clip handle handed out belongs to the element's tree, so the element is fetched with
    // elementToKeep rather than elementOf.
    Element& e = elementToKeep(element);
    // An element with no clip gives a null handle.
    return e.clip() ? e.clip()->handle() : nullptr;
}

int32_t GetClipItemCount(HostClip clip) {
    faults().enter("HostPDFEditReadGetClipItemCount");
    return static_cast<int32_t>(contentHandles().get<Clip>(clip, HandleKind::Clip)->count());
}

HostClipItem GetClipItem(HostClip handle, int32_t index) {
    faults().enter("HostPDFEditReadGetClipItem");
    Clip& clip = *contentHandles().get<Clip>(handle, HandleKind::Clip);
    if (index < 0 || static_cast<size_t>(index) >= clip.count())
        raise(IndexOutOfRange);
    return clip.item(static_cast<size_t>(index)).handle();
}

HostBool ClipItemContainsPoint(HostClipItem item, HostFixed h, HostFixed v) {
    faults().enter("HostPDFEditReadClipItemContainsPoint");
    // The fixed-point coordinates are converted to floating point before the clip item tests them.
    return contentHandles()
                   .get<ClipItem>(item, HandleKind::ClipItem)
                   ->contains(fixedToFloat(h), fixedToFloat(v))
               ? 1
               : 0;
}

HostAtom GetContainerTag(HostElement container) {
    faults().enter("HostPDFEditReadGetContainerTag");
    return atoms().fromBytes(elementOf(container, HostElementContainer).tag());
}

HostCosObj GetContainerProperties(HostElement container, uint16_t* isInline) {
    faults().enter("HostPDFEditReadGetContainerProperties");
    // An inline dictionary is a direct object of the tree: its handle goes when the tree is
    // dropped, and a change made through it keeps the tree.
    Element& e = elementOf(container, HostElementContainer);
    if (isInline != nullptr)
        *isInline = e.propertiesName().empty() ? 1 : 0;
    if (e.propertiesObject().isNull())
        return HostCosObj{0, 0};
    return cosHandle(e.document(), e.propertiesObject());
}

HostContent GetContainerContent(HostElement container) {
    faults().enter("HostPDFEditReadGetContainerContent");
    return elementOf(container, HostElementContainer).children()->handle();
}

HostContent GetGroupContent(HostElement group) {
    faults().enter("HostPDFEditReadGetGroupContent");
    return elementOf(group, HostElementGroup).children()->handle();
}

int32_t GetTextRunCount(HostElement text) {
    faults().enter("HostPDFEditReadGetTextRunCount");
    return static_cast<int32_t>(elementOf(text, HostElementText).runs().size());
}

// The index kind is ignored here and below: run is always a run index, checked by runOf.
void GetTextRunBBox(HostElement text, uint16_t /*indexKind*/, int32_t run, HostFixedRect* out) {
    faults().enter("HostPDFEditReadGetTextRunBBox");
    TextRun& r = runOf(elementOf(text, HostElementText), run);
    checkRecord(out, 0, 0);
    *out = r.box.toFixed();
}

HostBool TextRunContainsPoint(HostElement text, uint16_t /*indexKind*/, int32_t run, HostFixed h,
                              HostFixed v) {
    faults().enter("HostPDFEditReadTextRunContainsPoint");
    TextRun& r = runOf(elementOf(text, HostElementText), run);
    return r.box.contains(fixedToFloat(h), fixedToFloat(v)) ? 1 : 0;
}

void GetTextRunState(HostElement text, uint16_t /*indexKind*/, int32_t run, HostTextState* out,
                     uint32_t size) {
    faults().enter("HostPDFEditReadGetTextRunState");
    TextRun& r = runOf(elementOf(text, HostElementText), run);
    checkRecord(out, size, HostTextStateSize);
    // Each numeric text parameter is converted to fixed point; the render mode is copied as it is.
    const TextState& t = r.text();
    *out = HostTextState{floatToFixed(t.charSpacing),
                         floatToFixed(t.wordSpacing),
                         floatToFixed(t.horizontalScaling),
                         floatToFixed(t.leading),
                         floatToFixed(t.rise),
                         floatToFixed(t.fontSize),
                         t.renderMode};
}

void GetTextRunGraphicState(HostElement text, uint16_t /*indexKind*/, int32_t run,
                            HostGraphicState* out, uint32_t size) {
    faults().enter("HostPDFEditReadGetTextRunGraphicState");
    Element& e = elementOf(text, HostElementText);
    TextRun& r = runOf(e, run);
    checkRecord(out, size, HostGraphicStateSize);
    // A run's state may name its own colour spaces or ExtGState, so the test is made on the run's
    // state, not the element's.
    if (!outlivesTree(e.document(), *r.state))
        keepTreeOf(text);
    toRecord(*r.state, *out);
}

// The handle of a run's font; a font the document does not share lives with the tree, which
// is then kept.
HostFont fontHandle(HostElement text, Element& e, TextRun& run) {
    // A run without a font gives null and keeps nothing.
    FontObj* font = run.text().font.get();
    if (font == nullptr)
        return nullptr;
    // A shared font outlives the tree, so only an unshared one forces the tree to be kept.
    if (!contentStore(e.document()).objects().shares(*font))
        keepTreeOf(text);
    return font->handle();
}

// Kind 2 counts characters: the run holding that character.
HostFont GetTextFont(HostElement text, uint16_t indexKind, int32_t index) {
    faults().enter("HostPDFEditReadGetTextFont");
    Element& e = elementOf(text, HostElementText);
    // An empty text element gives null for any index, before the index is checked.
    if (e.runs().empty())
        return nullptr;
    // Any other index kind is a run index, with runOf doing the range check.
    if (indexKind != 2)
        return fontHandle(text, e, runOf(e, index));
    if (index < 0)
        raise(IndexOutOfRange);
    // remaining counts down through the runs until it falls inside one of them.
    int32_t remaining = index;
    for (TextRun& r : e.runs()) {
        int32_t characters = 0;
        // Without font metrics each byte counts as one character; with them, codes().length gives
        // the byte length of the code at i, so four bytes of two-byte codes count as two
        // characters.
        const FontMetrics* metrics = r.text().font ? &r.text().font->metrics() : nullptr;
        auto count = [&](QPDFObjectHandle s) {
            if (!s.isString())
                return;
            const std::string bytes = s.getStringValue();
            for (size_t i = 0; i < bytes.size(); ++characters)
                i += metrics ? metrics->codes().length(bytes, i) : 1;
        };
        QPDFObjectHandle shown = r.shownObject();
        // In an array of shown strings only the string items count; the numeric positioning items
        // are skipped by count.
        if (shown.isArray()) {
            for (QPDFObjectHandle item : shown.aitems())
                count(item);
        } else {
            count(shown);
        }
        // With runs of 3 and 5 characters, index 4 fails the first run (4 < 3 is false), leaves
        // remaining 1, and 1 < 5 picks the second run. Index 0 always answers with the first run,
        // even when it shows no characters.
        if (remaining < characters || (remaining == 0 && &r == &e.runs().front()))
            return fontHandle(text, e, r);
        remaining -= characters;
    }
    // An index at or past the total character count raises.
    raise(IndexOutOfRange);
}

HostAtom nameAtom(QPDFObjectHandle name) {
    // The atom holds the name without its slash; a non-name gives the null atom.
    return name.isName() ? atoms().fromBytes(name.getName().substr(1)) : HostNullAtom;
}

void GetFontAttributes(HostFont font, HostFontAttributes* out, uint32_t size) {
    faults().enter("HostPDFEditReadGetFontAttributes");
    FontObj& f = *contentHandles().get<FontObj>(font, HandleKind::Font);
    checkRecord(out, size, HostFontAttributesSize);
    *out = HostFontAttributes{};
    QPDFObjectHandle dict = f.dict();
    QPDFObjectHandle base = dict.getKey("/BaseFont");
    out->name = nameAtom(base);
    out->type = nameAtom(dict.getKey("/Subtype"));
    QPDFObjectHandle encoding = dict.getKey("/Encoding");
    // An encoding dictionary gives its BaseEncoding; a name gives itself; anything else gives the
    // null atom.
    out->encoding =
        encoding.isDictionary() ? nameAtom(encoding.getKey("/BaseEncoding")) : nameAtom(encoding);
    QPDFObjectHandle descriptor = dict.getKey("/FontDescriptor");
    QPDFObjectHandle descendants = dict.getKey("/DescendantFonts");
    // For a font with descendants, the first descendant's descriptor replaces the top-level one,
    // and its CIDSystemInfo gives the character set as Registry, a hyphen, then Ordering: "R" and
    // "O" give "R-O".
    if (descendants.isArray() && descendants.getArrayNItems() > 0 &&
        descendants.getArrayItem(0).isDictionary()) {
        QPDFObjectHandle cid = descendants.getArrayItem(0);
        descriptor = cid.getKey("/FontDescriptor");
        QPDFObjectHandle info = cid.getKey("/CIDSystemInfo");
        if (info.isDictionary() && info.getKey("/Registry").isString() &&
            info.getKey("/Ordering").isString())
            out->charSet = atoms().fromBytes(info.getKey("/Registry").getStringValue() + "-" +
                                             info.getKey("/Ordering").getStringValue());
    }
    if (descriptor.isDictionary()) {
        // Flags are read only when they are an integer; otherwise they stay 0.
        if (descriptor.getKey("/Flags").isInteger())
            out->descriptorFlags = static_cast<int32_t>(descriptor.getKey("/Flags").getIntValue());
        // Any one of the three font file keys counts as embedded.
        out->embedded = descriptor.hasKey("/FontFile") || descriptor.hasKey("/FontFile2") ||
                                descriptor.hasKey("/FontFile3")
                            ? 1
                            : 0;
    }
    const std::string baseName = base.isName() ? base.getName().substr(1) : "";
    // A subset name has six characters then a plus sign, as in "ABCDEF+Name"; only the position of
    // the plus and a length above 7 are tested.
    out->subset = baseName.size() > 7 && baseName[6] == '+' ? 1 : 0;
}

void GetGraphicState(HostElement element, HostGraphicState* out, uint32_t size) {
    faults().enter("HostPDFEditReadGetGraphicState");
    Element& e = elementOf(element);
    checkRecord(out, size, HostGraphicStateSize);
    // The tree is kept only when the state names objects it owns; otherwise a reader moving
    // through pages keeps nothing of the pages left behind.
    if (!outlivesTree(e.document(), *e.state))
        keepTreeOf(element);
    toRecord(*e.state, *out);
}

HostCosObj GetExtGStateCosObj(HostExtGState handle) {
    faults().enter("HostPDFEditReadGetExtGStateCosObj");
    ExtGStateObj& gs = *contentHandles().get<ExtGStateObj>(handle, HandleKind::ExtGState);
    return cosHandle(gs.document(), gs.dict());
}

HostSoftMask GetExtGStateSoftMask(HostExtGState handle) {
    faults().enter("HostPDFEditReadGetExtGStateSoftMask");
    ExtGStateObj& gs = *contentHandles().get<ExtGStateObj>(handle, HandleKind::ExtGState);
    QPDFObjectHandle mask = gs.dict().getKey("/SMask");
    // An absent SMask gives null; any other value, a name included, is wrapped as a soft mask.
    if (mask.isNull())
        return nullptr;
    // Each call makes a new soft-mask object and registers a caller reference for it, which
    // ReleaseObject drops.
    auto softMask = std::make_shared<SoftMaskObj>(gs.document(), mask);
    contentStore(gs.document()).objects().addCallerReference(softMask, softMask.get());
    return softMask->handle();
}

HostCosObj GetSoftMaskCosObj(HostSoftMask handle) {
    faults().enter("HostPDFEditReadGetSoftMaskCosObj");
    SoftMaskObj& mask = *contentHandles().get<SoftMaskObj>(handle, HandleKind::SoftMask);
    return cosHandle(mask.document(), mask.value());
}

uint32_t GetPathPaintOp(HostElement path) {
    faults().enter("HostPDFEditReadGetPathPaintOp");
    return elementOf(path, HostElementPath).paintOp();
}

void GetImageAttributes(HostElement image, HostImageAttributes* out, uint32_t size) {
    faults().enter("HostPDFEditReadGetImageAttributes");
    Element& e = elementOf(image, HostElementImage);
    checkRecord(out, size, HostImageAttributesSize);
    *out = imageAttributes(e);
}

HostColorSpace GetImageColorSpace(HostElement image) {
    faults().enter("HostPDFEditReadGetImageColorSpace");
    Element& e = elementOf(image, HostElementImage);
    // An image without a colour space gives null and keeps nothing.
    ColorSpaceObj* space = e.imageSpace().get();
    if (space == nullptr)
        return nullptr;
    // As with fonts, only a space the document does not share forces the tree to be kept.
    if (!contentStore(e.document()).objects().shares(*space))
        keepTreeOf(image);
    return space->handle();
}

int32_t GetImageFilters(HostElement image, HostImageFilterArray* out) {
    faults().enter("HostPDFEditReadGetImageFilters");
    Element& e = elementOf(image, HostElementImage);
    if (e.inlineImage() != nullptr)
        keepTreeOf(image); // its parameters are direct objects of the tree
    std::vector<ImageFilter> filters = imageFilters(e);
    // A null out gives only the count, so a caller can learn it before supplying the items.
    if (out != nullptr) {
        out->count = static_cast<uint32_t>(filters.size());
        HostImageFilterItem* items = out->items;
        for (size_t i = 0; i < filters.size(); ++i) {
            HostImageFilterItem item{};
            item.name = atoms().fromBytes(filters[i].name);
            item.decodeParams = filters[i].params.isNull()
                                    ? HostCosObj{0, 0}
                                    : cosHandle(e.document(), filters[i].params);
            // The caller's items array must hold at least as many entries as the count returned.
            std::memcpy(&items[i], &item, sizeof item);
        }
    }
    return static_cast<int32_t>(filters.size());
}

HostBool TestImageSoftMask(HostElement image) {
    faults().enter("HostPDFEditReadTestImageSoftMask");
    Element& e = elementOf(image, HostElementImage);
    // Only a stream XObject can report a soft mask; an inline image always gives 0.
    return e.object().isStream() && !e.object().getDict().getKey("/SMask").isNull() ? 1 : 0;
}

HostCosObj GetShadingCosObj(HostElement shading) {
    faults().enter("HostPDFEditReadGetShadingCosObj");
    Element& e = elementOf(shading, HostElementShading);
    return cosHandle(e.document(), e.object());
}

ColorSpaceObj& spaceOf(HostColorSpace handle) {
    return *contentHandles().get<ColorSpaceObj>(handle, HandleKind::ColorSpace);
}

HostAtom GetColorSpaceFamily(HostColorSpace space) {
    faults().enter("HostPDFEditReadGetColorSpaceFamily");
    return atoms().fromBytes(spaceOf(space).family());
}

int32_t GetColorSpaceComponents(HostColorSpace space) {
    faults().enter("HostPDFEditReadGetColorSpaceComponents");
    return spaceOf(space).components();
}

HostCosObj GetColorSpaceCosObj(HostColorSpace handle) {
    faults().enter("HostPDFEditReadGetColorSpaceCosObj");
    ColorSpaceObj& space = spaceOf(handle);
    return cosHandle(space.document(), space.cos());
}

HostFixed GetDeviceNComponent(HostDeviceNColor color, int32_t index) {
    faults().enter("HostPDFEditReadGetDeviceNComponent");
    const auto& components =
        contentHandles().get<DeviceNColorObj>(color, HandleKind::DeviceNColor)->components();
    if (index < 0 || static_cast<size_t>(index) >= components.size())
        raise(IndexOutOfRange);
    return floatToFixed(components[static_cast<size_t>(index)]);
}

void ReleaseObject(void* object) {
    faults().enter("HostPDFEditReadReleaseObject");
    Document* doc = nullptr;
    // Only ExtGState, soft-mask and colour-space handles are accepted; each finds its document so
    // its store can drop the reference, and any other kind raises BadParameter.
    switch (contentHandles().kindOf(object)) {
    case HandleKind::ExtGState:
        doc = &static_cast<ExtGStateObj*>(object)->document();
        break;
    case HandleKind::SoftMask:
        doc = &static_cast<SoftMaskObj*>(object)->document();
        break;
    case HandleKind::ColorSpace:
        doc = &static_cast<ColorSpaceObj*>(object)->document();
        break;
    default:
        raise(BadParameter);
    }
    // One caller reference is dropped from the document store's objects.
    contentStore(*doc).objects().releaseCallerReference(object);
}

} // namespace

HostPDFEditReadTable& pdfEditReadTable() {
    // The table is built once on first use and the same instance is returned on every call.
    static HostPDFEditReadTable table{
        .GetElementCount = GetElementCount,
        .GetElement = GetElement,
        .GetElementType = GetElementType,
        .GetElementBBox = GetElementBBox,
        .GetElementLayerMembership = GetElementLayerMembership,
        .GetElementClip = GetElementClip,
        .GetClipItemCount = GetClipItemCount,
        .GetClipItem = GetClipItem,
        .ClipItemContainsPoint = ClipItemContainsPoint,
        .GetContainerTag = GetContainerTag,
        .GetContainerProperties = HOST_QPDF_ENTRY(GetContainerProperties),
        .GetContainerContent = GetContainerContent,
        .GetGroupContent = GetGroupContent,
        .GetTextRunCount = GetTextRunCount,
        .GetTextRunBBox = GetTextRunBBox,
        .TextRunContainsPoint = TextRunContainsPoint,
        .GetTextRunState = GetTextRunState,
        .GetTextRunGraphicState = GetTextRunGraphicState,
        .GetTextFont = GetTextFont,
        .GetFontAttributes = GetFontAttributes,
        .GetGraphicState = GetGraphicState,
        .GetExtGStateCosObj = GetExtGStateCosObj,
        .GetExtGStateSoftMask = GetExtGStateSoftMask,
        .GetSoftMaskCosObj = GetSoftMaskCosObj,
        .GetPathPaintOp = GetPathPaintOp,
        .GetImageAttributes = GetImageAttributes,
        .GetImageColorSpace = GetImageColorSpace,
        .GetImageFilters = GetImageFilters,
        .TestImageSoftMask = TestImageSoftMask,
        .GetShadingCosObj = GetShadingCosObj,
        .GetColorSpaceFamily = GetColorSpaceFamily,
        .GetColorSpaceComponents = GetColorSpaceComponents,
        .GetColorSpaceCosObj = GetColorSpaceCosObj,
        .GetDeviceNComponent = GetDeviceNComponent,
        .ReleaseObject = ReleaseObject,
    };
    return table;
}

} // namespace host
