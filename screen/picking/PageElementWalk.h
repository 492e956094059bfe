// The walk the picking tools make over a page's content: topmost drawn element first, into
// forms (with their matrices), containers and groups, past content hidden by optional-content
// layers and past a form already on the walk's path. Each element that can be picked is handed
// to a visitor with its path.
#pragma once

#include "FormPath.h"
#include "ObjectLocators.h"
#include "ScreenModel.h"

#include <optional>

// The element types a pick can name: text, path, image, shading and the other leaf kind.
inline bool IsPickableType(int32_t type) {
    return type == HostElementText || type == HostElementPath || type == HostElementImage ||
           type == HostElementLeaf || type == HostElementShading;
}

// Content in a hidden layer is passed over with all it holds. Every element is asked: the host
// gives the layer of a marked-content sequence to the elements inside it, not to the
// sequence's container.
inline bool IsHiddenByLayer(HostLayerContext layers, HostElement element) {
    return !HostPDModelIsLayerMembershipVisible(layers,
                                                HostPDFEditReadGetElementLayerMembership(element));
}

// One pickable element met by the walk: its box mapped to page space, and the matrix from the
// space of the content that holds it to page space (none at page level).
struct WalkedElement {
    HostElement element;
    int32_t type;
    HostFixedRect box;
    const HostFixedMatrix* matrix;
};

template <class Visit>
bool WalkPageElements(HostLayerContext layers, HostContent content, const HostFixedMatrix* matrix,
                      ObjectPath& path, FormPath& forms, Visit&& visit);

// One element of the walk: visited when it can be picked, walked into when it holds content.
template <class Visit>
bool WalkPageElement(HostLayerContext layers, HostElement element, const HostFixedMatrix* matrix,
                     ObjectPath& path, FormPath& forms, Visit&& visit) {
    const int32_t type = HostPDFEditReadGetElementType(element);
    if (IsHiddenByLayer(layers, element))
        return false;
    if (IsPickableType(type)) {
        WalkedElement walked{element, type, {}, matrix};
        HostFixedRect box{};
        HostPDFEditReadGetElementBBox(element, &box);
        walked.box = box;
        if (matrix != nullptr)
            HostAcroSupportTransformRect(&walked.box, matrix, &box);
        return visit(walked);
    }
    if (type == HostElementForm) {
        const FormPathStep step(forms, InnerContentOf(element));
        if (!step.Entered())
            return false;
        HostFixedMatrix running{};
        HostPDFEditWriteGetFormMatrix(element, &running);
        if (matrix != nullptr)
            HostAcroSupportConcatMatrix(&running, &running, matrix);
        return WalkPageElements(layers, InnerContentOf(element), &running, path, forms, visit);
    }
    if (type == HostElementContainer || type == HostElementGroup)
        return WalkPageElements(layers, InnerContentOf(element), matrix, path, forms, visit);
    return false;
}

// Walks the content from its last element to its first; the path holds each element's
// position while it is visited and the elements above it. Answers true as soon as the visitor
// does, the path then naming the element visited last.
template <class Visit>
bool WalkPageElements(HostLayerContext layers, HostContent content, const HostFixedMatrix* matrix,
                      ObjectPath& path, FormPath& forms, Visit&& visit) {
    if (content == nullptr)
        return false;
    for (int32_t i = HostPDFEditReadGetElementCount(content) - 1; i >= 0; --i) {
        path.push_back(i);
        if (WalkPageElement(layers, HostPDFEditReadGetElement(content, i), matrix, path, forms,
                            visit))
            return true;
        path.pop_back();
    }
    return false;
}

// The walk from a content no form of the walk encloses.
template <class Visit>
bool WalkPageElements(HostLayerContext layers, HostContent content, const HostFixedMatrix* matrix,
                      ObjectPath& path, Visit&& visit) {
    FormPath forms;
    return WalkPageElements(layers, content, matrix, path, forms, visit);
}
