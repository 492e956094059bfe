// Copies of Cos objects, into the same document or another one. A copy shares nothing
// direct with its original, so changing it never changes the original.
#pragma once

#include "cos/NewObjects.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <unordered_map>

namespace host {

class CosCopier {
public:
    // deep: indirect children are copied too, each shared child once, cycles kept as cycles.
    // Otherwise indirect children are referred to as they are (only possible within one
    // document; into another document every indirect child is copied). Indirect copies are new
    // objects of the target, numbered only when they need a number.
    CosCopier(const NewObjects& source, NewObjects& target, bool deep)
        : source_(source), target_(target), deep_(deep || &source != &target) {}

    // The copy keeps the original's indirect flag.
    QPDFObjectHandle copy(QPDFObjectHandle object);

private:
    QPDFObjectHandle copyIndirect(QPDFObjectHandle object);
    QPDFObjectHandle copyChild(QPDFObjectHandle child);
    QPDFObjectHandle copyDirect(QPDFObjectHandle object);
    void fillContainer(QPDFObjectHandle from, QPDFObjectHandle to);

    const NewObjects& source_;
    NewObjects& target_;
    bool deep_;
    // Copies of indirect originals by the original's address.
    std::unordered_map<const void*, QPDFObjectHandle> copies_;
};

} // namespace host
