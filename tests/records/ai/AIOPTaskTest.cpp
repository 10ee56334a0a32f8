/*
 * Checks the JSON that creates and deletes analysis tasks, and what is read back from the replies.
 * The methods named Creat write the task handed to them rather than the object they are called on,
 * apart from one flag in AIOPTask, while Make writes the object itself. The picture bodies and the
 * text of CreatAIRuleJsonParser are compared byte for byte, and the other bodies as JSON, where
 * spacing does not matter.
 */
#include <limits>
#include <locale>

#include "Base/StringUtil.h"
#include "Orvane/records/ai/AIOPPictureTask.h"
#include "Orvane/records/ai/AIOPTask.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Base::StringUtil::StringReplace;

// The uneven spacing is part of the expectation. The polygon appears twice, under DetectRule and
// under RuleRegion.
constexpr char kOcrBody[] =
    R"({"TaskInfo": {"algorithm" : [{"targetType": "6","analysisType" : "1,2",)"
    R"("analysisSourceType" : "picture","algorithmID" : "a\\1"}],"picture": [{"URL": "/p/1",)"
    R"("rule": {"AIRule": {"VCA_config": {"ConfigInfo": {"DetectRule": {"Region": {)"
    R"("RulePolygon" : {"PolygonType": 2,"PolygonPoint" : [{"x":0.250000,"y":-0.500000},{)"
    R"("x":1.000000,"y":0.000000}]}}},"EventRule": {"RuleInfo": [{ "RuleID": 1,"Valid" : 1,)"
    R"("TriggerType" : 1073758217,"TriggerCondition" : {"TriggerConditionValid": 1,)"
    R"("TargetType" : 1,"TargetStatus" : [{"StatusType":0,"StatusValue" : 0,"ModelId":"m1"},{)"
    R"("StatusType":0,"StatusValue" : 0,"ModelId":"m\"2"}],"NumberCondition" : {)"
    R"("NumberConditionValid": 0,"MinTargetNum" : 1,"MaxTargetNum" : 1,)"
    R"("NumberJudgeCondition" : 1}}, "RuleParam": {"Sensitive": 100,"Duration" : 0,)"
    R"("TriggerInterval" : 0,"CountInterval" : 0,"MaxTriggerCondition" : {"MaxTriggerValid": 0,)"
    R"("MaxTriggerTimes" : 1 }},"RuleRegion": {"Region": [{"RegionId": 1,"CrossDirection" : 0,)"
    R"("RulePolygon" : {"PolygonType": 2,"PolygonPoint" : [{"x":0.250000,"y":-0.500000},{)"
    R"("x":1.000000,"y":0.000000}]}}]} }]}}}}}}],"taskPriority":50,"destination":[],)"
    R"("taskName":"111"}})";

// Unlike kOcrBody, this one has no DetectRule, so the polygon appears once; TriggerType and
// TargetType differ as well.
constexpr char kDetectBody[] =
    R"({"TaskInfo": {"algorithm" : [{"targetType": "6","analysisType" : "1,2",)"
    R"("analysisSourceType" : "picture","algorithmID" : "a\\1"}],"picture": [{"URL": "/p/1",)"
    R"("rule": {"AIRule": {"VCA_config": {"ConfigInfo": {"EventRule": {"RuleInfo": [{)"
    R"( "RuleID": 1,"Valid" : 1,"TriggerType" : 1073758210,"TriggerCondition" : {)"
    R"("TriggerConditionValid": 1,"TargetType" : 0,"TargetStatus" : [{"StatusType":0,)"
    R"("StatusValue" : 0,"ModelId":"m1"},{"StatusType":0,"StatusValue" : 0,"ModelId":"m\"2"}],)"
    R"("NumberCondition" : {"NumberConditionValid": 0,"MinTargetNum" : 1,"MaxTargetNum" : 1,)"
    R"("NumberJudgeCondition" : 1}}, "RuleParam": {"Sensitive": 100,"Duration" : 0,)"
    R"("TriggerInterval" : 0,"CountInterval" : 0,"MaxTriggerCondition" : {"MaxTriggerValid": 0,)"
    R"("MaxTriggerTimes" : 1 }},"RuleRegion": {"Region": [{"RegionId": 1,"CrossDirection" : 0,)"
    R"("RulePolygon" : {"PolygonType": 2,"PolygonPoint" : [{"x":0.250000,"y":-0.500000},{)"
    R"("x":1.000000,"y":0.000000}]}}]} }]}}} }}}],"taskPriority":50,"destination":[],)"
    R"("taskName":"111"}})";

// A rule with no task around it. The trigger type is that of kDetectBody but the limits differ,
// for instance MaxTargetNum 5 instead of 1 and Sensitive 50 instead of 100. The spaces between the
// closing braces belong to the text.
constexpr char kRuleBody[] =
    R"({"AIRuleConfig": {"VCA_config": {"ConfigInfo": {"EventRule": {"RuleInfo": [{ "RuleID": 1,)"
    R"("Valid" : 1,"TriggerType" : 1073758210,"TriggerCondition" : {"TriggerConditionValid": 1,)"
    R"("TargetType" : 0,"TargetStatus" : [{"StatusType":0,"StatusValue" : 0,"ModelId":"m1"},{)"
    R"("StatusType":0,"StatusValue" : 0,"ModelId":"m\"2"}],"NumberCondition" : {)"
    R"("NumberConditionValid": 0,"MinTargetNum" : 1,"MaxTargetNum" : 5,)"
    R"("NumberJudgeCondition" : 1}}, "RuleParam": {"Sensitive": 50,"Duration" : 1,)"
    R"("TriggerInterval" : 1,"CountInterval" : 5,"MaxTriggerCondition" : {"MaxTriggerValid": 1,)"
    R"("MaxTriggerTimes" : 1 }},"RuleRegion": {"Region": [{"RegionId": 1,"CrossDirection" : 0,)"
    R"("RulePolygon" : {"PolygonType": 2,"PolygonPoint" : [{"x":0.250000,"y":-0.500000},{)"
    R"("x":1.000000,"y":0.000000}]}}]} }]}}},"AlertIntervalList": [] } } )";

/// With a text that needs escaping and a number that JSON cannot hold.
template <class Task>
Task AwkwardTask() {
  Task task;
  task.modelIds = {"m1", "m\"2"};
  // The expected bodies hold 0.000000 where this point has infinity, so the text stays valid JSON.
  task.regionPoints = {{0.25F, -0.5F}, {1, std::numeric_limits<float>::infinity()}};
  return task;
}

TEST(AIOPPictureTask, WritesItsBodiesByteForByte) {
  auto task = AwkwardTask<AIOPPictureTask>();
  task.algorithmIDs = {"a\\1"};
  task.urls = {"/p/1"};
  const AIOPPictureTask builder;

  EXPECT_EQ(builder.CreatOCRJsonParser(task), kOcrBody);
  // Apart from the trigger type the two bodies are the same, so the expectation is derived from
  // kOcrBody.
  EXPECT_EQ(builder.CreatJsonParser(task), StringReplace(kOcrBody, "1073758217", "1073758209"));
  EXPECT_EQ(builder.CreatDetectJsonParser(task), kDetectBody);
  // The empty builder is its own argument here. With no algorithms or addresses those lists stay
  // empty, but the priority, destination and name are still written.
  EXPECT_EQ(builder.CreatJsonParser(builder),
            R"({"TaskInfo": {"algorithm" : [],"picture": [],"taskPriority":50,"destination":[],)"
            R"("taskName":"111"}})");

  // A second address adds a second picture with a rule of its own. The search text begins with the
  // end of the first picture, which checks the comma between them, and the quotes and the line
  // break have to come out escaped.
  task.urls.push_back("/p/\"2\"\n");
  EXPECT_NE(builder.CreatJsonParser(task).find(R"(}},{"URL": "/p/\"2\"\n","rule")"),
            std::string::npos);
}

TEST(AIOPPictureTask, IsDeletedByTheIdentifierOfItsReply) {
  constexpr char kReply[] = R"({"statusCode": 1, "taskInfo": {"taskID": "t-1"}})";
  AIOPPictureTask task(kReply);
  // Passing the reply to the constructor leaves the identifier empty; it takes Parse to read it.
  EXPECT_EQ(task.taskID, "");

  task.Parse(kReply);
  EXPECT_EQ(task.jsonStatus.statusCode, 1);
  // A reply without an identifier must not clear the one already read, because the delete body is
  // made from it.
  task.Parse(R"({"taskInfo": {}})");
  EXPECT_TRUE(SameJson(AIOPPictureTask().CreatDeleteTaskJsonParser(task),
                       R"({"taskInfo": [{"taskID": "t-1"}]})"));
  SurvivesDamage<AIOPPictureTask>(kReply);
}

TEST(AIOPPic2Device, WritesItsArgumentAndReadsTheAddress) {
  constexpr char kReply[] = R"({"statusCode": 1, "URL": "http://example.com/1"})";
  AIOPPic2Device upload;
  upload.storageType = "cloud";
  EXPECT_TRUE(SameJson(AIOPPic2Device().CreatJsonParser(upload), R"({"storageType": "cloud"})"));

  upload.Parse(kReply);
  EXPECT_EQ(upload.URL, "http://example.com/1");
  EXPECT_EQ(upload.jsonStatus.statusCode, 1);
  SurvivesDamage<AIOPPic2Device>(kReply);
}

TEST(AIOPPicTaskInfoCap, ReadsSizesPast32Bits) {
  constexpr char kReply[] = R"({"PictureCap": {"highResolutionPicSize": 5000000000,
    "maxSize": 8, "MaxResolution": {"width": 1920, "height": 1080}}})";
  const AIOPPicTaskInfoCap cap(kReply);

  // Cut to 32 bits, 5000000000 would become 705032704, so the field has to be wider.
  EXPECT_EQ(List(cap.highResolutionPicSize, cap.maxSize), List(5000000000LL, 8LL));
  EXPECT_EQ(List(cap.width, cap.height), List(1920, 1080));
  SurvivesDamage<AIOPPicTaskInfoCap>(kReply);
}

TEST(AIOPTask, WritesItsRuleTextByteForByte) {
  EXPECT_EQ(AIOPTask().CreatAIRuleJsonParser(AwkwardTask<AIOPTask>()), kRuleBody);
}

/// Numbers as a client in a country that writes a decimal comma may have set them.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds one byte of value 3, which means groups of three digits: 1234.5 would be
  // written as 1.234,500000.
  std::string do_grouping() const override { return "\3"; }
};

TEST(AIOPTask, WritesPointsWithADecimalPointWhateverTheLocale) {
  // The locale owns the facet created with new and frees it when the last locale that holds it
  // goes.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  auto task = AwkwardTask<AIOPTask>();
  // A value above 999 is needed to bring out the thousands separator; the finite points from
  // AwkwardTask can show only the decimal one.
  task.regionPoints.push_back({1234.5F, 0});
  const std::string rule = AIOPTask().CreatAIRuleJsonParser(task);
  auto pictures = AwkwardTask<AIOPPictureTask>();
  pictures.urls = {"/p/1"};
  const std::string body = AIOPPictureTask().CreatJsonParser(pictures);
  // Restored before the checks, so that neither their messages nor later tests are formatted with
  // a decimal comma.
  std::locale::global(before);

  EXPECT_NE(rule.find(R"({"x":1234.500000,"y":0.000000}]}}]})"), std::string::npos) << rule;
  EXPECT_NE(body.find(R"({"x":0.250000,"y":-0.500000})"), std::string::npos) << body;
}

// The rule of kind 4, which takes the polygon and the target type 9 from the task.
constexpr char kRegionRule[] = R"({"EventRule": {"RuleInfo": [{
  "RuleID": 1, "Valid": 1, "TriggerType": 1073758216,
  "TriggerCondition": {"TriggerConditionValid": 1, "TargetType": 9, "TargetStatus": [],
    "NumberCondition": {"NumberConditionValid": 0, "MinTargetNum": 0, "MaxTargetNum": 0,
                        "NumberJudgeCondition": 1}},
  "RuleParam": {"Sensitive": 100, "Duration": 0, "TriggerInterval": 0, "CountInterval": 8,
    "AlertConfThreshold": 600, "MaxTriggerCondition": {"MaxTriggerValid": 0, "MaxTriggerTimes": 1},
    "SizeFilter": {"SizeFilterValid": 0, "MinWidth": 0, "MinHeight": 0, "MaxWidth": 1,
                   "MaxHeight": 1}},
  "RuleRegion": {"Region": [{"RegionId": 1, "CrossDirection": 0, "Valid": 1,
    "RulePolygon": {"PolygonType": 2, "PolygonPoint": [{"x": 0.25, "y": 0.5}]}}]}}]}})";

// The rule of kind 7. It takes LibIndex from the task but not the polygon or the target type: the
// region is the whole unit square and TargetType is 0, where TaskOfKind sets a single point and 9.
constexpr char kComparisonRule[] = R"({"EventRule": {"RuleInfo": [{
  "RuleID": 1, "Valid": 1, "TriggerType": 1073754112,
  "TriggerCondition": {"TriggerConditionValid": 1, "TargetType": 0, "TargetStatus": [],
    "FilterParamValid": 0, "MaxTriggerValid": 0,
    "NumberCondition": {"NumberConditionValid": 0, "MinTargetNum": 1, "MaxTargetNum": 5,
                        "NumberJudgeCondition": 1}},
  "RuleParam": {"Sensitive": 50, "Duration": 1, "TriggerInterval": 1, "CountInterval": 5,
    "AlertConfThreshold": 600, "MaxTriggerCondition": {"MaxTriggerValid": 0, "MaxTriggerTimes": 1},
    "SizeFilter": {"SizeFilterValid": 0, "MinWidth": 0, "MinHeight": 0, "MaxWidth": 1,
                   "MaxHeight": 1},
    "MaxCmpNum": 15, "TopN": 5, "LibInfo": [{"LibThr": 60, "LibIndex": "lib"}],
    "UploadSuccess": 0, "UploadFailed": 0, "TriggerParams": {"TriggerMode": 0, "TimeInterval": 1}},
  "RuleRegion": {"Region": [{"RegionId": 1, "CrossDirection": 0, "Valid": 1,
    "RulePolygon": {"PolygonType": 2, "PolygonPoint": [
      {"x": 0, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1}, {"x": 1, "y": 0}]}}]}}]}})";

// The rule of kinds 8 and 9. It too has a fixed square instead of the task's point, written under
// both RuleRegion and DetectRule, and it marks the region with Valid 0.
constexpr char kRatioRule[] = R"({"EventRule": {"RuleInfo": [{
  "RuleID": 1, "Valid": 1, "TriggerType": 1073758215,
  "TriggerCondition": {"TriggerConditionValid": 1, "TargetType": 1, "TargetStatus": [],
    "NumberCondition": {"NumberConditionValid": 0, "MinTargetNum": 1, "MaxTargetNum": 4,
                        "NumberJudgeCondition": 3},
    "RatioCondition": {"MinTargetRat": 0, "MaxTargetRat": 0.8, "RatioJudgeCondition": 3}},
  "RuleParam": {"Sensitive": 50, "Duration": 1, "TriggerInterval": 3, "CountInterval": 100,
    "AlertConfThreshold": 100, "MaxTriggerCondition": {"MaxTriggerValid": 0, "MaxTriggerTimes": 1}},
  "RuleRegion": {"Region": [{"RegionId": 1, "CrossDirection": 0, "Valid": 0,
    "RulePolygon": {"PolygonType": 2, "PolygonPoint": [
      {"x": 0, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1}, {"x": 1, "y": 0}]}}]}}]},
  "DetectRule": {"Region": {"RulePolygon": {"PolygonType": 2, "PolygonPoint": [
    {"x": 0, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1}, {"x": 1, "y": 0}]}}}})";

constexpr char kSettings[] = R"({"taskID": "t-1", "engine": 2, "pictureType": "binary", )";

// Fills the inputs of all kinds at once, so that a rule which picks up a value meant for another
// kind differs from its expected text.
AIOPTask TaskOfKind(int ruleKind) {
  AIOPTask task;
  task.taskID = "t-1";
  task.engine = 2;
  task.ruleKind = ruleKind;
  task.regionPoints = {{0.25F, 0.5F}};
  task.libIndexes = {"lib"};
  task.targetType = 9;
  task.urls = {"/a", "/b"};
  task.taskSource = "local";
  return task;
}

std::string Source(const std::string& url, const std::string& rule) {
  // The three closing braces end VCA_config, AIRuleConfig and the source itself, as the rule
  // brings its own.
  return R"({"PID": "", "URL": ")" + url + R"(", "AIRuleConfig": {"VCA_config": {"ConfigInfo": )" +
         rule + "}}}";
}

TEST(AIOPTask, GivesEachAddressTheRuleOfItsKind) {
  // Kind 6 differs from kind 4 in the trigger type alone, and kind 9 writes the same rule as kind
  // 8.
  const std::pair<int, std::string> rules[] = {
      {4, kRegionRule},     {6, StringReplace(kRegionRule, "1073758216", "1073758217")},
      {7, kComparisonRule}, {8, kRatioRule},
      {9, kRatioRule},
  };
  const std::string start =
      kSettings + std::string(R"("alarmTargetOverlay": false, "taskSource": "local")");
  for (const auto& [kind, rule] : rules) {
    EXPECT_TRUE(SameJson(TaskOfKind(kind).Make(), start + R"(, "URLs": [)" + Source("/a", rule) +
                                                      ',' + Source("/b", rule) + "]}"))
        << kind;
  }
  // Kind 5 gets no rule, and then URLs is left out although the task has two addresses.
  EXPECT_TRUE(SameJson(TaskOfKind(5).Make(), start + '}'));
}

TEST(AIOPTask, WritesOneRuleWithoutAnAddress) {
  AIOPTask builder;
  builder.alarmTargetOverlay = true;
  const std::string start = kSettings + std::string(R"("alarmTargetOverlay": true)");

  // The overlay flag comes from the builder, and the identifier, engine and rule from the
  // argument. The argument's two addresses and its taskSource are not written: there is a single
  // source with an empty URL.
  EXPECT_TRUE(SameJson(builder.CreatJsonParser(TaskOfKind(7)),
                       start + R"(, "URLs": [)" + Source("", kComparisonRule) + "]}"));
  // Kind 4 gets no source here, although Make writes its rule for the same task.
  EXPECT_TRUE(SameJson(builder.CreatJsonParser(TaskOfKind(4)), start + '}'));
}

TEST(AIOPTask, ReadsOnlyTheStatus) {
  AIOPTask task = TaskOfKind(4);
  // The reply carries another identifier, which must not replace the one that was set.
  task.Parse(R"({"statusCode": 4, "taskID": "other"})");

  EXPECT_EQ(task.jsonStatus.statusCode, 4);
  EXPECT_EQ(task.taskID, "t-1");
}

}  // namespace
}  // namespace Orvane
