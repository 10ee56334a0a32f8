#include "Orvane/facade/JsonCapApp.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// Checks the request for `path`, and gives the record that `reply` was read into.
template <class Record, class User, class... Channel>
Record Fetched(bool (*fetch)(Record&, unsigned int&, User, Channel...), const std::string& path,
               const std::string& reply) {
  SCOPED_TRACE(path);
  Record out;
  const Operation operation = Into(out, fetch, Channel{5}...);
  ExpectGrowth(operation, {.step = 16384});
  const Observed seen = Answered(operation, reply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/" + path + "\r\n");
  EXPECT_EQ(seen.Sent().lineLength, seen.Sent().line.size());
  return out;
}

/// An operation that has no error number.
template <class Record>
Operation WithoutError(Record& out, bool (*fetch)(Record&, int)) {
  return [&out, fetch](unsigned int&, int userId) { return fetch(out, userId); };
}

std::string Capabilities(const std::string& path) { return path + "/capabilities?format=json"; }

TEST(JsonCapApp, AsksForEachCapabilityAndReadsIt) {
  using App = JsonCapApp;
  EXPECT_TRUE(Fetched(App::GetAlarmHostKORVACapability, Capabilities("SecurityCP"), "{}").present);
  EXPECT_TRUE(Fetched(App::GetAlarmHostOperateCapability, Capabilities("SecurityCP/control"),
                      R"({"HostControlCap": {}})")
                  .present);
  EXPECT_TRUE(Fetched(App::GetAlarmHostStatusCapability, Capabilities("SecurityCP/status"),
                      R"({"HostStatusCap": {}})")
                  .present);
  EXPECT_TRUE(Fetched(App::GetAudioDetectionSearchCap,
                      Capabilities("Intelligent/AIOpenPlatform/audioDetectionSearch"), "{}")
                  .present);
  EXPECT_TRUE(Fetched(App::GetImportAudioLibCap,
                      Capabilities("Intelligent/AIOpenPlatform/audioDetection/importAudioLib"),
                      "{}")
                  .present);
  EXPECT_TRUE(
      Fetched(App::getRecordAudioSearchCap, Capabilities("ContentMgmt/recordAudio/search"), "{}")
          .present);
  EXPECT_TRUE(Fetched(App::GetCaptureSearchCapability, "SDT/Face/captureSearch/capabilities", "{}")
                  .present);
  EXPECT_EQ(Fetched(App::GetImagesComparisionCapability,
                    Capabilities("Intelligent/imagesComparision/face"), R"({"dataType": "URL"})")
                .dataType,
            "URL");
  EXPECT_EQ(Fetched(App::GetHFPDCapability, Capabilities("SDT/HFPD"), "{}").occurrences.max, 0);
  EXPECT_TRUE(
      Fetched(App::GetCityManagementCap, Capabilities("Intelligent/cityManagement/search"), "{}")
          .present);
  EXPECT_EQ(Fetched(App::getDeeplyThinkAnalysisCap, Capabilities("SDT/Management/analysisResult"),
                    R"({"statusCode": 4})")
                .status.statusCode,
            4);
  EXPECT_TRUE(Fetched(App::getmisinfoConfirmCap,
                      Capabilities("Intelligent/misinfoFilter/confirmation"),
                      R"({"misinfoConfirmCap": {}})")
                  .present);
  EXPECT_TRUE(Fetched(App::GetWaitInLineDataSearchCap,
                      Capabilities("Intelligent/channels/105/personQueueDetection"),
                      R"({"PersonQueueDetectionInfoCap": {}})")
                  .present);
  EXPECT_TRUE(Fetched(App::GetIntersectionAnalysisCap,
                      Capabilities("Intelligent/channels/105/intersectionAnalysis"),
                      R"({"IntersectionAnalysisCap": {}})")
                  .present);
  EXPECT_TRUE(Fetched(App::getFiberConvertCapability, Capabilities("Transfers/FiberConvert"),
                      R"({"FiberConvertCap": {"isSupportCrateSlotStatus": true}})")
                  .isSupportCrateSlotStatus);
}

TEST(JsonCapApp, AChannelThatTheDeviceLacksSendsNothing) {
  IntersectionAnalysisCap cap(R"({"IntersectionAnalysisCap": {}})");
  SimulatedDevice device;
  const Observed seen =
      Observe(Into(cap, JsonCapApp::GetIntersectionAnalysisCap, 5U), device.RefuseChannels());

  EXPECT_FALSE(seen.result || cap.present);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_TRUE(seen.requests.empty() && seen.errors.empty());
}

TEST(JsonCapApp, ThePortsLogAFailureButSetNoLastError) {
  PortPoeInfoListCap cap;
  const Operation fetch = WithoutError(cap, JsonCapApp::GetPortPoeInfoListCap);

  const Observed answered = Answered(fetch, R"({"PortPOEInfoListCap": {}})");
  EXPECT_TRUE(answered.result && cap.present);
  EXPECT_EQ(answered.Sent().line,
            "GET /KORVA/Transfers/Switches/portCfg/portPOEInfo/capabilities?format=json\r\n");
  EXPECT_EQ(answered.Sent().statusBufferSize, 8192U);

  const Observed refused = Refused(fetch, 29);
  EXPECT_EQ(refused.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[29]."));
  EXPECT_EQ(refused.lastError.code, 0);
}

TEST(JsonCapApp, ThePaymentTerminalFailsSilently) {
  ConsumeTotalCapbility cap;
  const Operation fetch = WithoutError(cap, JsonCapApp::GetConsumerTotalCap);

  EXPECT_EQ(Answered(fetch, R"({"Consume": {}})").Sent().line,
            "GET /KORVA/Consume/capabilities?format=json\r\n");
  EXPECT_TRUE(cap.present);
  for (const Observed& seen :
       {Refused(fetch, 29), ExpectGrowth(fetch, {.step = 16384, .limit = 1638400})}) {
    EXPECT_FALSE(seen.result);
    EXPECT_TRUE(seen.errors.empty() && seen.debugs.empty());
    EXPECT_EQ(seen.lastError.code, 0);
  }
}

TEST(JsonCapApp, FalseAlarmsLogTheErrorNumberAlone) {
  MisinfoConfirmCap cap;
  const Observed seen = Refused(Into(cap, JsonCapApp::getmisinfoConfirmCap), 29);

  EXPECT_EQ(seen.error, 29U);
  EXPECT_EQ(seen.errors, Texts("GetMisinfoConfirmCapability, error:29"));
  EXPECT_EQ(seen.lastError.code, 0);
}

TEST(JsonCapApp, RecordedAudioLogsItsOwnTextAlsoAtTheLimit) {
  AudioRecordSearchCapability cap;
  const Operation fetch = Into(cap, JsonCapApp::getRecordAudioSearchCap);
  const std::string text =
      "[log2.0]JsonCapApp:getRecordAudioSearchCap:TRV_SDK_STDXMLConfig:failed[errorcode:50-";

  const Observed refused = Refused(fetch, 29);
  EXPECT_EQ(refused.errors, Texts(text + "29]"));
  EXPECT_EQ(refused.lastError.code, 29);

  const Observed atLimit = ExpectGrowth(fetch, {.step = 16384, .limit = 16384000});
  EXPECT_EQ(atLimit.errors, Texts(text + "43]"));
  EXPECT_EQ(atLimit.lastError.code, 0);
}

}  // namespace
}  // namespace Orvane
