#pragma once

#include <cstdint>
#include <type_traits>

namespace Orvane {

/// Named departures from a usual rule, joined with `|`. `Family` keeps XML's and JSON's apart.
template <class Family>
struct Tag {
  constexpr Tag operator|(Tag other) const { return {bits | other.bits}; }
  constexpr bool Has(Tag other) const { return (bits & other.bits) != 0; }

  std::uint32_t bits = 0;
};

/// A parameter that takes any of the tags `kAllowed`; another tag does not compile.
template <auto kAllowed>
struct Tags : std::remove_const_t<decltype(kAllowed)> {
  using AnyTag = std::remove_const_t<decltype(kAllowed)>;

  constexpr Tags() = default;
  consteval Tags(AnyTag tag) : AnyTag(tag) {
    if ((tag.bits & ~kAllowed.bits) != 0) ThisTagDoesNotApplyHere();
  }

  static void ThisTagDoesNotApplyHere() {}
};

}  // namespace Orvane
