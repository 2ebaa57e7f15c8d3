#pragma once

namespace velmarsk::BeforeLogin {

/// The game's start hook. The boot calls it once, before it loads the login scene.
void Init();

}  // namespace velmarsk::BeforeLogin
