#include "Orvane/records/alarm/AlarmAbility.h"

#include <atomic>
#include <optional>
#include <utility>

#include "Orvane/records/device/OptionConverters.h"
#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

/// The login handle of the latest fetch, for a `Parse` that has none of its own.
std::atomic<int> lastAlarmAbilityUserId = -1;

/// The login handle of the fetch whose reply this thread is reading, if it is reading one.
thread_local std::optional<int> fetchingUserId;

/// Lets the `Parse` that a fetch runs ask the fetch's own device, even while other threads fetch.
class ReadingForFetch {
 public:
  explicit ReadingForFetch(int userId) : previous_(std::exchange(fetchingUserId, userId)) {}
  ~ReadingForFetch() { fetchingUserId = previous_; }
  ReadingForFetch(const ReadingForFetch&) = delete;
  ReadingForFetch& operator=(const ReadingForFetch&) = delete;

 private:
  std::optional<int> previous_;
};

/// Only a single option settles the flag.
auto Enabled(bool& enabled) {
  return [&enabled](xmlNode* element) {
    OptElement<std::string> options;
    options.ParseProp(element);
    if (options.opt.size() == 1) enabled = options.opt.front() == "true";
    return options.present;
  };
}

auto HandleTypes(std::vector<AlarmHandleType::HandleType>& types, int userId) {
  return [&types, userId](xmlNode* element) {
    OptElement<std::string> options;
    options.ParseProp(element);
    ConvertHandleTypeFromXmlStr(types, options, userId);
    return options.present;
  };
}

void Read(xmlNode* first, PIRAlarm& out, int userId) {
  xml::Siblings(first, out.present)
      .Visit("enabled", Enabled(out.enabled))
      .Read("alarmTime", out.alarmTime)
      .NoteFound(out.hasAlarmTime)
      .Visit("alarmHandleType", HandleTypes(out.alarmHandleType, userId));
}

void Read(xmlNode* first, WirelessAlarm& out, int userId) {
  xml::Siblings(first, out.present)
      .Visit("enabled", Enabled(out.enabled))
      .Read("wirelessAlarmID", out.wirelessAlarmID)
      .Visit("alarmHandleType", HandleTypes(out.alarmHandleType, userId));
}

void Read(xmlNode* first, CallHelpAlarm& out, int userId) {
  xml::Siblings(first, out.present)
      .Visit("enabled", Enabled(out.enabled))
      .Visit("alarmHandleType", HandleTypes(out.alarmHandleType, userId));
}

void Read(xmlNode* first, channelEntry& out, int userId) {
  const auto readAlarm = [&](xmlNode* element, auto& source) {
    Read(element->children, source, userId);
  };
  xml::Siblings(first, out.present)
      .Read("channelID", out.channelID, xml::kNotCounted)
      .Read("PIRAlarm", out.pirAlarm, readAlarm)
      .Read("wirelessAlarm", out.wirelessAlarm, readAlarm)
      .Read("CallHelpAlarm", out.callHelpAlarm, readAlarm);
}

void Read(const std::string& text, AlarmAbility& out, int userId, Where where) {
  const auto readEntry = [&](xmlNode* element, channelEntry& entry) {
    Read(element->children, entry, userId);
  };
  xml::ReadDocument(
      text, "AlarmAbility",
      [&](xmlNode* root) {
        xml::Siblings(root->children, out.present)
            .Read("channelEntry", out.channelEntry, readEntry);
      },
      where);
}

}  // namespace

void PIRAlarm::Parse(xmlNode* first) { Read(first, *this, lastAlarmAbilityUserId); }

void WirelessAlarm::Parse(xmlNode* first) { Read(first, *this, lastAlarmAbilityUserId); }

void CallHelpAlarm::Parse(xmlNode* first) { Read(first, *this, lastAlarmAbilityUserId); }

void channelEntry::Parse(xmlNode* first) { Read(first, *this, lastAlarmAbilityUserId); }

void AlarmAbility::Parse(const std::string& text) {
  Read(text, *this, fetchingUserId.value_or(lastAlarmAbilityUserId), Where::current());
}

bool AlarmAbility::GetAlarmAbility(AlarmAbility& out, unsigned int& error, int userId,
                                   unsigned int channel) {
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetAlarmAbility"};
  out = AlarmAbility();
  lastAlarmAbilityUserId = userId;
  const std::string question = xml::Lines(xml::kOneLine)
                                   .Open("AlarmAbility", xml::kVersion)
                                   .Leaf("channelID", channel)
                                   .Finish();
  const request::Reply reply = request::Send(error, userId, request::Ability(10, question),
                                             {.buffer = {.step = 8192, .limit = 81920},
                                              .errors = request::kExtendedErrors,
                                              .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
  if (!reply) return false;
  {
    const ReadingForFetch reading(userId);
    out.Parse(reply.text);
  }
  if (!out.present) error = kErrorNotSupported;
  return out.present;
}

}  // namespace Orvane
