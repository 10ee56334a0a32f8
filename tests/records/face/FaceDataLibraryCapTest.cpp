#include "Orvane/records/face/FDLibCapAbility.h"
#include "Orvane/records/face/FaceCompareCondCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kLine[] = "GET /KORVA/Intelligent/FDLib/capabilities\r\n";

std::string Capability(const std::string& flag) {
  const auto flags = [&](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += '<' + name + '>' + flag + "</" + name + '>';
    return text;
  };
  return R"(<FDLibCap>
    <CreateFDLibList size="16"><CreateFDLib>
      <id min="1" max="2"/><name min="1" max="3"/><thresholdValue min="1" max="4"/>
      <customInfo min="1" max="5"/><faceDataMax min="1" max="6"/>
    </CreateFDLib></CreateFDLibList>
    <FaceAppendData>
      <bornTime/><name min="1" max="7"/><sex/><province/><city/><certificateType opt="ID"/>
      <certificateNumber min="1" max="8"/><phoneNumber min="1" max="9"/>
      <PersonInfoExtendList><PersonInfoExtend>
        <id min="1" max="10"/><enable>false</enable><name min="1" max="11"/>
        <value min="1" max="12"/>
      </PersonInfoExtend></PersonInfoExtendList>
      <isSupportPhoneNumber/>
    </FaceAppendData>
    <FDSearchDescription>
      <name min="1" max="13"/><sex opt="female"/><province opt="11"/><city opt="05"/>
      <certificateType opt="passport"/><certificateNumber min="1" max="14"/>
    </FDSearchDescription>)" +
         flags({"isSuportAnalysisFace", "isSuportFDLibImpEmp", "isSuportFCSearch"}) + R"(
    <FCSearchDescription>
      <eventType opt="match,stranger"/>
      <FaceModeCap>
        <FaceMode><similarity min="1" max="15"/></FaceMode><maxResultNum>50</maxResultNum>
      </FaceModeCap>
      <PictureSearchCap/>)" +
         flags({"isSupportMultiChannelSearch", "isSupportTotalSearchResult"}) +
         "<temperatureStatus/></FCSearchDescription>" +
         flags({"isSupportFCSearchDataPackage", "isSupportFDlibPhotoWall",
                "isSupportStandardSearch", "isSupportFaceDataExport", "isSupportFCSearchNormal"}) +
         "</FDLibCap>";
}

TEST(FaceDataLibraryCap, IsFetchedAndRead) {
  FaceDataLibraryCap cap;
  const Operation fetch = Into(cap, FaceDataLibraryCap::GetFaceDataLibraryCapability);
  const Observed seen = Answered(fetch, Capability("true"));
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, kLine);

  const FaceDataLibrary& library = cap.createFDLibList.createFDLib;
  const FaceAppendData& person = cap.faceAppendData;
  const PersonInfoExtend& field = person.personInfoExtendList.personInfoExtend;
  const FDSearchDescription& search = cap.fdSearchDescription;
  const FCSearchDescription& compare = cap.fcSearchDescription;
  int max = 1;
  for (const MinMaxElement& range :
       {library.id, library.name, library.thresholdValue, library.customInfo, library.faceDataMax,
        person.name, person.certificateNumber, person.phoneNumber, field.id, field.name,
        field.value, search.name, search.certificateNumber, compare.similarity}) {
    EXPECT_EQ(range, Range(1, ++max));
  }
  EXPECT_EQ(List(person.certificateType.opt, search.sex.opt, search.province.opt, search.city.opt,
                 search.certificateType.opt, compare.eventType.opt),
            List(Texts("ID"), Texts("female"), Texts("11"), Texts("05"), Texts("passport"),
                 Texts("match", "stranger")));
  EXPECT_EQ(List(cap.createFDLibListSize, compare.maxResultNum), List(16, 50));
  EXPECT_TRUE(person.bornTime && person.sex && person.province && person.city &&
              person.hasPersonInfoExtendList && person.isSupportPhoneNumber && field.enable);
  EXPECT_TRUE(compare.faceModeCap && compare.pictureSearchCap && compare.temperatureStatus &&
              compare.hasMaxResultNum && compare.hasSimilarity);

  EXPECT_EQ(Answered(fetch, R"(<FDLibCap><CreateFDLibList size="16"/></FDLibCap>)").error, 23U);
  // An empty size is there, and so is read: as no number, it gives 0.
  cap.createFDLibListSize = 9;
  cap.Parse(R"(<FDLibCap><CreateFDLibList size=""/></FDLibCap>)");
  EXPECT_EQ(cap.createFDLibListSize, 0);
  EXPECT_TRUE(
      Answered(fetch,
               "<FDLibCap><FCSearchDescription><eventType/></FCSearchDescription></FDLibCap>")
          .result);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<FaceDataLibraryCap>(Capability("true"));
}

TEST(FaceDataLibraryCap, ADeniedFeatureReadsAsFalse) {
  for (const std::string flag : {"true", "1", "yes", "false", "0", ""}) {
    const FaceDataLibraryCap cap(Capability(flag));
    const bool strict = flag == "true" || flag == "1";
    EXPECT_EQ(List(cap.isSuportAnalysisFace, cap.isSuportFDLibImpEmp, cap.isSuportFCSearch,
                   cap.isSupportFDlibPhotoWall, cap.isSupportStandardSearch,
                   cap.isSupportFaceDataExport, cap.fcSearchDescription.isSupportMultiChannelSearch,
                   cap.fcSearchDescription.isSupportTotalSearchResult),
              std::vector(8, strict || flag == "yes"))
        << flag;
    EXPECT_EQ(List(cap.isSupportFCSearchDataPackage, cap.isSupportFCSearchNormal),
              List(strict, strict))
        << flag;
  }
}

TEST(FaceDataLibraryCap, AFaceModeTellsItsSimilarityAndTheCountThatFollowsIt) {
  struct Row {
    const char* modes;
    bool hasSimilarity;
    bool hasMaxResultNum;
  };
  for (const Row& row : {
           Row{"<FaceMode/><maxResultNum>5</maxResultNum>", true, true},
           Row{"<FaceMode><maxResultNum>5</maxResultNum></FaceMode>", true, false},
           Row{"<maxResultNum>5</maxResultNum>", false, true},
           Row{"<maxResultNum>5</maxResultNum><FaceMode/>", true, false},
       }) {
    const FaceDataLibraryCap cap(std::string("<FDLibCap><FCSearchDescription><FaceModeCap>") +
                                 row.modes + "</FaceModeCap></FCSearchDescription></FDLibCap>");
    const FCSearchDescription& compare = cap.fcSearchDescription;
    EXPECT_EQ(List(compare.hasSimilarity, compare.similarity.present, compare.hasMaxResultNum),
              List(row.hasSimilarity, false, row.hasMaxResultNum))
        << row.modes;
    EXPECT_EQ(compare.maxResultNum, row.hasMaxResultNum ? 5 : 0) << row.modes;
  }
}

TEST(FDLibCapAbility, FillsBothRecordsFromOneAttempt) {
  FDLibCapAbility ability;
  FaceDataLibraryCap cap;
  const Operation fetch = [&](unsigned int& error, int userId) {
    return FDLibCapAbility::GetFDLibCapAbility(ability, cap, error, userId, 1, "");
  };
  const Observed seen = Answered(fetch, Capability("true"));

  EXPECT_TRUE(seen.result);
  const Request& sent = seen.Sent();
  EXPECT_EQ(sent.line, kLine);
  EXPECT_EQ(List(sent.lineLength, sent.replyBufferSize, sent.statusBufferSize, sent.timeoutMs),
            List(43U, 8192U, 8192U, 30000U));
  EXPECT_TRUE(ability.present && ability.isSuportAnalysisFace && cap.present);

  const Observed refused = Refused(fetch, 43);
  EXPECT_EQ(refused.error, 43U);
  EXPECT_EQ(refused.requests.size(), 1U);
  EXPECT_FALSE(refused.result || ability.present || cap.present);
  const Observed unsupported = Refused(fetch, 1000);
  EXPECT_EQ(unsupported.error, 1000U) << "this fetcher keeps the SDK's number";
  EXPECT_EQ(unsupported.lastError.code, 1000);
  EXPECT_EQ(unsupported.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[1000]."));

  EXPECT_TRUE(Answered(fetch, R"(<FDLibCap>
    <FCSearchDescription><eventType opt="match"/></FCSearchDescription></FDLibCap>)")
                  .result);
  EXPECT_EQ(ability.eventType.opt, Texts("match"));
  EXPECT_FALSE(ability.present);
  SurvivesDamage<FDLibCapAbility>(Capability("true"));
}

TEST(LFPDLibCapAbility, IsReadOnlyByParse) {
  constexpr char kCap[] = R"({"statusCode": 1,
    "LFPDCap": {"isSupportEventRecordDataSearch": true, "isSupportDataPackage": 2}})";
  LFPDLibCapAbility cap(kCap);
  EXPECT_FALSE(cap.isSupportDataPackage);

  cap.Parse(kCap);
  EXPECT_EQ(cap.status.statusCode, 1);
  EXPECT_TRUE(cap.isSupportEventRecordDataSearch && cap.isSupportDataPackage);
  SurvivesDamage<LFPDLibCapAbility>(kCap);
}

TEST(FaceCompareCondCap, ReadsItsRangesFromChildElements) {
  constexpr char kCap[] = R"(<FaceCompareCond>
    <interorbitalDistance><Min>1</Min><Max>2</Max></interorbitalDistance>
    <faceScore><Min>3</Min><Max>4</Max></faceScore>
    <similarity><Min>5</Min><Max>6</Max></similarity><cameraType opt="a,b"/>
    <cameraChannel><Min>7</Min><Max>8</Max></cameraChannel></FaceCompareCond>)";
  const FaceCompareCondCap cap(kCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(List(cap.interorbitalDistance, cap.faceScore, cap.similarity, cap.cameraChannel),
            List(Range(1, 2), Range(3, 4), Range(5, 6), Range(7, 8)));
  EXPECT_EQ(cap.cameraType.opt, Texts("a", "b"));
  SurvivesDamage<FaceCompareCondCap>(kCap);
}

}  // namespace
}  // namespace Orvane
