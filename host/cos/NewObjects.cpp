#include "cos/NewObjects.h"

#include "cos/CosStore.h"

#include <unordered_set>
#include <vector>

namespace host {

namespace {

const void* addressOf(const QPDFObjectHandle& object) {
    return object.getObjectPtr();
}

void empty(QPDFObjectHandle object) {
    if (object.isDictionary())
        for (const std::string& key : object.getKeys())
            object.removeKey(key);
    else if (object.isArray())
        object.setArrayFromVector({});
}

} // namespace

// One attaching walk: values are settled (numbered, moved) as they are met and their containers
// scanned afterwards, so a deep or cyclic structure needs no recursion.
class NewObjects::Walk {
public:
    Walk(NewObjects& owner, bool throughDocument)
        : owner_(owner), throughDocument_(throughDocument) {}

    QPDFObjectHandle run(QPDFObjectHandle value) {
        QPDFObjectHandle result = settle(value);
        while (!todo_.empty()) {
            QPDFObjectHandle container = todo_.back();
            todo_.pop_back();
            scan(container);
        }
        return result;
    }

private:
    void push(QPDFObjectHandle container) {
        if (seen_.insert(addressOf(container)).second)
            todo_.push_back(container.isStream() ? container.getDict() : container);
    }

    QPDFObjectHandle settle(QPDFObjectHandle value) {
        if (!value.isInitialized())
            return value;
        if (owner_.isScratch(value)) {
            // A freed scratch stream reads as null, as a freed object of the document does.
            if (!value.isStream())
                return QPDFObjectHandle::newNull();
            QPDFObjectHandle moved = owner_.moveStream(value);
            push(moved);
            return moved;
        }
        if (value.isIndirect()) {
            if (throughDocument_ && value.getOwningQPDF() == &owner_.document_ &&
                (value.isDictionary() || value.isArray() || value.isStream()))
                push(value);
            return value;
        }
        auto pending = owner_.pending_.find(addressOf(value));
        if (pending != owner_.pending_.end()) {
            // qpdf makes the object itself indirect: every container holding it now refers to
            // it by its number. An object qpdf cannot number (the file uses the last number
            // there is) stays pending.
            const void* before = addressOf(value);
            QPDFObjectHandle numbered = owner_.document_.makeIndirectObject(value);
            owner_.pending_.erase(pending);
            owner_.store_.renumbered(before, numbered);
            if (numbered.isDictionary() || numbered.isArray())
                push(numbered);
            return numbered;
        }
        if (value.isDictionary() || value.isArray())
            push(value);
        return value;
    }

    void scan(QPDFObjectHandle container) {
        if (container.isDictionary()) {
            for (auto& [key, value] : container.getDictAsMap()) {
                QPDFObjectHandle settled = settle(value);
                if (addressOf(settled) != addressOf(value)) {
                    container.replaceKey(key, settled);
                    owner_.store_.changed(container);
                }
            }
            return;
        }
        if (!container.isArray())
            return;
        const int count = container.getArrayNItems();
        for (int i = 0; i < count; ++i) {
            QPDFObjectHandle item = container.getArrayItem(i);
            QPDFObjectHandle settled = settle(item);
            if (addressOf(settled) != addressOf(item)) {
                container.setArrayItem(i, settled);
                owner_.store_.changed(container);
            }
        }
    }

    NewObjects& owner_;
    bool throughDocument_;
    std::vector<QPDFObjectHandle> todo_;
    std::unordered_set<const void*> seen_;
};

NewObjects::NewObjects(QPDF& document, CosStore& store)
    : document_(document), store_(store), scratches_(store) {
    store_.setScratches(&scratches_);
}

NewObjects::~NewObjects() {
    store_.setScratches(nullptr);
    for (auto& [address, object] : pending_)
        empty(object);
}

QPDFObjectHandle NewObjects::makeIndirect(QPDFObjectHandle direct) {
    pending_.emplace(addressOf(direct), direct);
    return direct;
}

QPDFObjectHandle NewObjects::makeStream(const std::string& data, bool refersToDocument) {
    if (refersToDocument)
        return document_.newStream(data);
    QPDFObjectHandle stream = scratches_.newStream(data);
    scratchByDict_.emplace(addressOf(stream.getDict()), stream);
    return stream;
}

bool NewObjects::refersToDocument(QPDFObjectHandle dict) const {
    if (!dict.isInitialized() || !dict.isDictionary())
        return false;
    for (auto& [key, value] : dict.ditems())
        if (value.getOwningQPDF() == &document_)
            return true;
    return false;
}

bool NewObjects::isPending(QPDFObjectHandle object) const {
    return !pending_.empty() && !object.isIndirect() && pending_.count(addressOf(object)) != 0;
}

bool NewObjects::isScratch(QPDFObjectHandle object) const {
    return scratches_.holds(object);
}

QPDFObjectHandle NewObjects::prepareStore(QPDFObjectHandle& container, QPDFObjectHandle value) {
    if (container.getOwningQPDF() == &document_)
        return attach(value);
    if (scratches_.isScratch(container.getOwningQPDF()) && value.getOwningQPDF() == &document_) {
        auto stream = scratchByDict_.find(addressOf(container));
        if (stream != scratchByDict_.end()) {
            container = attach(stream->second).getDict();
            return value;
        }
    }
    return value;
}

QPDFObjectHandle NewObjects::attach(QPDFObjectHandle value) {
    return Walk(*this, false).run(value);
}

void NewObjects::attachReachable() {
    if (pending_.empty() && scratchByDict_.empty())
        return;
    Walk(*this, true).run(document_.getTrailer());
}

void NewObjects::forget(QPDFObjectHandle object) {
    if (isScratch(object) && object.isStream())
        scratchByDict_.erase(addressOf(object.getDict()));
    else if (auto pending = pending_.find(addressOf(object)); pending != pending_.end()) {
        // A container may still hold it: numbered in the scratch document, it is freed there as
        // a scratch stream is, and a container that reaches the document reads it as null.
        QPDFObjectHandle freed = pending->second;
        empty(freed);
        pending_.erase(pending);
        const void* before = addressOf(freed);
        store_.renumbered(before, scratches_.number(freed));
    }
}

// The stream's data and a copy of its dictionary go into a new stream of the document; the copy
// holds the same values, so handles to them stay good. The store's handles of the stream and of
// its dictionary name the document's from now on.
QPDFObjectHandle NewObjects::moveStream(QPDFObjectHandle stream) {
    if (const QPDFObjectHandle* found = scratches_.movedOf(stream))
        return *found;
    QPDFObjectHandle moved = document_.newStream();
    moved.replaceStreamData(stream.getRawStreamData(), QPDFObjectHandle::newNull(),
                            QPDFObjectHandle::newNull());
    QPDFObjectHandle dict = stream.getDict();
    moved.replaceDict(dict.shallowCopy());
    scratches_.moved(stream, moved);
    scratchByDict_.erase(addressOf(dict));
    store_.replaced(stream, moved);
    store_.replaced(dict, moved.getDict());
    return moved;
}

} // namespace host
