// Numbers of Cos objects read without a host error. The host keeps integers of 32 bits, and
// raises "Wrong object type." when asked for one that a file stores beyond them; it hands reals
// out as floats. A stored number beyond what the host holds counts as no number, as a value of
// another kind does, so that one damaged value never ends the reading of the others.
#pragma once

#include "host/Host.h"

#include <optional>

// An integer object's value; nothing for any other object and for an integer beyond 32 bits.
// The host tells those apart only by the integer's reading as a real, which a float rounds:
// an integer within 64 of either end of the range counts as beyond it as well.
std::optional<int32_t> ReadCosInteger(HostCosObj obj);

// The value of an integer or a real within the range of the host's 32-bit integers; nothing for
// any other object, for a real outside that range and for one that is no finite number.
std::optional<double> ReadCosNumber(HostCosObj obj);
