/*
 * Registers the component classes for text, sound, debugging and widgets in one call, among them
 * several from Core that have nothing to do with this folder. A further widget class needs its
 * header included here and its name in one of the lists before a template can use it.
 */
#include "Game/UI/Widgets/Widgets.h"

#include "Core/Debug/ConsoleToScreen.h"
#include "Core/Debug/FPSTool.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Text/TextEffect.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Widgets/AchievementPanel.h"
#include "Game/UI/Widgets/AdaptiveImageBackground.h"
#include "Game/UI/Widgets/ButtonFunPlus.h"
#include "Game/UI/Widgets/ButtonPlus.h"
#include "Game/UI/Widgets/ChildrenScrollRect.h"
#include "Game/UI/Widgets/NavigationBtn.h"
#include "Game/UI/Widgets/ToggleExtend.h"

namespace velmarsk {

void RegisterWidgets() {
  RegisterComponents<TextPlus, TextEffect, SoundManager, FPSTool, ConsoleToScreen>();
  RegisterComponents<ButtonPlus, ButtonFunPlus, NavigationBtn, ToggleExtend, ChildrenScrollRect>();
  RegisterComponents<AdaptiveImageBackground, AchievementPanel>();
}

}  // namespace velmarsk
