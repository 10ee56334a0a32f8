#include "Orvane/records/device/AppList.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void App::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("AppID", AppID)
      .Read("packageName", packageName)
      .Read("vendor", vendor)
      .Read("softVersion", softVersion)
      .Read("runStatus", runStatus)
      .Read("licenseInstalled", licenseInstalled)
      .Read("expirationDateLeft", expirationDateLeft)
      .Read("memory", memory)
      .Read("flash", flash)
      .Read("bStartedOnce", bStartedOnce)
      .Read("appPackageUUID", appPackageUUID)
      .Read("buildTime", buildTime)
      .Read("status", status)
      .Read("CPU", CPU)
      .Read("caculation", caculation)
      .Read("intelligentMemory", intelligentMemory)
      .Read("GFLOPS", GFLOPS)
      .Read("extendRunStatus", extendRunStatus)
      .Read("totalEffectiveDays", totalEffectiveDays)
      .Read("surplusEffectiveDays", surplusEffectiveDays)
      .Read("totalAnalysisNum", totalAnalysisNum)
      .Read("surplusAnalysisNum", surplusAnalysisNum);
}

void App::Parse(const std::string& text) { ParseFromXmlString(*this, text, "App"); }

std::string App::Make() const { return MakeXmlString(*this, "2.0"); }

xmlNode* App::CreateXmlNodePtr() const {
  return xml::Tree("App")
      .Leaf("id", id)
      .Leaf("AppID", AppID)
      .Leaf("packageName", packageName)
      .Leaf("vendor", vendor)
      .Leaf("softVersion", softVersion)
      .Leaf("runStatus", runStatus)
      .Leaf("licenseInstalled", licenseInstalled)
      .Leaf("expirationDateLeft", expirationDateLeft)
      .Leaf("memory", memory)
      .Leaf("flash", flash)
      .Leaf("bStartedOnce", bStartedOnce)
      .Leaf("appPackageUUID", appPackageUUID)
      .Leaf("buildTime", buildTime)
      .Leaf("status", status)
      .Leaf("CPU", CPU)
      .Leaf("caculation", caculation)
      .Leaf("intelligentMemory", intelligentMemory)
      .Leaf("GFLOPS", GFLOPS)
      .Leaf("extendRunStatus", extendRunStatus)
      .Leaf("totalEffectiveDays", totalEffectiveDays)
      .Leaf("surplusEffectiveDays", surplusEffectiveDays)
      .Leaf("totalAnalysisNum", totalAnalysisNum)
      .Leaf("surplusAnalysisNum", surplusAnalysisNum)
      .Release();
}

void AppList::Parse(xmlNode* element) {
  if (element == nullptr || element->children == nullptr) return;
  apps.clear();
  xml::Children(element).Each("App", apps, [](xmlNode* item, std::shared_ptr<App>& app) {
    app = std::make_shared<App>(item);
  });
}

void AppList::Parse(const std::string& text) { ParseFromXmlString(*this, text, "AppList"); }

std::string AppList::Make() const { return MakeXmlString(*this, "2.0"); }

xmlNode* AppList::CreateXmlNodePtr() const {
  xml::Tree list("AppList");
  for (const std::shared_ptr<App>& app : apps) {
    if (app) list.Adopt(app->CreateXmlNodePtr());
  }
  return list.Release();
}

}  // namespace Orvane
