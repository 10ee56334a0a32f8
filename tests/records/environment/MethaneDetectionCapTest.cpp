#include "Orvane/records/environment/MethaneDetectionCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::string Gases(const std::string& options) {
  return R"({"RuleInfoCap": {"gasDetectionType": {"@opt": )" + options + "}}}";
}

TEST(MethaneDetectionCap, TellsOrganicCompoundsFromOtherGases) {
  const auto flags = [](const std::string& options) {
    const MethaneDetectionCap cap(Gases(options));
    return List(cap.present, cap.isSupportVOCsGas, cap.isSupportOtherGas);
  };
  EXPECT_EQ(flags("[]"), List(true, false, false));
  EXPECT_EQ(flags(R"(["VOCsGas"])"), List(true, true, false));
  EXPECT_EQ(flags(R"({"first": "methane"})"), List(true, false, true));
  SurvivesDamage<MethaneDetectionCap>(Gases(R"(["VOCsGas", "methane"])"));
}

}  // namespace
}  // namespace Orvane
