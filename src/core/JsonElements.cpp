#include "Orvane/core/JsonElements.h"

#include "core/JsonCapabilities.h"
#include "core/JsonReader.h"

namespace Orvane {

void OptJsonElement::Parse(const std::string& text) {
  json::ReadDocument(text, *this, json::ReadOptionList);
}

void MisinfoMinMaxElement::Parse(const std::string& text) {
  status = {};
  json::ReadDocument(text, *this, json::ReadMinMax);
}

namespace json {

void ReadOptionList(Reader value, OptJsonElement& out) {
  value.NotePresent("@opt", out.present).Each("@opt", out.opt);
}

void ReadMinMax(Reader value, MisinfoMinMaxElement& out) {
  ReadStatus(value, out.status);
  value.Read("@min", out.min).Read("@max", out.max);
}

}  // namespace json

}  // namespace Orvane
