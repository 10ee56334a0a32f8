#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::GetConsumerTotalCap(ConsumeTotalCapbility& out, int userId) {
  unsigned int error = 0;
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/Consume/capabilities?format=json\r\n"),
      {.buffer = {.step = 16384, .limit = 1638400}, .onFailure = request::kNumberOnly});
}

}  // namespace Orvane
