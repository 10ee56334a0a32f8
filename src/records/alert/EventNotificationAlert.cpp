#include "Orvane/records/alert/EventNotificationAlert.h"

#include "core/XmlReader.h"

namespace Orvane {

void PanelEvent::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("cidcode", cidcode)
      .Read("name", name)
      .Read("trigger", trigger)
      .Read("upload", upload)
      .Read("account", account)
      .Read("type", type)
      .Read("user", user)
      .Read("keypad", keypad)
      .Read("system", system)
      .Read("zone", zone)
      .Read("repeater", repeater)
      .Read("siren", siren)
      .Read("outputs", outputs);
}

void ZoneStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("status", status)
      .Read("remember", remember)
      .Read("charge", charge);
}

void PanelSubSystemStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("status", status);
}

void PanelPeripheralStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("status", status).Read("charge", charge);
}

void BatteryStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("value", value);
}

void CommunicationStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("wiredNet", wiredNet)
      .Read("wifiStatus", wifiStatus)
      .Read("wifiSignal", wifiSignal)
      .Read("wirelessNet", wirelessNet)
      .Read("flow", flow)
      .Read("cloud", cloud);
}

void AlarmPanelStatus::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("Zone", zone)
      .Read("System", system)
      .Read("Outputs", outputs)
      .Read("Siren", siren)
      .Read("Battery", battery)
      .Read("Communication", communication);
}

void EventNotificationAlert::Parse(const std::string& text) {
  xml::ReadDocument(text, "EventNotificationAlert", [&](xmlNode* root) {
    xml::Cursor alert = xml::Siblings(root->children, present);
    alert.Read("eventType", eventType).Read("eventDescription", eventDescription);
    if (eventType == "panelEvent") {
      alert.Read("PanelEvent", panelEvent);
    } else if (eventType == "panelStatus") {
      alert.Read("PanelStatus", panelStatus);
    }
  });
}

}  // namespace Orvane
