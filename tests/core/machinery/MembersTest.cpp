#include <string>

#include "Orvane/core/Model.h"
#include "core/Members.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// Reads "late" before "early", and writes them the other way round.
struct Swapped : protocol::Model {
  int late = 0;
  int early = 0;

 private:
  void ListMembers(protocol::Members& members) override {
    members.AddReadOnly("late", late).Add("early", early).AddWriteOnly("late", late);
  }
};

TEST(ModelMembers, AMemberMayBeWrittenElsewhereThanItIsRead) {
  Swapped model;
  model.Parse(CJsonFixture(R"({"early": 1, "late": 2})").Tree());
  EXPECT_EQ(model.early, 1);
  EXPECT_EQ(model.late, 2);
  EXPECT_EQ(model.parsedKeys.size(), 2U);
  EXPECT_EQ(Printed(model.CJSONPtr()), R"({"early":1,"late":2})");
}

}  // namespace
}  // namespace Orvane
