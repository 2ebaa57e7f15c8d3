#pragma once

namespace velmarsk {

/// Makes the framework's small components usable in templates. The theme needs them, so this precedes the boot scene.
void RegisterWidgets();

}  // namespace velmarsk
