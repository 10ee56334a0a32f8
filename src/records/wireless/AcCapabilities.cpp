#include "Orvane/records/wireless/AcCapabilities.h"

#include "core/JsonReader.h"
#include "core/Request.h"

namespace Orvane {

void AcCapabilities::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.With(json::kIfPresent)
            .Read("APMaxNum", APMaxNum)
            .Read("terminalMaxNum", terminalMaxNum)
            .Read("APLicensesNum", APLicensesNum)
            .Read("webJumpFormat", webJumpFormat)
            .Read("isSupportAPGroup", isSupportAPGroup)
            .Read("isSupportAPReboot", isSupportAPReboot)
            .Read("isSupportWifiOptimize", isSupportWifiOptimize)
            .Read("isSupportAPUpgrade", isSupportAPUpgrade)
            .Read("isSupportSearchAPGroupBSSPara", isSupportSearchAPGroupBSSPara);
      },
      json::kStopAtNullRoot);
}

bool AcCapabilities::GetAcCapabilities(AcCapabilities& out, unsigned int& error, int userId) {
  constexpr request::AtLimit kReport = request::Debug("AcCapabilities::GetAcCapabilities");
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Transfers/AC/capabilities?format=json\r\n"),
                        {.buffer = {.step = 16384, .limit = 1638400},
                         .padding = request::kPaddedLine,
                         .onFailure = request::DebugOnly(kReport.debug),
                         .atLimit = kReport});
}

}  // namespace Orvane
