#pragma once

#include <memory>

namespace velmarsk {

class BulletAttr;
class EnemyAttr;
class RoleAttr;
class WeaponAttribute;

/// Makes the attribute objects of actors, weapons and bullets. Reached through Factory::GetAttrFactory.
class IAttrFactory {
 public:
  virtual ~IAttrFactory() = default;

  virtual std::shared_ptr<RoleAttr> CreateRoleAttr() = 0;
  virtual std::shared_ptr<EnemyAttr> CreateEnemyAttr() = 0;
  /// Throws when the weapon has no row (see WeaponAttribute).
  virtual std::shared_ptr<WeaponAttribute> CreateWeaponAttribute(int id) = 0;
  /// Throws when the bullet has no row.
  virtual std::shared_ptr<BulletAttr> CreateBulletAttr(int id) = 0;
};

/// Each object fresh.
class AttrFactory final : public IAttrFactory {
 public:
  std::shared_ptr<RoleAttr> CreateRoleAttr() override;
  std::shared_ptr<EnemyAttr> CreateEnemyAttr() override;
  std::shared_ptr<WeaponAttribute> CreateWeaponAttribute(int id) override;
  std::shared_ptr<BulletAttr> CreateBulletAttr(int id) override;
};

}  // namespace velmarsk
