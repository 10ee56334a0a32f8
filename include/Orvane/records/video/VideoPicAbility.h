#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Something that the on-screen display can or cannot show.
struct ORVANE_API OsdItem {
  explicit OsdItem(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// Showing the channel's name.
struct ORVANE_API ChannelName : OsdItem {
  using OsdItem::OsdItem;
};

/// Showing the day of the week.
struct ORVANE_API Week : OsdItem {
  using OsdItem::OsdItem;
};

/// A channel's on-screen display.
struct ORVANE_API OSD {
  explicit OSD(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  ChannelName channelName;
  Week week;
  OptElement<std::string> OSDType;
  OptElement<int> OSDAttrib;
  OptElement<std::string> OSDHourType;
  OptElement<std::string> FontSize;
};

/// The rows and columns into which motion detection divides a picture.
struct ORVANE_API DetectionGridSize {
  explicit DetectionGridSize(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int rowGranularity = 0;
  unsigned int columnGranularity = 0;
};

/// The grid of a PAL picture.
struct ORVANE_API VideoFormatP : DetectionGridSize {
  using DetectionGridSize::DetectionGridSize;
};

/// The grid of an NTSC picture.
struct ORVANE_API VideoFormatN : DetectionGridSize {
  using DetectionGridSize::DetectionGridSize;
};

/// Motion detection by the cells of a grid.
struct ORVANE_API Grid {
  explicit Grid(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  VideoFormatP videoFormatP;
  VideoFormatN videoFormatN;
};

/// A motion area's limits when day and night are not told apart.
struct ORVANE_API Off {
  explicit Off(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement objectAreaProportion;
  MinMaxElement sensitivityLevel;
};

/// The times at which a scheduled day can begin and end, in the device's words.
struct ORVANE_API VideoPicTimeSchedule {
  explicit VideoPicTimeSchedule(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> beginTime;
  OptElement<std::string> endTime;
};

/// A motion area's limits by day and by night.
struct ORVANE_API DayNightSwitch {
  bool present = false;
  OptElement<std::string> supportType;
  MinMaxElement dayObjectAreaProportion;
  MinMaxElement daySensitivityLevel;
  MinMaxElement nightObjectAreaProportion;
  MinMaxElement nightSensitivityLevel;
};

/// Those limits when the device itself tells day from night.
struct ORVANE_API AutoSwitch : DayNightSwitch {
  explicit AutoSwitch(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);
};

/// Those limits when a schedule tells day from night.
struct ORVANE_API ScheduleSwitch : DayNightSwitch {
  explicit ScheduleSwitch(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  VideoPicTimeSchedule timeSchedule;
};

/// Motion detection by areas.
struct ORVANE_API Area {
  explicit Area(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement areaNo;
  OptElement<std::string> switchDayNightSet;
  Off off;
  AutoSwitch autoSwitch;
  ScheduleSwitch scheduleSwitch;
};

/// The levels of sensitivity to motion.
struct ORVANE_API Sensitivity {
  explicit Sensitivity(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement level;
  bool notSupportOff = false;
};

/// The levels of sensitivity to motion in the normal mode.
struct ORVANE_API NormalSensitivityLevel {
  explicit NormalSensitivityLevel(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement level;
  unsigned int step = 0;
  bool offStatus = false;
};

/// A channel's motion detection.
struct ORVANE_API MotionDetection {
  explicit MotionDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> regionType;
  Grid grid;
  Area area;
  MinMaxElement sensitivityLevel;
  Sensitivity sensitivity;
  NormalSensitivityLevel normalSensitivity;
  unsigned int alarmTime = 0;
  OptElement<std::string> alarmHandleType;
  OptElement<int> trigAlarmOut;
  OptElement<int> trigRecordChan;
  OptElement<std::string> displayMotion;
};

/// The detection of a lost video signal.
struct ORVANE_API VILostDetection {
  explicit VILostDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int alarmTime = 0;
  OptElement<std::string> alarmHandleType;
  OptElement<int> trigAlarmOut;
};

/// The coordinates that an area of a picture may take.
struct ORVANE_API PictureAreaSize {
  explicit PictureAreaSize(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement AreaX;
  MinMaxElement AreaY;
};

/// The coordinates in a PAL picture.
struct ORVANE_API PAL : PictureAreaSize {
  using PictureAreaSize::PictureAreaSize;
};

/// The coordinates in an NTSC picture.
struct ORVANE_API NTSC : PictureAreaSize {
  using PictureAreaSize::PictureAreaSize;
};

/// An area of a picture, in both video standards.
struct ORVANE_API PictureArea {
  explicit PictureArea(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int id = 0;
  PAL pal;
  NTSC ntsc;
};

/// An area that is watched for being covered.
struct ORVANE_API HideArea : PictureArea {
  using PictureArea::PictureArea;
};

/// An area that is blanked out.
struct ORVANE_API PrivacyMaskArea : PictureArea {
  using PictureArea::PictureArea;
};

/// The detection of a covered lens.
struct ORVANE_API HideDetection {
  explicit HideDetection(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int HideAreaNum = 0;
  HideArea hideArea;  ///< The first, however many there are.
  OptElement<std::string> sensitivity;
  unsigned int alarmTime = 0;
  OptElement<std::string> alarmHandleType;
  OptElement<int> trigAlarmOut;
};

/// A channel's privacy masks.
struct ORVANE_API PrivacyMask {
  explicit PrivacyMask(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int PrivacyMaskAreaNum = 0;
  PrivacyMaskArea privacyMaskArea;  ///< The first, however many there are.
};

/// The adjustments of a channel's picture.
struct ORVANE_API VideoInputEffect {
  explicit VideoInputEffect(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> mode;
  MinMaxElement bright;
  MinMaxElement contrast;
  MinMaxElement saturation;
  MinMaxElement hue;
  MinMaxElement sharpness;
  MinMaxElement denoising;
  OptElement<std::string> NotSupport;
};

/// The logos that can be laid over a picture.
struct ORVANE_API LogoOverlay {
  explicit LogoOverlay(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> logoFormat;
  MinMaxElement logoWidth;
  MinMaxElement logoHeight;
};

/// What a channel can show on its picture, detect in it and adjust.
struct ORVANE_API VideoPicAbility {
  explicit VideoPicAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `element` names the one part wanted, or is empty for all. One that is no XML name is refused.
  static bool GetVideoPicAbility(VideoPicAbility& out, unsigned int& error, int userId, int channel,
                                 const std::string& element);

  bool present = false;
  unsigned int channelNO = 0;
  OSD osd;
  MotionDetection motionDetection;
  VILostDetection viLostDetection;
  HideDetection hideDetection;
  PrivacyMask privacyMask;
  VideoInputEffect videoInputEffect;
  LogoOverlay logoOverlay;
};

}  // namespace Orvane
