#pragma once

#include <string_view>

#include "Game/UI/Item/CommonBarBase.h"

namespace velmarsk {

/// Fills a bar to a target, at once or in steps. A maximum of 0 leaves it empty.
class CommonBar : public LogicOf<CommonBarBase> {
 public:
  void OnEnabled() override;

  /// Draws now.
  void Init(int max, int from, int to);
  /// Rises by `span` each frame, from the next one on. The bar then goes in steps for good, whichever Init follows.
  void Init(int max, int from, int to, int span);

  int ToValue() const { return _toValue; }
  void SetToValue(int value);
  void SetName(std::string_view key);

 private:
  void SetRange(int max, int from, int to);
  void Draw();

  int _maxValue = 0;
  int _fromValue = 0;
  int _toValue = 0;
  int _span = 0;
  bool _needProcess = false;
};

}  // namespace velmarsk
