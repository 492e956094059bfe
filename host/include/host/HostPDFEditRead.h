// "PDFEditRead": reading content elements, graphic states, colour spaces, fonts, clips.
#pragma once

#include "host/HostRecords.h"
#include "host/HostTables.h"

// Codes answered by HostPDFEditReadGetElementType. This host never answers 14 (callers treat
// it as a leaf with a box) and answers 17 only for trees a test builds.
enum HostElementType : int32_t {
    // The values are the host's own codes as GetElementType answers them, so they must not be
    // renumbered; the gaps between them are not kinds this header names. A text element is what
    // the GetTextRun operations and GetTextFont take, together with a run index and an indexKind
    // selector.
    HostElementText = 1,
    // The element GetPathPaintOp takes; its answer is a mask of the HostPaint bits declared below.
    HostElementPath = 2,
    // Read through GetImageAttributes, GetImageColorSpace, GetImageFilters and TestImageSoftMask;
    // the colour space comes back as a HostColorSpace that the family, component and Cos queries
    // accept.
    HostElementImage = 3,
    // A form's content and matrix are read through GetFormContent and GetFormMatrix, which sit in
    // the PDFEditWrite table, not this one.
    HostElementForm = 4,
    // Walked through GetContainerContent, which yields a nested HostContent to count and index
    // like a page's own; GetContainerProperties also writes an inline flag through its second
    // argument.
    HostElementContainer = 12,
    HostElementLeaf = 14,
    // Its only reader here is GetShadingCosObj, which answers the element's PDF object.
    HostElementShading = 16,
    // Nested content comes from GetGroupContent and is replaced through SetGroupContent in the
    // PDFEditWrite table.
    HostElementGroup = 17,
};

// Bits answered by HostPDFEditReadGetPathPaintOp.
constexpr uint32_t HostPaintStroke = 1;
constexpr uint32_t HostPaintFill = 2;        // non-zero winding rule
constexpr uint32_t HostPaintEvenOddFill = 4; // even-odd rule
// Masking with both fill bits asks whether the path is filled under either rule: a paint op of 5
// (stroke plus even-odd fill) gives 5 & 6 = 4, so it counts as filled, while a stroke-only op of 1
// gives 0.
constexpr uint32_t HostPaintAnyFill = HostPaintFill | HostPaintEvenOddFill;

// ReleaseObject takes the object as void*: it accepts a HostExtGState, HostSoftMask or
// HostColorSpace alike, each of which converts to it implicitly.
#define HOST_PDFEDITREAD_OPERATIONS(X)                                                             \
    /* elements */                                                                                 \
    X(int32_t, GetElementCount, (HostContent content), (content))                                  \
    X(HostElement, GetElement, (HostContent content, int32_t index), (content, index))             \
    X(int32_t, GetElementType, (HostElement element), (element))                                   \
    X(void, GetElementBBox, (HostElement element, HostFixedRect * out), (element, out))            \
    X(HostLayerMembership, GetElementLayerMembership, (HostElement element), (element))            \
    /* clips */                                                                                    \
    X(HostClip, GetElementClip, (HostElement element), (element))                                  \
    X(int32_t, GetClipItemCount, (HostClip clip), (clip))                                          \
    X(HostClipItem, GetClipItem, (HostClip clip, int32_t index), (clip, index))                    \
    X(HostBool, ClipItemContainsPoint, (HostClipItem item, HostFixed h, HostFixed v),              \
      (item, h, v))                                                                                \
    /* containers and groups */                                                                    \
    X(HostAtom, GetContainerTag, (HostElement container), (container))                             \
    X(HostCosObj, GetContainerProperties, (HostElement container, uint16_t * isInline),            \
      (container, isInline))                                                                       \
    X(HostContent, GetContainerContent, (HostElement container), (container))                      \
    X(HostContent, GetGroupContent, (HostElement group), (group))                                  \
    /* text */                                                                                     \
    X(int32_t, GetTextRunCount, (HostElement text), (text))                                        \
    X(void, GetTextRunBBox,                                                                        \
      (HostElement text, uint16_t indexKind, int32_t run, HostFixedRect * out),                    \
      (text, indexKind, run, out))                                                                 \
    X(HostBool, TextRunContainsPoint,                                                              \
      (HostElement text, uint16_t indexKind, int32_t run, HostFixed h, HostFixed v),               \
      (text, indexKind, run, h, v))                                                                \
    X(void, GetTextRunState,                                                                       \
      (HostElement text, uint16_t indexKind, int32_t run, HostTextState * out, uint32_t size),     \
      (text, indexKind, run, out, size))                                                           \
    X(void, GetTextRunGraphicState,                                                                \
      (HostElement text, uint16_t indexKind, int32_t run, HostGraphicState * out, uint32_t size),  \
      (text, indexKind, run, out, size))                                                           \
    X(HostFont, GetTextFont, (HostElement text, uint16_t indexKind, int32_t index),                \
      (text, indexKind, index))                                                                    \
    X(void, GetFontAttributes, (HostFont font, HostFontAttributes * out, uint32_t size),           \
      (font, out, size))                                                                           \
    /* graphic state */                                                                            \
    X(void, GetGraphicState, (HostElement element, HostGraphicState * out, uint32_t size),         \
      (element, out, size))                                                                        \
    X(HostCosObj, GetExtGStateCosObj, (HostExtGState extGState), (extGState))                      \
    X(HostSoftMask, GetExtGStateSoftMask, (HostExtGState extGState), (extGState))                  \
    X(HostCosObj, GetSoftMaskCosObj, (HostSoftMask softMask), (softMask))                          \
    /* paths, images, shadings */                                                                  \
    X(uint32_t, GetPathPaintOp, (HostElement path), (path))                                        \
    X(void, GetImageAttributes, (HostElement image, HostImageAttributes * out, uint32_t size),     \
      (image, out, size))                                                                          \
    X(HostColorSpace, GetImageColorSpace, (HostElement image), (image))                            \
    X(int32_t, GetImageFilters, (HostElement image, HostImageFilterArray * out), (image, out))     \
    X(HostBool, TestImageSoftMask, (HostElement image), (image))                                   \
    X(HostCosObj, GetShadingCosObj, (HostElement shading), (shading))                              \
    /* colour spaces */                                                                            \
    X(HostAtom, GetColorSpaceFamily, (HostColorSpace space), (space))                              \
    X(int32_t, GetColorSpaceComponents, (HostColorSpace space), (space))                           \
    X(HostCosObj, GetColorSpaceCosObj, (HostColorSpace space), (space))                            \
    X(HostFixed, GetDeviceNComponent, (HostDeviceNColor color, int32_t index), (color, index))     \
    /* reference-counted objects */                                                                \
    X(void, ReleaseObject, (void* object), (object))

// One function-pointer member per entry of the list above, in list order and null until the host
// fills the table, so inserting or reordering an entry moves every later member onto a different
// selector. Operations that fill a record through a size argument, such as GetGraphicState, are
// given the 32-bit size constant from HostRecords.h, for example HostGraphicStateSize.
struct HostPDFEditReadTable {
    HOST_PDFEDITREAD_OPERATIONS(HOST_TABLE_MEMBER)
};

// Builds an inline HostPDFEditRead<name> function per operation that casts
// HostTables.pdfEditRead.table to HostPDFEditReadTable and calls the matching member, so each call
// reads the slot at call time and works only after set-up has filled it; for example
// HostPDFEditReadGetElementCount(content) calls the GetElementCount member.
#define HOST_PDFEDITREAD_WRAPPER(...) HOST_TABLE_WRAPPER(PDFEditRead, pdfEditRead, __VA_ARGS__)
// Expanding the same list a second time keeps each wrapper's parameters identical to its table
// member's.
HOST_PDFEDITREAD_OPERATIONS(HOST_PDFEDITREAD_WRAPPER)
#undef HOST_PDFEDITREAD_WRAPPER
