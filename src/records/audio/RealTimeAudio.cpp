#include "Orvane/records/audio/RealTimeAudio.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

/// The elements that lead to a volume, spelt as devices spell them.
struct VolumePath {
  const char* root;
  const char* list;
  const char* item;
};

constexpr VolumePath kInput{"AudioIn", "AudioInVolumelist", "AudioInVlome"};
constexpr VolumePath kOutput{"AudioOut", "AudioOutVolumelist", "AudioOutVlome"};

template <class Cfg>
std::string WriteVolume(const VolumePath& path, const Cfg& cfg) {
  return xml::Lines(xml::kLf)
      .Open(path.root, Cfg::GetVersion())
      .Leaf("id", cfg.id)
      .Raw(FormatString("<%s><%s>", path.list, path.item))  // These two share a line.
      .Leaf("type", cfg.type)
      .Leaf("volume", cfg.volume)
      .Raw(FormatString("</%s>", path.item))
      .Raw(FormatString("</%s>", path.list))
      .Finish();
}

/// Logs as the `Parse` that `where` names.
void ReadVolume(const std::string& text, const VolumePath& path, unsigned int& volume,
                Where where) {
  xml::ReadDocument(
      text, path.root,
      [&](xmlNode* root) {
        xmlNode* list = xml::Children(root).Take(path.list);
        xmlNode* item = xml::Children(list).Take(path.item);
        if (item == nullptr) LogError("The root element is mismatched with the XML.", where);
        xml::Children(item).Read("volume", volume);
      },
      where);
}

}  // namespace

std::string RealTimeEmegencyCfg::StructToXML(RealTimeEmegencyCfg cfg) {
  return xml::Lines(xml::kLf)
      .Open("TwoWayAudio", GetVersion())
      .Leaf("audioLevel", cfg.audioLevel)
      .Leaf("isBroadCast", cfg.isBroadCast)
      .Finish();
}

std::string RealTimeEmegencyCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

std::string RealTimeAudioInCfg::StructToXML(RealTimeAudioInCfg cfg) {
  return WriteVolume(kInput, cfg);
}

std::string RealTimeAudioInCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

std::string RealTimeAudioOutCfg::StructToXML(RealTimeAudioOutCfg cfg) {
  return WriteVolume(kOutput, cfg);
}

std::string RealTimeAudioOutCfg::GetVersion() { return xml::VersionThenSpacedNamespace(); }

void RealTimeAudioInGet::Parse(const std::string& text) {
  ReadVolume(text, kInput, volume, Where::current());
}

void RealTimeAudioOutGet::Parse(const std::string& text) {
  ReadVolume(text, kOutput, volume, Where::current());
}

void RealTimeAudioTest::Parse(const std::string& text) {
  xml::ReadDocument(text, xml::kAnyRoot, [&](xmlNode* root) {
    if (xml::Is(root, "statusString")) statusString = GetNodeText(root);
  });
}

void AudioInVolumeCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "AudioInCap", [&](xmlNode* root) {
    xml::Children(root, present).Read("audioInMode", audioInMode);
  });
}

}  // namespace Orvane
