// The objects a document gains while it is open, numbered only when they need a number.
//
// qpdf numbers a new indirect object after it has read every object of the file once, which in
// a long document costs more than the whole open. So an object made indirect stays a direct
// qpdf object without a number (pending) until it is stored where the document reaches it, and
// a stream, which qpdf cannot hold without a number, is made in a scratch document of the
// host's own (ScratchDocuments.h) unless it refers to the document's objects. Drawing forms
// that are only drawn and freed therefore never take a number in the document, and never reach
// its saved file.
#pragma once

#include "cos/ScratchDocuments.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <memory>
#include <string>
#include <unordered_map>

namespace host {

class CosStore;

class NewObjects {
public:
    NewObjects(QPDF& document, CosStore& store);
    // Pending objects may hold one another in a cycle, which qpdf breaks only for numbered ones:
    // those still pending are emptied.
    ~NewObjects();
    NewObjects(const NewObjects&) = delete;
    NewObjects& operator=(const NewObjects&) = delete;

    // The object, made indirect: pending until it is attached.
    QPDFObjectHandle makeIndirect(QPDFObjectHandle direct);
    // A new stream holding the data. It is made in the document (and numbered) when its entries
    // will refer to objects of the document, since qpdf keeps a scratch stream from holding them;
    // in the scratch document otherwise.
    QPDFObjectHandle makeStream(const std::string& data, bool refersToDocument);
    // Whether a dictionary holds an object of the document among its values.
    bool refersToDocument(QPDFObjectHandle dict) const;

    bool isPending(QPDFObjectHandle object) const;
    bool isScratch(QPDFObjectHandle object) const;
    // An object made indirect, numbered or not.
    bool isIndirect(QPDFObjectHandle object) const {
        return object.isIndirect() || isPending(object);
    }

    // Before the value is stored into the container: when the container is the document's, every
    // new object the value reaches is numbered and a scratch stream moves into the document; a
    // scratch stream's dictionary given a value of the document moves with its stream into the
    // document (the container then names the moved dictionary). Answers the value to store.
    QPDFObjectHandle prepareStore(QPDFObjectHandle& container, QPDFObjectHandle value);
    // Numbers every new object the value reaches (stopping at objects numbered already) and moves
    // a scratch stream into the document; answers the value in its place. For a value the
    // document takes by another way than a container (the content model's graphics states and
    // colour spaces, which it tells apart by number).
    QPDFObjectHandle attach(QPDFObjectHandle value);
    // Before a save: attaches every new object the document reaches from its trailer.
    void attachReachable();
    // The object is being freed: it will not be numbered in the document. A pending one is
    // emptied, so that it holds nothing alive, and numbered in the scratch document, where the
    // caller replaces it as it replaces a scratch stream. Called before the object is replaced.
    void forget(QPDFObjectHandle object);

    // Objects numbered in the scratch documents there are now, freed ones included.
    size_t scratchObjects() const { return scratches_.objects(); }

private:
    class Walk;
    QPDFObjectHandle moveStream(QPDFObjectHandle stream);

    QPDF& document_;
    CosStore& store_;
    ScratchDocuments scratches_;
    // Pending objects by address; holding them keeps an address from naming another object.
    std::unordered_map<const void*, QPDFObjectHandle> pending_;
    // Scratch streams by their dictionary's address.
    std::unordered_map<const void*, QPDFObjectHandle> scratchByDict_;
};

} // namespace host
