/*
 * Checks how an XML alarm configuration becomes events with rules, targets and a sub-rule, plus
 * one audio record. Parse takes a whole document and reports success both as its result and in the
 * parsed flag, while AIOPAlarmConfigEventInfo can also read a single eventInfo element.
 */
#include "Orvane/records/ai/AIOPAlarmParseConfig.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// The texts marked old are there to be overwritten: a repeated SubRuleInfo or AudioInfo replaces
// what was read before. The empty eventInfo must still yield an event.
constexpr char kConfig[] = R"(<AIOPEvent>
  <eventInfo>
    <ruleNode>a</ruleNode><ruleidNode>b</ruleidNode><rulenameNode>c</rulenameNode>
    <ruletype>1</ruletype>
    <target>
      <targetType>2</targetType><targetNode>d</targetNode><targetIdNode>e</targetIdNode>
      <targetModelNode>f</targetModelNode><targetTypeNode>g</targetTypeNode>
      <cmpInfoNode>h</cmpInfoNode><childRuleNode>i</childRuleNode><ruleIDNode>j</ruleIDNode>
    </target>
    <SubRuleInfo><ruleNode>old</ruleNode><target/></SubRuleInfo>
    <SubRuleInfo><ruleNode>k</ruleNode><ruletype>3</ruletype><target/></SubRuleInfo>
  </eventInfo>
  <eventInfo/>
  <AudioInfo><targetModelNode>old</targetModelNode></AudioInfo>
  <AudioInfo>
    <targetModelNode>l</targetModelNode><targetNode>m</targetNode><targetIdNode>n</targetIdNode>
  </AudioInfo>
</AIOPEvent>)";

TEST(AIOPAlarmParseConfig, ReadsRulesTargetsAndAudio) {
  AIOPAlarmParseConfig config;
  EXPECT_TRUE(config.Parse(kConfig));

  EXPECT_TRUE(config.parsed);
  ASSERT_EQ(config.events.size(), 2U);
  const AIOPAlarmConfigEventInfo& event = config.events[0];
  const AIOPAlarmConfigTargetInfo& target = event.targets.at(0);
  EXPECT_EQ(Texts(event.ruleNode, event.ruleidNode, event.rulenameNode, event.subRule.ruleNode),
            Texts("a", "b", "c", "k"));
  EXPECT_EQ(List(event.ruletype, target.targetType, event.subRule.ruletype), List(1, 2, 3));
  EXPECT_EQ(
      Texts(target.targetNode, target.targetIdNode, target.targetModelNode, target.targetTypeNode,
            target.cmpInfoNode, target.childRuleNode, target.ruleIDNode),
      Texts("d", "e", "f", "g", "h", "i", "j"));
  // Targets add up where texts are replaced: both SubRuleInfo elements carry an empty target, and
  // the one sub-rule keeps both.
  EXPECT_EQ(event.subRule.targets.size(), 2U);
  const AIOPAlarmConfigAudioInfo& audio = config.audioInfo;
  EXPECT_EQ(Texts(audio.targetModelNode, audio.targetNode, audio.targetIdNode),
            Texts("l", "m", "n"));
  SurvivesDamage<AIOPAlarmParseConfig>(kConfig);
}

TEST(AIOPAlarmParseConfig, OnlyAnUnknownElementStandsInForAMissingOne) {
  // An unknown element is taken for ruleidNode when it stands between the two known names, as
  // ruleId does in the first row. The note in the fourth row comes after them and is ignored, so
  // the middle text stays empty.
  const std::pair<std::string, const char*> cases[] = {
      {"<ruleNode>A</ruleNode> <ruleId>I</ruleId> <rulenameNode>N</rulenameNode> ", "A,I,N"},
      {"<ruleNode>A</ruleNode> <rulenameNode>N</rulenameNode> ", "A,,N"},
      {"<ruleidNode>I</ruleidNode><rulenameNode>N</rulenameNode>", ",I,N"},
      {"<ruleNode>A</ruleNode><rulenameNode>N</rulenameNode><note>X</note>", "A,,N"},
      {" <!--remark--> ", ",,"},
  };
  for (const auto& [fields, texts] : cases) {
    AIOPAlarmConfigEventInfo event;
    event.Parse(XmlFixture("<eventInfo>" + fields + "<target/></eventInfo>").First());

    EXPECT_EQ(event.ruleNode + ',' + event.ruleidNode + ',' + event.rulenameNode, texts) << fields;
    EXPECT_EQ(event.targets.size(), 1U) << fields;
  }
}

TEST(AIOPAlarmParseConfig, LogsADocumentThatItCannotUse) {
  const LogCapture log;
  AIOPAlarmParseConfig config;
  for (const char* text : {"", "<Other/>", "\n<AIOPEvent>"}) {
    // Set beforehand so that a failing Parse has to clear it.
    config.parsed = true;
    EXPECT_FALSE(config.Parse(text)) << text;
    EXPECT_FALSE(config.parsed) << text;
  }

  const std::vector<std::string> lines = log.Errors();
  const std::string start = "[log2.0]AIOPAlarmParseConfig:Parse:";
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], start + "FindElem:The root element is mismatched with the XML");
  EXPECT_TRUE(lines[1].starts_with(start + "xmlParseDoc:failed[line:2][message:")) << lines[1];
}

}  // namespace
}  // namespace Orvane
