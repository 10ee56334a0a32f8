#include "Orvane/records/signage/TerminalManagerCapability.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Cap = TerminalManagerCapability;

std::string Document(const std::string& key, const std::string& value) {
  return R"({"TerminalMgrCap": {")" + key + R"(": )" + value + "}}";
}

TEST(TerminalManagerCapability, AnyValueButFalseAndNullSetsAFlag) {
  const std::pair<std::string, bool Cap::*> flags[] = {
      {"isSupportPlayInfoDelete", &Cap::isSupportPlayInfoDelete},
      {"isSupportResolution", &Cap::isSupportResolution},
      {"isSupportBatchUpgradeProgress", &Cap::isSupportBatchUpgradeProgress},
      {"isSupportBatchProgress", &Cap::isSupportBatchProgress},
      {"isSupportTerminalBatchAdbDebug", &Cap::isSupportTerminalBatchAdbDebug},
      {"isSupportBindIPC", &Cap::isSupportBindIPC},
      {"isSupportTerminalntpServers", &Cap::isSupportTerminalntpServers},
      {"isSupportReleaseInfoEncrypt", &Cap::isSupportReleaseInfoEncrypt},
      {"isSupportSignInInterface", &Cap::isSupportSignInInterface},
      {"isSupportShowMode", &Cap::isSupportShowMode},
      {"isSupportCamera", &Cap::isSupportCamera},
      {"isSupportScreenDirection", &Cap::isSupportScreenDirection},
      {"isSupportLockScreen", &Cap::isSupportLockScreen},
      {"isSupportVELKKey", &Cap::isSupportVELKKey},
  };

  for (const auto& [key, flag] : flags) {
    for (const char* value : {"true", "0", "{}"}) {
      EXPECT_TRUE(Cap(Document(key, value)).*flag) << key << ": " << value;
    }
    for (const char* value : {"false", "null"}) {
      EXPECT_FALSE(Cap(Document(key, value)).*flag) << key << ": " << value;
    }
  }
  SurvivesDamage<Cap>(Document("isSupportCamera", "true"));
}

}  // namespace
}  // namespace Orvane
