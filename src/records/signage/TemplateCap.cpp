#include "Orvane/records/signage/TemplateCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void TemplateCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "Template", [&](xmlNode* root) { Parse(root); });
}

void TemplateCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("templateName", templateName)
      .Read("isSptRelativeFontSize", isSptRelativeFontSize, xml::kNotCounted);
}

bool TemplateCap::GetProgramTemplateCap(TemplateCap& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/TemplateMgr/template/1/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetProgramTemplateCap"));
}

void TemplateSearchCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "TemplateSearchProfile", [&](xmlNode* root) { Parse(root); });
}

void TemplateSearchCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("maxMatchResults", maxMatchResults);
}

bool TemplateSearchCap::GetProgramTemplateSearchCap(TemplateSearchCap& out, unsigned int& error,
                                                    int userId) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/TemplateMgr/templateSearch/profile\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetProgramTemplateSearchCap"));
}

}  // namespace Orvane
