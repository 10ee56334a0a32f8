#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

namespace {

constexpr request::Options kStatisticsSearch = kPadded.With(request::Timeout{40000});

}  // namespace

bool JsonConfigApp::SearchPersonQueueCounting(const PersonQueueCountingDescription& search,
                                              PersonQueueCountingResult& out, unsigned int& error,
                                              int userId, int channel) {
  const request::Call call =
      request::Line(
          "POST /KORVA/Intelligent/channels/{}/personQueueDetection/queueCountingResult"
          "?format=json\r\n",
          request::Channel(channel))
          .WithBody(search.Make());
  return request::Fetch(out, error, userId, call, kStatisticsSearch);
}

bool JsonConfigApp::SearchPersonQueueTime(const PersonQueueTimeDescription& search,
                                          PersonQueueTimeResult& out, unsigned int& error,
                                          int userId, int channel) {
  const request::Call call =
      request::Line(
          "POST /KORVA/Intelligent/channels/{}/personQueueDetection/queueTimeResult"
          "?format=json\r\n",
          request::Channel(channel))
          .WithBody(search.Make());
  return request::Fetch(out, error, userId, call, kStatisticsSearch);
}

bool JsonConfigApp::GetIntersectionAnalysisConfig(IntersectionAnalysisConfig& out,
                                                  unsigned int& error, int userId, int channel) {
  const request::Call call =
      request::Line("GET /KORVA/Intelligent/channels/{}/intersectionAnalysis?format=json\r\n",
                    request::Channel(channel));
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::SearchIntersectionAnalysis(const IntersectionAnalysisCondition& search,
                                               IntersectionAnalysisResult& out, unsigned int& error,
                                               int userId, int channel) {
  const request::Call call =
      request::Line(
          "POST /KORVA/Intelligent/channels/{}/intersectionAnalysis/search?format=json\r\n",
          request::Channel(channel))
          .WithBody(search.Make());
  return request::Fetch(out, error, userId, call, kStatisticsSearch.With(request::kKeepRecord));
}

}  // namespace Orvane
