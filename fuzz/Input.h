#pragma once

#include <cjson/cJSON.h>
#include <json/value.h>
#include <libxml/tree.h>

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Orvane/core/Markup.h"
#include "Orvane/core/Model.h"

namespace Orvane::fuzz {

/// One document, in each form that a reader may take. A tree is offered from its root and from its
/// first few inner nodes, so that nested records get their own elements too.
class Input {
 public:
  explicit Input(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  const std::vector<xmlNode*>& Nodes();
  const std::vector<Json::Value*>& Values();
  const std::vector<cJSON*>& Items();

 private:
  std::string text_;
  std::shared_ptr<xmlDoc> xml_;
  std::vector<xmlNode*> nodes_;
  Json::Value json_;
  std::vector<Json::Value*> values_;
  std::shared_ptr<cJSON> cjson_;
  std::vector<cJSON*> items_;
};

/// The readers that one public header declares.
using Group = void (*)(Input& input);
std::span<const Group> Groups();

/// Runs whichever `Parse` a record has, its own or an inherited one, and writes a model back.
template <class Record>
void ParseAnyForm(Input& input) {
  if constexpr (!std::is_default_constructible_v<Record>) {
    return;
  } else if constexpr (std::is_base_of_v<protocol::IJSONStruct, Record>) {
    for (cJSON* item : input.Items()) {
      Record model;
      model.Parse(item);
      cJSON_Delete(model.CJSONPtr());
    }
  } else {
    if constexpr (requires { Record().Parse(input.Text()); }) Record().Parse(input.Text());
    if constexpr (requires(xmlNode* node) { Record().Parse(node); }) {
      for (xmlNode* node : input.Nodes()) Record().Parse(node);
    }
    if constexpr (requires(Json::Value& value) { Record().Parse(value); }) {
      for (Json::Value* value : input.Values()) Record().Parse(*value);
    }
  }
}

}  // namespace Orvane::fuzz
