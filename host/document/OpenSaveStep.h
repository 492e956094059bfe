// The command-line host's open-and-save step: opens a PDF file, saves it into another file
// (when one is given) and closes it.
#pragma once

#include <ostream>
#include <string>

namespace host {

// Answers 0 on success; 1 with the reason written to `errors` when the file is refused or
// cannot be written.
int openAndSaveAs(const std::string& in, const std::string& out, std::ostream& errors);

} // namespace host
