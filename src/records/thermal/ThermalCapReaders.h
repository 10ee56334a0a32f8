#pragma once

// Reading a "ThermalCap" element where it lies, inside a larger document.

#include "Orvane/records/thermal/ThermalCap.h"

namespace Orvane {

void ReadThermalCap(xmlNode* element, ThermalCap& out);
void ReadKorvaThermalCap(xmlNode* element, KorvaThermalCap& out);

}  // namespace Orvane
