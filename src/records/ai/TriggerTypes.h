#pragma once

// A device's numbers for what makes a rule fire.

namespace Orvane {

inline constexpr int kTriggerComparison = 1073754112;
inline constexpr int kTriggerPlain = 1073758209;
inline constexpr int kTriggerDetection = 1073758210;
inline constexpr int kTriggerRatio = 1073758215;
inline constexpr int kTriggerRegion = 1073758216;
inline constexpr int kTriggerOcr = 1073758217;

}  // namespace Orvane
