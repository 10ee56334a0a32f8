#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a device has the model that finds pictures by a description.
struct ORVANE_API TextSearchCap {
  explicit TextSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;                ///< Never set.
  int isSupportVroSeekImageModel = 0;  ///< 1 or 0.
};

/// The limits of a task that finds pictures by a description.
struct ORVANE_API AsynSearchByTextTaskParamCap {
  explicit AsynSearchByTextTaskParamCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool getAsynSearchByTextTaskParamCap(AsynSearchByTextTaskParamCap& out,
                                              unsigned int& error, int userId);

  int textMax = 0;  ///< The length of the longest description.
  JsonStatus status;
};

/// The limits of asking for the results of such a task.
struct ORVANE_API SearchTextTaskStatusCap {
  explicit SearchTextTaskStatusCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int maxResultsMax = 0;
  JsonStatus status;
};

/// The cameras whose pictures can be found by a description.
struct ORVANE_API PicSearchByTextCamereList {
  explicit PicSearchByTextCamereList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Gives the channels in the client's numbers, and -1 for one that has none.
  static bool getPicSearchByTextCamereList(PicSearchByTextCamereList& out, unsigned int& error,
                                           int userId);

  bool enabled = false;
  std::vector<int> channelList;  ///< After `Parse` alone, in the device's own numbers.
  JsonStatus status;
};

}  // namespace Orvane
