#include "Orvane/records/ai/DataCenterAITaskInfo.h"

#include <cstdint>
#include <map>
#include <optional>

#include "Orvane/core/Text.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "records/ai/SmartStream.h"

namespace Orvane {
namespace {

using Source = DataCenterAITaskRuleInfo;

/// A source's rules are a JSON document inside a string.
TaskRuleInfoList RulesOf(json::Reader source) {
  TaskRuleInfoList rules;
  if (const json::Reader rule = source["rule"]; rule.IsPresent())
    rules.Parse(rule.As<std::string>());
  return rules;
}

void ReadListedStream(json::Reader stream, Source& out) {
  stream.Read("cameraIndexCode", out.cameraIndexCode, json::kIfPresent);
  out.rule = RulesOf(stream);
}

void ReadListedChannel(json::Reader channel, Source& out) {
  out.sourceKind = Source::kChannel;
  channel.Read("channel", out.channel, json::kIfPresent);
  out.rule = RulesOf(channel);
}

std::size_t MemoryOf(const TaskRuleInfoList& rules) {
  std::size_t bytes = 0;
  for (const TaskRuleInfo& rule : rules.rulesParam) {
    bytes += sizeof rule + rule.scene.size() + rule.ruleID.size() + rule.ruleCustomName.size() +
             rule.eventType.size();
  }
  return bytes;
}

/// Channels that all have the same rules.
void ReadChannelGroup(json::Reader group, std::vector<Source>& sources) {
  std::optional<TaskRuleInfoList> rules;
  const auto readChannel = [&](json::Reader channel, Source& out) {
    out.sourceKind = Source::kChannel;
    out.channel = channel.As<int>();
    if (!rules) rules = RulesOf(group);
    json::Charge(MemoryOf(*rules));
    out.rule = *rules;
  };
  group.Each("channels", sources, readChannel, json::kByIteration);
}

void ReadSources(json::Reader sources, DataCenterAITaskInfoResult& out) {
  if (const json::Reader stream = sources["Stream"]; stream.IsPresent()) {
    Source source{.sourceKind = Source::kSingleStream};
    stream.With(json::kIfPresent)
        .Read("cameraIndexCode", source.cameraIndexCode)
        .Read("streamSourceType", out.streamSourceType);
    source.rule = RulesOf(stream);
    out.sourceList.push_back(std::move(source));
  }
  sources.Each("StreamList", out.sourceList, ReadListedStream, json::kByIteration);
  if (const json::Reader file = sources["offlineVideoFile"]; file.IsPresent()) {
    Source source{.sourceKind = Source::kOfflineFile};
    file.Read("recordID", source.recordID, json::kIfPresent);
    source.rule = RulesOf(file);
    out.sourceList.push_back(std::move(source));
  }
  ReadChannelGroup(sources["Channel"], out.sourceList);
  sources.Each("channelList", out.sourceList, ReadListedChannel, json::kByIteration);
}

/// Hands each smart stream to the first source with its channel or its code. A file's code is its
/// record identifier.
class StreamMerger {
 public:
  explicit StreamMerger(std::vector<Source>& sources) : sources_(sources) {
    for (std::size_t index = 0; index < sources_.size(); ++index) {
      const Source& source = sources_[index];
      Register(index, source.channel != 0 || source.sourceKind == Source::kChannel);
    }
  }

  void Merge(json::Reader item) {
    Source stream;
    ReadSmartStream(item, stream);
    const bool channelGiven = item["channel"].IsPresent();
    std::size_t byChannel = channelGiven ? Find(channels_, stream.channel) : kNone;
    std::size_t byCode = Find(codes_, stream.cameraIndexCode);

    // Values that neither side gave are a match only where there is nothing to mix up or lose.
    const bool loneSource = sources_.size() == 1 && sources_[0].streamID.empty();
    if (byChannel == kNone && byCode == kNone && loneSource) {
      const Source& source = sources_[0];
      if (stream.channel == source.channel) byChannel = 0;
      if (stream.cameraIndexCode == source.cameraIndexCode) byCode = 0;
      if (stream.cameraIndexCode == ToString(source.recordID)) byCode = 0;
    }

    if (byCode < byChannel) {
      sources_[byCode].cameraIndexCode = stream.cameraIndexCode;
      sources_[byCode].streamID = stream.streamID;
    } else if (byChannel != kNone) {
      sources_[byChannel].streamID = stream.streamID;
    } else {
      sources_.push_back(std::move(stream));
      Register(sources_.size() - 1, channelGiven);
    }
  }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;

  template <class Key>
  static std::size_t Find(const std::map<Key, std::size_t>& indexes, const Key& key) {
    const auto entry = indexes.find(key);
    return entry == indexes.end() ? kNone : entry->second;
  }

  /// `channelGiven` tells a channel 0 that was named from one that nobody named.
  void Register(std::size_t index, bool channelGiven) {
    const Source& source = sources_[index];
    if (channelGiven) channels_.emplace(source.channel, index);
    if (source.recordID != 0) codes_.emplace(ToString(source.recordID), index);
    if (!source.cameraIndexCode.empty()) codes_.emplace(source.cameraIndexCode, index);
  }

  std::vector<Source>& sources_;
  std::map<int, std::size_t> channels_;
  std::map<std::string, std::size_t> codes_;
};

}  // namespace

std::string DataCenterAITaskInfoCondition::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("taskID", taskID); });
}

void DataCenterAITaskInfoResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.With(json::kIfPresent).Read("taskID", taskID).Read("taskName", taskName);
    ReadSources(root["DataSource"], *this);
    StreamMerger merger(sourceList);
    root.VisitEach(
        "smartStreamList", [&](json::Reader stream) { merger.Merge(stream); }, json::kByIteration);
  });
}

}  // namespace Orvane
