/*
 * Lets callers read a document's optional content and decide what is shown. Layers reads the
 * groups listed in the catalog's /OCProperties /OCGs on first use and keeps one Layer per group
 * object, so a group's handle stays the same across refresh(). The document gets a single
 * LayerContext, created on the first call to context() and seeded from the /D configuration.
 * LayerContext::isVisible decides each piece of content from a bare group, a /VE expression, or
 * /OCGs with a /P policy. Every Layer, context and membership record is registered through
 * Documents::addHandle, so layerOf and its siblings turn a handle back into its record by kind
 * without searching.
 */
#include "document/Layers.h"

#include "core/Errors.h"
#include "document/Documents.h"

#include <algorithm>

namespace host {

std::string Layer::name() {
    QPDFObjectHandle name = group_.getKey("/Name");
    return name.isString() ? name.getStringValue() : std::string();
}

// A group with no recorded state takes baseOn_, which is false only when the default
// configuration's /BaseState is /OFF.
bool LayerContext::isOn(QPDFObjectHandle group) const {
    auto found = states_.find(group.getObjGen());
    return found == states_.end() ? baseOn_ : found->second;
}

void LayerContext::set(QPDFObjectHandle group, bool on) {
    states_[group.getObjGen()] = on;
}

namespace {

bool isGroup(QPDFObjectHandle object) {
    return object.isDictionary() && object.getKey("/Type").isNameAndEquals("/OCG");
}

// A visibility expression: [/And ...], [/Or ...], [/Not x], each operand a group or a nested
// expression.
bool evaluate(const LayerContext& context, QPDFObjectHandle expression, int depth) {
    if (isGroup(expression))
        return context.isOn(expression);
    // A non-array, an empty array or nesting deeper than 32 levels counts as shown; the depth cap
    // ends recursion through an expression that contains itself.
    if (!expression.isArray() || expression.getArrayNItems() == 0 || depth > 32)
        return true;
    // Any operator other than /Not and /And, including a missing one, is evaluated as /Or.
    const std::string op =
        expression.getArrayItem(0).isName() ? expression.getArrayItem(0).getName() : std::string();
    const int n = expression.getArrayNItems();
    // A /Not with no operand yields true; operands after the first are ignored.
    if (op == "/Not")
        return n < 2 || !evaluate(context, expression.getArrayItem(1), depth + 1);
    const bool isAnd = op == "/And";
    // Evaluation stops at the first deciding operand: in [/And A B] with A off, B is never read.
    for (int i = 1; i < n; ++i) {
        const bool value = evaluate(context, expression.getArrayItem(i), depth + 1);
        if (isAnd && !value)
            return false;
        if (!isAnd && value)
            return true;
    }
    // When no operand decided, /And is true; /Or is false unless it had no operands, so a bare
    // [/Or] is true.
    return isAnd || n < 2;
}

} // namespace

bool LayerContext::isVisible(QPDFObjectHandle membership) const {
    if (!membership.isInitialized() || membership.isNull())
        return true;
    if (isGroup(membership))
        return isOn(membership);
    if (!membership.isDictionary())
        return true;
    // A /VE array takes precedence; /OCGs and /P are only read when it is absent.
    QPDFObjectHandle expression = membership.getKey("/VE");
    if (expression.isArray())
        return evaluate(*this, expression, 0);
    QPDFObjectHandle groups = membership.getKey("/OCGs");
    std::vector<bool> states;
    if (groups.isArray()) {
        for (auto& group : groups.aitems())
            if (isGroup(group))
                states.push_back(isOn(group));
    } else if (isGroup(groups)) {
        states.push_back(isOn(groups));
    }
    // A dictionary that names no valid group is shown.
    if (states.empty())
        return true;
    QPDFObjectHandle policy = membership.getKey("/P");
    // /P defaults to /AnyOn, and any unknown policy name also falls through to "any on". With
    // three groups and one on: /AnyOn true, /AllOn false, /AnyOff true, /AllOff false.
    const std::string p = policy.isName() ? policy.getName() : "/AnyOn";
    const auto on = std::count(states.begin(), states.end(), true);
    const auto count = static_cast<long>(states.size());
    if (p == "/AllOn")
        return on == count;
    if (p == "/AnyOff")
        return on < count;
    if (p == "/AllOff")
        return on == 0;
    return on > 0;
}

Layers::Layers(Document& doc) : doc_(doc) {}

const std::vector<Layer*>& Layers::all() {
    if (read_)
        return order_;
    read_ = true;
    order_.clear();
    QPDFObjectHandle groups = doc_.qpdf().getRoot().getKey("/OCProperties").getKey("/OCGs");
    if (!groups.isArray())
        return order_;
    // Direct or non-dictionary entries are skipped. Records outlive refresh() in layers_, so a
    // group keeps its handle.
    for (auto& group : groups.aitems()) {
        if (!group.isIndirect() || !group.isDictionary())
            continue;
        auto& slot = layers_[group.getObjGen()];
        if (!slot) {
            slot = std::make_unique<Layer>(doc_, group);
            slot->handle_ = static_cast<HostLayer>(
                documents().addHandle(slot.get(), doc_, DocHandleKind::Layer));
        }
        // A group listed twice in /OCGs appears once, at its first position.
        if (std::find(order_.begin(), order_.end(), slot.get()) == order_.end())
            order_.push_back(slot.get());
    }
    return order_;
}

void Layers::refresh() {
    // Only the order is read again; existing Layer records and their handles stay.
    read_ = false;
}

// Returns the first match in catalog order, or null when none matches.
Layer* Layers::findByName(const std::string& name) {
    for (Layer* layer : all())
        if (layer->name() == name)
            return layer;
    return nullptr;
}

void Layers::readDefaultConfiguration(LayerContext& context) {
    QPDFObjectHandle config = doc_.qpdf().getRoot().getKey("/OCProperties").getKey("/D");
    if (!config.isDictionary())
        return;
    context.baseOn_ = !config.getKey("/BaseState").isNameAndEquals("/OFF");
    // /ON is applied before /OFF, so a group listed in both ends off. Direct entries in these
    // lists are ignored.
    for (const char* key : {"/ON", "/OFF"}) {
        QPDFObjectHandle list = config.getKey(key);
        if (!list.isArray())
            continue;
        for (auto& group : list.aitems())
            if (group.isIndirect())
                context.states_[group.getObjGen()] = std::string(key) == "/ON";
    }
}

LayerContext& Layers::context() {
    // Made once per Layers; later calls return the same context with whatever states set() has
    // changed.
    if (!context_) {
        context_ = std::make_unique<LayerContext>(doc_);
        readDefaultConfiguration(*context_);
        context_->handle_ = static_cast<HostLayerContext>(
            documents().addHandle(context_.get(), doc_, DocHandleKind::LayerContext));
    }
    return *context_;
}

LayerMembership& Layers::membership(QPDFObjectHandle object) {
    // Indirect objects are keyed by object id, and direct ones by qpdf's object pointer, so asking
    // again for the same object returns the same record and handle.
    LayerMembership** slot = object.isIndirect() ? &membershipByIndirect_[object.getObjGen()]
                                                 : &membershipByDirect_[object.getObjectPtr()];
    if (*slot == nullptr) {
        // Records are owned by memberships_ through unique_ptr, so the pointers stored in both
        // maps and in the owners' map stay valid.
        memberships_.push_back(std::make_unique<LayerMembership>(object));
        *slot = memberships_.back().get();
        (*slot)->handle_ = static_cast<HostLayerMembership>(
            documents().addHandle(*slot, doc_, DocHandleKind::LayerMembership));
    }
    return **slot;
}

// Each handle names its record and kind in the owners' map: no search of the document's layers
// is needed.
Layer& layerOf(HostLayer handle) {
    // objectOf raises for a handle of another kind or of a closed document, so the cast only sees
    // pointers registered with kind Layer.
    return *static_cast<Layer*>(documents().objectOf(handle, DocHandleKind::Layer));
}

LayerContext& layerContextOf(HostLayerContext handle) {
    return *static_cast<LayerContext*>(documents().objectOf(handle, DocHandleKind::LayerContext));
}

LayerMembership* layerMembershipOf(HostLayerMembership handle) {
    // A null handle answers null instead of raising, unlike the other two lookups.
    if (handle == nullptr)
        return nullptr;
    return static_cast<LayerMembership*>(
        documents().objectOf(handle, DocHandleKind::LayerMembership));
}

} // namespace host
