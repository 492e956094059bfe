#include "mfc/CDC.h"

#include <map>
#include <memory>

CDC* CDC::FromHandle(HDC dc) {
    // Temporary objects live as long as the module; a DC handle is reused only after release.
    static std::map<HDC, std::unique_ptr<CDC>> temporaries;
    auto& entry = temporaries[dc];
    if (!entry)
        entry = std::make_unique<CDC>(dc);
    return entry.get();
}
