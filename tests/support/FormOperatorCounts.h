// Reading a saved file's forms back as operators: how often each occurs over all form streams,
// so that a test can show a rewrite lost or added none of those it cares about.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <string>

inline std::map<std::string, int> formOperatorCounts(const std::string& file) {
    struct Count : QPDFObjectHandle::ParserCallbacks {
        std::map<std::string, int> counts;
        void handleObject(QPDFObjectHandle object) override {
            if (object.isOperator())
                ++counts[object.getOperatorValue()];
        }
        void handleEOF() override {}
    } count;
    QPDF pdf;
    pdf.processFile(file.c_str());
    for (QPDFObjectHandle object : pdf.getAllObjects())
        if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            QPDFObjectHandle::parseContentStream(object, &count);
    return count.counts;
}
