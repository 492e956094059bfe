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
            owner_.pending_.erase(pending);
            // qpdf makes the object itself indirect: every container holding it now refers to
            // it by its number.
            const void* before = addressOf(value);
            QPDFObjectHandle numbered = owner_.document_.makeIndirectObject(value);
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

NewObjects::~NewObjects() {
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
    renewUnusedScratch();
    QPDFObjectHandle stream = scratch().newStream(data);
    ++scratchMade_;
    scratchByDict_.emplace(addressOf(stream.getDict()), stream);
    return stream;
}

QPDF& NewObjects::scratch() {
    if (!scratch_) {
        scratch_ = std::make_unique<QPDF>();
        scratch_->emptyPDF();
        scratchFirst_ = static_cast<int>(scratch_->getObjectCount()) + 1;
        store_.setScratch(scratch_.get());
    }
    return *scratch_;
}

// Looked at once the scratch document has taken a number of objects, and again only once it has
// taken twice as many as when something still held one: the look goes over them all.
void NewObjects::renewUnusedScratch() {
    if (!scratch_ || !scratchByDict_.empty() || scratchMade_ < renewAt_)
        return;
    if (!scratchUnused()) {
        renewAt_ = 2 * scratchMade_;
        return;
    }
    store_.setScratch(nullptr);
    scratch_.reset();
    moved_.clear();
    scratchMade_ = 0;
    renewAt_ = kRenewAt;
}

// Every object made there is freed or moved into the document when no stream of it is left, and
// nothing holds one but qpdf's table: no container, no entry of the store, no text kept of a
// drawn form. The count includes the table's, the list's and the copy asked for.
bool NewObjects::scratchUnused() {
    store_.releaseFreed();
    for (QPDFObjectHandle& object : scratch_->getAllObjects())
        if (object.getObjectID() >= scratchFirst_ && object.getObj().use_count() > 3)
            return false;
    return true;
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
    return scratch_ && object.isIndirect() && object.getOwningQPDF() == scratch_.get();
}

QPDFObjectHandle NewObjects::prepareStore(QPDFObjectHandle& container, QPDFObjectHandle value) {
    const QPDF* owner = container.getOwningQPDF();
    if (owner == &document_)
        return attach(value);
    if (scratch_ && owner == scratch_.get() && value.getOwningQPDF() == &document_) {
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
        store_.renumbered(before, scratch().makeIndirectObject(freed));
        ++scratchMade_;
    }
}

// The stream's data and a copy of its dictionary go into a new stream of the document; the copy
// holds the same values, so handles to them stay good. The store's handles of the stream and of
// its dictionary name the document's from now on.
QPDFObjectHandle NewObjects::moveStream(QPDFObjectHandle stream) {
    auto found = moved_.find(stream.getObjGen());
    if (found != moved_.end())
        return found->second;
    QPDFObjectHandle moved = document_.newStream();
    moved.replaceStreamData(stream.getRawStreamData(), QPDFObjectHandle::newNull(),
                            QPDFObjectHandle::newNull());
    QPDFObjectHandle dict = stream.getDict();
    moved.replaceDict(dict.shallowCopy());
    moved_.emplace(stream.getObjGen(), moved);
    scratchByDict_.erase(addressOf(dict));
    store_.replaced(stream, moved);
    store_.replaced(dict, moved.getDict());
    return moved;
}

} // namespace host
