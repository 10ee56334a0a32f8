#include "Orvane/records/security/CAllUserInfos.h"
#include "Orvane/records/security/CheckInfoCfg.h"
#include "Orvane/records/security/ModifyPassWordXML.h"
#include "Orvane/records/security/SecurityQuestionListXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CAllUserInfos, ReadsEachUser) {
  constexpr char kUsers[] = R"(<UserList>
    <User><id>1</id><userName>ada</userName></User>
    <User><userName>passed</userName><id>2</id></User>
  </UserList>)";
  const CAllUserInfos list(kUsers);

  ASSERT_EQ(list.users.size(), 2U);
  EXPECT_EQ(List(list.users[0].id, list.users[1].id), List(1, 2));
  EXPECT_EQ(Texts(list.users[0].userName, list.users[1].userName), Texts("ada", ""));
  EXPECT_EQ(CUserInfoNode("<User><id>3</id></User>").id, 3);
  SurvivesDamage<CAllUserInfos>(kUsers);
}

TEST(CheckInfoCfg, IsRead) {
  constexpr char kCheck[] = R"(<CheckInfo>
    <randomString>r4</randomString><verificationCode>ABCDEF</verificationCode>
  </CheckInfo>)";
  const CheckInfoCfg check(kCheck);

  EXPECT_TRUE(check.present);
  EXPECT_EQ(Texts(check.randomString, check.verificationCode), Texts("r4", "ABCDEF"));
  SurvivesDamage<CheckInfoCfg>(kCheck);
}

TEST(ModifyPassWordXML, EscapesThePasswordsAndReadsTheAnswer) {
  constexpr char kAnswer[] = "<ResponseStatus><statusString>OK</statusString></ResponseStatus>";
  ModifyPassWordXML change;
  change.user = {.id = 1, .userName = "ada", .loginPassword = "old&", .password = "</new>"};

  EXPECT_EQ(change.MakeXml(), "<User " + NamespaceThenVersion() +
                                  ">\r\n<id>1</id>\r\n<userName>ada</userName>\r\n"
                                  "<password>&lt;/new&gt;</password>\r\n"
                                  "<loginPassword>old&amp;</loginPassword>\r\n</User>");
  change.Parse(kAnswer);
  EXPECT_TRUE(change.present);
  EXPECT_EQ(change.user.statusString, "OK");
  SurvivesDamage<ModifyPassWordXML>(kAnswer);
}

TEST(SecurityQuestionListXML, IsFetchedAndRead) {
  constexpr char kQuestions[] = R"(<SecurityQuestion><QuestionList>
    <Question><id>4</id><answer> blue </answer><mark>1</mark></Question>
    <Question/>
    <Question><id>5</id></Question>
  </QuestionList></SecurityQuestion>)";
  SecurityQuestionListXML list;
  const Observed seen =
      Answered(Into(list, SecurityQuestionListXML::GetSecurityQuestionList), kQuestions);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Security/questionConfiguration\r\n");
  EXPECT_EQ(List(seen.Sent().timeoutMs, seen.Sent().statusBufferSize, seen.Sent().replyBufferSize),
            List(30000U, 8192U, 8192U));
  EXPECT_TRUE(list.present);
  ASSERT_EQ(list.questionList.size(), 2U);
  EXPECT_EQ(list.questionList[0].answer, " blue ");
  EXPECT_TRUE(list.questionList[0].mark);
  EXPECT_EQ(list.questionList[1].id, 5);
  SurvivesDamage<SecurityQuestionListXML>(kQuestions);
}

TEST(SecurityQuestionListXML, IsAskedForOnlyOnce) {
  SecurityQuestionListXML list;
  const Observed seen = Refused(Into(list, SecurityQuestionListXML::GetSecurityQuestionList), 43);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, 43U);
  EXPECT_EQ(seen.requests.size(), 1U);
  EXPECT_EQ(seen.debugs.size(), 1U);
  EXPECT_TRUE(seen.errors.empty());
}

}  // namespace
}  // namespace Orvane
