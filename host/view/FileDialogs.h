// The host's open, save and folder dialogs: recorded with their titles and filters, answered
// from the operator's queue.
#pragma once

#include "host/HostRecords.h"
#include "view/OperatorAnswers.h"

#include <string>
#include <vector>

namespace host {

struct FileDialogRecord {
    std::string kind; // "open", "save", "folder"
    std::string title;
    std::vector<std::string> extensions; // of the filters, without dots
    bool chosen = false;
    std::string path; // Windows path text
};

class FileDialogs {
public:
    // Each answers whether the operator chose; the path is a new HostPath the caller releases.
    bool chooseFolder(const HostFileDialogParams& params, HostPath& path);
    // Only files whose extension matches a filter (ignoring case) are offered: a queued answer
    // naming another file fails the run.
    bool openFile(const HostFileDialogParams& params, HostPath& path);
    bool saveFile(const HostFileDialogParams& params, HostPath& path);

    const std::vector<FileDialogRecord>& log() const { return log_; }
    // The list OpenFileDialog hands out stays host-owned until the next open dialog; the paths
    // in it are the caller's to release, every one of them.
    HostPath* openList() { return openList_.data(); }
    uint16_t openCount() const { return static_cast<uint16_t>(openList_.size()); }
    void reset() { log_.clear(); }

private:
    FileDialogRecord& record(const char* kind, const HostFileDialogParams& params);
    bool run(const char* kind, OperatorAnswer::Kind answerKind, const HostFileDialogParams& params,
             HostPath& path);

    std::vector<FileDialogRecord> log_;
    std::vector<HostPath> openList_;
    std::vector<std::string> moreChosen_; // of the last answer taken
};

FileDialogs& fileDialogs();

} // namespace host
