#include "Orvane/records/signage/SearchProfiles.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {
namespace {

/// Reads the limits that every profile begins with, and gives the cursor behind them.
template <class Profile>
xml::Cursor ReadLimits(xmlNode* element, Profile& out) {
  return xml::Children(element, out.present)
      .Read("maxTimeSpansNum", out.maxTimeSpansNum)
      .Read("maxMatchResults", out.maxMatchResults)
      .Read("maxSearchTimeout", out.maxSearchTimeout)
      .Read("maxConcurrentSearches", out.maxConcurrentSearches);
}

}  // namespace

void MaterialSearchAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "MaterialSearchProfile", [&](xmlNode* root) { Parse(root); });
}

void MaterialSearchAbility::Parse(xmlNode* element) {
  ReadLimits(element, *this)
      .Read("approveState", approveState)
      .Read("materialType", materialType)
      .Read("staticMaterialType", staticMaterialType)
      .Read("dynamicMaterialType", dynamicMaterialType)
      .Read("realStreamType", realStreamType)
      .Read("shareProperty", shareProperty)
      .Read("isSupportUploader", isSupportUploader)
      .Read("isSupportMaterialName", isSupportMaterialName)
      .Read("isSupportMaterialNameLike", isSupportMaterialNameLike)
      .Read("isSupportMaterialRemarksLike", isSupportMaterialRemarksLike)
      .Read("isSupportOrgName", isSupportOrgName)
      .Read("isSupportSubOrg", isSupportSubOrg)
      .Read("isSupportSort", isSupportSort)
      .Read("isSupportKeyword", isSupportKeyword)
      .Read("generalDataType", generalDataType)
      .Read("streamDataType", streamDataType);
}

bool MaterialSearchAbility::GetMaterialSearchAbility(MaterialSearchAbility& out,
                                                     unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/MaterialMgr/materialSearch/profile\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetMaterialSearchAbility"));
}

void ProgramSearchAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "ProgramSearchProfile", [&](xmlNode* root) { Parse(root); });
}

void ProgramSearchAbility::Parse(xmlNode* element) {
  ReadLimits(element, *this)
      .Read("approveState", approveState)
      .Read("shareProperty", shareProperty)
      .Read("isSupportUploader", isSupportUploader)
      .Read("isSupportResolution", isSupportResolution)
      .Read("isSptSearchByID", isSptSearchByID);
}

bool ProgramSearchAbility::GetProgramSearchAbility(ProgramSearchAbility& out, unsigned int& error,
                                                   int userId) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/Publish/ProgramMgr/programSearch/profile\r\n"),
      signage::FetchOptions("CCapabilityApp::ProgramSearchAbility::GetProgramSearchAbility"));
}

void TerminalSearchAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "TerminalSearchProfile", [&](xmlNode* root) { Parse(root); });
}

void TerminalSearchAbility::Parse(xmlNode* element) {
  ReadLimits(element, *this)
      .Read("isSupportTerminalName", isSupportTerminalName)
      .Read("isSupportTerminalNameLike", isSupportTerminalNameLike)
      .Read("isSupportTerminalRemarks", isSupportTerminalRemarks)
      .Read("isSupportOrgName", isSupportOrgName)
      .Read("isSupportSoftwareVersion", isSupportSoftwareVersion)
      .Read("onlineState", onlineState)
      .Read("publishState", publishState)
      .Read("insertState", insertState)
      .Read("playState", playState)
      .Read("terminalType", terminalType)
      .Read("isSupportSubOrg", isSupportSubOrg)
      .Read("isSupportSort", isSupportSort)
      .Read("isSupportKeyword", isSupportKeyword);
}

bool TerminalSearchAbility::GetTerminalSearchAbility(TerminalSearchAbility& out,
                                                     unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/TerminalMgr/terminalSearch/profile\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetTerminalSearchAbility"));
}

}  // namespace Orvane
