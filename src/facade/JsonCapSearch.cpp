#include "Orvane/facade/JsonCapApp.h"
#include "core/Request.h"

namespace Orvane {

bool JsonCapApp::GetCityManagementCap(CityManagementCapability& out, unsigned int& error,
                                      unsigned int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Intelligent/cityManagement/search/capabilities?format=json\r\n"));
}

}  // namespace Orvane
