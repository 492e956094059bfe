#include "pdfedit/ContentTree.h"

namespace host {
namespace {

// An element and the parts of its type in one allocation.
template <class Parts> struct ElementWith final : Element {
    ElementWith(Document& doc, HostElementType type) : Element(doc, type, &parts) {}
    Parts parts;
};

template <class Parts> std::shared_ptr<Element> makeWith(Document& doc, HostElementType type) {
    return std::make_shared<ElementWith<Parts>>(doc, type);
}

} // namespace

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
    slot::release(slot_, this);
}

Matrix Element::placement() const {
    // Every element is drawn under the chain of steps it was read with, which ends at the
    // content's matrix.
    return context ? context->ctm() : Matrix{};
}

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
    return part<FormParts>(HostElementForm);
}

ContainerParts& Element::containerParts() {
    if (type == HostElementGroup)
        return part<ContainerParts>(HostElementGroup);
    return part<ContainerParts>(HostElementContainer);
}

QPDFObjectHandle& Element::propertiesObject() {
    ContainerParts& c = containerParts();
    if (!c.properties.isInitialized())
        c.properties = c.inlineProperties.empty() ? QPDFObjectHandle::newNull()
                                                  : QPDFObjectHandle::parse(c.inlineProperties);
    return c.properties;
}

std::string Element::inlinePropertiesText() {
    ContainerParts& c = containerParts();
    if (!c.properties.isInitialized())
        return c.inlineProperties;
    return c.properties.isDictionary() ? c.properties.unparse() : std::string();
}

} // namespace host
