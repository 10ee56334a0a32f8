#include "Orvane/records/environment/IoTGateway.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/Request.h"

namespace Orvane {
namespace {

constexpr char kPushPullDeviceType[] = "4357";

std::string PageBody(int pageSize, int pageIndex) {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("pageSize", pageSize).Write("pageIndex", pageIndex); });
}

void ReadPage(const std::string& text, int& pageCount, Where where,
              FunctionRef<void(json::Reader)> readChild) {
  const auto read = [&](json::Reader root) {
    root.Read("pageCount", pageCount).VisitEach("childList", readChild, json::kByIteration);
  };
  json::ReadDocument(text, read, json::kStopAtNullRoot, where);
}

/// Calls `visit` with the value of each of a child's tags that has this key.
void VisitTags(json::Reader child, std::string_view key, FunctionRef<void(json::Reader)> visit) {
  const auto readTag = [&](json::Reader tag) {
    if (tag["Key"].As<std::string>() == key) visit(tag["Value"]);
  };
  child.VisitEach("tags", readTag, json::kByIteration);
}

void AppendPushPullState(json::Reader sensor, std::vector<int>& states) {
  std::string type;
  sensor.Read("sensorDataType", type, json::kIfTyped);
  if (type != "pushPullStatus") return;
  const int value = sensor["currentvalue"].As<int>();
  if (value >= 0 && value <= 6) states.push_back(value <= 3 ? 0 : 1);
}

}  // namespace

void ChildManageCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["IoTGatewayCap"]
        .NotePresent("isSupportChildmanage", present)
        .Read("isSupportChildmanage", isSupportChildmanage, json::kIfPresent);
  });
}

bool ChildManageCap::GetChildManageCapability(ChildManageCap& out, unsigned int& error,
                                              int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/IoTGateway/capabilities?format=json\r\n"),
      {.errors = request::kExtendedErrors,
       .atLimit = request::Debug("ChildManageCap::GetChildManageCapability")});
}

void PushPullControlCap::Parse(const std::string& text) {
  ReadPage(text, pageCount, Where::current(), [&](json::Reader child) {
    VisitTags(child, "deviceType", [&](json::Reader type) {
      if (type.As<std::string>() != kPushPullDeviceType) return;
      pushPullSupported = true;
      pushPullChildFound = true;
    });
  });
}

std::string PushPullControlCap::Make() const { return PageBody(pageSize, pageIndex); }

bool PushPullControlCap::GetPushPullControlCapability(PushPullControlCap& out, unsigned int& error,
                                                      int userId) {
  const bool answered = request::Fetch(
      out, error, userId,
      request::Line("POST /KORVA/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json\r\n")
          .WithBody(PushPullControlCap().Make()),
      {.errors = request::kExtendedErrors,
       .atLimit = request::Debug("PushPullControlCap::GetPushPullControlCapability")});
  if (answered && !out.pushPullSupported) error = kErrorNotSupported;
  return out.pushPullSupported;
}

void SensorDetailsInfoRes::Parse(const std::string& text) {
  ReadPage(text, pageCount, Where::current(), [&](json::Reader child) {
    // Both are read before either is stored, so that the two lists stay in step.
    bool connected = false;
    std::string id;
    child.Read("connected", connected).Read("childDevID", id);
    offline.push_back(!connected);
    childDevIDs.push_back(std::move(id));

    VisitTags(child, "childDescription", [&](json::Reader description) {
      if (!description.Is<std::string>()) json::Stop();
      childDescriptions.push_back(description.As<std::string>());
    });
    child["sensorDataList"].VisitItems(
        [&](json::Reader sensor) { AppendPushPullState(sensor, pushPullStates); },
        json::kByIteration);
  });
}

std::string SensorDetailsInfoRes::Make() const { return PageBody(pageSize, pageIndex); }

void PushPullControlParams::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Read("pushPullControlParams", pushPullControlParams, json::kIfPresent);
  });
}

std::string PushPullControlParams::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("pushPullControlParams", pushPullControlParams); });
}

}  // namespace Orvane
