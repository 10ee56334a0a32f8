#include "Orvane/records/switching/PanelStatus.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadElement(json::Reader port, Element& out) {
  port.With(json::kIfPresent)
      .Read("type", out.type)
      .Read("portType", out.portType)
      .Read("portId", out.portId)
      .Read("portDisplayId", out.portDisplayId)
      .Read("portDirection", out.portDirection);
}

void ReadPanel(json::Reader panel, Panel& out) {
  panel.With(json::kIfPresent)
      .Read("row", out.row)
      .Read("column", out.column)
      .Each("Element", out.elementList, ReadElement, json::kKeepFailed)
      .Read("panelPortSpacing", out.panelPortSpacing);
}

void ReadFront(json::Reader root, PanelStatus& out) {
  root["PanelStatus"]
      .With(json::kIfPresent)
      .Read("row", out.row)
      .Read("column", out.column)
      .Each("PanelInfo", out.PanelInfo, ReadPanel, json::kKeepFailed);
}

}  // namespace

void Element::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadElement, json::kStopAtNullRoot);
}

void Panel::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadPanel, json::kStopAtNullRoot);
}

void PanelStatus::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadFront, json::kStopAtNullRoot);
}

}  // namespace Orvane
