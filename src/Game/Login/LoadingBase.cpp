/*
 * Writes the progress and the version into their widgets.
 */
#include "Game/Login/LoadingBase.h"

namespace velmarsk {

void LoadingBase::SetProgress(float percent) const {
  // 45 gives a fill of 0.45 and the text 45%.
  Bar->fillAmount = percent / 100;
  TextProgress->SetText(fmt::format("{}%", TruncateToInt(percent)));
}

void LoadingBase::SetVersion(std::string text) const {
  TextVersion->SetText(std::move(text));
}

}  // namespace velmarsk
