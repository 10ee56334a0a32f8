#include "Orvane/records/ptz/LockPTZXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(LockPTZXML, IsReadAndAddedToADocument) {
  constexpr char kLock[] = "<LockPtz><lockTime>30</lockTime></LockPtz>";
  const LockPTZXML lock(kLock);
  CMarkupSTL markup;
  markup.Add("Outer");
  lock.CreateXmlNodeParser(markup);

  EXPECT_TRUE(lock.present);
  EXPECT_EQ(markup.SubDocument(), "<Outer>\r\n<lockTime>30</lockTime>\r\n</Outer>\r\n");
  SurvivesDamage<LockPTZXML>(kLock);
}

}  // namespace
}  // namespace Orvane
