#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/video/ImageAdjustments.h"

namespace Orvane {

/// The image settings that one channel offers.
struct ORVANE_API CameraParaChannelEntry {
  explicit CameraParaChannelEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int channelNumber = 1;
  RangeElement powerLineFrequencyMode;
  WhiteBalance whiteBalance;
  Exposure exposure;
  RangeElement irisMode;
  MinMaxElement autoApertureLevel;
  MinMaxElement gainLevel;
  MinMaxElement brightnessLevel;
  MinMaxElement contrastLevel;
  RangeElement sharpnessType;
  MinMaxOrRangeElement sharpnessLevel;
  MinMaxElement saturationLevel;
  MinMaxElement hueLevel;
  GammaCorrection gammaCorrection;
  WDR wdr;
  DayNightFilter dayNightFilter;
  Backlight backlight;
  WhiteBalanceandBacklight whiteBalanceandBacklight;
  LowLightLimit lowLightLimit;
  ImageStabilize imageStabilize;
  RangeElement cameraIRCorrection;
  RangeElement highSensitivitySupport;
  RangeElement initializeLensSupport;
  bool cameraResetSupport = false;
  bool cameraRestoreSupport = false;
  RangeElement mirror;
  RangeElement eptz;
  RangeElement localOutput;
  DigitalNoiseReduction digitalNoiseReduction;
  RangeElement sceneMode;
  RangeElement colorRange;
  RangeElement digitalZoom;
  RangeElement deadPixelDetect;
  RangeElement lineEncode;
  bool onepushFocus = false;
  Dehaze dehaze;
  RangeElement dimmerMode;
  RangeElement paletteMode;
  RangeElement enhancedMode;
  RangeElement filterSwitch;
  MinMaxElement focusSpeed;
  MinMaxElement autoCompensationInterval;
  RangeElement smartIR;
  RangeElement illumination;
  LightInhibit lightInhibit;
  RangeElement grayLevel;
  FocusMode focusMode;
  AutoExposureMode autoExposureMode;
  ZoomPara zoomPara;
  IrDomeCfg irDomeCfg;
  MinMaxElement chromaSuppress;
  SnapExposure snapExposure;
  DynamicContrast dynamicContrast;
};

/// The image settings that a device's channels offer.
struct ORVANE_API CameraPara {
  explicit CameraPara(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// An empty list asks for every channel.
  static bool GetCameraParam(CameraPara& out, unsigned int& error, int userId,
                             const std::vector<int>& channels);

  bool present = false;
  std::vector<CameraParaChannelEntry> channelList;
};

}  // namespace Orvane
