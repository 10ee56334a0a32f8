#pragma once

// The terms that a device offers for composing the text of a search.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request for the terms of one type in one language.
struct ORVANE_API VroSeekTargetListCondition {
  std::string Make() const;

  std::string type;
  std::string language;
};

/// One value that can be chosen for a term.
struct ORVANE_API VroSeekProperty {
  void Parse(const Json::Value& element);

  int key = 0;
  std::string value;
};

/// A property of a target, with the values that can be chosen for it.
struct ORVANE_API VroSeekTerm {
  void Parse(const Json::Value& element);

  int key = 0;
  std::string property;
  std::vector<VroSeekProperty> value;
};

/// The terms of one type.
struct ORVANE_API VroSeekType {
  void Parse(const Json::Value& element);

  std::string type;
  std::vector<VroSeekTerm> terms;
};

/// The terms that a device offers.
struct ORVANE_API VroSeekTargetListResult {
  void Parse(const std::string& text);

  std::vector<VroSeekType> termList;
  JsonStatus status;
};

/// A chosen term and its chosen values, each by its key.
struct ORVANE_API TermKey {
  int key = 0;
  std::vector<int> value;
};

/// A request to turn chosen terms into the text of a search.
struct ORVANE_API GenerateVroSeekTextCondition {
  std::string Make() const;

  std::string type;
  std::vector<TermKey> terms;
  std::string language;
};

/// The text that a device made of chosen terms.
struct ORVANE_API GenerateVroSeekTextResult {
  void Parse(const std::string& reply);

  std::string text;
  JsonStatus status;
};

/// The texts that a device offers as examples of a search.
struct ORVANE_API VroSeekExampleList {
  void Parse(const std::string& text);

  std::vector<std::string> examplesList;
  JsonStatus status;
};

}  // namespace Orvane
