#pragma once

// The adjustments that a channel of `CameraPara` can offer. Modes are the device's own codes.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The exposure modes and times.
struct ORVANE_API Exposure {
  explicit Exposure(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement exposureMode;
  RangeElement exposureSet;
  MinMaxElement exposureUSERSET;
  MinMaxElement exposureTarget;
};

/// The iris values of automatic exposure.
struct ORVANE_API IrisSet {
  explicit IrisSet(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int multiple = 0;
  RangeElement irisValueSet;
};

/// The gain values of automatic exposure.
struct ORVANE_API GainSet {
  explicit GainSet(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int multiple = 0;
  MinMaxOrRangeElement gainValueSet;
};

/// The limits that can be put on automatic gain.
struct ORVANE_API GainLimit {
  explicit GainLimit(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int multiple = 0;
  MinMaxOrRangeElement gainValueLimit;
};

/// The values of exposure compensation.
struct ORVANE_API ExposureComp {
  explicit ExposureComp(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int multiple = 0;
  MinMaxOrRangeElement exposureValueComp;
};

/// The modes of automatic exposure, and what can be set in them.
struct ORVANE_API AutoExposureMode {
  explicit AutoExposureMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement exposureSet;
  IrisSet irisSet;
  RangeElement shutterSet;
  GainSet gainSet;
  GainLimit gainLimit;
  ExposureComp exposureComp;
};

/// The exposure of snapshots.
struct ORVANE_API SnapExposure {
  explicit SnapExposure(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement snapMode;
  MinMaxElement snapGain1;
  MinMaxElement snapGain2;
};

/// Backlight compensation.
struct ORVANE_API Backlight {
  explicit Backlight(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement backlightMode;
  MinMaxElement backlightLevel;
};

/// Wide dynamic range.
struct ORVANE_API WDR {
  explicit WDR(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement wdrEnabled;
  MinMaxElement wdrLevel1;
  MinMaxElement wdrLevel2;
  MinMaxElement wdrContrastLevel;
};

/// The switch and the levels of gamma correction.
struct ORVANE_API GammaCorrection {
  explicit GammaCorrection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement gammaCorrectionEnabled;
  MinMaxElement gammaCorrectionLevel;
};

/// The switch and the levels of the low-light limit.
struct ORVANE_API LowLightLimit {
  explicit LowLightLimit(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement lowLightLimitEnabled;
  RangeElement lowLightLimitLevel;
};

/// The suppression of strong light.
struct ORVANE_API LightInhibit {
  explicit LightInhibit(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> lightInhibitEnable;
  MinMaxElement level;
};

/// The removal of fog and haze.
struct ORVANE_API Dehaze {
  explicit Dehaze(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<int> dehazeEnable;
  MinMaxElement dehazeLevel;
};

/// The levels of dynamic contrast.
struct ORVANE_API DynamicContrast {
  explicit DynamicContrast(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement dynamicContrastLevel;
};

/// The white-balance modes, and the gains of red and blue.
struct ORVANE_API WhiteBalance {
  explicit WhiteBalance(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement whiteBalanceMode;
  MinMaxElement whiteBalanceModeRGain;
  MinMaxElement whiteBalanceModeBGain;
};

/// Whether white balance and backlight compensation work together.
struct ORVANE_API WhiteBalanceandBacklight {
  explicit WhiteBalanceandBacklight(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// Whether the times of a day/night schedule can be set.
struct ORVANE_API TimeSchedule {
  explicit TimeSchedule(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool beginTime = false;
  bool endTime = false;
};

/// When a camera can switch between day and night.
struct ORVANE_API SwitchSchedule {
  explicit SwitchSchedule(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement switchScheduleEnabled;
  RangeElement dayToNightFilterLevel;
  RangeElement nightToDayFilterLevel;
  RangeElement dayNightFilterLevel;
  MinMaxOrRangeElement dayNightFilterTime;
  MinMaxOrRangeElement nightDayFilterTime;
  TimeSchedule timeSchedule;
};

/// The modes of the day/night filter, and what can switch it.
struct ORVANE_API DayNightFilter {
  explicit DayNightFilter(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement dayNightFilterType;
  SwitchSchedule switchSchedule;
  RangeElement alarmInTrigType;
};

/// The modes and levels of noise reduction.
struct ORVANE_API DigitalNoiseReduction {
  explicit DigitalNoiseReduction(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement digitalNoiseReductionEnable;
  MinMaxOrRangeElement digitalNoiseReductionLevel;
  MinMaxElement digitalNoiseSpectralLevel;
  MinMaxElement digitalNoiseTemporalLevel;
  RangeElement digitalNoiseRemove2DEnable;
  RangeElement digitalNoiseRemove2DLevel;
};

/// The levels of image stabilisation.
struct ORVANE_API ImageStabilize {
  explicit ImageStabilize(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement imageStabilizeLevel;
};

/// The focus modes, and the speeds of the lens.
struct ORVANE_API FocusMode {
  explicit FocusMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement focusModeSet;
  RangeElement afModeChoose;
  RangeElement minFocusDistance;
  MinMaxElement zoomSpeedLevel;
  MinMaxElement focusSpeedLevel;
};

/// The optical and digital zoom.
struct ORVANE_API ZoomPara {
  explicit ZoomPara(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement zoomDisplay;
  RangeElement opticalZoom;
  RangeElement digitalZoom;
};

/// The infrared light of a dome camera.
struct ORVANE_API IrDomeCfg {
  explicit IrDomeCfg(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement irControlMode;
  MinMaxElement irBrightness;
  MinMaxElement irSensitivity;
};

}  // namespace Orvane
