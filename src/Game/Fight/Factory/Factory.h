#pragma once

#include <memory>

#include "Engine/Base/Registry.h"

namespace velmarsk {

class IAttrFactory;
class IBulletFactory;
class ICharacterFactory;
class IDropElementFactory;
class IWeaponFactory;

/// The way to the battle's five factories. Each is made on first request and lasts for the run; they live in the
/// registry, like every other such service.
class Factory : public Singleton<Factory> {
 public:
  Factory();
  ~Factory() override;

  static ICharacterFactory& GetCharacterFactory();
  static IAttrFactory& GetAttrFactory();
  static IWeaponFactory& GetWeaponFactory();
  static IBulletFactory& GetBulletFactory();
  static IDropElementFactory& GetDropElementFactory();

 private:
  std::unique_ptr<ICharacterFactory> _characterFactory;
  std::unique_ptr<IAttrFactory> _attrFactory;
  std::unique_ptr<IWeaponFactory> _weaponFactory;
  std::unique_ptr<IBulletFactory> _bulletFactory;
  std::unique_ptr<IDropElementFactory> _dropElementFactory;
};

}  // namespace velmarsk
