// One open PDF document of the host: its QPDF object, the handle table of its Cos objects,
// its pages and layers, the modified flag and the per-document settings tests give.
#pragma once

#include "cos/CosStore.h"
#include "cos/NewObjects.h"
#include "host/HostTypes.h"

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Pages;
class Layers;

class Document {
public:
    Document(uint32_t tag, std::string path, std::unique_ptr<QPDF> qpdf,
             std::vector<std::string> warnings);
    ~Document();
    // Drops the QPDF object and everything made from it, pages and layers included (the
    // document closes; its object goes right after).
    void release();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The numbers the host gave out for it and its Cos document (Documents::open).
    HostDocument handle() const { return handle_; }
    HostCosDocument cosHandle() const { return cosHandle_; }

    QPDF& qpdf() { return *qpdf_; }
    CosStore& cos() { return cos_; }
    // Where objects made while the document is open are made and numbered.
    NewObjects& newObjects() { return *newObjects_; }
    Pages& pages() { return *pages_; }
    Layers& layers() { return *layers_; }
    uint32_t tag() const { return cos_.tag(); }
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    // qpdf's warnings about what it repaired while reading the file.
    const std::vector<std::string>& warnings() const { return warnings_; }

    uint32_t flags() const { return flags_; }
    void setFlags(uint32_t bits) { flags_ |= bits; }
    void clearFlags(uint32_t bits) { flags_ &= ~bits; }
    void markModified();
    bool modified() const;

    // All bits set for an unprotected document; tests may restrict them.
    uint32_t permissions() const { return permissions_; }
    void setPermissions(uint32_t bits) { permissions_ = bits; }

    // State another subsystem keeps per document (the content model's element trees), made on
    // first use and dropped when the document closes.
    template <class T> T& part(const std::string& key) {
        auto& slot = parts_[key];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Documents;
    HostDocument handle_ = nullptr;
    HostCosDocument cosHandle_ = nullptr;
    std::string path_;
    std::unique_ptr<QPDF> qpdf_;
    std::vector<std::string> warnings_;
    CosStore cos_;
    std::unique_ptr<NewObjects> newObjects_;
    std::unique_ptr<Pages> pages_;
    std::unique_ptr<Layers> layers_;
    uint32_t flags_ = 0;
    uint32_t permissions_ = 0xFFFFFFFF;
    std::map<std::string, std::shared_ptr<void>> parts_;
};

} // namespace host
