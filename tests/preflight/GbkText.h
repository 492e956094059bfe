// Chinese expectations are written readably in UTF-8 and turned into the GBK bytes the plug-in
// holds, with the C library's converter (independent of the generator of the plug-in's tables).
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

inline std::string gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no UTF-8 to GBK converter");
    std::string in = utf8;
    std::string out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1))
        throw std::runtime_error("text has no GBK form: " + utf8);
    out.resize(out.size() - dstLeft);
    return out;
}
