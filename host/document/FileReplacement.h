// The host's writes of whole files go through the stand-in's one way of replacing a file
// (win32/FileReplacement.h); the folder's sync answers to the host's fault injection.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace host {

// Replaces the file at path (or the one its links lead to) with what write() puts into the open
// temporary. Throws win32::FileReplacementError naming the failure, or what write() threw.
void replaceFile(const std::string& path, const std::function<void(std::FILE*)>& write);

} // namespace host
