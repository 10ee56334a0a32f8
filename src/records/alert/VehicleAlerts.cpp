#include "Orvane/records/alert/VehicleAlerts.h"

#include "records/alert/MarkupAlert.h"

namespace Orvane {
namespace {

using Color = EventNotificationAlertPlate::Color;

constexpr Word<Color> kColorWords[] = {
    {"blue", Color::kBlue},
    {"yellow", Color::kYellow},
    {"white", Color::kWhite},
    {"black", Color::kBlack},
    {"green", Color::kGreen},
    {"civilAviationBlack", Color::kCivilAviationBlack},
    {"civilAviationGreen", Color::kCivilAviationGreen},
};
constexpr Vocabulary<Color> kColors{kColorWords};

}  // namespace

void EventNotificationAlertPlate::Parse(const std::string& text) {
  const auto readIncident = [&](xml::Cursor incident) {
    xmlNode* plateInfo = incident.Take("PlateInfo");
    if (plateInfo == nullptr) return;
    xml::Markup(plateInfo)
        .Read("plate", plate)
        .Read("plateType", plateType)
        .Read("plateColor", plateColor, kColors)
        .Read("confidence", confidence);
    incident.Read("CRIndex", CRIndex);
  };
  ReadMarkupAlert(text, [&](xml::Cursor alert) { alert.Inside("AID", readIncident); });
}

void EventNotificationAlertANPR::Parse(const std::string& text) {
  const auto readRecognition = [&](xml::Cursor recognition) {
    recognition.Read("originalLicensePlate", originalLicensePlate)
        .Read("vehicleListName", vehicleListName);
  };
  ReadMarkupAlert(text, [&](xml::Cursor alert) { alert.Inside("ANPR", readRecognition); });
}

void EventNotificationAlertTFS::Parse(const std::string& text) {
  const auto readViolation = [&](xml::Cursor violation) {
    violation.Inside("PlateInfo", [&](xml::Cursor plateInfo) { plateInfo.Read("plate", plate); });
  };
  const auto readScene = [&](xml::Cursor scene) { scene.Read("sceneName", sceneName); };
  ReadMarkupAlert(text, [&](xml::Cursor alert) {
    alert.Inside("TFS", readViolation).Inside("SceneInfo", readScene);
  });
}

}  // namespace Orvane
