#include "Orvane/core/SDKInterfaceManager.h"
#include "support/Testing.h"

namespace Orvane::ParseXmlHelper {
namespace {

constexpr char kRefusal[] =
    "<ResponseStatus><statusCode>4</statusCode><subStatusCode>busy</subStatusCode></"
    "ResponseStatus>";
constexpr InterfaceRet kSuccess{true, 0, -1};

class TransparentRequest : public testing::Test {
 protected:
  ~TransparentRequest() override {
    manager.setSDKErrorProcessCallBack({});
    manager.setXmlErrorProcessCallBack({});
    manager.setXmlErrorTransCallBack({});
  }

  InterfaceRet Get() {
    return manager.TransparentRequsetGET(device.Handle(), "GET /x", reply, status, 5000, true);
  }
  InterfaceRet Put() {
    return manager.TransparentRequsetPUT(device.Handle(), "PUT /x", "body", status, 0, false);
  }

  SDKInterfaceManager& manager = SDKInterfaceManager::instance();
  SimulatedDevice device;
  std::string reply = "old";
  std::string status = "old";
};

TEST_F(TransparentRequest, SendsNothingForANegativeHandle) {
  EXPECT_EQ(manager.TransparentRequset(-1, "GET /x", "", reply, status, 0, false),
            (InterfaceRet{false, 1, -1}));
  EXPECT_EQ(Texts(reply, status), Texts("old", "old"));
}

TEST_F(TransparentRequest, GrowsTheReplyToTheSizeNeeded) {
  device.Always({std::string(5000, 'x')});

  EXPECT_EQ(Get(), kSuccess);
  EXPECT_EQ(Texts(reply, status), Texts(std::string(5000, 'x'), "old"));
  const std::vector<Request> asked = device.Requests();
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_EQ(List(asked[0].replyBufferSize, asked[1].replyBufferSize, asked[1].timeoutMs),
            List(2048U, 5000U, 5000U));
  EXPECT_TRUE(asked[0].flag);
}

TEST_F(TransparentRequest, APutOffersNoReplyBufferAndGrowsTheStatus) {
  device.Always({.status = std::string(600, 's')});

  EXPECT_EQ(Put(), kSuccess);
  EXPECT_EQ(status, std::string(600, 's'));
  const Request last = device.Requests().back();
  EXPECT_EQ(last.body, "body");
  EXPECT_EQ(List(last.replyBufferSize, last.statusBufferSize), List(0U, 600U));

  status = "0";
  EXPECT_EQ(manager.TransparentRequsetDEL(device.Handle(), "PUT /x", status, "gone", 0, false),
            kSuccess);
  EXPECT_EQ(Texts(status, device.Requests().back().body), Texts("0", "gone"));
}

TEST_F(TransparentRequest, TellsTheClientOfSdkErrors) {
  std::vector<int> told;
  manager.setSDKErrorProcessCallBack([&](int error) { told.push_back(error); });
  device.Then({.error = 1000}).Then({.error = 1001});

  EXPECT_EQ(Get(), (InterfaceRet{false, 2, 23}));
  EXPECT_EQ(Get(), (InterfaceRet{false, 2, 43})) << "no larger size was named";
  EXPECT_EQ(told, List(23, 43));
  EXPECT_EQ(reply, "");
}

TEST_F(TransparentRequest, LetsTheClientTranslateARefusal) {
  device.Always({.status = kRefusal, .error = 11});
  std::vector<int> told;
  manager.setXmlErrorProcessCallBack([&](int code) { told.push_back(code); });
  EXPECT_EQ(Put(), (InterfaceRet{false, 3, -1}));

  manager.setXmlErrorTransCallBack([&](int code, const std::string& detail) {
    manager.setSDKErrorProcessCallBack({});  // Would deadlock if callbacks ran under the lock.
    return detail == "busy" ? 100 + code : 0;
  });
  EXPECT_EQ(Put(), (InterfaceRet{false, 3, 104}));
  EXPECT_EQ(told, List(-1, 104));
  EXPECT_EQ(status, "old");
}

TEST_F(TransparentRequest, KnowsAMethodOnlyBeforeAPath) {
  using Type = SDKInterfaceManager;
  EXPECT_EQ(manager.RequestUrl2URLType("POST /x"), Type::kPost);
  EXPECT_EQ(manager.RequestUrl2URLType("DELETE /x"), Type::kDelete);
  EXPECT_EQ(manager.RequestUrl2URLType("get /x"), Type::kNone);
  EXPECT_EQ(manager.RequestUrl2URLType("GET x"), Type::kNone);
}

}  // namespace
}  // namespace Orvane::ParseXmlHelper
