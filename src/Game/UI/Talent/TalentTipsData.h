#pragma once

#include "Engine/Base/Ref.h"

namespace velmarsk {

class ItemTalentBase;

/// What SHOW_TALENT_TIPS carries: the row that was tapped, and which of its nodes.
struct TalentTipsData {
  Ref<ItemTalentBase> ItemTalent;
  /// ItemTalentBase::kLeft for the main talent, kRight for the extra one.
  int Type = 0;
};

}  // namespace velmarsk
