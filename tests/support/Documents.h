#pragma once

// Fixtures as the trees that some readers take, and bodies as trees to compare. A fixture that is
// malformed fails the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Orvane/core/Forward.h"

namespace Orvane {

/// A parsed XML fixture.
class XmlFixture {
 public:
  explicit XmlFixture(const std::string& text);

  xmlNode* Element() const { return root_.get(); }
  /// The root's first child.
  xmlNode* First() const;

 private:
  std::shared_ptr<xmlNode> root_;
};

/// A parsed JSON fixture, for the readers that take a `Json::Value`.
class JsonFixture {
 public:
  explicit JsonFixture(const std::string& text);

  Json::Value& Value() const { return *value_; }

 private:
  std::shared_ptr<Json::Value> value_;
};

/// A parsed JSON fixture, for the models.
class CJsonFixture {
 public:
  explicit CJsonFixture(const std::string& text);

  cJSON* Tree() const { return tree_.get(); }

 private:
  std::shared_ptr<cJSON> tree_;
};

/// Frees a tree from `CJSONPtr` and gives its text, without blanks and in the order written.
std::string Printed(cJSON* tree);

/// Whether two JSON documents are the same tree.
testing::AssertionResult SameJson(const std::string& actual, const std::string& expected);
testing::AssertionResult SameJsonValue(const Json::Value& actual, const std::string& expected);

}  // namespace Orvane
