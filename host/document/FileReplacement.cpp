/*
 * Whole-file writes go to win32::replaceFile, whose folder-sync step first asks the host's fault
 * injection at "sync folder".
 */
#include "document/FileReplacement.h"

#include "core/FaultInjection.h"

#include "win32/FileReplacement.h"

namespace host {

void replaceFile(const std::string& path, const std::function<void(std::FILE*)>& write) {
    win32::replaceFile(path, write, [] { return faults().enter("sync folder"); });
}

} // namespace host
