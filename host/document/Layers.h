// Optional content of a document: its groups as HostLayer handles (in the order of the
// catalog's "OCProperties" "OCGs"), the document's one context of group states (starting from
// the default configuration), and memberships of content as HostLayerMembership handles.
#pragma once

#include "host/HostTypes.h"

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Document;

class Layer {
public:
    Layer(Document& doc, QPDFObjectHandle group) : doc_(doc), group_(std::move(group)) {}
    // The number the host gave out for it (Documents::addHandle).
    HostLayer handle() const { return handle_; }
    Document& document() { return doc_; }
    QPDFObjectHandle& group() { return group_; }
    // The group's "Name" bytes ("" when it has none).
    std::string name();

private:
    friend class Layers;
    Document& doc_;
    QPDFObjectHandle group_;
    HostLayer handle_ = nullptr;
};

// Which groups are shown. Changing a state never touches the file.
class LayerContext {
public:
    explicit LayerContext(Document& doc) : doc_(doc) {}
    // The number the host gave out for it (Documents::addHandle).
    HostLayerContext handle() const { return handle_; }
    Document& document() { return doc_; }

    bool isOn(QPDFObjectHandle group) const;
    void set(QPDFObjectHandle group, bool on);
    // Content marked with a group or a membership dictionary: shown or not. A null (or
    // unmarked) membership is always shown.
    bool isVisible(QPDFObjectHandle membership) const;

private:
    friend class Layers;
    Document& doc_;
    HostLayerContext handle_ = nullptr;
    bool baseOn_ = true;
    std::map<QPDFObjGen, bool> states_;
};

// Content's membership in optional content: an optional-content group or membership
// dictionary, as the handle the content model gives out.
class LayerMembership {
public:
    explicit LayerMembership(QPDFObjectHandle object) : object_(std::move(object)) {}
    // The number the host gave out for it (Documents::addHandle).
    HostLayerMembership handle() const { return handle_; }
    QPDFObjectHandle& object() { return object_; }

private:
    friend class Layers;
    QPDFObjectHandle object_;
    HostLayerMembership handle_ = nullptr;
};

class Layers {
public:
    explicit Layers(Document& doc);

    // The groups, read from the catalog the first time they are asked for and again after
    // refresh().
    const std::vector<Layer*>& all();
    void refresh();
    Layer* findByName(const std::string& name);
    LayerContext& context();
    // The membership handle of a group or membership dictionary, one per object.
    LayerMembership& membership(QPDFObjectHandle object);

private:
    void readDefaultConfiguration(LayerContext& context);

    Document& doc_;
    bool read_ = false;
    std::map<QPDFObjGen, std::unique_ptr<Layer>> layers_;
    std::vector<Layer*> order_;
    std::unique_ptr<LayerContext> context_;
    std::vector<std::unique_ptr<LayerMembership>> memberships_;
    std::map<QPDFObjGen, LayerMembership*> membershipByIndirect_;
    std::map<const void*, LayerMembership*> membershipByDirect_;
};

Layer& layerOf(HostLayer layer);
LayerContext& layerContextOf(HostLayerContext context);
// Null for a null handle.
LayerMembership* layerMembershipOf(HostLayerMembership membership);

} // namespace host
