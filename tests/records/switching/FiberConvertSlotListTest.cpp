#include "Orvane/records/switching/FiberConvertSlotList.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kSlots[] = R"({"FiberConvertSlotList": [{"FiberConvertSlot": {"id": 2,
  "RecvCardInfo": {"ipV4Address": "192.0.2.1", "seq": 7},
  "SendCardInfo": {"ipV4Address": "192.0.2.2", "seq": "8", "name": "yard"}}}]})";

TEST(FiberConvertSlotList, ReadsBothCards) {
  FiberConvertSlotList list;
  list.Parse(kSlots);

  ASSERT_EQ(list.slotList.size(), 1U);
  const auto& [id, receiver, sender] = list.slotList[0];
  EXPECT_EQ(id, 2);
  EXPECT_EQ(Texts(receiver.ipV4Address, receiver.seq), Texts("192.0.2.1", "7"));
  EXPECT_EQ(Texts(sender.ipV4Address, sender.seq, sender.name), Texts("192.0.2.2", "8", "yard"));
  SurvivesDamage<FiberConvertSlotList>(kSlots);
}

TEST(FiberConvertSlotList, GoesOnAfterABadCardOrSlotButNotAfterABadItem) {
  FiberConvertSlotList list;
  list.Parse(R"({"FiberConvertSlotList": [
    {"FiberConvertSlot": {"RecvCardInfo": 5, "SendCardInfo": {"name": "yard"}}},
    {"FiberConvertSlot": 5}, null, 5, {"FiberConvertSlot": {"id": 3}}]})");

  ASSERT_EQ(list.slotList.size(), 3U);
  EXPECT_EQ(list.slotList[0].sendCardInfo.name, "yard");
}

}  // namespace
}  // namespace Orvane
