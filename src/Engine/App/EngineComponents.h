#pragma once

namespace velmarsk {

/// Makes the engine's own components usable in templates.
void RegisterEngineComponents();

}  // namespace velmarsk
