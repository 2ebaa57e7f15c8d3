#pragma once

namespace velmarsk {

class IAttrFactory;
class IBulletFactory;
class ICharacterFactory;
class IDropElementFactory;
class IWeaponFactory;

/// The way to the battle's five factories. Each is made on first request and lasts for the run, in the registry like
/// every other such service; each accessor is defined beside its factory.
class Factory {
 public:
  Factory() = delete;

  static ICharacterFactory& GetCharacterFactory();
  static IAttrFactory& GetAttrFactory();
  static IWeaponFactory& GetWeaponFactory();
  static IBulletFactory& GetBulletFactory();
  static IDropElementFactory& GetDropElementFactory();
};

}  // namespace velmarsk
