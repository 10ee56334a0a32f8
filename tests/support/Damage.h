#pragma once

#include <functional>
#include <string>

#include "Orvane/core/Forward.h"
#include "support/Documents.h"

namespace Orvane {

/// Calls `read` with the fixture and with each damaged form of it: XML with each element dropped,
/// emptied and doubled and each text and attribute at an extreme, JSON with each value dropped and
/// replaced by every other type. An exception fails the test; the sanitizers see to the rest.
///
/// Where ORVANE_FIXTURE_DIR names a folder, the fixture is also saved there, as a seed for fuzzing.
void SurvivesDamage(const std::string& fixture,
                    const std::function<void(const std::string&)>& read);

/// The same through the record's own `Parse`, whatever that takes.
template <class Record>
void SurvivesDamage(const std::string& fixture) {
  SurvivesDamage(fixture, [](const std::string& text) {
    Record record;
    if constexpr (requires { record.CJSONPtr(); }) {
      record.Parse(CJsonFixture(text).Tree());
      EXPECT_NE(Printed(record.CJSONPtr()), "");
    } else if constexpr (
        requires(xmlNode* node) { record.Parse(node); } && !requires { record.Parse(text); }) {
      const XmlFixture document(text);
      record.Parse(document.Element());
      record.Parse(document.First());
    } else if constexpr (
        requires { static_cast<void (Record::*)(const std::string&)>(&Record::Parse); } ||
        !requires(Json::Value& value) { record.Parse(value); }) {
      record.Parse(text);
    } else {
      record.Parse(JsonFixture(text).Value());
    }
  });
}

}  // namespace Orvane
