#include "Orvane/records/wall/WallAbility.h"

#include "core/Request.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {
namespace {

constexpr Word<int> kVideoStandards[] = {
    {"NTSC", VoutResourceEntryOfWA::kNtsc},
    {"PAL", VoutResourceEntryOfWA::kPal},
};

constexpr Word<int> kLogoStatuses[] = {{"show", WallLogo::kShow}, {"hide", WallLogo::kHide}};

template <class Entry>
void ReadResolution(xmlNode* first, Entry& out) {
  xml::Siblings(first, out.present)
      .Read("resolutionName", out.resolutionName)
      .Read("index", out.index);
}

}  // namespace

void WindowBase::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("windowBaseX", windowBaseX).Read("windowBaseY", windowBaseY);
}

void TransparencyOfWA::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("layerNum", layerNum).Read("range", range);
}

void VideoEffect::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("brightness", brightness)
      .Read("contrast", contrast)
      .Read("sharkness", sharkness)
      .Read("saturation", saturation)
      .Read("hue", hue);
}

void VoutResolutionEntryOfWA::Parse(xmlNode* first) { ReadResolution(first, *this); }

void VoutResourceEntryOfWA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("voutType", voutType)
      .Read("voutNo", voutNo)
      .Visit("videoFormat", xml::AppendOptions(videoFormat, {kVideoStandards}))
      .Read("outputWindowMode", outputWindowMode)
      .Read("VideoEffect", videoEffect)
      .Read("Audio", audio)
      .Each("VoutResolutionEntry", resolutions, xml::kSkipChildless);
}

void VoutResourceOfWA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("videoOutNum", videoOutNum)
      .Read("audioOutNum", audioOutNum)
      .Each("VoutResourceEntry", entries, xml::kSkipChildless);
}

void ResolutionEntryOfWA::Parse(xmlNode* first) { ReadResolution(first, *this); }

void Resolution::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Each("ResolutionEntry", entries, xml::kSkipChildless | xml::kOnceFound);
}

void VirtualScreen::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("Resolution", resolution);
}

void BaseMapPicSize::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("width", width)
      .Read("height", height)
      .Read("maxPicFileSize", maxPicFileSize);
}

void WallLogo::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("logoNo", logoNo)
      .Read("logoSize", logoSize)
      .Read("logoWidth", logoWidth)
      .Read("logoHeight", logoHeight)
      .Read("logoNameLen", logoNameLen)
      .Visit("logoStatus", xml::AppendOptions(logoStatus, {kLogoStatuses}))
      .Read("logoCorordinateX", logoCorordinateX)
      .Read("logoCorordinateY", logoCorordinateY)
      .Read("LogoFlash", logoFlash)
      .Read("LogoTranslucent", logoTranslucent)
      .Read("LogoDelete", logoDelete);
}

void WindowLoop::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("maxLoopNum", maxLoopNum).Read("maxMonitorNum", maxMonitorNum);
}

void WindowDecResourceAllocEntry::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("name", name).Read("index", index);
}

void WindowDecResourceAlloc::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Each("WindowDecResourceAllocEntry", entries, xml::kSkipChildless | xml::kOnceFound);
}

void ColorRangeOfWA::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("colorR", colorR)
      .Read("colorG", colorG)
      .Read("colorB", colorB);
}

void VirtualLed::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("virtualLedNo", virtualLedNo)
      .Read("dispMode", dispMode)
      .Read("FontColor", fontColor)
      .Read("BackgroundColor", backgroundColor)
      .Read("characterNum", characterNum)
      .Read("moveMode", moveMode)
      .Read("moveSpeed", moveSpeed)
      .Read("fontSize", fontSize)
      .Read("moveDirection", moveDirection);
}

void WallAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "WallAbility", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("winNum", winNum)
        .Read("senceNum", senceNum)
        .Read("maxScreenNum", maxScreenNum)
        .Read("platformNum", platformNum)
        .Read("basePicNum", basePicNum)
        .Read("windowMode", windowMode)
        .Read("WindowBase", windowBase)
        .Read("Transparency", transparency)
        .Read("VoutResource", voutResource)
        .Read("layOutNo", layOutNo)
        .Read("baseMapSpan", baseMapSpan)
        .Read("overlayStringNum", overlayStringNum)
        .Read("inputStreamNo", inputStreamNo)
        .Read("maxOutputChanNo", maxOutputChanNo)
        .Read("planNo", planNo)
        .Read("maxPictureViewNum", maxPictureViewNum)
        .Read("maxCamGroupNum", maxCamGroupNum)
        .Read("maxNetSignalNum", maxNetSignalNum)
        .Read("ScreenLinkConfig", screenLinkConfig)
        .Read("StreamMedia", streamMedia)
        .Read("ScreenControl", screenControl)
        .Read("maxLocalInputDeviceNum", maxLocalInputDeviceNum)
        .Read("maxLocalOutputDeviceNum", maxLocalOutputDeviceNum)
        .Read("VirtualScreen", virtualScreen)
        .Read("baseMapWinNo", baseMapWinNo)
        .Read("BaseMapPicSize", baseMapPicSize)
        .Read("BaseMapWinMove", baseMapWinMove)
        .Read("PlatformPassiveDecode", platformPassiveDecode)
        .Read("WallLogo", wallLogo)
        .Read("WindowLoop", windowLoop)
        .Read("WindowDecResourceAlloc", windowDecResourceAlloc)
        .Read("MotionFluency", motionFluency)
        .Read("WinZoomStatus", winZoomStatus)
        .Read("WinTopAndBottom", winTopAndBottom)
        .Read("CloseAllWin", closeAllWin)
        .Read("VirtualLed", virtualLed);
  });
}

bool WallAbility::GetWallAbility(WallAbility& out, unsigned int& error, int userId,
                                 unsigned int channel, unsigned int voutId) {
  const std::string query = xml::Lines(xml::kOneLine)
                                .Open("WallAbility", xml::kVersion)
                                .Leaf("channelNO", channel)
                                .LeafIf(voutId != 0, "voutID", voutId)
                                .Finish();
  return request::Fetch(out, error, userId, request::Ability(530, query),
                        {.buffer = {.step = 8192, .limit = 819200},
                         .errors = request::kExtendedErrors,
                         .atLimit = request::DebugAndLog("CCapabilityApp::GetWallAbility")});
}

}  // namespace Orvane
