#include "Orvane/records/search/VroSeekTerms.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadProperty(json::Reader property, VroSeekProperty& out) {
  property.With(json::kIfPresent).Read("key", out.key).Read("value", out.value);
}

void ReadTerm(json::Reader term, VroSeekTerm& out) {
  term.With(json::kIfPresent)
      .Read("key", out.key)
      .Read("property", out.property)
      .Each("value", out.value, ReadProperty);
}

void ReadType(json::Reader type, VroSeekType& out) {
  type.Read("type", out.type, json::kIfPresent).Each("terms", out.terms, ReadTerm);
}

void WriteTerm(json::Writer out, const TermKey& term) {
  out.Write("key", term.key).Each("value", "key", term.value, json::kOmitEmpty);
}

}  // namespace

std::string VroSeekTargetListCondition::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("type", type).Write("language", language); });
}

void VroSeekProperty::Parse(const Json::Value& element) {
  json::ReadValue(element, *this, ReadProperty);
}

void VroSeekTerm::Parse(const Json::Value& element) { json::ReadValue(element, *this, ReadTerm); }

void VroSeekType::Parse(const Json::Value& element) { json::ReadValue(element, *this, ReadType); }

void VroSeekTargetListResult::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { root.Each("termList", termList, ReadType); });
}

std::string GenerateVroSeekTextCondition::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("type", type)
        .Each("terms", terms, WriteTerm, json::kOmitEmpty)
        .Write("language", language);
  });
}

void GenerateVroSeekTextResult::Parse(const std::string& reply) {
  json::ReadReply(reply, status,
                  [&](json::Reader root) { root.Read("text", text, json::kIfPresent); });
}

void VroSeekExampleList::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("examplesList", "example", examplesList, json::kSkipNull);
  });
}

}  // namespace Orvane
