// A client that attaches a simulated recorder and prints what it learns: a fetch, a search, a
// pushed alert, and a request that the device refuses.

#include <Base/Error.h>
#include <Orvane/facade/JsonConfigApp.h>
#include <Orvane/records/alert/SmokeDetectionAlarmInfo.h>
#include <Orvane/records/device/CDeviceInfo.h>
#include <Orvane/records/search/TargetSearch.h>
#include <Orvane/records/wall/DecoderAbility.h>
#include <QorNetSDK/SimulatedDevice.h>

#include <iostream>

namespace {

// ShowIdentity prints this as "Yardmaster 16, firmware V4.2.1".
constexpr char kDeviceInfo[] = R"(<DeviceInfo>
  <model>Yardmaster 16</model><firmwareVersion>V4.2.1</firmwareVersion>
</DeviceInfo>)";

// One match with one time span, so ShowVehicles prints a single line, for channel 3 at
// 2024-05-17T08:12:00Z.
constexpr char kRecordings[] = R"({"SearchResult": {"totalMatches": 1, "matchList": [
  {"channelID": 3, "targetTypes": ["vehicle"], "RecordInfoList": [
    {"RecordTime": {"startTime": "2024-05-17T08:12:00Z", "endTime": "2024-05-17T08:13:30Z"}}]}]}})";

constexpr char kSmokeAlert[] = R"(<EventNotificationAlert>
  <channelID>2</channelID><taskInfo><taskName>Timber store</taskName></taskInfo>
</EventNotificationAlert>)";

bool ShowIdentity(int userId) {
  Orvane::CDeviceInfo info;
  unsigned int error = 0;
  if (!Orvane::CDeviceInfo::GetDeviceInfo(info, error, userId)) return false;
  std::cout << info.model << ", firmware " << info.firmwareVersion << '\n';
  return true;
}

bool ShowVehicles(int userId) {
  Orvane::TargetSearchDescription search;
  search.maxResults = 20;
  // One condition: channel 3, target type vehicle, and a span of one hour, within which the canned
  // recording of 08:12:00 to 08:13:30 lies.
  search.SearchCondList = {{3, {"vehicle"}, {{"2024-05-17T08:00:00Z", "2024-05-17T09:00:00Z"}}}};

  Orvane::TargetSearchResult page;
  unsigned int error = 0;
  if (!Orvane::JsonConfigApp::SearchTargetFiles(search, page, error, userId)) return false;
  for (const auto& match : page.matchList) {
    for (const auto& span : match.searchTimeList) {
      std::cout << "A vehicle on channel " << match.channelID << " at " << span.startTime << '\n';
    }
  }
  // A request that succeeds with an empty page still fails the example, because the simulated
  // reply holds a match.
  return !page.matchList.empty();
}

// Needs no user id: the text has already arrived, so reading it takes no request.
bool ShowAlert(const std::string& pushedText) {
  Orvane::SmokeDetectionAlarmInfo alert;
  if (!alert.Parse(pushedText)) return false;
  std::cout << "Smoke on channel " << alert.channelID << ": " << alert.taskName << '\n';
  return true;
}

/// A recorder has no decoder. The library also logs the refusal, here to stderr.
bool ShowRefusal(int userId) {
  // Flushed with endl, so that this line comes out before what the library logs to stderr.
  std::cout << "Asking for a decoder, which the recorder will refuse:" << std::endl;
  Orvane::DecoderAbility decoder;
  unsigned int error = 0;
  // The test is the reverse of those above: a request that succeeds is the failure here.
  if (Orvane::DecoderAbility::GetDecoderAbility(decoder, error, userId)) return false;
  std::cout << "Refused with error " << error << " of category "
            << Base::Error::GetLastError().category << '\n';
  return true;
}

}  // namespace

int main() {
  QorNetSDK::SimulatedDevice recorder;
  // Each reply is registered under its full request line, query included. None is registered for
  // the decoder, whose request is meant to be refused.
  recorder.On("GET /KORVA/System/deviceInfo", {kDeviceInfo})
      .On("POST /KORVA/ContentMgmt/SearchByTargetType?format=json", {kRecordings});

  const int userId = recorder.Handle();
  // The chain stops at the first step that fails, and the exit code is 0 only when all four
  // succeed.
  return ShowIdentity(userId) && ShowVehicles(userId) && ShowAlert(kSmokeAlert) &&
                 ShowRefusal(userId)
             ? 0
             : 1;
}
