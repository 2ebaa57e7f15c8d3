#pragma once

#include "Engine/Base/Color.h"

namespace velmarsk {

/// A component with one colour that tweens and animation clips can change.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};

}  // namespace velmarsk
