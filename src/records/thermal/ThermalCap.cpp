#include "Orvane/records/thermal/ThermalCap.h"

#include "Orvane/core/Markup.h"
#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/thermal/ThermalCapReaders.h"

namespace Orvane {
namespace {

/// `nextIsTrue(name)` moves on to the element of that name and tells whether its text is "true".
void ReadEvents(FunctionRef<bool(const char*)> nextIsTrue, KorvaThermalCap& out) {
  if (nextIsTrue("isSupportFireDetection")) {
    out.fireDetection = out.secondFireDetection = out.thirdFireDetection = true;
  }
  if (nextIsTrue("isSupportThermometry")) out.thermometry = out.secondThermometry = true;
  out.isSupportFaceThermometry |= nextIsTrue("isSupportFaceThermometry");
  out.isSupportShipsDetectionWithScene |= nextIsTrue("isSupportShipsDetectionWithScene");
  out.isSupportWasteGasDetection |= nextIsTrue("isSupportWasteGasDetection");
  out.isSupportThermalVehicleDetection |= nextIsTrue("isSupportThermalVehicleDetection");
}

}  // namespace

void ManualThermCap::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("manualThermRuleNum", manualThermRuleNum);
}

void ThermalCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "ThermalCap", [&](xmlNode* root) { ReadThermalCap(root, *this); });
}

void ReadThermalCap(xmlNode* element, ThermalCap& out) {
  bool measures = false;
  xml::Siblings(element->children, out.present)
      .Read("isSupportThermometry", measures, xml::kNotFalseOrZero)
      .Read("isSupportFaceThermometry", out.isSupportFaceThermometry, xml::kTrueSets)
      .Read("ManualThermCap", out.manualThermCap)
      .Read("isSupportGreyScaleAlarm", out.isSupportGreyScaleAlarm, xml::kTrueSets)
      .Read("isSupportFaceSnapThermometry", out.isSupportFaceSnapThermometry, xml::kTrueSets);
  if (measures) out.thermometry = out.secondThermometry = true;
}

bool ThermalCap::GetThermalCapability(ThermalCap& out, unsigned int& error, int userId,
                                      int channel) {
  return request::FetchPresent(out, error, userId, request::StandardAbility(3634, channel),
                               {.errors = request::kExtendedErrors,
                                .atLimit = request::Debug("CCapabilityApp::GetThermalCapability")});
}

void KorvaThermalCap::Parse(CMarkupSTL* reader) {
  if (reader == nullptr) return;
  ReadEvents([&](const char* name) { return reader->Find(name) && reader->Text() == "true"; },
             *this);
}

void ReadKorvaThermalCap(xmlNode* element, KorvaThermalCap& out) {
  xml::Cursor cursor = xml::Markup(element);
  ReadEvents([&](const char* name) { return xml::LeafText(cursor.Take(name)) == "true"; }, out);
}

}  // namespace Orvane
