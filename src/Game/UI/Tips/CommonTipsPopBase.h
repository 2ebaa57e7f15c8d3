#pragma once

#include <string_view>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Tips/CommonTipsType.h"

namespace velmarsk {

class TextPlus;

/// The dialog with a title, a text and two buttons.
class CommonTipsPopBase : public BaseUI {
 public:
  /// The texts are keys. The actions run after the dialog has closed.
  void Init(CommonTipsType type, std::string_view title, std::string_view content, std::string_view cancelLabel,
            std::string_view confirmLabel, const Action& onCancel = nullptr, const Action& onConfirm = nullptr);
  void Cancel() { OnCancelClick(); }
  void Confirm() { OnConfirmClick(); }

  Ref<GameObject> ImageAd;
  Action OnCancelClick;
  Action OnConfirmClick;

 private:
  Ref<TextPlus> _titleText;
  Ref<TextPlus> _contentText;
  Ref<TextPlus> _cancelBtnText;
  Ref<TextPlus> _confirmBtnText;

  TEMPLATE_FIELDS(CommonTipsPopBase, BaseUI, ImageAd, _titleText, _contentText, _cancelBtnText, _confirmBtnText, Cancel,
                  Confirm)
};

}  // namespace velmarsk
