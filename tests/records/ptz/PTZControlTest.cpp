#include "Orvane/records/ptz/PTZControl.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::string Body(const std::string& root, const std::string& lines) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + " " + NamespaceThenVersion() +
         ">\r\n" + lines + "</" + root + ">";
}

TEST(PTZControl, WritesEachBody) {
  EXPECT_EQ((PTZControlMoveCon{.pan = -10, .tilt = 2, .zoom = 5}.setPTZControlMoveConXML()),
            Body("PTZData", "<pan>-10</pan>\r\n<tilt>2</tilt>\r\n<zoom>5</zoom>\r\n"));
  EXPECT_EQ(PTZControlFocusCon{.focus = 7}.setPTZControlFocusConXML(),
            Body("FocusData", "<focus>7</focus>\r\n"));

  const PTZControl3DLocationCon location{.startX = 1, .startY = 2, .endX = 3, .endY = 4};
  EXPECT_EQ(location.setPTZControl3DLocationConXML(),
            Body("Position3D",
                 "<StartPoint>\r\n<positionX>1</positionX>\r\n<positionY>2</positionY>\r\n"
                 "</StartPoint>\r\n"
                 "<EndPoint>\r\n<positionX>3</positionX>\r\n<positionY>4</positionY>\r\n"
                 "</EndPoint>\r\n"));
}

}  // namespace
}  // namespace Orvane
