#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::getDeeplyThinkAnalysisCap(DeeplyThinkBehaviorCap& out, unsigned int& error,
                                           unsigned int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/SDT/Management/analysisResult/capabilities?format=json\r\n"));
}

bool JsonCapApp::getmisinfoConfirmCap(MisinfoConfirmCap& out, unsigned int& error,
                                      unsigned int userId) {
  const bool answered = request::Fetch(
      out, error, userId,
      request::Line(
          "GET /KORVA/Intelligent/misinfoFilter/confirmation/capabilities?format=json\r\n"),
      {.onFailure = request::kNumberOnly});
  if (!answered && error != kErrorReplyTooLarge) {
    LogError(FormatString("GetMisinfoConfirmCapability, error:%d", error));
  }
  return answered;
}

}  // namespace Orvane
