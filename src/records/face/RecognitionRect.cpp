#include "Orvane/records/face/RecognitionRect.h"

#include "core/XmlReader.h"

namespace Orvane {

void RecognitionRect::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("height", height)
      .Read("width", width)
      .Read("x", x)
      .Read("y", y);
}

}  // namespace Orvane
