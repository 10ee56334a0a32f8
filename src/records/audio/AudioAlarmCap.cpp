#include "Orvane/records/audio/AudioAlarmCap.h"

#include "core/Request.h"

namespace Orvane {

bool AudioAlarmCap::GetAudioCapabilities(AudioAlarmCap& out, unsigned int& error, int userId) {
  constexpr request::AtLimit kReport = request::Debug("AudioAlarmCap::GetAudioCapabilities");
  const request::Reply reply = request::Send(
      error, userId,
      request::Line("GET /KORVA/Event/triggers/notifications/AudioAlarm?format=json\r\n"),
      {.buffer = {.step = 16384, .limit = 1638400},
       .padding = request::kPaddedLine,
       .onFailure = request::DebugOnly(kReport.debug),
       .atLimit = kReport});
  out.present = static_cast<bool>(reply);
  return out.present;
}

}  // namespace Orvane
