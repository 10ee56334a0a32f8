#pragma once

// The leaves that capability documents are made of. No reader clears a flag that is already set.

#include <string>
#include <utility>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A base for a client's own capability classes.
class ORVANE_API CBaseCapability {
 public:
  CBaseCapability() = default;
  bool Capable() const { return capable_; }

 protected:
  explicit CBaseCapability(bool capable) : capable_(capable) {}
  void SetCapable(bool capable) { capable_ = capable; }

 private:
  bool capable_ = false;
};

/// A default value.
struct ORVANE_API DefaultElement {
  void SetCapable() { present = true; }
  bool operator==(const DefaultElement&) const = default;

  bool present = false;
  int value = 0;
};

/// A range of integers with an optional default.
struct ORVANE_API MinMaxElement {
  explicit MinMaxElement(xmlNode* first = nullptr) { Parse(first); }
  /// Reads the elements Min, Max and Default; present when both bounds were given.
  void Parse(xmlNode* first);
  /// Reads the attributes min and max; present when both were given and not both are 0.
  void ParseProp(xmlNode* element);
  bool operator==(const MinMaxElement&) const = default;

  bool present = false;
  int min = 0;
  int max = 0;
  bool hasDefault = false;
  int defaultValue = 0;
};

/// A list of allowed integers with an optional default.
struct ORVANE_API RangeElement {
  explicit RangeElement(xmlNode* first = nullptr) { Parse(first); }
  /// Reads the element Range, and the default only when `first` is itself the element Default.
  void Parse(xmlNode* first);
  bool operator==(const RangeElement&) const = default;

  bool present = false;
  std::vector<int> range;
  bool hasDefault = false;
  int defaultValue = 0;
};

/// A setting that a device describes by bounds, by a list, or by both.
struct ORVANE_API MinMaxOrRangeElement {
  explicit MinMaxOrRangeElement(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);
  bool operator==(const MinMaxOrRangeElement&) const = default;

  bool present = false;
  MinMaxElement minMax;
  RangeElement range;
};

/// A range in the attributes min and max, which here may both be 0.
struct ORVANE_API MinMaxPropElement {
  explicit MinMaxPropElement(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  bool operator==(const MinMaxPropElement&) const = default;

  bool present = false;
  int min = 0;
  int max = 0;
};

/// The allowed values that the attributes opt and attri list.
template <class T>
struct OptElement {
  OptElement() = default;
  OptElement(const OptElement&) = default;
  OptElement(OptElement&&) noexcept = default;
  OptElement& operator=(const OptElement&) = default;
  /// Takes over both lists. An element assigned to itself keeps them.
  OptElement& operator=(OptElement&& other) noexcept {
    if (this != &other) {
      present = other.present;
      opt = std::move(other.opt);
      attri = std::move(other.attri);
    }
    return *this;
  }
  ~OptElement() = default;

  /// Present as soon as either attribute exists, even an empty one.
  ORVANE_API void ParseProp(xmlNode* element);
  bool operator==(const OptElement&) const = default;

  bool present = false;
  std::vector<T> opt;
  std::vector<T> attri;
};

/// An element's text as a value; an empty element gives none.
template <class T>
struct ValueElement {
  ORVANE_API void Parse(xmlNode* element);
  bool operator==(const ValueElement&) const = default;

  bool has = false;
  T value{};
};

/// The number in one attribute: "size" for the most entries of a list, "max" for an upper limit.
template <class T>
struct AttrElement {
  explicit AttrElement(std::string attribute) : name(std::move(attribute)) {}
  ORVANE_API void ParseProp(xmlNode* element);
  bool operator==(const AttrElement&) const = default;

  bool has = false;
  T value{};
  std::string name;
};

/// The ranges that a rectangle's position and size may take.
struct ORVANE_API RectCap {
  explicit RectCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxPropElement xCoordinate;
  MinMaxPropElement yCoordinate;
  MinMaxPropElement width;
  MinMaxPropElement height;
};

/// A pair of bounds.
struct ORVANE_API struRange {
  int min = 0;
  int max = 0;
};

}  // namespace Orvane
