#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/UI/Equip/EquipData.h"

namespace velmarsk {

struct ISocketPack;
struct TEquipLineup;

/// The client's mirror of the equipment that the server keeps. Only the server's word changes it: the login, pushes and
/// the replies to the requests below. It is never stored.
class EquipController : public Singleton<EquipController> {
 public:
  /// Parts count from 1: weapon, armour, necklace, belt, gloves, boots.
  static constexpr int kPartCount = 6;

  /// Starts over from a login's TUserEquip list and TEquipLineup, raising no event. A bad record is logged and skipped.
  void Init(const std::vector<Json>& userEquips = {}, const Json& equipLineup = nullptr);
  /// Adds the piece, or updates the one of that UUID.
  void UpdateEquipData(const TUserEquip& record);
  /// Applies only the first part that differs, since each request changes one.
  void UpdateWearing(const TEquipLineup& lineup);

  /// Null for an empty part.
  EquipPtr Worn(int part) const;
  bool GetIsWearing(const std::string& uuid, int part) const;

  // These reorder EquipsList itself. After the named key come quality, part, level and id; the best and highest first.
  const std::vector<EquipPtr>& SortQuality();
  const std::vector<EquipPtr>& SortLevel();
  const std::vector<EquipPtr>& SortPart();

  /// Whether the piece has a next level and the player can pay for it.
  bool IsMaterialEnough(const std::string& uuid) const;
  bool IsCanMerge(const EquipData& equip) const;
  bool IsShowMergeRedPoint() const;
  /// The pieces that the one-touch merge may use, by their id.
  OrderedMap<int, std::vector<EquipPtr>> GetOneToThreeQualEquip() const;
  bool GetIsCanOneTouchCompound() const;

  // Requests
  void WearEquip(const std::string& uuid);
  void RemoveEquip(int part);
  /// The gold owed is fixed now, from the level that the piece has, and taken once the server agrees; the material
  /// falls by the server's push. `onAccepted` runs after the piece has its new level. While a piece's upgrade waits for
  /// its reply, another for that piece is not sent: it would be priced from the old level.
  void UpgradeEquip(const std::string& uuid, int levels, Action onAccepted = nullptr);
  /// `onReply` learns whether the server merged.
  void CompoundEquip(const std::string& mainUuid, const std::vector<std::string>& materialUuids,
                     ActionOf<bool> onReply = nullptr);
  void DownGrade(const std::string& uuid);
  void DownQuality(const std::string& uuid);

  // The same pieces three ways. EquipWearing has no entry for an empty part.
  std::unordered_map<std::string, EquipPtr> EquipsMap;
  std::vector<EquipPtr> EquipsList;
  std::map<int, EquipPtr> EquipWearing;

 private:
  /// False when a piece of that UUID is owned already.
  bool Add(const TUserEquip& record);
  void Consume(const std::string& uuid);
  /// Makes the part what the line-up says, and tells whether that changed it.
  bool ApplyPart(const TEquipLineup& lineup, int part);

  void OnLineupReply(const ISocketPack& pack);
  void OnUpgradeReply(const ISocketPack& pack, int64_t gold, const Action& onAccepted);

  /// The pieces whose upgrade waits for its reply.
  std::set<std::string> _upgrading;
  /// Whether the merge was applied.
  bool OnCompoundReply(const ISocketPack& pack);
  void OnDownGradeReply(const ISocketPack& pack);
  void OnDownQualityReply(const ISocketPack& pack);
};

}  // namespace velmarsk
