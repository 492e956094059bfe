// The resources a regenerated content uses, named deterministically: names the content used
// keep their objects; an ExtGState or colour space keeps the name under which the original
// resources already hold that same object, or gets the next free "GS<n>" / "CS<n>". Only what
// is used is kept in the categories content names (ExtGState, ColorSpace, Font, XObject,
// Pattern, Shading, Properties); other entries of the resource dictionary stay as they were.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <string>

namespace host {

class ResourceNames {
public:
    explicit ResourceNames(QPDFObjectHandle original);

    // Records a name the content uses; its object is the original one when the original
    // resources hold the name, `object` otherwise (nothing is recorded when both are null).
    void use(const std::string& category, const std::string& name, QPDFObjectHandle object);
    // The name of the object within the category (see above).
    std::string nameFor(const std::string& category, QPDFObjectHandle object,
                        const std::string& prefix);
    // The new resource dictionary (a direct object).
    QPDFObjectHandle build() const;

private:
    mutable QPDFObjectHandle original_;
    std::map<std::string, std::map<std::string, QPDFObjectHandle>> used_;
};

} // namespace host
