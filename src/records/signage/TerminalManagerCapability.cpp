#include "Orvane/records/signage/TerminalManagerCapability.h"

#include "core/JsonCapabilities.h"
#include "core/JsonReader.h"

namespace Orvane {

void TerminalManagerCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["TerminalMgrCap"];
    isSupportPlayInfoDelete |= json::IsClaimed(cap["isSupportPlayInfoDelete"]);
    isSupportResolution |= json::IsClaimed(cap["isSupportResolution"]);
    isSupportBatchUpgradeProgress |= json::IsClaimed(cap["isSupportBatchUpgradeProgress"]);
    isSupportBatchProgress |= json::IsClaimed(cap["isSupportBatchProgress"]);
    isSupportTerminalBatchAdbDebug |= json::IsClaimed(cap["isSupportTerminalBatchAdbDebug"]);
    isSupportBindIPC |= json::IsClaimed(cap["isSupportBindIPC"]);
    isSupportTerminalntpServers |= json::IsClaimed(cap["isSupportTerminalntpServers"]);
    isSupportReleaseInfoEncrypt |= json::IsClaimed(cap["isSupportReleaseInfoEncrypt"]);
    isSupportSignInInterface |= json::IsClaimed(cap["isSupportSignInInterface"]);
    isSupportShowMode |= json::IsClaimed(cap["isSupportShowMode"]);
    isSupportCamera |= json::IsClaimed(cap["isSupportCamera"]);
    isSupportScreenDirection |= json::IsClaimed(cap["isSupportScreenDirection"]);
    isSupportLockScreen |= json::IsClaimed(cap["isSupportLockScreen"]);
    isSupportVELKKey |= json::IsClaimed(cap["isSupportVELKKey"]);
  });
}

}  // namespace Orvane
