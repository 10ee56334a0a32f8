#include "Orvane/core/Elements.h"
#include "Orvane/core/Errors.h"
#include "Orvane/core/Status.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

template <class Element>
Element FromChildren(const std::string& children) {
  return Element(XmlFixture("<e>" + children + "</e>").First());
}

TEST(MinMaxElement, NeedsBothBoundsAndTakesADefaultOnlyAfterThem) {
  const auto full = FromChildren<MinMaxElement>("<Min>-1</Min><Max>10</Max><Default>5</Default>");
  EXPECT_TRUE(full.present && full.hasDefault);
  EXPECT_EQ(List(full.min, full.max, full.defaultValue), List(-1, 10, 5));
  EXPECT_EQ(FromChildren<MinMaxElement>("<Default>5</Default><Min>1</Min><Max>2</Max>"),
            Range(1, 2));

  const auto half = FromChildren<MinMaxElement>("<Min/><Max>10</Max>");
  EXPECT_FALSE(half.present);
  EXPECT_EQ(half.max, 10);
}

TEST(MinMaxElement, ZeroToZeroCountsOnlyInTheAttributeForm) {
  const XmlFixture zeros("<e min='0' max='0'/>");
  MinMaxElement range;
  range.ParseProp(zeros.Element());

  EXPECT_FALSE(range.present);
  EXPECT_TRUE(MinMaxPropElement(zeros.Element()).present);
  EXPECT_FALSE(MinMaxPropElement(XmlFixture("<e min='' max='3'/>").Element()).present);
}

TEST(RangeElement, TakesADefaultOnlyFromTheNodeItIsHanded) {
  const auto leading = FromChildren<RangeElement>("<Default>3</Default><Range>1,,3,</Range>");
  EXPECT_TRUE(leading.present && leading.hasDefault);
  EXPECT_EQ(leading.range, List(1, 3));
  EXPECT_EQ(leading.defaultValue, 3);
  EXPECT_FALSE(FromChildren<RangeElement>(" <Default>3</Default><Range>1</Range>").hasDefault);
  EXPECT_FALSE(FromChildren<RangeElement>("<Range/>").present);
}

TEST(MinMaxOrRangeElement, ReadsEitherFormOrBoth) {
  const std::string both = "<Min>1</Min><Max>9</Max><Default>2</Default><Range>4,5</Range>";
  const auto element = FromChildren<MinMaxOrRangeElement>(both);
  EXPECT_EQ(element.minMax.defaultValue, 2);
  EXPECT_EQ(element.range.range, List(4, 5));
  EXPECT_FALSE(element.range.hasDefault);
  EXPECT_TRUE(FromChildren<MinMaxOrRangeElement>("<Range>4</Range>").present);
  EXPECT_TRUE(FromChildren<MinMaxOrRangeElement>("<Min>1</Min><Max>9</Max>").present);
  SurvivesDamage<MinMaxOrRangeElement>("<e>" + both + "</e>");
}

TEST(Elements, TellAnEmptyAttributeFromAMissingOne) {
  const XmlFixture element("<e opt='' attri='1,2' size='' max='4294967296'/>");
  OptElement<int> options;
  AttrElement<int> size("size");
  AttrElement<long long> max("max");
  ValueElement<bool> empty, flag;
  options.ParseProp(element.Element());
  size.ParseProp(element.Element());
  max.ParseProp(element.Element());
  empty.Parse(element.Element());
  flag.Parse(XmlFixture("<e>true</e>").Element());

  EXPECT_TRUE(options.present);
  EXPECT_TRUE(options.opt.empty());
  EXPECT_EQ(options.attri, List(1, 2));
  EXPECT_FALSE(size.has || empty.has);
  EXPECT_EQ(max.value, 4294967296);
  EXPECT_TRUE(flag.has && flag.value);
}

template <class T>
void ExpectMovesTakeOverBothLists(const char* markup) {
  OptElement<T> element;
  element.ParseProp(XmlFixture(markup).Element());
  const OptElement<T> read = element;
  ASSERT_FALSE(read.opt.empty() || read.attri.empty()) << markup;

  OptElement<T>& same = element;
  element = std::move(same);
  EXPECT_EQ(element, read) << "moved onto itself: " << markup;

  OptElement<T> taker;
  taker = std::move(element);
  EXPECT_EQ(taker, read) << markup;
  EXPECT_TRUE(element.present) << markup;
  EXPECT_TRUE(element.opt.empty() && element.attri.empty()) << markup;
  const OptElement<T> built(std::move(taker));
  EXPECT_EQ(built, read) << markup;
  EXPECT_TRUE(taker.opt.empty() && taker.attri.empty()) << markup;
}

TEST(OptElement, MovesTakeOverBothListsExceptOntoItself) {
  ExpectMovesTakeOverBothLists<int>("<e opt='1,2' attri='3'/>");
  ExpectMovesTakeOverBothLists<std::string>("<e opt='ash,elm' attri='oak'/>");
}

TEST(RectCap, ReadsFourRanges) {
  constexpr char kRect[] = R"(<Rect><xCoordinate min="0" max="0"/><yCoordinate min="1" max="2"/>
    <width min="3" max="4"/><height min="5" max="6"/></Rect>)";
  const RectCap rect(XmlFixture(kRect).Element());

  EXPECT_TRUE(rect.present && rect.xCoordinate.present);
  EXPECT_EQ(List(rect.yCoordinate.max, rect.width.max, rect.height.max), List(2, 4, 6));
  SurvivesDamage<RectCap>(kRect);
}

TEST(ResponseStatus, ReadsEveryField) {
  constexpr char kStatus[] = R"(<ResponseStatus><requestURL>/KORVA/x</requestURL>
    <statusCode>4</statusCode><statusString>Invalid</statusString><subStatusCode>bad</subStatusCode>
    <MErrCode>5242933</MErrCode><lockStatus>locked</lockStatus><retryTimes>2</retryTimes>
    <resLockTime>60</resLockTime></ResponseStatus>)";
  const ResponseStatus status(kStatus);

  EXPECT_TRUE(status.present);
  EXPECT_EQ(Texts(status.requestURL, status.statusCode, status.statusString, status.subStatusCode,
                  status.lockStatus),
            Texts("/KORVA/x", "4", "Invalid", "bad", "locked"));
  EXPECT_EQ(List<long>(status.MErrCode, status.retryTimes, status.resLockTime),
            List(5242933L, 2L, 60L));
  SurvivesDamage<ResponseStatus>(kStatus);
}

TEST(JsonStatus, StartsAfreshAndStopsAtABadKey) {
  constexpr char kStatus[] = R"({"requestURL": "/x", "statusCode": 4, "statusString": "Invalid",
    "subStatusCode": "bad", "errorCode": 9, "errorMsg": "no"})";
  JsonStatus status(kStatus);
  EXPECT_EQ(Texts(status.requestURL, status.statusString, status.subStatusCode, status.errorMsg),
            Texts("/x", "Invalid", "bad", "no"));
  EXPECT_EQ(List(status.statusCode, status.errorCode), List(4, 9));

  status.Parse(R"({"requestURL": "/y", "statusCode": "four", "errorMsg": "unread"})");
  EXPECT_EQ(status, JsonStatus(R"({"requestURL": "/y"})"));
  SurvivesDamage<JsonStatus>(kStatus);
}

TEST(JsonErrorStatusList, SkipsNullItems) {
  constexpr char kList[] = R"({"ErrorList": [null, {"id": 3, "subStatusCode": "busy"}]})";
  const JsonErrorStatusList list(kList);

  ASSERT_EQ(list.errorList.size(), 1U);
  EXPECT_EQ(Texts(list.errorList[0].id, list.errorList[0].subStatusCode), Texts("3", "busy"));
  SurvivesDamage<JsonErrorStatusList>(kList);
}

TEST(DeviceModuleError, HasGapsBetweenItsRanges) {
  for (const int code : {0x100001, 0x500030, 0x50003D, 0x1400009}) {
    EXPECT_TRUE(comm_method::IsDeviceModuleError(code)) << std::hex << code;
  }
  for (const int code : {-1, 0x100000, 0x500031, 0x600004, 0x1000001, 0x140000A}) {
    EXPECT_FALSE(comm_method::IsDeviceModuleError(code)) << std::hex << code;
  }
}

}  // namespace
}  // namespace Orvane
