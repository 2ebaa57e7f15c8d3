#pragma once

#include <cstdint>

namespace velmarsk {

class ComponentBase;
class Text;

/// For an activity's lobby button: shows on `text` the time left until `endTime` (Unix seconds), and hides the button
/// once none is left. An end time of 0 or less is not known yet and changes nothing.
void ShowTimeLeftOrHide(ComponentBase& button, Text& text, int64_t endTime);

}  // namespace velmarsk
