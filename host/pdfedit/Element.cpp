#include "pdfedit/ContentTree.h"

namespace host {
namespace {

std::unique_ptr<ElementParts> partsFor(ElementType type) {
    switch (type) {
    case TextElement:
        return std::make_unique<TextParts>();
    case PathElement:
        return std::make_unique<PathParts>();
    case ImageElement:
    case ShadingElement:
        return std::make_unique<ObjectParts>();
    case FormElement:
        return std::make_unique<FormParts>();
    case ContainerElement:
    case GroupElement:
        return std::make_unique<ContainerParts>();
    }
    return nullptr;
}

} // namespace

Element::Element(Document& doc, ElementType type) : type(type), parts_(partsFor(type)), doc_(doc) {}

Element::~Element() {
    if (registered_)
        contentHandles().remove(this);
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
