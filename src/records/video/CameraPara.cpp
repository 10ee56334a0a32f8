#include "Orvane/records/video/CameraPara.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"
#include "records/video/ChannelNumbers.h"

namespace Orvane {
namespace {

constexpr char kAllChannels[] = "0xff";

/// A function is supported when its element lists any value at all.
bool ReadSupport(xmlNode* element, bool& supported) {
  const bool listed = RangeElement(element->children).present;
  supported |= listed;
  return listed;
}

}  // namespace

void CameraParaChannelEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("ChannelNumber", channelNumber)
      .Read("PowerLineFrequencyMode", powerLineFrequencyMode)
      .Read("WhiteBalance", whiteBalance)
      .Read("Exposure", exposure)
      .Read("IrisMode", irisMode)
      .Read("AutoApertureLevel", autoApertureLevel, xml::kFromChildren)
      .Read("GainLevel", gainLevel, xml::kFromChildren)
      .Read("BrightnessLevel", brightnessLevel, xml::kFromChildren)
      .Read("ContrastLevel", contrastLevel, xml::kFromChildren)
      .Read("SharpnessType", sharpnessType)
      .Read("SharpnessLevel", sharpnessLevel)
      .Read("SaturationLevel", saturationLevel, xml::kFromChildren)
      .Read("HueLevel", hueLevel, xml::kFromChildren)
      .Read("GammaCorrection", gammaCorrection)
      .Read("WDR", wdr)
      .Read("DayNightFilter", dayNightFilter)
      .Read("Backlight", backlight)
      .Read("WhiteBalanceandBacklight", whiteBalanceandBacklight)
      .Read("LowLightLimit", lowLightLimit)
      .Read("ImageStabilize", imageStabilize)
      .Read("CameraIRCorrection", cameraIRCorrection)
      .Read("HighSensitivitySupport", highSensitivitySupport)
      .Read("InitializeLensSupport", initializeLensSupport)
      .Visit("CameraResetSupport",
             [&](xmlNode* element) { return ReadSupport(element, cameraResetSupport); })
      .Visit("CameraRestoreSupport",
             [&](xmlNode* element) { return ReadSupport(element, cameraRestoreSupport); })
      .Read("Mirror", mirror)
      .Read("EPTZ", eptz)
      .Read("LOCALOUTPUT", localOutput)
      .Read("DigitalNoiseReduction", digitalNoiseReduction)
      .Read("SceneMode", sceneMode)
      .Read("ColorRange", colorRange)
      .Read("DigitalZoom", digitalZoom)
      .Read("DeadPixelDetect", deadPixelDetect)
      .Read("LINEENCODE", lineEncode)
      .Read("OnepushFocus", onepushFocus, xml::kPresentIfTrue)
      .Read("Dehaze", dehaze)
      .Read("DimmerMode", dimmerMode)
      .Read("PaletteMode", paletteMode)
      .Read("EnhancedMode", enhancedMode)
      .Read("FilterSwitch", filterSwitch)
      .Read("FocusSpeed", focusSpeed, xml::kFromChildren)
      .Read("AutoCompensationInterval", autoCompensationInterval, xml::kFromChildren)
      .Read("SmartIR", smartIR)
      .Read("Illumination", illumination)
      .Read("LightInhibit", lightInhibit)
      .Read("GrayLevel", grayLevel)
      .Read("FocusMode", focusMode)
      .Read("AutoExposureMode", autoExposureMode)
      .Read("ZoomPara", zoomPara)
      .Read("IrDomeCfg", irDomeCfg)
      .Read("ChromaSuppress", chromaSuppress, xml::kFromChildren)
      .Read("SnapExposure", snapExposure)
      .Read("DynamicContrast", dynamicContrast);
}

void CameraPara::Parse(const std::string& text) {
  xml::ReadDocument(text, "CAMERAPARA", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .EachIn("ChannelList", "ChannelEntry", channelList, xml::kSkipChildless);
  });
}

bool CameraPara::GetCameraParam(CameraPara& out, unsigned int& error, int userId,
                                const std::vector<int>& channels) {
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetCameraParam"};
  const std::string query =
      xml::Lines(xml::kOneLine)
          .Open("CAMERAPARA")
          .Leaf("ChannelNumber", channels.empty() ? kAllChannels : JoinChannelNumbers(channels))
          .Finish();
  return request::Fetch(out, error, userId, request::Ability(9, query),
                        {.buffer = {.step = 16384, .limit = 163840},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge}});
}

}  // namespace Orvane
