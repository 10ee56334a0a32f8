#include "Orvane/records/radar/RadarAutoGo.h"

#include "core/JsonWriter.h"
#include "core/XmlReader.h"

namespace Orvane {

void GetRadarAutoGoPTZ::Parse(const std::string& text) {
  xml::ReadDocument(text, "PTZStatus", [&](xmlNode* root) {
    xml::Children(root).Inside("AbsoluteHigh", [&](xml::Cursor position) {
      position.Read("elevation", elevation)
          .Read("azimuth", azimuth)
          .Read("absoluteZoom", absoluteZoom);
    });
  });
}

void GetRadarAutoGoPTZPresets::Parse(const std::string& text) {
  xml::ReadDocument(text, "PTZPreset", [&](xmlNode* root) {
    // Unlike a status, a preset has its azimuth first.
    xml::Children(root).Inside("AbsoluteHigh", [&](xml::Cursor position) {
      position.Read("azimuth", azimuth)
          .Read("elevation", elevation)
          .Read("absoluteZoom", absoluteZoom);
    });
  });
}

void SetRadarAutoGoCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "ParkAction",
                    [&](xmlNode* root) { xml::Children(root).Read("enabled", enable); });
}

std::string SetRadarAutoGoCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["AutoGotoCfg"].Write("enable", enable).Write("autoRecoveryTime", autoRecoveryTime);
  });
}

}  // namespace Orvane
