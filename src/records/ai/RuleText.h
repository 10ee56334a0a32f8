#pragma once

// The pieces of the bodies that are written as text. Their layout, down to the uneven blanks, is
// what devices have always been sent, and no tree writer would give it.

#include <string>
#include <vector>

#include "Orvane/records/ai/AlarmRegionPoint.h"

namespace Orvane::rule_text {

/// The numbers in which event rules differ.
struct Trigger {
  int type = 0;
  int targetType = 0;
  int maxTargetNum = 1;
  int sensitive = 100;
  int duration = 0;
  int triggerInterval = 0;
  int countInterval = 0;
  int maxTriggerValid = 0;
};

/// A text as a JSON string.
std::string Quoted(const std::string& text);

/// A JSON array of `write(item)` for each item.
template <class T, class Writer>
std::string Array(const std::vector<T>& items, const Writer& write) {
  std::string text = "[";
  for (const T& item : items) {
    if (&item != &items.front()) text += ',';
    text += write(item);
  }
  return text + ']';
}

/// The member "RulePolygon".
std::string Polygon(const std::vector<AlarmRegionPoint>& points);

/// The member "EventRule", with one rule for these models in one region.
std::string EventRule(const Trigger& trigger, const std::vector<std::string>& modelIds,
                      const std::vector<AlarmRegionPoint>& points);

}  // namespace Orvane::rule_text
