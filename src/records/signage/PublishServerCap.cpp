#include "Orvane/records/signage/PublishServerCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void PublishServerCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "PublishServerCap", [&](xmlNode* root) { Parse(root->children); });
}

void PublishServerCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("maxStaticMaterialNum", maxStaticMaterialNum)
      .Read("maxDynamicMaterialNum", maxDynamicMaterialNum)
      .Read("maxProgramNum", maxProgramNum)
      .Read("maxScheduleNum", maxScheduleNum)
      .Read("maxTerminalNum", maxTerminalNum)
      .Read("maxTerminalGroupNum", maxTerminalGroupNum)
      .Read("maxSchedulePlanNum", maxSchedulePlanNum)
      .Read("maxOrgNum", maxOrgNum)
      .Read("maxPackLength", maxPackLength)
      .Read("isSupportMaterialMgr", isSupportMaterialMgr)
      .Read("isSupportProgramMgr", isSupportProgramMgr)
      .Read("isSupportScheduleMgr", isSupportScheduleMgr)
      .Read("isSupportTerminalMgr", isSupportTerminalMgr)
      .Read("isSupportSwitchPlan", isSupportSwitchPlan)
      .Read("isSupportVolumePlan", isSupportVolumePlan)
      .Read("isSupportServerAddr", isSupportServerAddr)
      .Read("isSupportBusinessIntelligence", isSupportBusinessIntelligence)
      .Read("isSupportTerminalPreview", isSupportTerminalPreview)
      .Read("isSupportTemplateMgr", isSupportTemplateMgr)
      .Read("isSupportGerDataTrans", isSupportGerDataTrans)
      .Read("isSupportThridPartyFile", isSupportThridPartyFile)
      .Read("isSupportXmlUserMgr", isSupportXmlUserMgr)
      .Read("isSupportUserPermissionCfg", isSupportUserPermissionCfg)
      .Read("isSupportOrgMgr", isSupportOrgMgr)
      .Read("isSupportRetransmitPack", isSupportRetransmitPack)
      .Read("isSupportWeatherFactory", isSupportWeatherFactory)
      .Read("isSupportScheduleExport", isSupportScheduleExport)
      .Read("isSupportInputPlan", isSupportInputPlan)
      .Read("isSupportInsertCharacter", isSupportInsertCharacter)
      .Read("isSupportHdInit", isSupportHdInit)
      .Read("isSupportSSH", isSupportSSH)
      .Read("isSupportTerminalAdbDebug", isSupportTerminalAdbDebug)
      .Read("isSupportBackupData", isSupportBackupData)
      .Read("isSupportServerTimeZone", isSupportServerTimeZone)
      .Read("isSupportTerminalTimeZone", isSupportTerminalTimeZone)
      .Read("isSupportTerminalDiscovery", isSupportTerminalDiscovery)
      .Read("isSupportScheduleUtcTime", isSupportScheduleUtcTime)
      .Read("isSupportAdditionModule", isSupportAdditionModule)
      .Read("isSupportTerminalMgrCap", isSupportTerminalMgrCap)
      .Read("isSupportMaterialThumbnailDownload", isSupportMaterialThumbnailDownload)
      .Read("isSupportProgramThumbnailUpload", isSupportProgramThumbnailUpload)
      .Read("isSupportprogramThumbnailDownload", isSupportprogramThumbnailDownload)
      .Read("isSupportRePublish", isSupportRePublish)
      .Read("isSupportTemplateThumbnailUpload", isSupportTemplateThumbnailUpload)
      .Read("isSupportTemplateThumbnailDownload", isSupportTemplateThumbnailDownload)
      .Read("isSupportSchedulePlanIDSearch", isSupportSchedulePlanIDSearch)
      .Read("isSupportTemplateBaseInfoSearch", isSupportTemplateBaseInfoSearch);
}

bool PublishServerCap::GetPublishServerCapAbility(PublishServerCap& out, unsigned int& error,
                                                  int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/Publish/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetPublishServerCapAbility"));
}

}  // namespace Orvane
