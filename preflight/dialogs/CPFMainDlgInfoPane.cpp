// The information pane: rows of caption and value that describe the outlined object, or the
// document fact behind a document-level check; five rows in the results dialog, seven with more
// about the object in the browser window while it is shown.
#include "CPFMainDlg.h"

#include "PreflightInfoTexts.h"
#include "PreflightResourceIds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace InfoText;

// Writes captions and values into the information pane's numbered rows. PrepareInfoPane runs when
// a check is chosen. Document-level categories only set bInfoByCategory; element categories write
// their kind's captions from KindTable; other categories hide every row until an element writes
// its own. Afterwards, EnsureCaptions rewrites captions only when bInfoByCategory is off or
// nInfoLayout names another kind, so elements of one kind reuse the layout. ShowDocumentInfo looks
// up the check in DocumentFacts and fills a single row.
struct KindCaptions {
    int kind;
    const PreflightBilingual* name;
    std::vector<const PreflightBilingual*> rows;        // rows 1 on, results dialog
    std::vector<const PreflightBilingual*> browserRows; // rows 1 on, browser window
};

// Each list's order must match the row numbers the element methods write. For example, an image in
// the browser uses row 1 for ImageType and row 6 for SMask.
const KindCaptions KindTable[] = {
    {HostElementPath,
     &Path,
     {&Paint, &ColorSpace, &Color},
     {&Paint, &ColorSpace, &Color, &Overprint, &OverprintMode, &SoftMask}},
    {HostElementImage,
     &Image,
     {&WidthHeight, &ImageColorSpace, &Bpc, &Encoding},
     {&ImageType, &WidthHeight, &ImageColorSpace, &Bpc, &Encoding, &SMask}},
    {HostElementShading,
     &Shading,
     {&ShadingType, &ImageColorSpace},
     {&ShadingType, &ImageColorSpace}},
    {HostElementText,
     &Text,
     {&FontName, &FontType},
     {&FontName, &FontType, &CharSet, &TextEncoding, &ColorSpace, &TextColor}},
};

std::string Format(const char* format, double a, double b = 0) {
    char text[64];
    // Both numbers are always passed; a format with one conversion leaves the second unused. Text
    // longer than the buffer is cut short.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string Permission(int value) {
    return (value == 0 ? Forbidden : Allowed).Text();
}

std::string YesNo(int value) {
    return (value != 0 ? Yes : No).Text();
}

// The fact a document-level check shows, and how it is written.
struct DocumentFact {
    int category, check;
    const PreflightBilingual* caption;
    std::string (*value)(CPFInfoRecorder& recorder);
};

const DocumentFact DocumentFacts[] = {
    {1, 1, &PdfVersion, [](CPFInfoRecorder& r) { return Format("%.1f", r.Facts().fPdfVersion); }},
    {1, 2, &PdfxVersion, [](CPFInfoRecorder& r) { return std::string(r.Facts().szPdfxVersion); }},
    {1, 3, &DocumentEncoding,
     [](CPFInfoRecorder& r) { return std::string(r.Facts().nDocEncoding ? "Binary" : "ASCII"); }},
    {2, 1, &Printing,
     [](CPFInfoRecorder& r) {
         const int printing = r.Facts().nPrinting;
         // 0 is forbidden, 1 is low resolution, and any other value, such as 2, is high
         // resolution.
         return std::string((printing == 0   ? Forbidden
                             : printing == 1 ? LowResolution
                                             : HighResolution)
                                .Text());
     }},
    {2, 2, &EditContent, [](CPFInfoRecorder& r) { return Permission(r.Facts().nEditContent); }},
    {2, 3, &CopyContent, [](CPFInfoRecorder& r) { return Permission(r.Facts().nCopyContent); }},
    {2, 4, &AuthorizedForm, [](CPFInfoRecorder& r) { return Permission(r.Facts().nAnnotForms); }},
    {3, 1, &PageSize,
     [](CPFInfoRecorder& r) {
         return Format("[%.2f %.2f]", r.Facts().fPageSize[0], r.Facts().fPageSize[1]);
     }},
    {3, 2, &BlankPage, [](CPFInfoRecorder& r) { return YesNo(r.Facts().nBlankPage); }},
    {3, 3, &Layers, [](CPFInfoRecorder& r) { return YesNo(r.Facts().nLayers); }},
    {5, 9, &MaxTotalInk, [](CPFInfoRecorder& r) { return std::to_string(r.Facts().nMaxTotalInk); }},
    {5, 10, &CurrentSeparations,
     [](CPFInfoRecorder& r) { return std::to_string(r.GetMaxSeparations()); }},
    {11, 1, &Annotations,
     [](CPFInfoRecorder& r) { return std::to_string(r.Facts().nAnnotations); }},
};

} // namespace

void CPFMainDlg::SetInfoRow(int row, const char* caption, const char* value) {
    const PreflightPaneControls& pane = Pane();
    HWND window = PaneWindow();
    // A missing pane window or a row outside 0 to infoRows minus one is ignored, so writing a row
    // the current pane lacks does nothing.
    if (!window || row < 0 || row >= pane.infoRows)
        return;
    // A null caption or value leaves that control unchanged, which is how SetInfoValue writes only
    // the value.
    if (caption)
        ::SetDlgItemTextA(window, pane.CaptionId(row), caption);
    if (value)
        ::SetDlgItemTextA(window, pane.ValueId(row), value);
}

void CPFMainDlg::SetInfoValue(int row, const char* value) {
    SetInfoRow(row, nullptr, value);
}

void CPFMainDlg::ShowInfoRow(int row, bool show, bool valueOnly) {
    const PreflightPaneControls& pane = Pane();
    HWND window = PaneWindow();
    if (!window || row < 0 || row >= pane.infoRows)
        return;
    if (!valueOnly)
        ::ShowWindow(::GetDlgItem(window, pane.CaptionId(row)), show ? SW_SHOW : SW_HIDE);
    ::ShowWindow(::GetDlgItem(window, pane.ValueId(row)), show ? SW_SHOW : SW_HIDE);
}

void CPFMainDlg::ShowInfoRows(int count) {
    // The first count rows are shown and the rest are hidden; a count of 1 leaves only row 0.
    for (int row = 0; row < Pane().infoRows; ++row)
        ShowInfoRow(row, row < count);
}

void CPFMainDlg::ClearInfoValues() {
    for (int row = 0; row < Pane().infoRows; ++row)
        SetInfoValue(row, "");
}

void CPFMainDlg::ShowElementCaptions(int kind) {
    const bool browser = BrowserShown();
    for (const KindCaptions& k : KindTable) {
        if (k.kind != kind)
            continue;
        SetInfoRow(0, ObjectType.Text(), k.name->Text());
        int row = 1;
        // The row counter ends one past the last caption. A path in the browser has six captions,
        // so rows 0 to 6 are shown.
        for (const PreflightBilingual* caption : browser ? k.browserRows : k.rows)
            SetInfoRow(row++, caption->Text(), nullptr);
        ShowInfoRows(row);
        nInfoLayout = kind;
        return;
    }
}

void CPFMainDlg::EnsureCaptions(int kind) {
    // bInfoByCategory off always rewrites the captions, so each element shows its own.
    if (!(bInfoByCategory && nInfoLayout == kind))
        ShowElementCaptions(kind);
}

void CPFMainDlg::PrepareInfoPane(int category, int check) {
    // -1 matches no kind, so the next EnsureCaptions call writes captions unless
    // ShowElementCaptions below sets a kind.
    nInfoLayout = -1;
    // These are exactly the category and check pairs with entries in DocumentFacts.
    const bool documentLevel = category == 1 || category == 2 || category == 3 || category == 11 ||
                               (category == 5 && (check == 9 || check == 10));
    if (documentLevel) {
        bInfoByCategory = 1;
        return;
    }
    int kind = 0;
    switch (category) {
    case 4:
        kind = HostElementPath;
        break;
    case 6:
        kind = HostElementImage;
        break;
    case 7:
        kind = HostElementShading;
        break;
    case 8:
    case 9:
        kind = HostElementText;
        break;
    default:
        // The captions follow each element's kind: those shown before (a document fact's) go
        // until an element shows its own.
        bInfoByCategory = 0;
        ShowInfoRows(0);
        return;
    }
    bInfoByCategory = 1;
    ShowElementCaptions(kind);
}

void CPFMainDlg::ShowDocumentInfo(int category, int check) {
    if (!pRecorder)
        return;
    for (const DocumentFact& fact : DocumentFacts) {
        // A check with no entry leaves the pane unchanged.
        if (fact.category != category || fact.check != check)
            continue;
        const std::string value = fact.value(*pRecorder);
        SetInfoRow(0, fact.caption->Text(), value.c_str());
        ShowInfoRows(1);
        return;
    }
}
