#include "pdfedit/ContentTree.h"

namespace host {
namespace {

// An element and the parts of its type in one allocation.
template <class Parts> struct ElementWith final : Element {
    ElementWith(Document& doc, ElementType type) : Element(doc, type, &parts) {}
    Parts parts;
};

template <class Parts> std::shared_ptr<Element> makeWith(Document& doc, ElementType type) {
    return std::make_shared<ElementWith<Parts>>(doc, type);
}

} // namespace

std::shared_ptr<Element> Element::make(Document& doc, ElementType type) {
    switch (type) {
    case TextElement:
        return makeWith<TextParts>(doc, type);
    case PathElement:
        return makeWith<PathParts>(doc, type);
    case ImageElement:
    case ShadingElement:
        return makeWith<ObjectParts>(doc, type);
    case FormElement:
        return makeWith<FormParts>(doc, type);
    case ContainerElement:
    case GroupElement:
        return makeWith<ContainerParts>(doc, type);
    }
    return makeWith<ElementParts>(doc, type);
}

Element::Element(Document& doc, ElementType type, ElementParts* parts)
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
    if (type != FormElement)
        return placement();
    QPDFObjectHandle form = static_cast<const FormParts&>(*parts_).object;
    QPDFObjectHandle dict = form.isStream() ? form.getDict() : QPDFObjectHandle::newNull();
    return Matrix::fromArray(dict.isDictionary() ? dict.getKey("/Matrix")
                                                 : QPDFObjectHandle::newNull())
        .times(placement());
}

ObjectParts& Element::objectParts() {
    if (type == ImageElement || type == ShadingElement)
        return part<ObjectParts>(type);
    return part<FormParts>(FormElement);
}

ContainerParts& Element::containerParts() {
    if (type == GroupElement)
        return part<ContainerParts>(GroupElement);
    return part<ContainerParts>(ContainerElement);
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
