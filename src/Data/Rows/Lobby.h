#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A guide: buttons to point at, or to press for the player.
struct GuideMain {
  int Id = 0;
  int Type = 0;  // Unused.
  /// TBGuideStep id|...
  std::string Step;
};
ROW_FIELDS(GuideMain, Id, Type, Step)

/// One target of a guide.
struct GuideStep {
  int Id = 0;
  /// Object names joined by "/", below the window manager's root.
  std::string BtnPath;
};
ROW_FIELDS(GuideStep, Id, BtnPath)

/// The template of a mail.
struct Mail {
  int Id = 0;
  int Type = 0;  // Unused.
  std::string Title;
  std::string Desc1;  // Unused.
  /// Text key of the body.
  std::string Content;
  /// What the development server attaches to this mail; the game reads a mail's reward from the mail itself.
  int Reward = 0;
  /// Hours until the mail expires.
  int Time = 0;
};
ROW_FIELDS(Mail, Id, Type, Title, Desc1, Content, Reward, Time)

/// When a function of the lobby unlocks. Every FunctionType needs a row.
struct Systemopen {
  int Id = 0;
  std::string IsOpen;  // Unused.
  /// Under Image/Guide/.
  std::string Icon;
  std::string Name;
  /// 1 chapter Para played to its end, 2 chapter Para won, 3 Para seconds survived in the first battle, 4 any equipment
  /// obtained, any other number always open. Never empty.
  std::string Condition;
  int Para = 0;
  /// The function's button, below the lobby's main window.
  std::string BtnPath;
  /// The TBGuideMain that runs when it unlocks; 0: none.
  int Guide = 0;
};
ROW_FIELDS(Systemopen, Id, IsOpen, Icon, Name, Condition, Para, BtnPath, Guide)

}  // namespace cfg
