// The symbols a shared library exports: the defined, global or weak entries of its dynamic
// symbol table, read from the ELF file.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> exportedSymbols(const std::string& path);
