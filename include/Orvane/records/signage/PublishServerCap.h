/*
 * Holds one flat record of yes/no features and numeric limits, filled from a text or from an XML
 * node. Constructing a record already runs the text form of `Parse`. The static getter works
 * without an instance of its own: the caller supplies the record as `out`, together with a
 * variable that receives the error number.
 */
#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The optional features and the limits of a publishing server.
struct ORVANE_API PublishServerCap {
  // The member initializers below run before this body, so what `Parse` stores replaces them.
  // Without an argument the body still runs, on an empty text, which `Parse` must therefore
  // accept.
  explicit PublishServerCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* first);

  static bool GetPublishServerCapAbility(PublishServerCap& out, unsigned int& error, int userId);

  bool present = false;
  // A plain bool has no third state: a feature left at its default reads the same as one stored as
  // false.
  bool isSupportMaterialMgr = false;
  bool isSupportProgramMgr = false;
  bool isSupportScheduleMgr = false;
  bool isSupportTerminalMgr = false;
  bool isSupportSwitchPlan = false;
  bool isSupportVolumePlan = false;
  bool isSupportServerAddr = false;
  bool isSupportBusinessIntelligence = false;
  bool isSupportTerminalPreview = false;
  bool isSupportTemplateMgr = false;
  bool isSupportGerDataTrans = false;
  bool isSupportThridPartyFile = false;
  bool isSupportXmlUserMgr = false;
  bool isSupportUserPermissionCfg = false;
  bool isSupportOrgMgr = false;
  bool isSupportRetransmitPack = false;
  bool isSupportWeatherFactory = false;
  bool isSupportScheduleExport = false;
  bool isSupportInputPlan = false;
  bool isSupportInsertCharacter = false;
  bool isSupportHdInit = false;
  bool isSupportBackupData = false;
  bool isSupportServerTimeZone = false;
  bool isSupportScheduleUtcTime = false;
  bool isSupportSSH = false;
  bool isSupportTerminalAdbDebug = false;
  bool isSupportTerminalTimeZone = false;
  bool isSupportTerminalDiscovery = false;
  bool isSupportAdditionModule = false;
  bool isSupportTerminalMgrCap = false;
  bool isSupportMaterialThumbnailDownload = false;
  bool isSupportprogramThumbnailDownload = false;
  bool isSupportRePublish = false;
  bool isSupportTemplateThumbnailUpload = false;
  bool isSupportTemplateThumbnailDownload = false;
  bool isSupportProgramThumbnailUpload = false;
  bool isSupportSchedulePlanIDSearch = false;
  bool isSupportTemplateBaseInfoSearch = false;
  // 0 is also the starting value, so a limit of 0 does not show whether a number was ever stored.
  int maxStaticMaterialNum = 0;
  int maxDynamicMaterialNum = 0;
  int maxProgramNum = 0;
  int maxScheduleNum = 0;
  int maxTerminalNum = 0;
  int maxTerminalGroupNum = 0;
  int maxSchedulePlanNum = 0;
  int maxOrgNum = 0;
  int maxPackLength = 0;
};

}  // namespace Orvane
