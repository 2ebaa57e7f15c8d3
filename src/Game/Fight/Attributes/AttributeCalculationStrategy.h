/*
 * Turns a base and a modifier's value into a result through one of four stateless formulas behind
 * a common interface.
 */
#pragma once

namespace velmarsk {

/// How a modifier's value acts on a base.
struct IAttributeCalculationStrategy {
  virtual float Calculate(float base, float value) const = 0;

 protected:
  // Not virtual, so it is protected: nobody can delete a strategy through the interface.
  ~IAttributeCalculationStrategy() = default;
};

struct MultiplyStrategy final : IAttributeCalculationStrategy {
  // A value of 0.2 takes 100 to 120.
  float Calculate(float base, float value) const override { return base * (1 + value); }
};

struct DivideStrategy final : IAttributeCalculationStrategy {
  // A value of 0.25 takes 100 to 80; -1 gives no finite result.
  float Calculate(float base, float value) const override { return base / (1 + value); }
};

struct AddStrategy final : IAttributeCalculationStrategy {
  float Calculate(float base, float value) const override { return base + value; }
};

struct SubStrategy final : IAttributeCalculationStrategy {
  float Calculate(float base, float value) const override { return base - value; }
};

}  // namespace velmarsk
