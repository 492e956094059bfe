#include "ShadingReader.h"

#include "CosNumbers.h"
#include "GuardedHostCall.h"

namespace {

std::string NameText(HostCosObj name) {
    return HostCosGetTypeCode(name) == HostCosName ? HostCoreAtomToString(HostCosReadNameAtom(name))
                                                   : std::string();
}

// A name, or an array whose first element is a name (the family of a colour space array).
std::string FamilyText(HostCosObj space) {
    if (HostCosGetTypeCode(space) != HostCosArray)
        return NameText(space);
    if (HostCosGetArrayLength(space) < 1)
        return "";
    return NameText(HostCosGetArrayItem(space, 0));
}

} // namespace

ShadingProperties ReadShadingProperties(HostDocView view, HostElement shading) {
    ShadingProperties read;
    // Any error the host still raises leaves the values read so far, the rest empty.
    GuardedHostCall(
        [&] {
            HostCosObj dict = HostPDFEditReadGetShadingCosObj(shading);
            if (HostCosGetTypeCode(dict) == HostCosStream)
                dict = HostCosGetStreamDict(dict);
            if (HostCosGetTypeCode(dict) != HostCosDict)
                return;
            const HostCosDocument cosDoc =
                HostPDModelGetCosDocument(HostAcroViewDocViewGetDocument(view));
            const auto value = [&](const char* key) {
                return HostCosGetDictValueByName(dict, HostCosMakeName(cosDoc, HostCosDirect, key));
            };
            if (const std::optional<int32_t> type = ReadCosInteger(value("ShadingType")))
                read.type = *type;
            read.colorSpace = FamilyText(value("ColorSpace"));
        },
        [](int32_t) {});
    return read;
}
