#include "Entry/GameApplication.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {

GameApplication::GameApplication(const ApplicationOptions& options) : Application(options) {
  if (!Assets::Load<Template>("Scenes/Boot")) {
    throw Error("{} is not a content pack: it has no boot scene", options.contentFolder.string());
  }
  Scene::Instance().Load("Boot");
}

}  // namespace velmarsk
