#include <cstdint>
#include <optional>

#include "Orvane/facade/ConfigCapXML.h"
#include "QorNetSDK/QorNetSDK.h"
#include "core/XmlWriter.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {
namespace {

using config_cap::kHalfMinute;
using config_cap::kLargeBuffer;
using config_cap::kTwoMinutes;
using config_cap::Logged;

constexpr int kUnset = -1;

/// The start of a search's body. Two blanks follow the root's name in these three documents.
template <class Description>
xml::Lines OpenSearch(const char* root, const Description& description) {
  return xml::Lines(xml::kCrLf)
      .Open(root, ' ' + xml::VersionThenNamespace())
      .Leaf("searchID", description.searchID)
      .Leaf("searchResultPosition", description.searchResultPosition)
      .Leaf("maxResults", description.maxResults);
}

/// Unlike the start time, the end time goes on a line of its own.
template <class Span>
void WriteSpan(xml::Lines& body, const Span& span) {
  body.Open("timeSpanList")
      .Open("timeSpan")
      .Leaf("startTime", span.startTime)
      .Open("endTime")
      .Text(span.endTime)
      .Close()
      .Close()
      .Close();
}

template <class Model>
void WriteModel(xml::Lines& body, const Model& model) {
  body.Open("ModeInfo")
      .Leaf("similarity", model.similarity)
      .Leaf("modeData", model.modeData)
      .Close();
}

template <class List>
void WriteFaces(xml::Lines& body, const List& list) {
  body.Open("FaceModeList");
  for (const auto& face : list.modes) {
    WriteModel(body.Open("FaceMode"), face.modeInfo);
    body.Close();
  }
  body.Close();
}

template <class List>
void WriteChannels(xml::Lines& body, const List& list) {
  body.Open("ChannelList");
  for (const auto& channel : list.channels)
    body.Open("Channel").Leaf("channelID", channel.channelID).Close();
  body.Close();
}

/// The channels and the total. A single channel usually goes into the request line instead.
template <class Description>
xml::Lines& WriteScope(xml::Lines& body, const Description& description,
                       bool singleChannelInBody = false) {
  const std::size_t channels = description.channelList.channels.size();
  if (channels > 1 || (channels == 1 && singleChannelInBody))
    WriteChannels(body, description.channelList);
  return body.LeafIf(description.totalSearchResults != kUnset, "totalSearchResults",
                     description.totalSearchResults);
}

void WriteFirstPicture(xml::Lines& body, const PictureInfoList& list) {
  body.Open("PictureInfoList");
  if (!list.pictures.empty()) {
    const PictureInfo& picture = list.pictures.front();
    body.Open("PictureInfo").Leaf("FDID", picture.fdid).Leaf("PID", picture.pid).Close();
  }
  body.Close();
}

void WritePerson(xml::Lines& body, const HumanMode& person) {
  body.Open("HumanMode");
  if (person.modeInfo.similarity != kUnset) {
    WriteModel(body, person.modeInfo);
  } else {
    const HumanInfo& info = person.humanInfo;
    body.Open("HumanInfo")
        .LeafUnlessEmpty("age_group", info.age_group)
        .LeafUnlessEmpty("gender", info.gender)
        .LeafUnlessEmpty("jacet_color", info.jacet_color)
        .LeafUnlessEmpty("glass", info.glass)
        .LeafUnlessEmpty("bag", info.bag)
        .LeafUnlessEmpty("ride", info.ride)
        .Close();
  }
  body.Close();
}

void WriteVehicle(xml::Lines& body, const VehicleMode& vehicle) {
  const VehicleInfo& info = vehicle.vehicleInfo;
  body.Open("VehicleMode")
      .Open("VehicleInfo")
      .Leaf("licensePlate", info.licensePlate)
      .LeafIf(info.vehicleLogoRecog != kUnset, "vehicleLogoRecog", info.vehicleLogoRecog)
      .Leaf("vehicleColor", info.vehicleColor)
      .LeafUnlessEmpty("vehicleType", info.vehicleType)
      .Close()
      .Close();
}

/// Resets the outputs of a search, and tells whether the device knows the channel.
template <class Page>
bool BeginSearch(Page& out, unsigned int& error, int userId, int channel,
                 Where where = Where::current()) {
  out = Page();
  error = 0;
  return request::ToDeviceChannel(userId, request::LoggedChannel(channel), where).has_value();
}

/// `singleLine` with the channel if the list has exactly one, else `line`.
template <class List>
request::Call SearchLine(const List& list, const char* line, const char* singleLine) {
  if (list.channels.size() != 1) return request::Line(line);
  return request::Line(singleLine, request::LoggedChannel(list.channels.front().channelID));
}

/// Whether the device is of a type whose face search takes a channel in the request line; nothing
/// when it does not tell its type.
std::optional<bool> SearchesFacesByChannel(unsigned int& error, int userId,
                                           Where where = Where::current()) {
  constexpr std::uint32_t kGetDeviceConfig = 1100;
  struct {
    std::uint8_t before[172];
    std::uint16_t deviceType;
    std::uint8_t after[6];
  } config{};
  static_assert(sizeof(config) == 180);

  std::uint32_t returned = 0;
  if (TRV_SDK_GetDVRConfig(userId, kGetDeviceConfig, 0, &config, sizeof(config), &returned) == 0) {
    error = TRV_SDK_GetLastError();
    request::ReportSdkError("TRV_SDK_GetDVRConfig failed, [%d]-[%d].", where);
    return std::nullopt;
  }
  return config.deviceType < 151 || config.deviceType > 200;
}

}  // namespace

std::string ConfigCapXML::SetFDSearchDescriptionXML(const FaceDataSearchCond& condition) {
  const auto limits = [](const std::string& text) { return !text.empty() && text != "UnLimited"; };
  const bool hasSpan = !condition.startTime.empty() && !condition.endTime.empty();
  return xml::Lines(xml::kLf)
      .Open("FDSearchDescription", GetXMLInfo())
      .Leaf("searchID", condition.searchID)
      .Leaf("searchResultPosition", condition.searchResultPosition)
      .Leaf("maxResults", condition.maxResults)
      .Leaf("FDID", condition.fdid)
      .LeafIf(hasSpan, "startTime", condition.startTime)
      .LeafIf(hasSpan, "endTime", condition.endTime)
      .LeafUnlessEmpty("name", condition.name)
      .LeafIf(limits(condition.sex), "sex", condition.sex)
      .LeafIf(limits(condition.province), "province", condition.province)
      .LeafIf(limits(condition.province) && limits(condition.city), "city", condition.city)
      .LeafIf(limits(condition.certificateType), "certificateType", condition.certificateType)
      .LeafUnlessEmpty("certificateNumber", condition.certificateNumber)
      .LeafUnlessEmpty("phoneNumber", condition.phoneNumber)
      .LeafIf(limits(condition.modelingStatus), "modelingStatus", condition.modelingStatus)
      .Finish();
}

bool ConfigCapXML::GetFDSearchResult(const FaceDataSearchCond& condition,
                                     FaceDataSearchResultCfg& out, unsigned int& error,
                                     int userId) {
  const request::Call search = request::Line("POST /KORVA/Intelligent/FDLib/FDSearch\r\n")
                                   .WithBody(SetFDSearchDescriptionXML(condition));
  if (!request::Fetch(out, error, userId, search, Logged("GetFDSearchResult").With(kHalfMinute)))
    return false;
  if (!out.responseStatus) error = kErrorNotSupported;
  return out.responseStatus;
}

std::string ConfigCapXML::SetFCRecognitionSearchDescriptionXML(
    const FCRecognitionSearchDescriptionXML& description, bool singleChannelInBody) {
  xml::Lines body = OpenSearch("FCSearchDescription", description);
  body.Leaf("snapStartTime", description.snapStartTime)
      .Leaf("snapEndTime", description.snapEndTime)
      .LeafUnlessEmpty("eventType", description.eventType);
  if (description.faceModesWanted) WriteFaces(body, description.faceModeList);
  if (description.picturesWanted) WriteFirstPicture(body, description.pictureInfoList);
  return WriteScope(body, description, singleChannelInBody)
      .LeafUnlessEmpty("temperatureStatus", description.temperatureStatus)
      .Finish();
}

bool ConfigCapXML::GetFCRecognitionSearchResult(
    const FCRecognitionSearchDescriptionXML& description, FCRecognitionSearchResultXML& out,
    unsigned int& error, int userId, int channel) {
  if (!BeginSearch(out, error, userId, channel)) return false;
  const std::optional<bool> byChannel = SearchesFacesByChannel(error, userId);
  if (!byChannel.has_value()) return false;

  constexpr const char* kLine = "POST /KORVA/Intelligent/FDLib/FCSearch\r\n";
  constexpr const char* kSingleLine = "POST /KORVA/Intelligent/FDLib/FCSearch/channels/{}\r\n";
  return request::Fetch(
      out, error, userId,
      (*byChannel ? SearchLine(description.channelList, kLine, kSingleLine) : request::Line(kLine))
          .WithBody(SetFCRecognitionSearchDescriptionXML(description, false)),
      Logged("GetFCRecognitionSearchResult")
          .With(request::Buffer{.step = 65536, .limit = 65536000}, request::kPaddedBody,
                kTwoMinutes));
}

std::string ConfigCapXML::SetFCDataPackageXML(const FCDataPackage& package) {
  xml::Lines body(xml::kLf);
  body.Open("FCDataPackage", GetXMLInfo())
      .Leaf("snapStartTime", package.snapStartTime)
      .Leaf("snapEndTime", package.snapEndTime)
      .LeafUnlessEmpty("eventType", package.eventType);
  WriteFaces(body, package.faceModeList);
  body.Open("NameSearch").Leaf("name", package.nameSearch.name).Close();
  WriteChannels(body, package.channelList);
  return body.Finish();
}

bool ConfigCapXML::GetFCDataPackage(const FCRecognitionSearchDescriptionXML& description,
                                    tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error,
                                    int userId) {
  return request::FetchBytes(
      out, error, userId,
      request::Line("POST /KORVA/Intelligent/FDLib/FCSearch/dataPackage\r\n")
          .WithBody(SetFCRecognitionSearchDescriptionXML(description, false)),
      Logged("GetFCDataPackage")
          .With(request::Buffer{.step = 1048576, .limit = 1048576000}, kTwoMinutes));
}

bool ConfigCapXML::GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& out, const char* data,
                                               int length, unsigned int& error, int userId,
                                               int /*channel*/) {
  return FCRecognitionTargetsListXML::GetFCRecognitionTargetsList(out, data, length, error, userId);
}

std::string ConfigCapXML::SetHumanRecognitionSearchDescriptionXML(
    const HumanRecognitionSearchDescriptionXML& description) {
  const std::vector<HumanMode>& persons = description.humanModeList.modes;
  xml::Lines body = OpenSearch("HumanRecognitionSearchDescription", description);
  WriteSpan(body, description.timeSpanList);
  body.Leaf("positive", TrueOrFalse(description.positive)).Open("HumanModeList");
  if (persons.empty()) body.Open("HumanMode").Close();
  body.Each(persons, WritePerson).Close().LeafUnlessEmpty("eventType", description.eventType);
  return WriteScope(body, description).Finish();
}

bool ConfigCapXML::GetHumanRecognitionSearchResult(
    const HumanRecognitionSearchDescriptionXML& description, HumanRecognitionSearchResultXML& out,
    unsigned int& error, int userId, int channel) {
  if (!BeginSearch(out, error, userId, channel)) return false;
  return request::Fetch(
      out, error, userId,
      SearchLine(description.channelList,
                 "POST /KORVA/Intelligent/humanRecognition/Search/channels\r\n",
                 "POST /KORVA/Intelligent/humanRecognition/Search/channels/{}\r\n")
          .WithBody(SetHumanRecognitionSearchDescriptionXML(description)),
      Logged("GetHumanRecognitionSearchResult")
          .With(kLargeBuffer, request::kPaddedBody, kTwoMinutes));
}

std::string ConfigCapXML::SetVehicleRecognitionSearchDescriptionXML(
    const VehicleRecognitionSearchDescriptionXML& description) {
  const std::vector<VehicleMode>& vehicles = description.vehicleModeList.modes;
  xml::Lines body = OpenSearch("VehicleRecognitionSearchDescription", description);
  WriteSpan(body, description.timeSpanList);
  body.Leaf("eventType", description.eventType);
  if (!vehicles.empty()) body.Open("VehicleModeList").Each(vehicles, WriteVehicle).Close();
  return WriteScope(body, description).Finish();
}

bool ConfigCapXML::GetVehicleRecognitionSearchResult(
    const VehicleRecognitionSearchDescriptionXML& description,
    VehicleRecognitionSearchResultXML& out, unsigned int& error, int userId, int channel) {
  if (!BeginSearch(out, error, userId, channel)) return false;
  return request::Fetch(
      out, error, userId,
      SearchLine(description.channelList,
                 "POST /KORVA/Intelligent/vehicleRecognition/Search/channels\r\n",
                 "POST /KORVA/Intelligent/vehicleRecognition/Search/channels/{}\r\n")
          .WithBody(SetVehicleRecognitionSearchDescriptionXML(description)),
      Logged("GetVehicleRecognitionSearchResult").With(request::kPaddedBody, kHalfMinute));
}

}  // namespace Orvane
