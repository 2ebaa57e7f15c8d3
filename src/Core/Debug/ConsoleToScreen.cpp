/*
 * Copies log messages into a text label on the screen: waking makes the hidden label, enabling
 * starts listening to the log, and each message is cut into lines of which the newest are kept.
 */
#include "Core/Debug/ConsoleToScreen.h"

#include <fmt/format.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void ConsoleToScreen::WhenWoken() {
  _label = Instantiate(Assets::Require<Template>("Prefab/UI/Base/Console"), Object())->GetComponentInChildren<Text>();
  _label->SetEnabled(false);
}

void ConsoleToScreen::WhenEnabled() {
  constexpr int kSmallestFont = 10;
  _label->fontSize = static_cast<float>(std::max(kSmallestFont, fontSize));
  _label->SetEnabled(true);
  Log::Listeners() += {this, &ConsoleToScreen::Hear};
}

void ConsoleToScreen::WhenDisabled() {
  Log::Listeners() -= {this, &ConsoleToScreen::Hear};
  _label->SetEnabled(false);
}

void ConsoleToScreen::Hear(Log::Level, std::string_view message) {
  for (std::string_view piece : Split(message, '\n')) {
    // The body runs once even for an empty piece, which keeps blank lines. A piece of 250 plain
    // letters becomes lines of 120, 120 and 10.
    do {
      piece.remove_prefix(_lines.emplace_back(FirstCharacters(piece, maxLineLength)).size());
    } while (!piece.empty());
  }
  while (_lines.size() > maxLines) {
    _lines.pop_front();
  }
  _label->SetText(fmt::format("{}", fmt::join(_lines, "\n")));
}

}  // namespace velmarsk
