#include "view/Alerts.h"

namespace host {

Alerts& alerts() {
    static Alerts instance;
    return instance;
}

} // namespace host
