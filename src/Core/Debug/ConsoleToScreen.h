#pragma once

#include <deque>
#include <string>

#include "Engine/Base/Log.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Text;

/// Shows the latest lines of the log over the game. Put it on a top-level object of a scene that is being debugged.
class ConsoleToScreen : public Component {
 public:
  int fontSize = 15;

 protected:
  void WhenWoken() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  static constexpr size_t maxLines = 50;
  static constexpr int maxLineLength = 120;

  void Hear(Log::Level level, std::string_view message);

  std::deque<std::string> _lines;
  Ref<Text> _label;

  TEMPLATE_FIELDS(ConsoleToScreen, Component, fontSize)
};

}  // namespace velmarsk
