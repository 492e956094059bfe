/*
 * Builds elements whose type-specific parts share one allocation with the element, and reads and
 * edits those parts. Element::make picks the parts struct from the type, the base Element keeps
 * only a pointer to it, and accessors such as objectParts and containerParts hand it back as the
 * type it was made with. A container's properties are either a resource name or inline dictionary
 * text. Inline text is parsed on first request into the document's Cos table, and the table index
 * kept in the parts is dropped when the element is destroyed.
 */
#include "pdfedit/ContentTree.h"

#include "document/Document.h"

#include <type_traits>

namespace host {
namespace {

// An element and the parts of its type in one allocation.
template <class Parts> struct ElementWith final : Element {
    // The base stores only the address of `parts`, which is constructed after the base, so the
    // base constructor must not read through that pointer.
    ElementWith(Document& doc, HostElementType type) : Element(doc, type, &parts) {}
    // Only container parts can hold a Cos table entry. It is handed back, together with its text,
    // when one was taken (a non-zero index), and before `parts` itself is destroyed.
    ~ElementWith() {
        if constexpr (std::is_same_v<Parts, ContainerParts>)
            if (parts.parsedText != 0)
                document().cos().dropText(parts.parsedText, parts.propertiesText);
    }
    Parts parts;
};

// make_shared puts the control block, the element and its parts in a single allocation.
template <class Parts> std::shared_ptr<Element> makeWith(Document& doc, HostElementType type) {
    return std::make_shared<ElementWith<Parts>>(doc, type);
}

} // namespace

// Image and shading share ObjectParts, and container and group share ContainerParts. FormParts
// derives from ObjectParts, so objectParts also works for forms. Leaf, and any value not listed,
// gets bare ElementParts.
std::shared_ptr<Element> Element::make(Document& doc, HostElementType type) {
    switch (type) {
    case HostElementText:
        return makeWith<TextParts>(doc, type);
    case HostElementPath:
        return makeWith<PathParts>(doc, type);
    case HostElementImage:
    case HostElementShading:
        return makeWith<ObjectParts>(doc, type);
    case HostElementForm:
        return makeWith<FormParts>(doc, type);
    case HostElementContainer:
    case HostElementGroup:
        return makeWith<ContainerParts>(doc, type);
    case HostElementLeaf: // never made by this host
        break;
    }
    return makeWith<ElementParts>(doc, type);
}

Element::Element(Document& doc, HostElementType type, ElementParts* parts)
    : type(type), parts_(parts), doc_(doc) {}

Element::~Element() {
    releaseTreeHandle(slot_, this);
}

Matrix Element::placement() const {
    // Every element is drawn under the chain of steps it was read with, which ends at the
    // content's matrix.
    return context ? context->ctm() : Matrix{};
}

// For a form, the stream's "/Matrix" is applied first and the placement second. For example,
// Matrix [2 0 0 2 0 0] under a placement translating by (10, 20) maps (1, 1) to (2, 2) and then to
// (12, 22). When the form is not a stream or has no usable Matrix, the identity is used.
Matrix Element::matrix() const {
    if (type != HostElementForm)
        return placement();
    QPDFObjectHandle form = static_cast<const FormParts&>(*parts_).object;
    QPDFObjectHandle dict = form.isStream() ? form.getDict() : QPDFObjectHandle::newNull();
    return Matrix::fromArray(dict.isDictionary() ? dict.getKey("/Matrix")
                                                 : QPDFObjectHandle::newNull())
        .times(placement());
}

ObjectParts& Element::objectParts() {
    if (type == HostElementImage || type == HostElementShading)
        return part<ObjectParts>(type);
    // Any type other than image or shading is asked for as a form; its FormParts are returned
    // through their ObjectParts base.
    return part<FormParts>(HostElementForm);
}

// Any type other than group is asked for as a container.
ContainerParts& Element::containerParts() {
    if (type == HostElementGroup)
        return part<ContainerParts>(HostElementGroup);
    return part<ContainerParts>(HostElementContainer);
}

namespace {
// A lasting empty string, so that the const-reference getters have something to return when the
// other kind of properties is set.
const std::string noText;
}

const std::string& Element::propertiesName() {
    ContainerParts& c = containerParts();
    return c.named ? c.propertiesText : noText;
}

const std::string& Element::inlineProperties() {
    ContainerParts& c = containerParts();
    return c.named ? noText : c.propertiesText;
}

// An empty name also clears `named`, so the element then reads as having no properties of either
// kind.
void Element::setPropertiesName(std::string name) {
    ContainerParts& c = containerParts();
    c.propertiesText = std::move(name);
    c.named = !c.propertiesText.empty();
}

void Element::setInlineProperties(std::string text) {
    ContainerParts& c = containerParts();
    c.propertiesText = std::move(text);
    c.named = false;
}

// Named or empty properties use the `properties` field, which is set to null on first use so that
// a reference can always be returned. Inline text is parsed into the Cos table once, and the
// reference returned points into that table.
QPDFObjectHandle& Element::propertiesObject() {
    ContainerParts& c = containerParts();
    if (c.named || c.propertiesText.empty()) {
        if (!c.properties.isInitialized())
            c.properties = QPDFObjectHandle::newNull();
        return c.properties;
    }
    // The document's Cos table keeps the parse, and lets it go once it is old and unchanged.
    CosStore& cos = doc_.cos();
    if (c.parsedText == 0)
        c.parsedText = cos.addText(c.propertiesText);
    return cos.parsedText(c.parsedText);
}

// Returns the text as written unless a parse exists and the Cos table reports it changed. In that
// case the dictionary is unparsed, or empty text is returned if it is no longer a dictionary.
std::string Element::inlinePropertiesText() {
    ContainerParts& c = containerParts();
    if (c.named)
        return std::string();
    if (c.parsedText == 0 || !doc_.cos().textChanged(c.parsedText))
        return c.propertiesText;
    QPDFObjectHandle& properties = doc_.cos().parsedText(c.parsedText);
    return properties.isDictionary() ? properties.unparse() : std::string();
}

uint32_t Element::parsedPropertiesIndex() {
    return containerParts().parsedText;
}

} // namespace host
