#include "Orvane/facade/ConfigCapXML.h"
#include "core/XmlWriter.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {
namespace {

constexpr char kRegionFailureTo[] = "[kwe]failure to CCapabilityApp::";

/// A device counts y from the opposite edge of the picture.
long long Mirrored(int y) { return 1000LL - y; }

std::string RegionBody(const char* root, const StartEndPointInt& region) {
  return xml::Lines(xml::kLf)
      .Open(root, xml::VersionThenNamespace())
      .Open("StartPoint")
      .Leaf("positionX", region.startPointX)
      .Leaf("positionY", Mirrored(region.startPointY))
      .Close()
      .Open("EndPoint")
      .Leaf("positionX", region.endPointX)
      .Leaf("positionY", Mirrored(region.endPointY))
      .Finish();
}

}  // namespace

bool ConfigCapXML::SetRegionalExposure(const StartEndPointInt& region, unsigned int& error,
                                       int userId, int channel) {
  return static_cast<bool>(
      request::Send(error, userId,
                    request::Line("PUT /KORVA/Image/channels/{}/regionalExposure\r\n", channel)
                        .WithBody(MakeRegionalExposureXML(region)),
                    config_cap::Logged("SetRegionalExposure", kRegionFailureTo)));
}

bool ConfigCapXML::SetRegionalFocus(const StartEndPointInt& region, unsigned int& error, int userId,
                                    int channel) {
  return static_cast<bool>(
      request::Send(error, userId,
                    request::Line("PUT /KORVA/Image/channels/{}/regionalFocus\r\n", channel)
                        .WithBody(MakeRegionalFocusXML(region)),
                    config_cap::Logged("SetRegionalFocus", kRegionFailureTo)));
}

std::string ConfigCapXML::MakeRegionalExposureXML(const StartEndPointInt& region) {
  return RegionBody("RegionalExposure", region);
}

std::string ConfigCapXML::MakeRegionalFocusXML(const StartEndPointInt& region) {
  return RegionBody("RegionalFocus", region);
}

}  // namespace Orvane
