#include "Orvane/records/device/ConsumeTotalCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void ConsumeTotalCapbility::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader cap = root["Consume"];
    if (!cap.IsPresent()) return;
    cap.Read("isSupportTransactionRecordEvent", isSupportTransactionRecordEvent)
        .Read("isSupportModeWeekPlan", isSupportModeWeekPlan)
        .Read("isSupportModeHolidayPlan", isSupportModeHolidayPlan)
        .Read("isSupportModeHolidayGroup", isSupportModeHolidayGroup)
        .Read("isSupportModePlanTemplate", isSupportModePlanTemplate)
        .Read("isSupportModePlan", isSupportModePlan)
        .Read("isSupportClearPlans", isSupportClearPlans)
        .Read("isSupportAudio", isSupportAudio)
        .Read("isSupportAudioCustom", isSupportAudioCustom)
        .Read("isSupportVerifyMode", isSupportVerifyMode)
        .Read("isSupportOfflineMode", isSupportOfflineMode)
        .Read("isSupportOnlineLocalCfg", isSupportOnlineLocalCfg)
        .Read("isSupportDefaultMode", isSupportDefaultMode);
    present = true;
  });
}

}  // namespace Orvane
