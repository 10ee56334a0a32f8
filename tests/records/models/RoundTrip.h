#pragma once

#include <cjson/cJSON.h>

#include <string>
#include <unordered_set>

#include "support/Testing.h"

namespace Orvane {

using Keys = std::unordered_set<std::string>;

template <class Model>
Model ModelOf(const std::string& document) {
  return Model(CJsonFixture(document).Tree());
}

/// Reads a document that has every key of the model, in order, and expects it to be written back as
/// it was, also by a second model that reads the first one's tree. Gives the first model.
template <class Model>
Model RoundTrip(const std::string& document) {
  const std::string expected = Printed(cJSON_Parse(document.c_str()));
  const auto model = ModelOf<Model>(document);
  cJSON* tree = model.CJSONPtr();
  EXPECT_EQ(Printed(Model(tree).CJSONPtr()), expected);
  EXPECT_EQ(Printed(tree), expected);
  SurvivesDamage<Model>(document);
  return model;
}

}  // namespace Orvane
