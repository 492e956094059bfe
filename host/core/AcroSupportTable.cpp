// The "AcroSupport" table: table versions, error texts, replaced entries, fixed-point
// arithmetic and memory.
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/FixedPoint.h"
#include "core/Paths.h"
#include "core/Streams.h"
#include "core/TableInstances.h"
#include "core/TableRegistry.h"

#include <cstdlib>
#include <cstring>

namespace host {
namespace {

uint32_t GetTableVersion(HostTable table) {
    faults().enter("HostAcroSupportGetTableVersion");
    return tables().versionOf(table);
}

void GetErrorText(int32_t code, char* buffer, uint32_t size) {
    faults().enter("HostAcroSupportGetErrorText");
    // A zero size is refused, since there would be no room even for the terminating NUL.
    if (buffer == nullptr || size == 0)
        raise(BadParameter);
    const std::string text = errorText(code);
    // The text is cut to size - 1 bytes and always terminated. For example, a 20-byte text into an
    // 8-byte buffer copies 7 bytes and a NUL.
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// extensionId and flag are ignored; the replacement is recorded against the table and selector
// only.
void ReplaceEntry(HostTable table, uint32_t selector, HostCallback replacement,
                  uint32_t /*extensionId*/, uint16_t /*flag*/) {
    faults().enter("HostAcroSupportReplaceEntry");
    tables().replaceEntry(table, selector, replacement);
}

HostCallback GetReplacedEntry(HostTable table, uint32_t selector, HostCallback replacement) {
    faults().enter("HostAcroSupportGetReplacedEntry");
    return tables().replacedEntry(table, selector, replacement);
}

// The fixed-point conversions, ConcatMatrix, TransformRect and Free enter no fault point, unlike
// the other entries.
float FixedToFloat(HostFixed value) {
    return fixedToFloat(value);
}

HostFixed FloatToFixed(float value) {
    return floatToFixed(value);
}

void ConcatMatrix(HostFixedMatrix* result, const HostFixedMatrix* first,
                  const HostFixedMatrix* second) {
    // Any null pointer raises BadParameter before anything is written to result.
    if (result == nullptr || first == nullptr || second == nullptr)
        raise(BadParameter);
    *result = concatMatrix(*first, *second);
}

void TransformRect(HostFixedRect* out, const HostFixedMatrix* matrix, const HostFixedRect* in) {
    if (out == nullptr || matrix == nullptr || in == nullptr)
        raise(BadParameter);
    *out = transformRect(*matrix, *in);
}

HostStream OpenMemoryStream(const char* data, uint32_t length) {
    faults().enter("HostAcroSupportOpenMemoryStream");
    return streams().openMemory(data, length);
}

uint32_t StreamRead(void* buffer, uint32_t itemSize, uint32_t count, HostStream stream) {
    faults().enter("HostAcroSupportStreamRead");
    // The stream is looked up before the buffer is checked, so an unknown stream fails first. A
    // null buffer is allowed only when itemSize or count is zero, since nothing is then read.
    ReadStream& s = streams().get(stream);
    if (buffer == nullptr && itemSize != 0 && count != 0)
        raise(BadParameter);
    return static_cast<uint32_t>(s.read(buffer, itemSize, count));
}

void StreamClose(HostStream stream) {
    faults().enter("HostAcroSupportStreamClose");
    streams().close(stream);
}

HostFileSys GetDefaultFileSys() {
    faults().enter("HostAcroSupportGetDefaultFileSys");
    return paths().defaultFileSys();
}

char* PathToDisplayString(HostFileSys /*fileSys*/, HostPath path) {
    faults().enter("HostAcroSupportPathToDisplayString");
    // The path's stored text is handed out directly with const cast away, and the file system
    // argument is ignored.
    return const_cast<char*>(paths().text(path));
}

// The file system may be null (after the file dialogs) or the one a folder dialog gave.
void ReleasePath(HostFileSys /*fileSys*/, HostPath path) {
    faults().enter("HostAcroSupportReleasePath");
    paths().release(path);
}

void* Alloc(uint32_t size) {
    faults().enter("HostAcroSupportAlloc");
    // A zero-byte request still gets a one-byte block, so success always returns a non-null
    // pointer and null means only failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        raise(OutOfMemory);
    return block;
}

void Free(void* block) {
    // Blocks come from Alloc's malloc, so std::free matches them, and a null block does nothing.
    std::free(block);
}

} // namespace

HostAcroSupportTable& acroSupportTable() {
    // Designated initializers must follow the table's declaration order, so entries here keep that
    // order.
    static HostAcroSupportTable table{
        .GetTableVersion = GetTableVersion,
        .GetErrorText = GetErrorText,
        .ReplaceEntry = ReplaceEntry,
        .GetReplacedEntry = GetReplacedEntry,
        .FixedToFloat = FixedToFloat,
        .FloatToFixed = FloatToFixed,
        .ConcatMatrix = ConcatMatrix,
        .TransformRect = TransformRect,
        .GetDefaultFileSys = GetDefaultFileSys,
        .PathToDisplayString = PathToDisplayString,
        .ReleasePath = ReleasePath,
        .OpenMemoryStream = OpenMemoryStream,
        .StreamRead = StreamRead,
        .StreamClose = StreamClose,
        .Alloc = Alloc,
        .Free = Free,
    };
    return table;
}

} // namespace host
