#pragma once

// The keys that an access terminal's events have in both forms in which they are pushed. Each
// reader serves any record with members of the keys' names, and gives back its view to read on.

#include "core/JsonReader.h"

namespace Orvane {

template <class Event>
json::Reader ReadTemperatureCheck(json::Reader event, Event& out) {
  return event.Read("thermometryUnit", out.thermometryUnit)
      .Read("currTemperature", out.currTemperature, json::kIfPresent)
      .Read("mask", out.mask);
}

template <class Event>
json::Reader ReadCertificateCapture(json::Reader event, Event& out) {
  event.Read("deviceName", out.deviceName)
      .Read("majorEventType", out.majorEventType)
      .Read("subEventType", out.subEventType)
      .Read("cardReaderNo", out.cardReaderNo, json::kIfPresent)
      .Read("doorNo", out.doorNo, json::kIfPresent)
      .Read("deviceNo", out.deviceNo, json::kIfPresent)
      .Read("serialNo", out.serialNo, json::kIfPresent)
      .Read("currentEvent", out.currentEvent, json::kIfPresent)
      .Read("frontSerialNo", out.frontSerialNo, json::kIfPresent);
  return ReadTemperatureCheck(event, out);
}

template <class Event>
json::Reader ReadUncertificateCompare(json::Reader event, Event& out) {
  const auto readCard = [&](json::Reader card) {
    card.Read("name", out.name).Read("IDCardNo", out.idCardNo);
  };
  event.Inside("IDCardInfo", readCard, json::kIfPresent)
      .Read("serialNo", out.serialNo, json::kIfPresent)
      .Read("frontSerialNo", out.frontSerialNo, json::kIfPresent);
  return ReadTemperatureCheck(event, out)
      .Read("similarity", out.similarity, json::kIfPresent)
      .Read("result", out.result)
      .Read("reason", out.reason);
}

/// The last key of either event, after which the record is present.
template <class Event>
void FinishAccessEvent(json::Reader event, Event& out) {
  const json::Reader abnormal = event["isAbnomalTemperature"];
  if (abnormal.IsPresent()) out.isAbnomalTemperature = abnormal.As<bool>() ? 1 : 0;
  out.present = true;
}

}  // namespace Orvane
