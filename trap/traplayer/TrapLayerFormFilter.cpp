// The layer-form filter: the form's content line by line, its marker lines handled as in the
// page content.
#include "TrapLayerFilters.h"
#include "TrapLayerMarkers.h"

namespace {

constexpr char SaveStateLine[] = " q\n";

class FormLineFilter {
public:
    FormLineFilter(HostStream data, ContentBuffer* out) : data_(data), out_(out) {}

    void Run() {
        char byte = 0;
        while (HostAcroSupportStreamRead(&byte, 1, 1, data_) == 1) {
            line_[n_++] = byte;
            // A line longer than the buffer goes on in pieces; no marker is that long.
            if (byte == '\n' || byte == '\r' || n_ == TrapFormLineSize)
                HandleLine();
        }
        // The last line need not end in a line end.
        if (n_ > 0)
            HandleLine();
    }

private:
    void HandleLine() {
        const uint32_t n = n_;
        n_ = 0;
        if (first_) {
            // A layer form's first byte is not part of what it draws.
            first_ = false;
            if (n > 1)
                out_->Append(line_ + 1, n - 1);
            return;
        }
        // " q" (and, compared without case, " Q") stays whatever is left out, so that the
        // graphics-state saves and restores stay paired.
        if (n == sizeof SaveStateLine - 1 && TrapTextEqualsNoCase(line_, SaveStateLine, n)) {
            out_->Append(line_, n);
            return;
        }
        const bool bareLineEnd = n == 1 && (line_[0] == '\n' || line_[0] == '\r');
        if (ApplyTrapMarkerLine(ClassifyTrapMarkerLine(line_, n), line_, n, bareLineEnd,
                                &bSkipping_, out_)) {
            char dropped = 0;
            HostAcroSupportStreamRead(&dropped, 1, 1, data_);
        }
    }

    HostStream data_;
    ContentBuffer* out_;
    char line_[TrapFormLineSize];
    uint32_t n_ = 0;
    bool first_ = true;
    int32_t bSkipping_ = 0;
};

} // namespace

void FilterTrapLayerForm(HostStream data, ContentBuffer* out) {
    FormLineFilter(data, out).Run();
}
