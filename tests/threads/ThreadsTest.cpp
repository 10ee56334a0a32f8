// One test in a program of its own, so that the threads meet the library and libxml2
// cold. It is meant for the thread sanitizer, and holds without it too.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "Base/Error.h"
#include "Orvane/Orvane.h"
#include "QorNetSDK/SimulatedDevice.h"

namespace Orvane {
namespace {

using QorNetSDK::SimulatedDevice;

constexpr int kThreads = 8;
constexpr int kRounds = 25;

/// A client of its own device, whose every answer carries the client's number.
class Client {
 public:
  explicit Client(int number) : number_(number), name_(std::to_string(number)) {
    device_
        .On("GET /KORVA/System/deviceInfo",
            {"<DeviceInfo><model>" + name_ + "</model></DeviceInfo>"})
        .On("POST /KORVA/ContentMgmt/SearchByTargetType?format=json",
            {R"({"SearchResult": {"totalMatches": )" + name_ + "}}"})
        .On(1, {"<BasicCapability><SoftwareCapability><UploadFTP>" + std::to_string(number % 2) +
                "</UploadFTP></SoftwareCapability></BasicCapability>"})
        .On(10,
            {R"(<AlarmAbility><channelEntry><PIRAlarm><alarmHandleType opt="audio"/></PIRAlarm></channelEntry></AlarmAbility>)"})
        .On(17,
            {"<RecordAbility><RecordScheduleNum>" + name_ + "</RecordScheduleNum></RecordAbility>"})
        .Always({.error = static_cast<std::uint32_t>(Refusal())});
  }

  void Fetch() {
    CDeviceInfo info;
    EXPECT_TRUE(CDeviceInfo::GetDeviceInfo(info, error_, device_.Handle()));
    EXPECT_EQ(info.model, name_);

    TargetSearchResult page;
    EXPECT_TRUE(JsonConfigApp::SearchTargetFiles(TargetSearchDescription(), page, error_,
                                                 device_.Handle()));
    EXPECT_EQ(page.totalMatches, number_);

    // Its reader asks the device about FTP, and only devices of odd number can upload.
    AlarmAbility alarms;
    EXPECT_TRUE(AlarmAbility::GetAlarmAbility(alarms, error_, device_.Handle(), 1));
    EXPECT_EQ(std::ssize(alarms.channelEntry.pirAlarm.alarmHandleType), 1 + number_ % 2);
  }

  void BeRefused() {
    DecoderAbility decoder;
    EXPECT_FALSE(DecoderAbility::GetDecoderAbility(decoder, error_, device_.Handle()));
    std::this_thread::yield();
    EXPECT_EQ(Base::Error::GetLastError(), (Base::Error::ErrorCode{kCategorySdk, Refusal()}));
  }

  void UseCallbacks(std::atomic<int>& told) const {
    auto& manager = ParseXmlHelper::SDKInterfaceManager::instance();
    manager.setSDKErrorProcessCallBack([&told](int) { ++told; });
    manager.setXmlErrorProcessCallBack([](int) {});
    manager.setXmlErrorTransCallBack([](int code, const std::string&) { return code; });
    std::string reply;
    std::string status;
    EXPECT_EQ(manager.TransparentRequsetGET(device_.Handle(), "GET /x", reply, status, 0, false)
                  .errorCode,
              Refusal());
  }

  void ReadAndWrite() const {
    EXPECT_FALSE(ResponseStatus("<malformed").present);
    PortRate rate;
    rate.id = number_;
    PortRate copy;
    EXPECT_TRUE(ParseFromXmlString(copy, MakeXmlString(rate, ""), "PortRate"));
    EXPECT_EQ(copy.id, number_);
  }

  void UseCaches(int round) {
    const std::string key = std::to_string(round);
    const auto itself = [](bool& flag) -> bool& { return flag; };
    const auto present = [](auto& record) -> bool& { return record.present; };

    Keep<bool>(itself, BasicCapability::SaveIsSupper3DPTZAbility,
               BasicCapability::GetIsSupper3DPTZAbility, key);
    Keep<bool>(itself, DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel,
               DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel, key, 1);
    Keep<ChannelInfoAbility>(present, ChannelInfoAbility::SaveChannelInfoAbility,
                             ChannelInfoAbility::GetChannelInfoAbilityInCache, key);
    Keep<Preset>(present, PTZAbility::SavePresetAbility, PTZAbility::GetPresetAbility, key, 1U);
    Keep<Patrol>(present, PTZAbility::SavePatrolAbility, PTZAbility::GetPatrolAbility, key, 1U);
    Keep<Pattern>(present, PTZAbility::SavePatternAbility, PTZAbility::GetPatternAbility, key, 1U);
    Keep<OptElement<std::string>>(present, PTZAbility::SaveRemoveWiperStatusAbility,
                                  PTZAbility::GetRemoveWiperStatusAbility, key, 1U);
    Keep<Track>(present, EventAbility::SaveTrackAbility, EventAbility::GetTrackAbility, key, 1U);
    Keep<Adaption>(present, NetworkCap::saveAdaptionAbility, NetworkCap::getAdaptionAbility, key);

    RecordAbility recording;
    EXPECT_TRUE(
        RecordAbility::GetRecordAbilityTryCache(recording, error_, device_.Handle(), name_));
    EXPECT_EQ(recording.recordScheduleNum, static_cast<unsigned int>(number_));
  }

 private:
  int Refusal() const { return 100 + number_; }

  /// Saves a value whose flag tells clients of odd and even number apart, and reads it back.
  template <class Value>
  void Keep(auto flagOf, auto save, auto get, const std::string& key, auto... channel) const {
    Value value{};
    flagOf(value) = number_ % 2 != 0;
    EXPECT_TRUE(save(value, name_, key, channel...));
    flagOf(value) = !flagOf(value);
    EXPECT_TRUE(get(value, name_, key, channel...));
    EXPECT_EQ(flagOf(value), number_ % 2 != 0);
  }

  int number_;
  std::string name_;
  SimulatedDevice device_;
  unsigned int error_ = 0;
};

TEST(Threads, EachSeesItsOwnDeviceAndItsOwnLastError) {
  std::latch start(kThreads);
  std::atomic<int> told = 0;
  {
    std::vector<std::jthread> threads;
    for (int number = 1; number <= kThreads; ++number) {
      threads.emplace_back([&, number] {
        Client client(number);
        start.arrive_and_wait();
        for (int round = 0; round < kRounds; ++round) {
          client.ReadAndWrite();
          client.Fetch();
          client.BeRefused();
          client.UseCallbacks(told);
          client.UseCaches(round);
        }
      });
    }
  }
  ParseXmlHelper::SDKInterfaceManager::instance().setSDKErrorProcessCallBack({});
  EXPECT_EQ(told, kThreads * kRounds);
}

}  // namespace
}  // namespace Orvane
