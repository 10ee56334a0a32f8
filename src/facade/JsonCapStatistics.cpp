#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& out, unsigned int& error,
                                            unsigned int userId, unsigned int channel) {
  return request::Fetch(
      out, error, userId,
      request::Line(
          "GET /KORVA/Intelligent/channels/{}/personQueueDetection/capabilities?format=json\r\n",
          request::Channel(channel)));
}

bool JsonCapApp::GetIntersectionAnalysisCap(IntersectionAnalysisCap& out, unsigned int& error,
                                            unsigned int userId, unsigned int channel) {
  return request::Fetch(
      out, error, userId,
      request::Line(
          "GET /KORVA/Intelligent/channels/{}/intersectionAnalysis/capabilities?format=json\r\n",
          request::Channel(channel)));
}

}  // namespace Orvane
