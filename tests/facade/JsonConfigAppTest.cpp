#include <json/value.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Orvane/facade/JsonConfigApp.h"
#include "QorNetSDK/QorNetSDK.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using App = JsonConfigApp;

// What an operation fills ------------------------------------------------------------------------

/// A reply with something for each record. Most show it by their status.
constexpr char kReply[] = R"({"statusCode": 4, "enabled": true, "audioEnabled": true,
  "audioSampleID": "a-1", "userToken": "t-1", "NIMBOQRCode": {"QRCode": "q-1"},
  "CommuniStatus": {"wired": "normal"}, "AlarmHostStatus": {"HostStatus": {"ACConnect": true}},
  "List": [{"Zone": {"id": 1}, "SubSys": {"id": 1}, "Output": {"name": "siren"}}],
  "FiberConvertSlotList": [{"FiberConvertSlot": {"id": 1}}],
  "PortPOEInfoList": [{"PortPOEInfo": {"id": 1}}],
  "AudioLibBaseCfgList": [{"audioLibID": "l-1"}],
  "EventTypeNameDic": [{"eventType": "AIOP_Video",
                        "AIAdditionalDescribeList": [{"channelID": 6}]}]})";

bool HoldsReply(const JsonStatus& out) { return out.statusCode == 4; }
bool HoldsReply(const AlarmHostCommunicationStatus& out) { return out.wired == "normal"; }
bool HoldsReply(const SecurityCPHostStatus& out) { return out.ACConnect; }
bool HoldsReply(const AlarmHostZoneConfig& out) { return !out.zones.empty(); }
bool HoldsReply(const AlarmHostSubSystemConfig& out) { return !out.subSystems.empty(); }
bool HoldsReply(const TriggerListConfig& out) { return !out.triggers.empty(); }
bool HoldsReply(const FiberConvertSlotList& out) { return !out.slotList.empty(); }
bool HoldsReply(const PortPoeInfoList& out) { return !out.PortPOEInfoList.empty(); }
bool HoldsReply(const AudioImportAudioLibResult& out) { return out.audioSampleID == "a-1"; }
bool HoldsReply(const AudioLibBaseConfig& out) { return !out.audioLibBaseCfgList.empty(); }
bool HoldsReply(const AudioComplianceGetInfo& out) { return out.audioEnabled; }
bool HoldsReply(const NimboPhysicalAccessDevToken& out) { return out.userToken == "t-1"; }
bool HoldsReply(const NimboQRCode& out) { return out.QRCode == "q-1"; }
bool HoldsReply(const UserLoginAbnormalCfg& out) { return out.enabled; }
bool HoldsReply(const std::vector<int>& channels) { return channels == List(6); }

template <class Record>
bool HoldsReply(const Record& out) {
  if constexpr (requires { out.jsonStatus; }) {
    return HoldsReply(out.jsonStatus);
  } else {
    return HoldsReply(out.status);
  }
}

/// An operation with its arguments and a record of its own.
struct Bound {
  Operation run;
  std::function<bool()> holdsReply;  ///< Empty where the reply is not read.
};

/// `function(out, error, userId, extras...)`
template <class Record, class Callable, class... Extras>
Bound Filling(Callable function, Extras... extras) {
  const auto out = std::make_shared<Record>();
  return {Into(*out, function, extras...), [out] { return HoldsReply(*out); }};
}

template <class Record, class... Rest, class... Extras>
Bound Get(bool (*function)(Record&, unsigned int&, Rest...), Extras... extras) {
  return Filling<Record>(function, extras...);
}

/// `function(out, in, error, userId, extras...)`
template <class Record, class In, class... Rest, class... Extras>
Bound GetBy(bool (*function)(Record&, In, unsigned int&, Rest...), std::decay_t<In> in,
            Extras... extras) {
  return Filling<Record>([=](Record& out, unsigned int& error, int userId) {
    return function(out, in, error, userId, extras...);
  });
}

/// `function(in, out, error, userId, extras...)`
template <class In, class Record, class... Rest, class... Extras>
Bound Send(bool (*function)(const In&, Record&, unsigned int&, Rest...), std::decay_t<In> in,
           Extras... extras) {
  return Filling<Record>([=](Record& out, unsigned int& error, int userId) {
    return function(in, out, error, userId, extras...);
  });
}

/// `function(in, error, userId, extras...)`
template <class In, class... Rest, class... Extras>
Bound Tell(bool (*function)(const In&, unsigned int&, Rest...), std::decay_t<In> in,
           Extras... extras) {
  return {[=](unsigned int& error, int userId) { return function(in, error, userId, extras...); }};
}

Bound Manage(int operation) {
  return Filling<JsonStatus>([=](JsonStatus& status, unsigned int& error, int userId) {
    return App::GetHFPDManagementTask(status, operation, 12, error, userId);
  });
}

// The table --------------------------------------------------------------------------------------

constexpr char kUsualFailure[] = "TRV_SDK_STDXMLConfig failed, [50]-[7].";
constexpr char kUnlogged[] = "";

/// How an operation departs from the plainest one.
struct Traits {
  std::string body;
  bool padded = false;
  std::uint32_t timeoutMs = 0;
  bool keeps = false;
  bool endsLine = true;
  std::uint32_t buffer = 16384;
  const char* failure = kUsualFailure;  ///< The log line for the SDK's error 7.
  bool setsLastError = true;
};

struct Row {
  Bound operation;
  std::string line;  ///< Without "/KORVA/" and the line end.
  Traits traits;
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const auto& [operation, shortLine, traits] : rows) {
    SCOPED_TRACE(shortLine);
    std::string line = shortLine + (traits.endsLine ? "\r\n" : "");
    line.insert(line.find(' ') + 1, "/KORVA/");

    const Observed answered = Answered(operation.run, kReply);
    EXPECT_TRUE(answered.result);
    EXPECT_EQ(answered.error, 0U);
    EXPECT_EQ(answered.requests.size(), 1U);
    const Request& sent = answered.Sent();
    EXPECT_EQ(sent.line, line);
    EXPECT_EQ(sent.lineLength, line.size());
    EXPECT_EQ(sent.body, traits.body);
    EXPECT_EQ(sent.bodyLength, traits.padded ? 8192 : traits.body.size());
    EXPECT_EQ(sent.timeoutMs, traits.timeoutMs);
    EXPECT_EQ(sent.replyBufferSize, traits.buffer);
    EXPECT_TRUE(!operation.holdsReply || operation.holdsReply());

    const Observed refused = Refused(operation.run, 7);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.error, 7U);
    EXPECT_EQ(refused.errors, *traits.failure != 0 ? Texts(traits.failure) : Texts());
    EXPECT_EQ(refused.lastError.code, traits.setsLastError ? 7 : 0);
    EXPECT_EQ(operation.holdsReply && operation.holdsReply(), traits.keeps);
  }
}

/// A request with one text set, so that its body differs from that of a new record.
template <class Record>
Record With(std::string Record::* member) {
  Record record;
  record.*member = "x-1";
  return record;
}

template <class Record>
Record Enabled() {
  Record record;
  record.enabled = true;
  return record;
}

template <class Record>
std::string BodyOf(const Record& request) {
  return request.CreatJsonParser(request);
}

TEST(JsonConfigApp, Faces) {
  const auto snap = Enabled<ManualFaceSnapCfg>();
  const auto captures = With(&CaptureSearchDescription::searchID);
  const auto images = With(&ImagesCmpDescription::dataType);
  const auto library = With(&FDLibSearchDescription::searchID);
  const auto stop = With(&FDLibFCSearchPackageStopDes::taskID);
  ExpectRows({
      {Get(App::GetManualFaceSnapCfg, 2),
       "GET Intelligent/channels/102/manualFaceSnap?format=json"},
      {Send(App::SetManualFaceSnapCfg, snap, 2),
       "PUT Intelligent/channels/102/manualFaceSnap?format=json",
       {.body = snap.Make(), .padded = true}},
      {Send(App::GetCaptureSearchResult, captures),
       "POST SDT/Face/captureSearch",
       {.body = BodyOf(captures), .timeoutMs = 60000}},
      {Send(App::GetImagesComparision, images),
       "POST Intelligent/imagesComparision/face",
       {.body = BodyOf(images)}},
      {Send(App::GetFDLibFCSearchByJson, library),
       "POST Intelligent/FDLib/FCSearch?format=json",
       {.body = BodyOf(library), .timeoutMs = 30000}},
      {Send(App::GetFDLibFCSearchDataPackageTaskID, library),
       "POST Intelligent/FDLib/FCSearch/dataPackage?format=json",
       {.body = BodyOf(library)}},
      {GetBy(App::GetFDLibFCSearchDataPackage, "a&1"),
       "GET Intelligent/FDLib/FCSearch/dataPackage/progress?format=json&taskID=a%261"},
      {Send(App::StopFDLibFCSearchDataPackage, stop),
       "PUT Intelligent/FDLib/FCSearch/dataPackage/stop?format=json",
       {.body = BodyOf(stop)}},
  });
}

TEST(JsonConfigApp, FacesThatRecur) {
  const auto search = With(&HFPDSearchDescription::startTime);
  const auto page = With(&HFPDSearchTaskDescription::taskID);
  const auto package = With(&HFPDDataPackageCond::taskID);
  const auto collision = With(&HFPDCollisionDescription::startTime);
  ExpectRows({
      {Send(App::GetHFPDSearchTaskID, search),
       "POST SDT/HFPD/searchTask/eventRecordData?format=json",
       {.body = BodyOf(search)}},
      {GetBy(App::GetHFPDSearchProgress, "a/1"),
       "GET SDT/Management/Task/progress/a%2F1?format=json"},
      {Send(App::PauseHFPDSearch, "a1"),
       "GET SDT/Management/Task/pause/a1?format=json",
       {.keeps = true}},
      {Send(App::ResumeHFPDSearch, "a1"),
       "GET SDT/Management/Task/resume/a1?format=json",
       {.keeps = true}},
      {Send(App::CancelHFPDSearch, "a1"),
       "GET SDT/Management/Task/cancel/a1?format=json",
       {.keeps = true}},
      {Send(App::DeleteHFPDSearch, "a1"),
       "DELETE SDT/Management/Task/a1?format=json",
       {.keeps = true}},
      {Manage(0), "GET SDT/Management/Task/pause/12?format=json"},
      {Manage(1), "GET SDT/Management/Task/resume/12?format=json"},
      {Manage(2), "DELETE SDT/Management/Task/12?format=json"},
      {Manage(3), "GET SDT/Management/Task/cancel/12?format=json"},
      {Send(App::GetHFPDSearchTaskResult, page),
       "POST SDT/HFPD/searchTask/result?format=json",
       {.body = BodyOf(page)}},
      {GetBy(App::GetHFPDSearchRecordData, "a1"),
       "GET SDT/HFPD/searchTask/result/recordData/a1?format=json",
       {.timeoutMs = 30000}},
      {Send(App::GetHFPDDataPackageTaskID, package),
       "POST SDT/HFPD/search/dataPackage?format=json",
       {.body = BodyOf(package)}},
      {Send(App::GetHFPDCaptureLibCollisionTaskID, collision),
       "POST SDT/HFPD/searchTask/captureLibCollision?format=json",
       {.body = BodyOf(collision)}},
      {Get(App::GetHFPDCaptureLibCollisionTask),
       "GET SDT/HFPD/searchTask/captureLibCollision?format=json"},
  });
}

TEST(JsonConfigApp, QueuesAndIntersections) {
  const auto counting = With(&PersonQueueCountingDescription::reportType);
  const auto waiting = With(&PersonQueueTimeDescription::reportType);
  const auto flow = With(&IntersectionAnalysisCondition::searchID);
  ExpectRows({
      {Send(App::SearchPersonQueueCounting, counting, 2),
       "POST Intelligent/channels/102/personQueueDetection/queueCountingResult?format=json",
       {.body = counting.Make(), .padded = true, .timeoutMs = 40000}},
      {Send(App::SearchPersonQueueTime, waiting, 2),
       "POST Intelligent/channels/102/personQueueDetection/queueTimeResult?format=json",
       {.body = waiting.Make(), .padded = true, .timeoutMs = 40000}},
      {Get(App::GetIntersectionAnalysisConfig, 2),
       "GET Intelligent/channels/102/intersectionAnalysis?format=json",
       {.keeps = true}},
      {Send(App::SearchIntersectionAnalysis, flow, 2),
       "POST Intelligent/channels/102/intersectionAnalysis/search?format=json",
       {.body = flow.Make(), .padded = true, .timeoutMs = 40000, .keeps = true}},
  });
}

TEST(JsonConfigApp, TrackingFalseAlarmsAndEventSearches) {
  const ManualPersonArmingTrack target;
  const auto confirmation = With(&MisinfoConfirm::pictureURL);
  const auto picture = With(&ImportFalseAlarmParam::materialLibID);
  const auto behaviour = With(&DeeplyThinkBehaviorDescription::searchID);
  const auto files = With(&TargetSearchDescription::searchID);
  ExpectRows({
      {Tell(App::setManualPersonTrack, target, 2),
       "PUT Intelligent/channels/102/manualPersonArmingTrack?format=json",
       {.body = target.Make(), .padded = true, .endsLine = false}},
      {Send(App::setMisinfoConfirmConfig, confirmation),
       "PUT Intelligent/misinfoFilter/confirmation?format=json",
       {.body = confirmation.Make(),
        .padded = true,
        .failure = "setMisinfoConfirmConfig, error:7",
        .setsLastError = false}},
      {Tell(App::ImportFalseAlarmPic, picture),
       "POST Intelligent/falseAlarmMaterialLibMgr/ImportFalseAlarmPic?format=json",
       {.body = ImportFalseAlarmParam::CreateJsonParser(picture),
        .failure = "[log2.0]JsonConfigApp:ImportFalseAlarmPic:TRV_SDK_STDXMLConfig "
                   "failed[errorCode:50-7]."}},
      {Send(App::getDeeplyThinkBehaviorSearchResult, behaviour),
       "POST SDT/Management/analysisResult/search?format=json",
       {.body = BodyOf(behaviour), .timeoutMs = 60000}},
      {Send(App::SearchTargetFiles, files),
       "POST ContentMgmt/SearchByTargetType?format=json",
       {.body = BodyOf(files)}},
  });
}

TEST(JsonConfigApp, AlarmHosts) {
  const auto zones = With(&AlarmHostBypassCfg::zone);
  const auto log = With(&AlarmHostLogConditionDescription::searchID);
  AlarmHostOutputCfg outputs;
  outputs.outputIds = {1, 2};
  const auto arm = [](JsonStatus& status, unsigned int& error, int userId) {
    return App::SetDevArming(status, "a>b", 1, error, userId);
  };
  const auto control = [&](int output) {
    return Bound{[&, output](unsigned int& error, int userId) {
      JsonErrorStatusList refused;
      return App::SetOutputControl(outputs, error, refused, userId, output);
    }};
  };
  ExpectRows({
      {Filling<JsonStatus>(arm), "POST SecurityCP/control/arm/<1>?ways=<a%3Eb>&format=json"},
      {GetBy(App::SetDevDisArm, -1), "POST SecurityCP/control/disarm/<-1>?format=json"},
      {GetBy(App::SetDevClearAlarm, 3), "POST SecurityCP/control/clearAlarm/<3>?format=json"},
      {Send(App::SetDevBypass, zones, 5), "POST SecurityCP/control/bypass/<5>?format=json"},
      {Send(App::SetDevBypass, zones, -1),
       "POST SecurityCP/control/bypass?format=json",
       {.body = zones.Make(), .padded = true}},
      {Send(App::SetDevBypassRecover, zones, 5),
       "POST SecurityCP/control/bypassRecover/<5>?format=json"},
      {Send(App::SetDevBypassRecover, zones, -1),
       "POST SecurityCP/control/bypassRecover?format=json",
       {.body = zones.Make(), .padded = true}},
      {control(2),
       "PUT SecurityCP/control/outputs/2?format=json",
       {.body = outputs.Make(), .padded = true, .timeoutMs = 20000}},
      {control(-1),
       "POST SecurityCP/control/outputs?format=json",
       {.body = outputs.Make(), .padded = true, .timeoutMs = 20000}},
      {Get(App::GetAlarmHostCommuniStatus), "GET SecurityCP/status/communication?format=json"},
      {Get(App::GetAlarmHostStatus), "GET SecurityCP/status/host?format=json"},
      {Get(App::GetAlarmHostZoneConfiguration), "GET SecurityCP/Configuration/zones?format=json"},
      {Get(App::GetSubSystemConfig),
       "GET SecurityCP/Configuration/subSys?format=json",
       {.keeps = true}},
      {Get(App::GetTriggerConfig),
       "GET SecurityCP/Configuration/outputs?format=json",
       {.keeps = true}},
      {Send(App::GetAlarmHostDeviceLog, log),
       "POST SecurityCP/Log/search?format=json",
       {.body = log.Make(), .padded = true}},
  });
}

TEST(JsonConfigApp, FireControl) {
  const auto silence = With(&DetectorSilence::cmd);
  ExpectRows({
      {Get(App::getFireControlCapabilities),
       "GET FireControl/capabilities?format=json",
       {.keeps = true,
        .failure =
            "[log2.0]getFireControlCapabilities:TRV_SDK_STDXMLConfig:failed.[ErrorCode:50-7]."}},
      {Get(App::getFireControlDetectorInfo),
       "GET FireControl/detectorInfo?format=json",
       {.keeps = true,
        .failure =
            "[log2.0]getFireControlDetectorInfo:TRV_SDK_STDXMLConfig:failed.[ErrorCode:50-7]."}},
      {Get(App::GetDetectorStates, -1),
       "GET FireControl/Status/detectorStatus?format=json",
       {.keeps = true}},
      {Get(App::GetDetectorStates, -2),
       "GET FireControl/Status/detectorStatus/-2?format=json",
       {.keeps = true}},
      {Get(App::GetDetectorSilenceCap),
       "GET FireControl/Control/detectorAlarm/capabilities?format=json"},
      {GetBy(App::SetDetectorSilence, silence, 3, 0),
       "PUT FireControl/Control/detectorAlarm/0/3?format=json",
       {.body = silence.Make()}},
      {GetBy(App::SetDetectorSilence, silence, 3, -1),
       "PUT FireControl/Control/detectorAlarm/3?format=json",
       {.body = silence.Make()}},
  });
}

TEST(JsonConfigApp, AudioAndAlarmTriggers) {
  const auto test = Enabled<CAudioDectionCfg>();
  const auto search = With(&AudioSearchDescription::searchID);
  const auto sound = With(&AudioImportAudioLibData::audioUrl);
  const setAudioAlarmConfig siren;
  const setLightAlarmConfig light;
  ExpectRows({
      {Get(App::GetAudioDectioinCfg, 2),
       "GET System/Audio/channels/2/Test?format=json",
       {.padded = true, .endsLine = false, .buffer = 8192}},
      {Tell(App::SetAudioDectioinCfg, test, false, 2),
       "PUT System/Audio/channels/2/Test?format=json",
       {.body = test.Make(false), .endsLine = false, .buffer = 8192}},
      {Send(App::GetAudioDetectionSearchResult, search),
       "POST Intelligent/AIOpenPlatform/audioDetectionSearch?format=json",
       {.body = search.Make(), .timeoutMs = 60000}},
      {Send(App::PostAudioDetectionToAudioLib, sound),
       "POST Intelligent/AIOpenPlatform/audioDetection/importAudioLib?format=json",
       {.body = sound.Make(), .timeoutMs = 60000}},
      {Get(App::GetAudioLibBaseConfig),
       "GET Intelligent/audioLib?format=json",
       {.keeps = true,
        .failure = "JsonConfigApp::GetAudioLibBaseConfig::TRV_SDK_STDXMLConfig failed, [50]-[7]."}},
      {Get(App::getPickupAudioChannelList),
       "GET ContentMgmt/audioChannel/GetAudioChannelList?format=json",
       {.keeps = true,
        .failure = "[log2.0]JsonConfigApp:getPickupAudioChannelList:TRV_SDK_STDXMLConfig "
                   "failed[errorcode:50-7]."}},
      {Send(App::getAudioRecordSearchResult, search),
       "POST ContentMgmt/recordAudio/search?format=json",
       {.body = search.makeRecordSearchParam(),
        .timeoutMs = 60000,
        .failure = "[log2.0]JsonConfigApp:getAudioRecordSearchResult:TRV_SDK_STDXMLConfig "
                   "failed[errorcode:50-7]."}},
      {Get(App::getAudioComplianceInfo),
       "GET System/InformedConsentMgr/AuthorizeMicAcquisitionParam?format=json",
       {.keeps = true,
        .failure = "[log2.0]JsonConfigApp:getAudioComplianceInfo:TRV_SDK_STDXMLConfig "
                   "failed[errorcode:50-7]."}},
      {Tell(App::SetAudioAlarmInfo, siren),
       "PUT Event/triggers/notifications/AudioAlarm/trigger?format=json",
       {.body = siren.Make()}},
      {Tell(App::SetLightAlarmConfig, light),
       "PUT Event/triggers/notifications/whiteLightAlarm/trigger?format=json",
       {.body = light.Make()}},
  });
}

TEST(JsonConfigApp, AiOpenPlatform) {
  ExpectRows({
      {Get(App::GetAIOPModel, ""),
       "GET Intelligent/AIOpenPlatform/algorithmModel/management?format=json",
       {.keeps = true}},
      {Get(App::GetAIOPModel, "2"),
       "GET Intelligent/AIOpenPlatform/algorithmModel/management?format=json&devIndex=2",
       {.keeps = true}},
      {Get(App::GetAIOPModelAnalyze),
       "GET Intelligent/algorithm/packages?format=json",
       {.keeps = true}},
      {Get(App::GetAIOPModelAnalyzeByAlgorithmID, "a1"),
       "GET Intelligent/algorithm/packages/a1/inputs?format=json",
       {.keeps = true}},
      {Get(App::GetSupportAIOPChannelNo),
       "GET Event/PTEventCfg?format=json",
       {.keeps = true,
        .failure = "[log2.0]JsonConfigApp:GetSupportAIOPChannelNo:TRV_SDK_STDXMLConfig:failed["
                   "error:50-7]."}},
  });
}

TEST(JsonConfigApp, HardwareChildDevicesAndRadars) {
  ManualClickThermometry point;
  point.positionX = 0.25F;
  const auto deicing = Enabled<ManualPTDeicingCfg>();
  const ScannerInfo scan;
  ExpectRows({
      {GetBy(App::SetMaunalClickThermomtry, point, 2),
       "PUT Thermal/channels/102/clickToThermometry/rules/1?format=json",
       {.body = point.Make()}},
      {Get(App::GetManualPTDeicingCfg, 2), "GET System/Hardware/PTDeicing?format=json"},
      {Send(App::SetManualPTDeicingCfg, deicing, 2),
       "PUT System/Hardware/PTDeicing?format=json",
       {.body = deicing.Make(), .padded = true}},
      {Get(App::getFiberConvertSlotList),
       "GET Transfers/FiberConvert/slot?format=json",
       {.endsLine = false}},
      {Get(App::getPortPoeInfoCfgList), "GET Transfers/Switches/portCfg/portPOEInfo?format=json"},
      {Send(App::sendScannerInfo, scan),
       "POST System/ScanData/SendScanInfoToCamera?format=json",
       {.body = scan.Make()}},
      {Tell(App::WakeUpChannel, "3"), "PUT System/consumptionMode/WakeUp?format=json&devIndex=3"},
      {Get(App::GetRadarAlarmLineConfiguration),
       "GET Radar/Configuration/alarmLineCfg?format=json",
       {.keeps = true}},
      {Get(App::GetRadarSensitivityInfo),
       "GET Radar/Configuration/lidarSensitivity?format=json",
       {.keeps = true, .failure = kUnlogged, .setsLastError = false}},
  });
}

TEST(JsonConfigApp, SecurityAndCloudAccess) {
  const auto login = Enabled<UserLoginAbnormalCfg>();
  const auto token = With(&NimboPhysicalAccessUserTokenConfigParam::userToken);
  const auto email = []<class Record>(bool (*query)(Record&, JsonStatus&, unsigned int&, int)) {
    return Filling<Record>([query](Record& out, unsigned int& error, int userId) {
      JsonStatus ignored;
      return query(out, ignored, error, userId);
    });
  };
  const Traits quiet{.keeps = true, .failure = kUnlogged, .setsLastError = false};
  ExpectRows({
      {email(App::getSecurityEmail), "GET Security/email/parameter?format=json", quiet},
      {email(App::getSecurityEmailCapability),
       "GET Security/email/parameter/capabilities?format=json", quiet},
      {Get(App::GetUserLoginAbnormal), "GET Security/users/UserLoginAbnormal?format=json"},
      {Send(App::SetUserLoginAbnormal, login),
       "PUT Security/users/UserLoginAbnormal?format=json",
       {.body = login.Make(login)}},
      {Send(App::SetNimboPhysicalAccessUserToken, token),
       "PUT System/Network/NIMBO/physicalAccessUserToken?format=json",
       {.body = token.MakeJsonStr(), .padded = true}},
      {Get(App::GetNimboPhysicalAccessDevToken),
       "GET System/Network/NIMBO/physicalAccessVerification?format=json"},
      {Get(App::UpdateNimboPhysicalAccessDevToken),
       "PUT System/Network/NIMBO/physicalAccessVerification/userTokenUpdate?format=json"},
      {Get(App::GetNimboQRCode), "GET System/Network/NIMBO/QRCode?format=json"},
  });
}

// What the table cannot show ---------------------------------------------------------------------

TEST(JsonConfigApp, HandsOverADataPackageThatNeedsASecondAttempt) {
  std::string package(1500000, 'p');
  package[10] = '\0';
  const auto search = With(&CaptureSearchDescription::searchID);
  tagTRV_SDK_XML_CONFIG_OUTPUT out{};
  const Operation captures = [&](unsigned int& error, int userId) {
    return App::GetFCDataPackageByJson(search, out, error, userId);
  };
  const Operation recurring = [&](unsigned int& error, int userId) {
    return App::GetHFPDDataPackage(out, "a1", error, userId);
  };

  for (const auto& [operation, line, body] :
       {std::tuple(captures, "POST /KORVA/SDT/Face/captureSearch/dataPackage\r\n", BodyOf(search)),
        std::tuple(recurring, "GET /KORVA/SDT/HFPD/search/dataPackage/a1?format=json\r\n",
                   std::string())}) {
    out = {};
    EXPECT_FALSE(Refused(operation, 7).result);
    EXPECT_EQ(out.replyBuffer, nullptr);

    const Observed seen = Answered(operation, package);
    ASSERT_TRUE(seen.result);
    EXPECT_TRUE(std::string(out.replyBuffer, out.replyLength) == package);
    ::operator delete(out.replyBuffer);
    ASSERT_EQ(seen.requests.size(), 2U);
    EXPECT_EQ(seen.requests[1].line, line);
    EXPECT_EQ(seen.requests[1].body, body);
    EXPECT_EQ(seen.requests[1].timeoutMs, 120000U);
    EXPECT_EQ(seen.requests[1].replyBufferSize, 2097152U);
  }
}

TEST(JsonConfigApp, HandsOverNoMoreOfAPackageThanItsBuffer) {
  const std::string bytes("PK\0\1", 4);
  for (const std::uint32_t claimed : {3U, 5000000U}) {
    SimulatedDevice device;
    device.Always({.reply = bytes, .claimedLength = claimed});
    tagTRV_SDK_XML_CONFIG_OUTPUT out{};
    const Observed seen =
        Observe([&](unsigned int& error,
                    int userId) { return App::GetHFPDDataPackage(out, "a1", error, userId); },
                device);

    ASSERT_TRUE(seen.result);
    EXPECT_EQ(out.replyLength, std::min(claimed, 1048576U));
    EXPECT_EQ(std::string(out.replyBuffer, 3), bytes.substr(0, 3));
    ::operator delete(out.replyBuffer);
  }
}

TEST(JsonConfigApp, SendsNothingForAnArgumentThatNamesNothing) {
  SimulatedDevice device;
  device.RefuseChannels().Always({});
  for (const auto& [operation, error] :
       {std::pair(Manage(4), kErrorInvalidArgument), std::pair(Manage(-1), kErrorInvalidArgument),
        std::pair(Send(App::DeleteHFPDSearch, ".."), kErrorInvalidArgument),
        std::pair(Tell(App::WakeUpChannel, ""), 0U),
        std::pair(Get(App::GetManualFaceSnapCfg, 2), 0U)}) {
    const Observed seen = Observe(operation.run, device);
    EXPECT_FALSE(seen.result);
    EXPECT_EQ(seen.error, error);
    EXPECT_TRUE(seen.requests.empty());
    EXPECT_EQ(seen.errors, Texts());
  }
}

TEST(JsonConfigApp, ListsRefusedOutputsOnlyAfterAFailure) {
  constexpr char kRefusal[] = R"({"ErrorList": [{"id": 1}, {"id": 2}]})";
  JsonErrorStatusList refused;
  const Operation control = [&](unsigned int& error, int userId) {
    return App::SetOutputControl(AlarmHostOutputCfg(), error, refused, userId, -1);
  };
  SimulatedDevice device;

  EXPECT_FALSE(Observe(control, device.Always({.reply = kRefusal, .error = 7})).result);
  EXPECT_EQ(refused.errorList.size(), 2U);
  EXPECT_TRUE(Answered(control, kRefusal).result);
  EXPECT_TRUE(refused.errorList.empty());
}

TEST(JsonConfigApp, TriesAnAudioTestOnce) {
  const Observed seen = Refused(Get(App::GetAudioDectioinCfg, 2).run, 43);

  EXPECT_EQ(seen.requests.size(), 1U);
  EXPECT_EQ(seen.Sent().statusBufferSize, 8192U);
  EXPECT_EQ(seen.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[43]."));
}

TEST(JsonConfigApp, LogsAnAudioReplyPastTheLimit) {
  const Observed seen =
      ExpectGrowth(Get(App::getAudioComplianceInfo).run, {.step = 16384, .limit = 16384000});

  EXPECT_EQ(seen.error, kErrorReplyTooLarge);
  EXPECT_EQ(seen.errors, Texts("[log2.0]JsonConfigApp:getAudioComplianceInfo:TRV_SDK_STDXMLConfig "
                               "failed[errorcode:50-43]."));
  EXPECT_EQ(seen.lastError.code, 0);
}

TEST(JsonConfigApp, TellsAReplyPastTheLimitFromOtherFailures) {
  JsonStatus status;
  const auto email = [&]<class Record>(bool (*query)(Record&, JsonStatus&, unsigned int&, int)) {
    return Filling<Record>([&status, query](Record& out, unsigned int& error, int userId) {
      return query(out, status, error, userId);
    });
  };
  const std::pair<const char*, Bound> quiet[] = {
      {"monitor ports", {[](unsigned int& error, int userId) {
         return App::getMonitorPortSearchTaskCapability(error, userId);
       }}},
      {"alarm lines", Get(App::GetRadarAlarmLineConfiguration)},
      {"audio libraries", Get(App::GetAudioLibBaseConfig)},
      {"false-alarm picture", Tell(App::ImportFalseAlarmPic, ImportFalseAlarmParam())},
      {"misinformation", Send(App::setMisinfoConfirmConfig, MisinfoConfirm())},
      {"lidar", Get(App::GetRadarSensitivityInfo)},
      {"e-mail", email(App::getSecurityEmail)},
      {"e-mail capability", email(App::getSecurityEmailCapability)},
  };

  for (const auto& [name, operation] : quiet) {
    SCOPED_TRACE(name);
    const Observed seen = ExpectGrowth(operation.run, {.step = 16384, .limit = 16384000});
    EXPECT_FALSE(seen.result);
    EXPECT_EQ(seen.error, kErrorReplyTooLarge);
    EXPECT_EQ(seen.errors, Texts());
    EXPECT_EQ(seen.lastError.code, 0);
  }
}

TEST(JsonConfigApp, ReadsRecordedAudioAndAlgorithmPackagesWithTheirOwnReaders) {
  AudioSearchResult recordings;
  Answered(
      [&](unsigned int& error, int userId) {
        return App::getAudioRecordSearchResult({}, recordings, error, userId);
      },
      R"({"MatchResults": [{"channelID": 1}]})");
  EXPECT_EQ(recordings.matches.size(), 1U);

  GetAIOPAlgorithmModel packages;
  Answered(Into(packages, App::GetAIOPModelAnalyze),
           R"({"packages": [{"algorithmID": "a1", "targetType": "6"}]})");
  EXPECT_EQ(packages.algorithmModels.size(), 1U);
}

TEST(JsonConfigApp, ReportsMoreDynamicResourcesThanItsOnePage) {
  DynamicResourceInfoInfo found;
  const Operation search = [&](unsigned int& error, int userId) {
    return App::GetDynamicResource(found, error, "abc", userId);
  };
  std::string lastBody;
  for (const auto& [state, total, error] :
       {std::tuple("MORE", 30, 0U), std::tuple("MORE", 31, 43U), std::tuple("OK", 500, 0U)}) {
    const Observed seen = Answered(
        search, R"({"matchResults": [{"indexList": [{"index": 1}]}], "totalMatches": )" +
                    std::to_string(total) + R"(, "responseStatusStrg": ")" + state + "\"}");
    EXPECT_EQ(seen.result, error == 0);
    EXPECT_EQ(seen.error, error);
    EXPECT_EQ(found.indexList.size(), 1U);
    EXPECT_EQ(seen.Sent().line,
              "POST /KORVA/System/DynamicResource/SearchResources?format=json\r\n");
    EXPECT_NE(std::exchange(lastBody, seen.Sent().body), seen.Sent().body) << "a new searchID";
  }
  const JsonFixture body(lastBody);
  body.Value().removeMember("searchID");
  EXPECT_TRUE(
      SameJsonValue(body.Value(), R"({"searchResultPosition": 1, "maxResults": 30, "rc": "abc"})"));

  EXPECT_FALSE(Refused(search, 7).result);
  EXPECT_TRUE(found.indexList.empty());
  EXPECT_EQ(found.totalMatches, 500);
}

TEST(JsonConfigApp, MarksTheSecurityEmailByItsLastFetch) {
  SecurityEmail email;
  SecurityEmailCapability capability;
  JsonStatus ignored;
  const Operation fetch = [&](unsigned int& error, int userId) {
    return App::getSecurityEmail(email, ignored, error, userId);
  };
  const Operation fetchCapability = [&](unsigned int& error, int userId) {
    return App::getSecurityEmailCapability(capability, ignored, error, userId);
  };

  Refused(fetch, 29);
  EXPECT_FALSE(email.valid);
  for (const Operation& operation : {fetch, fetchCapability}) {
    const Observed seen = Refused(operation, 2158);
    EXPECT_TRUE(seen.result);
    EXPECT_EQ(seen.error, 0U);
  }
  EXPECT_FALSE(email.valid);
  Answered(fetch, kReply);
  EXPECT_TRUE(email.valid);
}

}  // namespace
}  // namespace Orvane
