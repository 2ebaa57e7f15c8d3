/*
 * Fills the two-button dialog; the type decides whether the confirm side shows the ad image or its
 * label.
 */
#include "Game/UI/Tips/CommonTipsPopBase.h"

#include "Core/Text/TextPlus.h"

namespace velmarsk {

void CommonTipsPopBase::Init(CommonTipsType type, std::string_view title, std::string_view content,
                             std::string_view cancelLabel, std::string_view confirmLabel, const Action& onCancel,
                             const Action& onConfirm) {
  ImageAd->SetActive(type == CommonTipsType::Ad);
  _confirmBtnText->Object().SetActive(type == CommonTipsType::Normal);
  _titleText->SetText(title);
  _contentText->SetText(content);
  _cancelBtnText->SetText(cancelLabel);
  _confirmBtnText->SetText(confirmLabel);
  // Added with +=, so the closing action that CommonTipsPop has set stays in place.
  OnCancelClick += onCancel;
  OnConfirmClick += onConfirm;
}

}  // namespace velmarsk
