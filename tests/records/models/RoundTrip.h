#pragma once

#include <cjson/cJSON.h>

#include <memory>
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

/// Sets every number of a tree, also inside nested objects, to 1.1.
inline void SetNumbersToOnePointOne(cJSON* item) {
  for (; item != nullptr; item = item->next) {
    if (cJSON_IsNumber(item)) cJSON_SetNumberValue(item, 1.1);
    SetNumbersToOnePointOne(item->child);
  }
}

/// The paths of the numbers in a tree that are not whole, each with "float" when it holds 1.1 in
/// single precision and "double" when it holds 1.1 itself, as in "stats.txS=float ".
inline std::string FractionalNumbers(const cJSON* item, const std::string& path = "") {
  std::string found;
  for (; item != nullptr; item = item->next) {
    const std::string name = path + (item->string != nullptr ? item->string : "");
    if (cJSON_IsNumber(item) && item->valuedouble == static_cast<double>(1.1F)) {
      found += name + "=float ";
    } else if (cJSON_IsNumber(item) && item->valuedouble == 1.1) {
      found += name + "=double ";
    }
    found += FractionalNumbers(item->child, name + ".");
  }
  return found;
}

/// Reads 1.1 into every number that a default model writes, and tells which members kept a
/// fraction: an integer member keeps 1 and is not named.
template <class Model>
std::string NumberKinds() {
  const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(Model().CJSONPtr(), cJSON_Delete);
  SetNumbersToOnePointOne(tree->child);
  const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> written(Model(tree.get()).CJSONPtr(),
                                                                cJSON_Delete);
  return FractionalNumbers(written->child);
}

}  // namespace Orvane
