/*
 * Reads the whole file into memory, checks that it is a 64-bit ELF file, then walks every section
 * header. For each dynamic symbol table it finds, it reads the string table named by that
 * section's link and collects the names of defined symbols with global, weak or unique binding.
 * Names come back in table order, and duplicates are kept. Every read goes through one bounds
 * check that throws on data past the end of the file.
 */
#include "ElfExports.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::string> exportedSymbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0 ||
        bytes[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF file");
    // Returns a pointer into the file's bytes only when offset through offset+size lies inside the
    // file, and throws "is truncated" otherwise.
    auto at = [&](size_t offset, size_t size) {
        if (offset + size > bytes.size())
            throw std::runtime_error(path + " is truncated");
        return bytes.data() + offset;
    };
    Elf64_Ehdr header;
    std::memcpy(&header, at(0, sizeof header), sizeof header);
    std::vector<std::string> names;
    for (size_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        std::memcpy(&section, at(header.e_shoff + i * header.e_shentsize, sizeof section),
                    sizeof section);
        if (section.sh_type != SHT_DYNSYM)
            continue;
        Elf64_Shdr strings;
        std::memcpy(&strings,
                    at(header.e_shoff + section.sh_link * header.e_shentsize, sizeof strings),
                    sizeof strings);
        // The entry count is the section size over the 24-byte symbol size, so a 240-byte table
        // gives 10 entries. Entry 0 is the null symbol, which the SHN_UNDEF test below skips.
        for (size_t s = 0; s < section.sh_size / sizeof(Elf64_Sym); ++s) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, at(section.sh_offset + s * sizeof symbol, sizeof symbol),
                        sizeof symbol);
            const unsigned bind = ELF64_ST_BIND(symbol.st_info);
            // Undefined entries are imports of other libraries, and local binding is never visible
            // outside, so both are skipped.
            if (symbol.st_shndx == SHN_UNDEF ||
                (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE))
                continue;
            names.emplace_back(at(strings.sh_offset + symbol.st_name, 1));
        }
    }
    return names;
}
