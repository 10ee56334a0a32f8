// What no device can make happen: memory that runs out, and a parsed document without a root.
// This program replaces the global `operator new` with one that fails on request, asks the address
// sanitizer to refuse any block over 1 MiB, and stands in for libxml2's root lookup.

#include <cjson/cJSON.h>
#include <dlfcn.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <new>

#include "Orvane/core/Errors.h"
#include "Orvane/facade/ConfigCapXML.h"
#include "Orvane/records/ai/AIOPAlarmParseConfig.h"
#include "Orvane/records/face/FCAdditionInfo.h"
#include "Orvane/records/models/PortStatistics.h"
#include "Orvane/records/models/SearchLLDPNeighbor.h"
#include "Orvane/records/models/WiFi.h"
#include "Orvane/records/ptz/PTZSynchronizeFOV.h"
#include "Orvane/records/storage/CClusterDeviceStatus.h"
#include "Orvane/records/switching/PortBasicList.h"
#include "Orvane/records/wall/DecoderAbility.h"
#include "support/Testing.h"

namespace {

/// How many more allocations succeed before the next fails; below 0, all of them do.
thread_local long allocationsLeft = -1;
/// Whether every allocation after the failing one fails too.
thread_local bool failingOn = false;
/// All that was asked of `operator new` on this thread.
thread_local std::size_t bytesAllocated = 0;
/// Whether libxml2's root lookup finds nothing.
thread_local bool withoutRoot = false;

void* Allocate(std::size_t size) {
  bytesAllocated += size;
  if (allocationsLeft == 0) {
    if (!failingOn) allocationsLeft = -1;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

extern "C" [[gnu::visibility("default")]] xmlNode* xmlDocGetRootElement(const xmlDoc* document) {
  using Lookup = xmlNode* (*)(const xmlDoc*);
  static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "xmlDocGetRootElement"));
  return withoutRoot ? nullptr : real(document);
}

#ifdef __SANITIZE_ADDRESS__
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=1";
}
#endif

namespace Orvane {
namespace {

/// While it lives, the allocation after the next `after` ones fails, and with `kFromThenOn` every
/// one after that too.
class FailingAllocation {
 public:
  enum Mode { kOnce, kFromThenOn };

  explicit FailingAllocation(long after, Mode mode = kOnce) {
    failingOn = mode == kFromThenOn;
    allocationsLeft = after;
  }
  ~FailingAllocation() { allocationsLeft = -1; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

// Names longer than any text kept inside a string, so that each takes an allocation.
constexpr char kPorts[] = R"(<PortBasicList>
  <PortBasic><id>1</id><portMode>first-port-mode-name</portMode><poeEnabled>true</poeEnabled></PortBasic>
  <PortBasic><id>2</id><portMode>second-port-mode-name</portMode></PortBasic>
  <PortBasic><id>3</id><portMode>third-port-mode-name</portMode></PortBasic>
</PortBasicList>)";

TEST(OutOfMemory, EndsANodeReaderThatTheClientCalls) {
  const XmlFixture document(kPorts);
  PortBasicList ports;
  ports.portBasic.reserve(8);  // So that the first allocation is a text inside an item.
  {
    const FailingAllocation failing(0);
    EXPECT_NO_THROW(ports.Parse(document.Element()));
  }
  // The failure inside the first item ends the whole reading: the item keeps what it had read,
  // and the items after it are not read although memory is back.
  ASSERT_EQ(ports.portBasic.size(), 1U);
  EXPECT_EQ(ports.portBasic[0].id, 1);
  EXPECT_EQ(ports.portBasic[0].portMode, "");
  EXPECT_FALSE(ports.portBasic[0].poeEnabled);

  ports.Parse(document.Element());  // Parsing appends.
  ASSERT_EQ(ports.portBasic.size(), 4U);
  EXPECT_EQ(ports.portBasic[3].portMode, "third-port-mode-name");

  const XmlFixture one(
      "<PortBasic><id>4</id><portMode>fourth-port-mode-name</portMode></PortBasic>");
  PortBasic port;
  const FailingAllocation failing(0, FailingAllocation::kFromThenOn);
  EXPECT_NO_THROW(port.Parse(one.Element()));
  EXPECT_EQ(port.id, 4);
}

TEST(OutOfMemory, EndsTheWholeReadingOfADocument) {
  // The members and the totals are read by two cursors, one after the other.
  const std::string text =
      "<ClusterStatus><DevStatusList><DevStatus><offlineDescription>a-long-offline-description"
      "</offlineDescription></DevStatus></DevStatusList><totalIdleBandwidth>7</totalIdleBandwidth>"
      "<memory>8</memory></ClusterStatus>";
  CClusterDeviceStatus status;
  {
    const FailingAllocation failing(0);
    EXPECT_NO_THROW(status.Parse(text));
  }
  EXPECT_TRUE(status.devices.empty());
  EXPECT_EQ(status.totalIdleBandwidth, 0);
  EXPECT_EQ(status.memory, 0);

  status.Parse(text);
  ASSERT_EQ(status.devices.size(), 1U);
  EXPECT_EQ(status.memory, 8);
}

TEST(OutOfMemory, EndsAModelReadingThatTheClientCalls) {
  const CJsonFixture neighbours(R"({"matchResults": [
    {"portAddress": "eth1", "systemName": "a-switch-with-a-long-name"},
    {"portAddress": "eth2", "systemName": "another-switch-with-a-long-name"}]})");
  const CJsonFixture configs(R"([{"wirelessChannel": "a-long-channel-name"}, {}])");
  const CJsonFixture links(R"([{"MAC": "00:00:5e:00:53:01"}, {"MAC": "00:00:5e:00:53:02"}])");

  for (long after = 0; after < 40; ++after) {
    LLDPMange::SearchLLDPNeighbor::ResponseStatusData page;
    WIFIMgr::WirelessConfigList::WirelessConfigListData wireless;
    WIFIMgr::GetWiFiTransmissionStatusList::WiFiTransmissionStatusList transmission;
    const FailingAllocation failing(after, FailingAllocation::kFromThenOn);
    EXPECT_NO_THROW(page.Parse(neighbours.Tree())) << after;
    EXPECT_NO_THROW(wireless.Parse(configs.Tree())) << after;
    EXPECT_NO_THROW(transmission.Parse(links.Tree())) << after;
  }
}

TEST(OutOfMemory, EndsAModelReadingInTheOrderOfItsMembers) {
  // The link state is read before the port number, though it is written after it.
  const CJsonFixture port(R"({"ID": 7, "lnkSta": 2})");
  for (long after = 0; after < 8; ++after) {
    PortMgr::SearchPortStatistics::MatchRes statistics;
    {
      const FailingAllocation failing(after, FailingAllocation::kFromThenOn);
      statistics.Parse(port.Tree());
    }
    EXPECT_TRUE(statistics.id != 7 || statistics.lnkSta == 2) << after;
  }
}

TEST(OutOfMemory, EndsAnAlarmConfigurationWithALineOfItsOwn) {
  // Each rule text takes an allocation. The second rule names its second text otherwise, so the
  // element after the blank that follows the first stands in for it.
  const std::string text =
      "<AIOPEvent><eventInfo><ruleNode>the-first-rule-node-text</ruleNode></eventInfo>"
      "<eventInfo><ruleNode>the-second-rule-node-text</ruleNode> <ruleId>a-rule-identifier-text"
      "</ruleId></eventInfo></AIOPEvent>";
  bool keptAnEvent = false;
  for (long after = 0; after < 12; ++after) {
    const LogCapture log;
    AIOPAlarmParseConfig config;
    bool complete = false;
    {
      const FailingAllocation failing(after);
      EXPECT_NO_THROW(complete = config.Parse(text)) << after;
    }
    if (complete) {
      ASSERT_EQ(config.events.size(), 2U) << after;
      EXPECT_EQ(config.events[1].ruleidNode, "a-rule-identifier-text") << after;
      EXPECT_TRUE(log.Errors().empty()) << after;
    } else {
      EXPECT_EQ(log.Errors(), Texts("[log2.0]AIOPAlarmParseConfig:Parse:failed")) << after;
      keptAnEvent |= !config.events.empty();
    }
  }
  EXPECT_TRUE(keptAnEvent) << "the events read before the failure stay";

  // A reader that the client calls: the stand-in's text is the second allocation.
  const XmlFixture event(
      "<eventInfo><ruleNode>a-rule-node-text-that-is-long</ruleNode> "
      "<ruleName>a-rule-name-text-that-is-long</ruleName></eventInfo>");
  for (long after = 0; after < 3; ++after) {
    AIOPAlarmConfigEventInfo rule;
    {
      const FailingAllocation failing(after, FailingAllocation::kFromThenOn);
      EXPECT_NO_THROW(rule.Parse(event.First())) << after;
    }
    EXPECT_EQ(rule.ruleNode.empty(), after == 0) << after;
    EXPECT_EQ(rule.ruleidNode.empty(), after <= 1) << after;
  }
}

TEST(OutOfMemory, GivesError41WhenAReplyBufferCannotBeHad) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "Only the address sanitizer is told here to refuse large blocks.";
#endif
  // This fetch offers one reply buffer of 2 MiB.
  HistoryTempResultAsync result;
  const Observed seen = Answered(
      [&](unsigned int& error, int userId) {
        return ConfigCapXML::GetHistoryTempDataAsync("task-7", result, error, userId, 1);
      },
      "<HistoryTemperatureAsync/>");
  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, kErrorOutOfMemory);
  EXPECT_TRUE(seen.requests.empty());
}

TEST(DocumentWithoutRoot, IsLoggedInTheWordsOfItsReader) {
  const struct {
    std::function<void()> parse;
    const char* line;
  } kCases[] = {
      {[] { PTZSynchronizeFOV().Parse("<PTZChanelCap/>"); },
       "Cann't get root element from the XML, The error is at line[0], the error message is []."},
      {[] { AIOPAlarmParseConfig().Parse("<AIOPEvent/>"); },
       "[log2.0]AIOPAlarmParseConfig:Parse:xmlDocGetRootElement:failed[line:0][message:]"},
      {[] { FCAdditionInfo().Parse("<FCAdditionInfo/>"); },
       "Cann't get root element from the XML, The error is at line[0], the error message is []."},
  };
  for (const auto& [parse, line] : kCases) {
    const LogCapture log;
    withoutRoot = true;
    parse();
    withoutRoot = false;
    EXPECT_EQ(log.Errors(), Texts(line));
  }
}

TEST(RequestLoop, CopiesTheReplyOfTheLastAttemptOnly) {
  // A device that fills most of each buffer before it answers that the buffer is too small.
  constexpr std::uint32_t kStep = 8192;
  constexpr int kAttempts = 60;
  SimulatedDevice device;
  for (int made = 1; made < kAttempts; ++made) {
    device.Then({.reply = std::string(made * kStep - 1, 'x'), .error = 43});
  }
  device.Always({.reply = "<DecoderAbility/>"});

  DecoderAbility ability;
  unsigned int error = 0;
  const std::size_t before = bytesAllocated;
  EXPECT_TRUE(DecoderAbility::GetDecoderAbility(ability, error, device.Handle()));
  EXPECT_EQ(device.Requests().size(), static_cast<std::size_t>(kAttempts));
  // Copying every partial reply would take some 14 MB.
  EXPECT_LT(bytesAllocated - before, std::size_t{1} << 20);
}

}  // namespace
}  // namespace Orvane
