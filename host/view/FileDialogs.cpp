/*
 * Each dialog call first logs its kind, its title and the extensions of every filter descriptor,
 * then takes the operator's queued answer of the matching kind. An accepted answer becomes a new
 * path for the caller, and the log entry is marked chosen with the path text. For open dialogs the
 * chosen file's extension must match an offered one, ignoring case, and any further files named by
 * the same answer follow it in the open list. A cancelled answer leaves the entry unchosen and the
 * caller's path untouched.
 */
#include "view/FileDialogs.h"

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextObjects.h"
#include "view/OperatorAnswers.h"

#include <algorithm>

namespace host {

namespace {
// Lowercases ASCII only; every other byte passes through unchanged, so non-ASCII extensions must
// match exactly.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

// The text after the last dot, unless that dot is inside a directory name: "C:\a.b\file" gives ""
// because the dot comes before the last slash, "x.PDF" gives "PDF", and a trailing dot gives "".
std::string extensionOf(const std::string& windowsPath) {
    const size_t slash = windowsPath.find_last_of("\\/");
    const size_t dot = windowsPath.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return windowsPath.substr(dot + 1);
}
} // namespace

FileDialogs& fileDialogs() {
    static FileDialogs instance;
    return instance;
}

// Undersized params are rejected before anything is logged; a null filter array or a null filter
// entry adds no extensions. The returned reference points into log_ and is valid only until the
// next record.
FileDialogRecord& FileDialogs::record(const char* kind, const HostFileDialogParams& params) {
    if (params.size < HostFileDialogParamsSize)
        raise(BadParameter);
    FileDialogRecord r;
    r.kind = kind;
    if (params.title != nullptr)
        r.title = textObjects().bytes(params.title);
    for (uint16_t i = 0; params.filters != nullptr && i < params.filterCount; ++i) {
        const HostFileFilter* filter = params.filters[i];
        for (uint32_t d = 0; filter != nullptr && d < filter->descriptorCount; ++d)
            r.extensions.emplace_back(filter->descriptors[d].extension);
    }
    log_.push_back(std::move(r));
    return log_.back();
}

bool FileDialogs::run(const char* kind, OperatorAnswer::Kind answerKind,
                      const HostFileDialogParams& params, HostPath& path) {
    FileDialogRecord& r = record(kind, params);
    // The quoted title names the dialog in the error raised when no answer of this kind is at the
    // head of the queue.
    const OperatorAnswer answer = operatorAnswers().take(answerKind, "\"" + r.title + "\"");
    if (!answer.accept)
        return false;
    if (answerKind == OperatorAnswer::OpenFile) {
        const std::string extension = lower(extensionOf(answer.value));
        // With no extensions offered any file is accepted; otherwise offered "pdf" accepts
        // "Doc.PDF".
        if (!r.extensions.empty() &&
            std::none_of(r.extensions.begin(), r.extensions.end(),
                         [&](const std::string& offered) { return lower(offered) == extension; }))
            throw OperatorError("the open-file dialog \"" + r.title + "\" does not offer " +
                                answer.value);
    }
    r.chosen = true;
    r.path = answer.value;
    path = paths().make(answer.value);
    // Overwritten on every accepted run, so openFile reads only the answer it has just taken.
    moreChosen_ = answer.more;
    return true;
}

bool FileDialogs::chooseFolder(const HostFileDialogParams& params, HostPath& path) {
    return run("folder", OperatorAnswer::ChooseFolder, params, path);
}

bool FileDialogs::openFile(const HostFileDialogParams& params, HostPath& path) {
    if (!run("open", OperatorAnswer::OpenFile, params, path))
        return false;
    // The first chosen path leads the list, and assign discards the list left by any earlier open
    // dialog.
    openList_.assign(1, path);
    for (const std::string& more : moreChosen_)
        openList_.push_back(paths().make(more));
    return true;
}

bool FileDialogs::saveFile(const HostFileDialogParams& params, HostPath& path) {
    return run("save", OperatorAnswer::SaveFile, params, path);
}

} // namespace host
