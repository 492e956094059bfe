// Reading content back as operators: a content's operators in order, and how often each occurs
// over all the form streams of a saved file, so that a test can show where a rewrite put an
// operator and that it lost or added none of those it cares about.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The operators of the content, each after its operands as qpdf writes them: contents that
// differ only in spacing have equal sequences.
inline std::vector<std::string> operatorsOf(const std::string& bytes) {
    struct Collect : QPDFObjectHandle::ParserCallbacks {
        std::vector<std::string> operators;
        std::string pending;
        void handleObject(QPDFObjectHandle object, size_t, size_t) override {
            pending += object.unparse();
            if (object.isOperator()) {
                operators.push_back(std::move(pending));
                pending.clear();
            } else {
                pending += ' ';
            }
        }
        void handleEOF() override {}
    } collect;
    QPDF scratch;
    scratch.emptyPDF();
    QPDFObjectHandle::parseContentStream(scratch.newStream(bytes), &collect);
    return collect.operators;
}

// Whether the operators hold the run, one right after another.
inline bool holdsRun(const std::vector<std::string>& operators,
                     const std::vector<std::string>& run) {
    return std::search(operators.begin(), operators.end(), run.begin(), run.end()) !=
           operators.end();
}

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
