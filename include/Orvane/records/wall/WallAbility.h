#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/records/wall/WallFeature.h"

namespace Orvane {

/// Linking screens to outputs.
struct ORVANE_API ScreenLinkConfig : WallFeature {
  using WallFeature::WallFeature;
};

/// Taking streams from a stream-media server.
struct ORVANE_API StreamMedia : WallFeature {
  using WallFeature::WallFeature;
};

/// Controlling the screens themselves.
struct ORVANE_API ScreenControl : WallFeature {
  using WallFeature::WallFeature;
};

/// Moving the window of a background picture.
struct ORVANE_API BaseMapWinMove : WallFeature {
  using WallFeature::WallFeature;
};

/// Decoding streams that a platform pushes.
struct ORVANE_API PlatformPassiveDecode : WallFeature {
  using WallFeature::WallFeature;
};

/// Choosing how smoothly motion is shown.
struct ORVANE_API MotionFluency : WallFeature {
  using WallFeature::WallFeature;
};

/// Telling whether a window is enlarged.
struct ORVANE_API WinZoomStatus : WallFeature {
  using WallFeature::WallFeature;
};

/// Sending a window to the front or the back.
struct ORVANE_API WinTopAndBottom : WallFeature {
  using WallFeature::WallFeature;
};

/// Closing all windows at once.
struct ORVANE_API CloseAllWin : WallFeature {
  using WallFeature::WallFeature;
};

/// Sound on a video output.
struct ORVANE_API AudioOfWA : WallFeature {
  using WallFeature::WallFeature;
};

/// Making a logo flash.
struct ORVANE_API LogoFlash : WallFeature {
  using WallFeature::WallFeature;
};

/// Making a logo translucent.
struct ORVANE_API LogoTranslucent : WallFeature {
  using WallFeature::WallFeature;
};

/// Deleting a logo.
struct ORVANE_API LogoDelete : WallFeature {
  using WallFeature::WallFeature;
};

/// The base of the windows' coordinates.
struct ORVANE_API WindowBase {
  explicit WindowBase(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int windowBaseX = 0;
  int windowBaseY = 0;
};

/// How many layers can be transparent, and how much.
struct ORVANE_API TransparencyOfWA {
  explicit TransparencyOfWA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int layerNum = 0;
  MinMaxElement range;
};

/// The adjustments of an output's picture.
struct ORVANE_API VideoEffect {
  explicit VideoEffect(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement brightness;
  MinMaxElement contrast;
  MinMaxElement sharkness;  ///< The sharpness, as devices spell it.
  MinMaxElement saturation;
  MinMaxElement hue;
};

/// A resolution of a video output.
struct ORVANE_API VoutResolutionEntryOfWA {
  explicit VoutResolutionEntryOfWA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string resolutionName;
  int index = -1;  ///< -1 unless reported.
};

/// One kind of video output.
struct ORVANE_API VoutResourceEntryOfWA {
  enum VideoStandard : int { kNtsc = 1, kPal };

  explicit VoutResourceEntryOfWA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  std::string voutType;
  MinMaxElement voutNo;
  std::vector<int> videoFormat;  ///< Values of `VideoStandard`.
  OptElement<int> outputWindowMode;
  VideoEffect videoEffect;
  AudioOfWA audio;
  std::vector<VoutResolutionEntryOfWA> resolutions;
};

/// A wall's outputs.
struct ORVANE_API VoutResourceOfWA {
  explicit VoutResourceOfWA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int videoOutNum = 0;
  int audioOutNum = 0;
  std::vector<VoutResourceEntryOfWA> entries;
};

/// A resolution of the virtual screen.
struct ORVANE_API ResolutionEntryOfWA {
  explicit ResolutionEntryOfWA(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string resolutionName;
  int index = 0;
};

/// The resolutions of the virtual screen.
struct ORVANE_API Resolution {
  explicit Resolution(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<ResolutionEntryOfWA> entries;
};

/// A wall's virtual screen.
struct ORVANE_API VirtualScreen {
  explicit VirtualScreen(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  Resolution resolution;
};

/// How large a background picture may be.
struct ORVANE_API BaseMapPicSize {
  explicit BaseMapPicSize(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement width;
  MinMaxElement height;
  int maxPicFileSize = 0;
};

/// The logos that a wall can show.
struct ORVANE_API WallLogo {
  enum Status : int { kShow = 1, kHide };

  explicit WallLogo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement logoNo;
  MinMaxElement logoSize;
  MinMaxElement logoWidth;
  MinMaxElement logoHeight;
  MinMaxElement logoNameLen;
  std::vector<int> logoStatus;  ///< Values of `Status`.
  MinMaxElement logoCorordinateX;
  MinMaxElement logoCorordinateY;
  LogoFlash logoFlash;
  LogoTranslucent logoTranslucent;
  LogoDelete logoDelete;
};

/// The limits for windows that show several sources in turn.
struct ORVANE_API WindowLoop {
  explicit WindowLoop(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int maxLoopNum = 0;
  int maxMonitorNum = 0;
};

/// A share of the decoding resources that a window can be given.
struct ORVANE_API WindowDecResourceAllocEntry {
  explicit WindowDecResourceAllocEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int index = 0;
  std::string name;
};

/// The shares of the decoding resources that a window can be given.
struct ORVANE_API WindowDecResourceAlloc {
  explicit WindowDecResourceAlloc(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<WindowDecResourceAllocEntry> entries;
};

/// The limits of a colour's components.
struct ORVANE_API ColorRangeOfWA {
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement colorR;
  MinMaxElement colorG;
  MinMaxElement colorB;
};

/// The running texts that a wall can show.
struct ORVANE_API VirtualLed {
  explicit VirtualLed(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement virtualLedNo;
  OptElement<std::string> dispMode;
  ColorRangeOfWA fontColor;
  ColorRangeOfWA backgroundColor;
  MinMaxElement characterNum;
  OptElement<std::string> moveMode;
  OptElement<std::string> moveSpeed;
  OptElement<std::string> fontSize;
  OptElement<std::string> moveDirection;
};

/// What the controller of a video wall can do.
struct ORVANE_API WallAbility {
  explicit WallAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// A `voutId` of 0 asks about no video output in particular.
  static bool GetWallAbility(WallAbility& out, unsigned int& error, int userId,
                             unsigned int channel, unsigned int voutId);

  bool present = false;
  MinMaxElement winNum;
  MinMaxElement senceNum;  ///< The number of scenes, as devices spell it.
  int maxScreenNum = 0;
  MinMaxElement platformNum;
  MinMaxElement basePicNum;
  OptElement<int> windowMode;
  WindowBase windowBase;
  TransparencyOfWA transparency;
  VoutResourceOfWA voutResource;
  MinMaxElement layOutNo;
  int baseMapSpan = 0;
  int overlayStringNum = 0;
  MinMaxElement inputStreamNo;
  MinMaxElement maxOutputChanNo;
  MinMaxElement planNo;
  int maxPictureViewNum = 0;
  int maxCamGroupNum = 0;
  int maxNetSignalNum = 0;
  ScreenLinkConfig screenLinkConfig;
  StreamMedia streamMedia;
  ScreenControl screenControl;
  int maxLocalInputDeviceNum = 0;
  int maxLocalOutputDeviceNum = 0;
  VirtualScreen virtualScreen;
  MinMaxElement baseMapWinNo;
  BaseMapPicSize baseMapPicSize;
  BaseMapWinMove baseMapWinMove;
  PlatformPassiveDecode platformPassiveDecode;
  WallLogo wallLogo;
  WindowLoop windowLoop;
  WindowDecResourceAlloc windowDecResourceAlloc;
  MotionFluency motionFluency;
  WinZoomStatus winZoomStatus;
  WinTopAndBottom winTopAndBottom;
  CloseAllWin closeAllWin;
  VirtualLed virtualLed;
};

}  // namespace Orvane
