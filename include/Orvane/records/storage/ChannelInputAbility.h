#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a channel's recording schedule accepts.
struct ORVANE_API RecordPlan {
  explicit RecordPlan(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> supportRecordType;
  OptElement<std::string> allDayRecord;
  OptElement<std::string> recordTime;
  OptElement<std::string> preRecorderTime;
  MinMaxElement recorderDuration;
  OptElement<std::string> redundancyRec;
  OptElement<std::string> audioRec;
};

/// The kinds of recording that can be searched for.
struct ORVANE_API RecordQuery {
  explicit RecordQuery(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> supportRecordType;
};

/// The camera connectors that a channel offers.
struct ORVANE_API CameraInterface {
  explicit CameraInterface(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> cameraInterfaceEnable;
  OptElement<std::string> cameraInterfaceType;
};

/// The kinds of event that can be searched for.
struct ORVANE_API EventSearchType {
  explicit EventSearchType(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> majorType;
};

/// What the recording of one channel can do.
struct ORVANE_API ChannelInputAbility {
  explicit ChannelInputAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetChannelInputAbility(ChannelInputAbility& out, unsigned int& error, int userId,
                                     int channel, const std::string& /*unused*/);

  bool present = false;
  int channelNO = 0;
  RecordPlan recordPlan;
  RecordQuery recordQuery;
  CameraInterface cameraInterface;
  OptElement<std::string> wd1Enable;
  bool substream = false;
  bool passback = false;
  bool lockDuration = false;
  bool recordBackup = false;
  OptElement<std::string> recordStreamType;
  EventSearchType eventSearchType;
};

}  // namespace Orvane
