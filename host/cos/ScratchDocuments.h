// The host's scratch documents, where a new stream that refers to no object of a document is
// made (NewObjects.h). qpdf never gives back an object's number: a freed object stays in its
// document's table as a null for as long as the document lives. So the streams go into one
// scratch document until it has taken a number of objects, then into a fresh one; an older one
// goes as soon as nothing holds any of its objects (each freed or moved into the document, and
// held by no container, no entry of the Cos store, no text kept of a drawn form). A plug-in that
// makes and frees forms all day, while other forms stay, keeps only the few documents those hold.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class CosStore;

class ScratchDocuments {
public:
    explicit ScratchDocuments(CosStore& store) : store_(store) {}
    ScratchDocuments(const ScratchDocuments&) = delete;
    ScratchDocuments& operator=(const ScratchDocuments&) = delete;

    // A new stream holding the data.
    QPDFObjectHandle newStream(const std::string& data);
    // The direct object numbered in the scratch document, in place (a freed new object that a
    // container may still hold).
    QPDFObjectHandle number(QPDFObjectHandle object);
    // Whether the object is one of theirs.
    bool holds(const QPDFObjectHandle& object) const { return serialOf(object) != 0; }
    // Whether the qpdf document is one of them.
    bool isScratch(const QPDF* qpdf) const;
    // A number telling the scratch document of the object apart from the others there have
    // been; 0 for an object of none.
    uint32_t serialOf(const QPDFObjectHandle& object) const;
    // The stream of the document a scratch stream was moved into, null when it was not.
    const QPDFObjectHandle* movedOf(const QPDFObjectHandle& stream) const;
    void moved(const QPDFObjectHandle& stream, QPDFObjectHandle into);
    // Objects numbered in the scratch documents there are now, freed ones included.
    size_t objects() const;

    // A scratch document takes that many objects before a fresh one follows.
    static constexpr size_t kObjectsEach = 64;

private:
    struct Scratch {
        std::unique_ptr<QPDF> qpdf;
        uint32_t serial = 0;
        int first = 0;     // the number of the first object made there
        size_t made = 0;   // objects numbered there
        size_t wait = 1;   // renewals before it is looked at again, once it is older
        size_t lookAt = 0; // the renewal it is looked at again
        std::map<QPDFObjGen, QPDFObjectHandle> moved; // by the scratch stream's number
    };
    Scratch& current();
    // The scratch document of the object, null for none.
    template <class Self> static auto* scratchOf(Self& self, const QPDF* owner);
    void renew();
    bool unused(Scratch& scratch);

    CosStore& store_;
    // The current one last; few, and looked up by address.
    std::vector<Scratch> scratches_;
    uint32_t serials_ = 0;
    size_t renewals_ = 0;
};

} // namespace host
