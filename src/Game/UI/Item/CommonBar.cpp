/*
 * Turns a value and a maximum into the bar's fill, redrawn on each update of the view. In steps,
 * each Draw first moves the shown value on by the span; otherwise the target is drawn directly.
 */
#include "Game/UI/Item/CommonBar.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Image.h"

namespace velmarsk {

void CommonBar::OnEnabled() {
  _view->SetOnUpdateAction({this, &CommonBar::Draw});
}

void CommonBar::Init(int max, int from, int to) {
  SetRange(max, from, to);
  Draw();
}

void CommonBar::Init(int max, int from, int to, int span) {
  SetRange(max, from, to);
  _span = span;
  _needProcess = true;
}

void CommonBar::SetToValue(int value) {
  _toValue = std::max(0, std::min(value, _maxValue));
}

void CommonBar::SetName(std::string_view key) {
  _view->Text->SetText(key);
}

void CommonBar::SetRange(int max, int from, int to) {
  _maxValue = max;
  _fromValue = from;
  SetToValue(to);
}

void CommonBar::Draw() {
  if (_needProcess) {
    // The last step is cut to the target: 90 with a span of 20 and a target of 100 gives 100.
    _fromValue = std::min(SaturatingAdd(_fromValue, _span), _toValue);
  }
  const int shown = _needProcess ? _fromValue : _toValue;
  _view->Bar->fillAmount = _maxValue > 0 ? static_cast<float>(shown) / static_cast<float>(_maxValue) : 0;
}

}  // namespace velmarsk
