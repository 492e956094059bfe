// Copies of Cos objects, into the same document or another one. A copy shares nothing
// direct with its original, so changing it never changes the original.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>

namespace host {

class CosCopier {
public:
    // deep: indirect children are copied too, each shared child once, cycles kept as cycles.
    // Otherwise indirect children are referred to as they are (only possible within one
    // document; into another document every indirect child is copied).
    CosCopier(QPDF& source, QPDF& target, bool deep)
        : target_(target), deep_(deep || &source != &target) {}

    // The copy keeps the original's indirect flag.
    QPDFObjectHandle copy(QPDFObjectHandle object);

private:
    QPDFObjectHandle copyIndirect(QPDFObjectHandle object);
    QPDFObjectHandle copyChild(QPDFObjectHandle child);
    QPDFObjectHandle copyDirect(QPDFObjectHandle object);
    void fillContainer(QPDFObjectHandle from, QPDFObjectHandle to);

    QPDF& target_;
    bool deep_;
    std::map<QPDFObjGen, QPDFObjectHandle> copies_;
};

} // namespace host
