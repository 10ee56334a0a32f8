/*
 * Parses fixture text into libxml2, JsonCpp or cJSON trees that free themselves with their
 * fixture, and compares JSON by content. A parse failure is recorded as a test failure and the
 * test runs on, so the XML and cJSON fixtures may then give a null tree.
 */
#include "support/Documents.h"

#include <cjson/cJSON.h>
#include <json/json.h>
#include <libxml/parser.h>

namespace Orvane {

XmlFixture::XmlFixture(const std::string& text) {
  const std::shared_ptr<xmlDoc> document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                    XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  EXPECT_TRUE(document) << "malformed fixture: " << text;
  // Points at the root but shares ownership of the whole document, which is freed with the last
  // copy.
  root_ = {document, xmlDocGetRootElement(document.get())};
}

// May be a text node, such as the blanks before the first element.
xmlNode* XmlFixture::First() const { return root_ ? root_->children : nullptr; }

JsonFixture::JsonFixture(const std::string& text) : value_(std::make_shared<Json::Value>()) {
  EXPECT_TRUE(Json::Reader().parse(text, *value_)) << "malformed JSON: " << text;
}

CJsonFixture::CJsonFixture(const std::string& text)
    : tree_(cJSON_Parse(text.c_str()), cJSON_Delete) {
  EXPECT_TRUE(tree_) << "malformed fixture: " << text;
}

std::string Printed(cJSON* tree) {
  const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree), cJSON_free);
  cJSON_Delete(tree);
  return text ? text.get() : "";
}

testing::AssertionResult SameJson(const std::string& actual, const std::string& expected) {
  const JsonFixture actualTree(actual);
  const JsonFixture expectedTree(expected);
  if (actualTree.Value() == expectedTree.Value()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\ngot " << actualTree.Value().toStyledString()
                                     << "expected " << expectedTree.Value().toStyledString();
}

testing::AssertionResult SameJsonValue(const Json::Value& actual, const std::string& expected) {
  // Going through text gives both sides the reader's number types: an unsigned 5 would otherwise
  // differ from a parsed 5.
  return SameJson(actual.toStyledString(), expected);
}

}  // namespace Orvane
