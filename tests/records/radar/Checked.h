#pragma once

#include <string>

#include "support/Testing.h"

namespace Orvane {

/// The record that a fixture gives, once it has survived the fixture's damaged forms.
template <class Record>
Record Checked(const std::string& fixture) {
  SurvivesDamage<Record>(fixture);
  return Record(fixture);
}

}  // namespace Orvane
