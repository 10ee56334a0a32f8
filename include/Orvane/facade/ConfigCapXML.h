#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A region of the picture by two of its corners, each coordinate from 0 to 1000.
struct ORVANE_API StartEndPointInt {
  int startPointX = 0;
  int startPointY = 0;
  int endPointX = 0;
  int endPointY = 0;
};

/// Fetches and sends the XML documents of the device that is logged in as `userId`. Unless it says
/// otherwise, an operation is true once the device has answered, whatever the reply holds, and
/// leaves the reason for a failure in `error`. Any thread may call any of them.
class ORVANE_API ConfigCapXML {
 public:
  /// The attributes of a request's root element: the version, then the schema namespace.
  static std::string GetXMLInfo();
  static std::string IntConvertToString(int value);
  /// With six digits after the point, whatever the locale.
  static std::string FloatConvertToString(float value);

  // Channels and ports ---------------------------------------------------------------------------

  // Recognition searches -------------------------------------------------------------------------
};

}  // namespace Orvane
