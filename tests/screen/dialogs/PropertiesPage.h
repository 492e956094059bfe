// A page for the object properties viewer: images with ICC-based spaces, filters and a soft
// mask, a Lab, a CMYK and a gray path, a shading of an unknown type, a text of three runs and
// a text in the initial black.
#pragma once

#include "PdfBuilders.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <string>

// Its elements, by index path, and where the pointer tool finds them (page points):
//  [0,0] image 100..120 x 100..120: ICC-based RGB, 2 x 1, 8 bits, FlateDecode then DCTDecode,
//        with a soft mask
//  [0,1] image 200..220 x 100..120: ICC-based of two components, no filters, no mask
//  [0,2] path 300..320 x 100..120 filled in Lab
//  [0,3] path 400..420 x 100..120 filled in DeviceCMYK 0 1 0.5 0
//  [0,4] shading of type 8 in DeviceRGB, clipped to 10..110 x 300..400
//  [0,5] text at 10, 500 of three runs filling in RGB blue and stroking in RGB red: render
//        modes 1, 4 and 0 (its clip ends with it)
//  [0,6] shading whose "ShadingType" is the real 2.0, in DeviceRGB, clipped to 10..110 x
//        600..700
//  [0,7] shading of type 2 whose "ColorSpace" is an empty array, clipped to 200..300 x 600..700
//  [0,8] a text object without runs (BT ET), which no click reaches
//  [0,9] path 500..520 x 100..120 filled in gray 0.25 (g) and stroked in DeviceGray 0.75 (CS, SC)
//  [0,10] text at 400, 500 in the initial colour, DeviceGray black (the colours above are
//        set inside q Q)
inline void WritePropertiesPage(const std::string& path) {
    using fixtures::dict;
    using fixtures::name;
    using fixtures::numbers;
    using Handle = QPDFObjectHandle;
    QPDF pdf;
    pdf.emptyPDF();
    auto icc = [&](int components) {
        Handle profile = pdf.newStream(std::string("profile"));
        profile.getDict().replaceKey("/N", Handle::newInteger(components));
        Handle space = Handle::newArray();
        space.appendItem(name("ICCBased"));
        space.appendItem(profile);
        return space;
    };
    auto image = [&](Handle space, int width) {
        Handle stream = pdf.newStream(std::string("\x80\x80\x80\x80\x80\x80", 6));
        stream.getDict().replaceKey("/Type", name("XObject"));
        stream.getDict().replaceKey("/Subtype", name("Image"));
        stream.getDict().replaceKey("/Width", Handle::newInteger(width));
        stream.getDict().replaceKey("/Height", Handle::newInteger(1));
        stream.getDict().replaceKey("/BitsPerComponent", Handle::newInteger(8));
        stream.getDict().replaceKey("/ColorSpace", space);
        return stream;
    };
    Handle masked = image(icc(3), 2);
    masked.getDict().replaceKey("/Filter", Handle::parse("[/FlateDecode /DCTDecode]"));
    masked.getDict().replaceKey("/SMask", image(name("DeviceGray"), 1));
    const Handle shading = pdf.makeIndirectObject(
        dict({{"ShadingType", Handle::newInteger(8)}, {"ColorSpace", name("DeviceRGB")}}));
    const Handle realType = pdf.makeIndirectObject(
        dict({{"ShadingType", Handle::newReal("2.0")}, {"ColorSpace", name("DeviceRGB")}}));
    const Handle emptySpace = pdf.makeIndirectObject(
        dict({{"ShadingType", Handle::newInteger(2)}, {"ColorSpace", Handle::newArray()}}));
    const Handle font = pdf.makeIndirectObject(dict(
        {{"Type", name("Font")}, {"Subtype", name("Type1")}, {"BaseFont", name("Helvetica")}}));
    const Handle resources =
        dict({{"XObject", dict({{"Im1", masked}, {"Im2", image(icc(2), 1)}})},
              {"ColorSpace", dict({{"Lab1", Handle::parse("[/Lab << /WhitePoint [1 1 1] >>]")}})},
              {"Shading", dict({{"Sh8", shading}, {"ShR", realType}, {"ShE", emptySpace}})},
              {"Font", dict({{"F1", font}})}});
    const Handle contents = pdf.newStream(std::string(
        "q 20 0 0 20 100 100 cm /Im1 Do Q\n"
        "q 20 0 0 20 200 100 cm /Im2 Do Q\n"
        "q /Lab1 cs 50 10 20 sc 300 100 20 20 re f Q\n"
        "q 0 1 0.5 0 k 400 100 20 20 re f Q\n"
        "q 10 300 100 100 re W n /Sh8 sh Q\n"
        "q 0 0 1 rg 1 0 0 RG BT /F1 20 Tf 10 500 Td 1 Tr (a) Tj 4 Tr (b) Tj 0 Tr (c) Tj ET Q\n"
        "q 10 600 100 100 re W n /ShR sh Q\n"
        "q 200 600 100 100 re W n /ShE sh Q\n"
        "BT ET\n"
        "q 0.25 g /DeviceGray CS 0.75 SC 500 100 20 20 re B Q\n"
        "BT /F1 20 Tf 400 500 Td (d) Tj ET\n"));
    const Handle page = pdf.makeIndirectObject(dict({{"Type", name("Page")},
                                                     {"MediaBox", numbers({0, 0, 612, 792})},
                                                     {"Resources", resources},
                                                     {"Contents", contents}}));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    QPDFWriter writer(pdf, path.c_str());
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.write();
}
