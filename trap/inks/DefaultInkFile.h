// "default.ink" in the settings folder: the process inks with their usual densities, written
// when the file is missing so the ink settings always have a set to offer.
#pragma once

#include <cstdint>

// Writes the file only when none of that name exists; answers whether the file exists after.
bool WriteDefaultInkFile();
