#include "Orvane/records/wall/SceneFeature.h"

#include "core/XmlReader.h"

namespace Orvane {

void SceneFeature::Parse(xmlNode* element) {
  xml::Children(element, present).Read("RectCap", rectCap);
}

void SceneFeatureListCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("SceneFeature", sceneFeature);
}

}  // namespace Orvane
