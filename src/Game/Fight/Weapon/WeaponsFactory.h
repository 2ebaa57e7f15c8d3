#pragma once

#include <memory>

namespace velmarsk {

class AbstractWeapon;

/// Makes weapons. Reached through Factory::GetWeaponFactory.
class IWeaponFactory {
 public:
  virtual ~IWeaponFactory() = default;

  /// The kind of the row's WeaponType, with its numbers, its pooled node and ready to start; null for another type.
  virtual std::shared_ptr<AbstractWeapon> CreateWeaponWithId(int weaponId) = 0;
};

class WeaponsFactory final : public IWeaponFactory {
 public:
  std::shared_ptr<AbstractWeapon> CreateWeaponWithId(int weaponId) override;
};

}  // namespace velmarsk
