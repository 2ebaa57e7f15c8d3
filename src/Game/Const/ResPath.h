/*
 * Keeps resource paths in one place, in two kinds that are used differently. The first group names
 * single resources by their full path; the second names folders, each ending in a slash, to which
 * the caller joins a name with no separator. The paths carry no file extension. Changing one here
 * redirects the lookups built on it but does not move the resource, so both must change together.
 */
#pragma once

#include <string_view>

/// Resource paths of templates, pictures and materials.
namespace velmarsk::ResPath {

inline constexpr std::string_view UI_LOADING = "Prefab/UI/Login/Loading";
inline constexpr std::string_view MAINUI = "Prefab/UI/MainUI/MainUI";
inline constexpr std::string_view UI_MANAGER = "Prefab/UI/Base/UIManager";
inline constexpr std::string_view UIFRAME_SCREEN = "Prefab/UI/Base/UIFrameScreen";
inline constexpr std::string_view UIFRAME_POP = "Prefab/UI/Base/UIFramePop";
inline constexpr std::string_view DEV_LOGIN_OPTIONS = "Prefab/UI/Login/DevLoginOptions";
// Lies in the folder that ITEM_PATH names, but spells it out, so a move of that folder means
// editing this line, the next and ITEM_PATH.
inline constexpr std::string_view ITEM_PROP = "Prefab/UI/Item/ItemProp";
inline constexpr std::string_view ITEM_EQUIP = "Prefab/UI/Item/ItemEquip";
inline constexpr std::string_view MATERIAL_IMAGE_GREAY = "Shader/ImageGrey/ImageGreyMaterial";

// Folders, to which a name is appended
inline constexpr std::string_view ITEM_PATH = "Prefab/UI/Item/";
inline constexpr std::string_view CarMapPath = "Prefab/CarMode/Stage/";
inline constexpr std::string_view CarMapBgPath = "Image/CarBg/";
inline constexpr std::string_view CarMapItemPath = "Prefab/CarMode/Item/";
inline constexpr std::string_view CarUIPath = "Prefab/UI/CarUI/";
inline constexpr std::string_view CarModePath = "Prefab/CarMode/Car/";
inline constexpr std::string_view CarWeaponPath = "Prefab/CarMode/CarWeapon/";
inline constexpr std::string_view MapPath = "Prefab/Fight/Map/";
inline constexpr std::string_view MapSpritePath = "Image/Fight/MapSprite/";
inline constexpr std::string_view RolePath = "Prefab/Fight/Role/";
// The folder is Enemy0, with the digit, and not Enemy as the constant suggests.
inline constexpr std::string_view EnemyPath = "Prefab/Fight/Enemy0/";
inline constexpr std::string_view WeaponPath = "Prefab/Fight/Weapon/";
inline constexpr std::string_view BulletPath = "Prefab/Fight/Bullet/";
inline constexpr std::string_view BattleUIPath = "Prefab/UI/Battle/";
inline constexpr std::string_view BattleIconPath = "Image/BattleSkill/";
inline constexpr std::string_view EffectPath = "Prefab/Fight/Effect/";
inline constexpr std::string_view BuffPath = "Prefab/Fight/Buff/";
inline constexpr std::string_view ElementPath = "Prefab/Fight/Element/";
inline constexpr std::string_view CommonUIPath = "Prefab/UI/Common/";
// A folder inside CarUIPath, so that path with Skeletal/ added reaches the same place.
inline constexpr std::string_view CarUISkeletal = "Prefab/UI/CarUI/Skeletal/";
inline constexpr std::string_view AudioPath = "Audios/";
inline constexpr std::string_view SpritePath = "Sprites/";
inline constexpr std::string_view MissionPicPath = "Image/Mission/";
inline constexpr std::string_view StoreIconPath = "Image/Store/";
// Joined with Res_Icon_Gem this gives Image/Item/Res_Icon_Gem; without the closing slash it would
// give Image/ItemRes_Icon_Gem.
inline constexpr std::string_view ItemIconPath = "Image/Item/";
inline constexpr std::string_view GuideIconPath = "Image/Guide/";
inline constexpr std::string_view CommonIconPath = "Image/Common/";
inline constexpr std::string_view BuffIconPath = "Image/Buff/";
inline constexpr std::string_view EquipIconPath = "Image/Equip/";
inline constexpr std::string_view TalentIconPath = "Image/Talent/";
inline constexpr std::string_view PlayAffixesPath = "Image/Affixes/";
// Leads to a folder under Image, whereas CarModePath leads to one under Prefab.
inline constexpr std::string_view CarPath = "Image/Car/";

}  // namespace velmarsk::ResPath
