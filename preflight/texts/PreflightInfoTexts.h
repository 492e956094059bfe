// The captions and fixed values of the information pane, in English and Chinese; each is chosen
// by the language where it is shown.
#pragma once

#include "PreflightSettings.h"

struct PreflightBilingual {
    const char* english;
    const char* chinese;

    const char* Text() const { return PreflightChoose(english, chinese); }
};

namespace InfoText {

extern const PreflightBilingual ObjectType, Path, Paint, ColorSpace, Color, Image, WidthHeight,
    ImageColorSpace, Bpc, Encoding, Shading, ShadingType, Text, FontName, FontType, Unknown,
    PdfVersion, PdfxVersion, DocumentEncoding, Printing, EditContent, CopyContent, AuthorizedForm,
    PageSize, BlankPage, Layers, MaxTotalInk, CurrentSeparations, Annotations, Forbidden, Allowed,
    LowResolution, HighResolution, Yes, No;

// Captions and values only the browser window's rows show.
extern const PreflightBilingual Overprint, OverprintMode, SoftMask, ImageType, SMask, CharSet,
    TextEncoding, TextColor, MaskedImage, NormalImage, HasSMask, NoSMask;

} // namespace InfoText

// The label before the object index: "Pages:" in "Page" mode, else the text table's "Objects:".
const char* CounterLabelText(bool pageMode);
