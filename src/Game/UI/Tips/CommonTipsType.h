#pragma once

namespace velmarsk {

/// The two forms of the dialog with two buttons: `Ad` shows an advertisement mark on the confirming one.
enum class CommonTipsType { Normal = 1, Ad = 2 };

}  // namespace velmarsk
