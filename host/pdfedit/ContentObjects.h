// The reference-counted objects of the content model: colour spaces, ExtGStates, soft masks,
// fonts and DeviceN colour values. Elements hold them by shared pointer; a caller's references
// (made or acquired through the tables) are counted by the document's ContentObjects and end
// with HostPDFEditReadReleaseObject.
#pragma once

#include "pdfedit/ContentHandles.h"
#include "pdfedit/FontMetrics.h"

#include "host/HostTypes.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class ColorSpaceObj : public std::enable_shared_from_this<ColorSpaceObj> {
public:
    ColorSpaceObj(Document& doc, std::string family, int components, QPDFObjectHandle cos);
    HostColorSpace handle() { return reinterpret_cast<HostColorSpace>(this); }

    Document& document() { return doc_; }
    const std::string& family() const { return family_; } // "DeviceRGB", "Separation", ...
    int components() const { return components_; }
    // A name for the device families, an array (or the resource's indirect array) otherwise.
    QPDFObjectHandle cos() const { return cos_; }
    bool isDevice() const;
    // The colour a content gets when it selects this space.
    std::vector<double> initialColor() const;

private:
    Document& doc_;
    std::string family_;
    int components_;
    QPDFObjectHandle cos_;
    HandleRegistration registration_;
};

class SoftMaskObj : public std::enable_shared_from_this<SoftMaskObj> {
public:
    SoftMaskObj(Document& doc, QPDFObjectHandle value);
    HostSoftMask handle() { return reinterpret_cast<HostSoftMask>(this); }
    Document& document() { return doc_; }
    QPDFObjectHandle value() const { return value_; }

private:
    Document& doc_;
    QPDFObjectHandle value_;
    HandleRegistration registration_;
};

class ExtGStateObj : public std::enable_shared_from_this<ExtGStateObj> {
public:
    ExtGStateObj(Document& doc, QPDFObjectHandle dict);
    HostExtGState handle() { return reinterpret_cast<HostExtGState>(this); }
    Document& document() { return doc_; }
    // The dictionary itself (not a copy): changes through Cos handles show here.
    QPDFObjectHandle dict() const { return dict_; }
    // Its "SMask" is a dictionary, so where it is selected matters to the mask's geometry.
    bool hasSoftMaskDictionary() const;

private:
    Document& doc_;
    mutable QPDFObjectHandle dict_;
    HandleRegistration registration_;
};

class FontObj {
public:
    FontObj(Document& doc, QPDFObjectHandle dict);
    HostFont handle() { return reinterpret_cast<HostFont>(this); }
    Document& document() { return doc_; }
    QPDFObjectHandle dict() const { return dict_; }
    const FontMetrics& metrics() const { return metrics_; }

private:
    Document& doc_;
    QPDFObjectHandle dict_;
    FontMetrics metrics_;
    HandleRegistration registration_;
};

// The components of a DeviceN colour, as HostPDFEditReadGetDeviceNComponent reads them.
class DeviceNColorObj {
public:
    DeviceNColorObj(Document& doc, std::vector<double> components);
    HostDeviceNColor handle() { return reinterpret_cast<HostDeviceNColor>(this); }
    const std::vector<double>& components() const { return components_; }

private:
    std::vector<double> components_;
    HandleRegistration registration_;
};

// The colour space a Cos value names: a device family name, a family array, or a name looked
// up in a "ColorSpace" resource dictionary (which may be null). Null when the value is no
// colour space.
std::shared_ptr<ColorSpaceObj> makeColorSpace(Document& doc, QPDFObjectHandle value,
                                              QPDFObjectHandle colorSpaceResources);

// Per document: one object per Cos object where objects are shared, and the references
// callers own.
class ContentObjects {
public:
    explicit ContentObjects(Document& doc) : doc_(doc) {}

    std::shared_ptr<ColorSpaceObj> colorSpace(QPDFObjectHandle value,
                                              QPDFObjectHandle colorSpaceResources);
    std::shared_ptr<ExtGStateObj> extGState(QPDFObjectHandle dict);
    std::shared_ptr<FontObj> font(QPDFObjectHandle dict);

    // Whether the object is one the document shares (a device or indirect one), which lives
    // as long as the document rather than with the trees that use it.
    bool shares(const ColorSpaceObj& space) const;
    bool shares(const ExtGStateObj& extGState) const;
    bool shares(const FontObj& font) const;

    // A reference the caller owns, counted per object.
    void addCallerReference(std::shared_ptr<void> object, const void* handle);
    // Ends one caller reference; raises "Bad parameter." when the caller owns none.
    void releaseCallerReference(const void* handle);

private:
    Document& doc_;
    std::map<std::string, std::shared_ptr<ColorSpaceObj>> deviceSpaces_;
    std::map<QPDFObjGen, std::shared_ptr<ColorSpaceObj>> indirectSpaces_;
    std::map<QPDFObjGen, std::shared_ptr<ExtGStateObj>> indirectExtGStates_;
    std::map<QPDFObjGen, std::shared_ptr<FontObj>> indirectFonts_;
    struct CallerReference {
        std::shared_ptr<void> object;
        int count = 0;
    };
    std::unordered_map<const void*, CallerReference> callerReferences_;
};

} // namespace host
