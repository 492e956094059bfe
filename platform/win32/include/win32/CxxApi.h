// C++ interfaces of the stand-in (tests, the operator, the MFC layer, resource tables) are
// exported from its shared library like the C functions.
#pragma once

#define WIN32_CXX_API __attribute__((visibility("default")))
