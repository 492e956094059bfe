// The Cos tests start from the rich fixture opened in the host.
#pragma once

#include "DocumentTestSupport.h"

class CosTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc_ = &openRich();
        cos_ = doc_->cosHandle();
        root_ = HostCosGetRootDict(cos_);
    }
    // Saves into a new file, checks it with qpdf and answers its catalog as read by a QPDF of
    // its own (kept alive in reader_).
    QPDFObjectHandle savedRoot(const char* name = "saved.pdf") {
        const std::string path = saveCopy(*doc_, name);
        EXPECT_EQ(qpdfCheckProblems(path), "");
        reader_ = readIndependently(path);
        return reader_->getRoot();
    }

    host::Document* doc_ = nullptr;
    HostCosDocument cos_ = nullptr;
    HostCosObj root_{};
    std::unique_ptr<QPDF> reader_;
};
