#include "Orvane/records/signage/WindowMaterials.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void AudioWidMatarialAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioWidMatarial", [&](xmlNode* root) { Parse(root); });
}

void AudioWidMatarialAbility::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("materialType", materialType)
      .Read("staticMaterialType", staticMaterialType)
      .Read("dynamicType", dynamicType)
      .Read("otherType", otherType);
}

bool AudioWidMatarialAbility::GetAudioWidMatarialAbility(AudioWidMatarialAbility& out,
                                                         unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/ProgramMgr/program/page/windows/audio/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::GetAudioWidMatarialAbility"));
}

void TouchWndMaterial::Parse(const std::string& text) {
  xml::ReadDocument(text, "TouchWidMatarial", [&](xmlNode* root) { Parse(root); });
}

void TouchWndMaterial::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("materialType", materialType)
      .Read("staticMaterialType", staticMaterialType)
      .Read("otherType", otherType)
      .Read("dynamicMaterialType", dynamicMaterialType);
}

bool TouchWndMaterial::GetTouchWndMaterialAbility(TouchWndMaterial& out, unsigned int& error,
                                                  int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Publish/ProgramMgr/program/page/windows/touch/capabilities\r\n"),
      signage::FetchOptions("CCapabilityApp::struTouchWndMaterialAbility"));
}

}  // namespace Orvane
