#include "drive/AutoPlayer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRouter.h"
#include "drive/Player.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// An enemy this near, in world units, is about to reach the role; an enemy shot, a little nearer.
constexpr float kEnemyTooNear = 7;
constexpr float kShotTooNear = 4;
/// Pickups further than this are left for later.
constexpr float kPickupReach = 24;
/// Fleeing this far from home pulls back towards it as hard as a near enemy pushes.
constexpr float kFleeHome = 12;
/// Nearer home than this, the role stands.
constexpr float kHomeSlack = 2;
/// A push shorter than this is not worth the step.
constexpr float kLeastPush = 0.2f;
/// How far the thumb pushes the stick, in screen units; its knob travels 110.
constexpr float kThumbTravel = 80;
/// The player looks again this often, in seconds.
constexpr float kGlance = 0.1f;
/// A tap needs this long to be answered: a card flies out, a pop-up fades in.
constexpr float kAfterTap = 0.5f;
/// A window that stands longer than this with nothing to tap on it is a fault.
constexpr float kLongestCover = 15;

/// Where a left thumb rests: low on the left, clear of the weapon slots and the buttons.
const Vec2 kThumbRest{kScreenSize.x * 0.22f, kScreenSize.y * 0.32f};

constexpr std::string_view kResult = "BattleCleared/Panel/Confirm";
constexpr std::string_view kSkillChoice = "BattleSelectSkill/Cards";
constexpr std::string_view kField = "BattleMain/TouchLayer";
constexpr std::string_view kRole = "MimicZombie";
constexpr std::string_view kRoleHealth = "MimicZombie/HpBar/Value";
constexpr std::string_view kLevel = "normalBar/LevelBadge/levelText";
constexpr std::string_view kClock = "BattleMain/TopCentre/timeText";

/// The battle's other pop-ups, each by the button that moves it on, the last step of each first: the slot machine's
/// collect before its pull, the chest's skip after its opening. No revive is bought.
struct Answer {
  std::string_view button;
  /// How long the window takes to answer: the reels spin for a while.
  float wait;
};

constexpr std::array kAnswers = {
    Answer{"BattleChestGold/BtnChestPopClose", kAfterTap},
    Answer{"BattleChestGold/BtnPull", 4},
    Answer{"BattleChestSkillPop/BtnChestPopClose", kAfterTap},
    Answer{"BattleChestSkillPop/BtnSkip", kAfterTap},
    Answer{"BattleChestSkillPop/BtnOpen", kAfterTap},
    Answer{"BattleChestAffixesPop/Start", kAfterTap},
    Answer{"BattleRevive/Close", kAfterTap},
};

constexpr std::array kEnemyKinds = {std::string_view("Zombie_"), std::string_view("Elite_"), std::string_view("Boss_")};
constexpr std::string_view kEnemyShot = "Bullet_Enemy";
constexpr std::string_view kPickup = "Drop_";

std::optional<Ref<GameObject>> Shown(std::string_view path) {
  std::vector<Ref<GameObject>> found = Screen::VisibleAt(path);
  return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

/// The button of that name somewhere in that window.
std::optional<Ref<GameObject>> ButtonOf(std::string_view answer) {
  const size_t slash = answer.find('/');
  const std::optional<Ref<GameObject>> window = Shown(answer.substr(0, slash));
  if (!window) {
    return std::nullopt;
  }
  const std::string_view name = answer.substr(slash + 1);
  for (const Ref<GameObject> button : Screen::VisibleAt(name)) {
    if (button->IsWithin(**window)) {
      return button;
    }
  }
  return std::nullopt;
}

std::string TextAt(std::string_view path) {
  const std::optional<Ref<GameObject>> object = Shown(path);
  return object ? Screen::TextOf(**object) : "";
}

std::string PictureAt(std::string_view path) {
  const std::optional<Ref<GameObject>> object = Shown(path);
  const Ref<Image> image = object ? (*object)->GetComponent<Image>() : Ref<Image>();
  return image && image->sprite ? std::string(image->sprite->Name()) : "";
}

bool IsNewWeapon(const AutoPlayer::Card& card) {
  // A weapon's card leads its text with the weapon's name; an upgrade or a boon says what it raises.
  return !card.name.empty() && card.description.starts_with(card.name + ":");
}

bool Upgrades(const AutoPlayer::Card& card, std::span<const std::string> owned) {
  // An upgrade shows the weapon's own picture with its mark: "MainGun_Damage" over "MainGun". A weapon that is
  // offered again while it is carried makes it stronger too.
  return std::ranges::any_of(owned, [&](const std::string& weapon) {
    return !weapon.empty() && (card.icon == weapon || card.icon.starts_with(weapon + "_"));
  });
}

Vec2 Away(Vec2 from, std::span<const Vec2> things, float tooNear) {
  Vec2 push{0};
  for (const Vec2& thing : things) {
    const Vec2 off = from - thing;
    const float distance = glm::length(off);
    if (distance >= tooNear) {
      continue;
    }
    // Right on top of it any way out will do; the nearer, the harder the push.
    const Vec2 way = distance > 1e-3f ? off / distance : Vec2(-1, 0);
    const float nearness = (tooNear - distance) / tooNear;
    push += way * (2 * nearness + nearness * nearness * 4);
  }
  return push;
}

}  // namespace

std::optional<int> AutoPlayer::ChooseCard(std::span<const std::optional<Card>> cards,
                                          std::span<const std::string> owned) {
  const auto weaponCount = std::ranges::count_if(owned, [](const std::string& weapon) { return !weapon.empty(); });
  std::optional<int> best;
  int bestRank = -1;
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (!cards[i]) {
      continue;
    }
    int rank = 1;
    if (Upgrades(*cards[i], owned)) {
      rank = 2;
    } else if (IsNewWeapon(*cards[i])) {
      rank = weaponCount < kWeaponSlots ? 3 : 0;
    }
    if (rank > bestRank) {
      best = i;
      bestRank = rank;
    }
  }
  return bestRank > 0 ? best : std::nullopt;
}

Vec2 AutoPlayer::Steer(const Sight& sight) {
  Vec2 push = Away(sight.role, sight.enemies, kEnemyTooNear) + Away(sight.role, sight.shots, kShotTooNear);
  if (glm::length(push) >= 1) {
    // Fleeing bends towards the open middle, the further the harder, so that the role is not pinned in a corner.
    push += (sight.home - sight.role) / kFleeHome;
  } else {
    const auto nearest =
        std::ranges::min_element(sight.pickups, {}, [&](Vec2 pickup) { return glm::length(pickup - sight.role); });
    const Vec2 target =
        nearest != sight.pickups.end() && glm::length(*nearest - sight.role) < kPickupReach ? *nearest : sight.home;
    const Vec2 way = target - sight.role;
    const float distance = glm::length(way);
    if (target != sight.home || distance > kHomeSlack) {
      push += distance > 1e-3f ? way / distance : Vec2(0);
    }
  }
  const float length = glm::length(push);
  return length < kLeastPush ? Vec2(0) : push / length;
}

AutoPlayer::Outcome AutoPlayer::Play(float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  double coveredSince = Time::UnscaledNow();
  while (Screen::VisibleAt(kResult).empty()) {
    if (Time::UnscaledNow() >= end) {
      LetGo();
      return {.ended = false, .time = _time, .health = _health, .level = _level};
    }
    Note();
    if (AnswerWindow()) {
      coveredSince = Time::UnscaledNow();
      continue;
    }
    if (!_thumb) {
      const Ref<GameObject> hit = PointerRouter::Hit(kThumbRest);
      const std::vector<Ref<GameObject>> field = Screen::VisibleAt(kField);
      if (field.empty() || !hit || !hit->IsWithin(*field.front())) {
        if (Time::UnscaledNow() - coveredSince > kLongestCover) {
          throw Error("the battlefield has been covered for {} s by {}", kLongestCover, hit ? hit->Path() : "nothing");
        }
        _player.Wait(kGlance);
        continue;
      }
      _thumb = kThumbRest;
      _player.Press(*_thumb);
    }
    coveredSince = Time::UnscaledNow();
    Hold(Steer(Look()));
    _player.Wait(kGlance);
  }
  LetGo();
  // The window's figures count up as it comes in.
  _player.Wait(1);
  return Read();
}

bool AutoPlayer::AnswerWindow() {
  if (!Screen::VisibleAt(kSkillChoice).empty()) {
    LetGo();
    TakeSkill();
    return true;
  }
  for (const auto& [button, wait] : kAnswers) {
    const std::optional<Ref<GameObject>> shown = ButtonOf(button);
    // A greyed button is one that the player leaves alone until it lights.
    if (const Ref<Control> control = shown ? (*shown)->GetComponent<Control>() : Ref<Control>();
        !control || !control->interactable) {
      continue;
    }
    const std::optional<Vec2> point = Screen::ReachablePoint(**shown);
    if (!point) {
      continue;
    }
    LetGo();
    Tap(*point);
    _player.Wait(wait - kAfterTap);
    return true;
  }
  return false;
}

void AutoPlayer::TakeSkill() {
  // The cards fly in before they take a tap.
  _player.Wait(kAfterTap);
  const std::optional<Ref<GameObject>> window = Shown(kSkillChoice);
  if (!window) {
    return;
  }
  std::array<std::optional<Card>, 3> cards;
  for (int i = 0; i < std::ssize(cards); ++i) {
    const std::string root = fmt::format("BattleSelectSkill/Cards/Card{}/CardRoot", i + 1);
    if (!Shown(root + "/bg")) {
      continue;  // Taken by an earlier tap, or not dealt.
    }
    cards[i] = Card{TextAt(root + "/_nameText"), TextAt(root + "/skillDesc"), PictureAt(root + "/_icon")};
  }
  std::vector<std::string> owned;
  for (int slot = 1; slot <= kWeaponSlots; ++slot) {
    owned.push_back(PictureAt(fmt::format("BattleSelectSkill/Weapons/Slots/Slot{}/BattleWeaponSkill/Icon", slot)));
  }
  const std::optional<int> choice = ChooseCard(cards, owned);
  if (choice) {
    Tap(Screen::PointToPress(fmt::format("BattleSelectSkill/Cards/Card{}/CardRoot/bg", *choice + 1)));
  }
  // Nothing worth taking, or the card was refused: the window stays, and the player moves on without a skill.
  if (const std::optional<Ref<GameObject>> still = Shown(kSkillChoice); still && *still == *window) {
    Tap(Screen::PointToPress("BattleSelectSkill/Start"));
  }
}

AutoPlayer::Sight AutoPlayer::Look() const {
  Sight sight;
  for (const Ref<GameObject> object : Scene::Instance().Root().Children()) {
    if (!object->IsActiveInHierarchy() || !Screen::IsVisible(*object)) {
      continue;
    }
    const std::string& name = object->Name();
    const Vec2 at(object->Position());
    if (name == kRole) {
      sight.role = at;
    } else if (std::ranges::any_of(kEnemyKinds, [&](std::string_view kind) { return name.starts_with(kind); })) {
      sight.enemies.push_back(at);
    } else if (name.starts_with(kEnemyShot)) {
      sight.shots.push_back(at);
    } else if (name.starts_with(kPickup)) {
      sight.pickups.push_back(at);
    }
  }
  sight.home = _home.value_or(sight.role);
  return sight;
}

void AutoPlayer::Note() {
  if (const std::string health = TextAt(kRoleHealth); !health.empty()) {
    _health = health;
  }
  if (const std::string level = TextAt(kLevel); !level.empty()) {
    _level = level;
  }
  if (const std::string time = TextAt(kClock); !time.empty()) {
    _time = time;
  }
  if (!_home) {
    if (const std::optional<Ref<GameObject>> role = Shown(kRole)) {
      _home = Vec2((*role)->Position());
    }
  }
}

void AutoPlayer::Hold(Vec2 push) {
  _player.Point(*_thumb + push * kThumbTravel);
}

void AutoPlayer::LetGo() {
  if (_thumb) {
    _thumb.reset();
    _player.Release();
  }
}

void AutoPlayer::Tap(Vec2 point) {
  _player.Press(point);
  _player.Release();
  _player.Wait(kAfterTap);
}

AutoPlayer::Outcome AutoPlayer::Read() const {
  return {.ended = true,
          .won = !Screen::VisibleAt("BattleCleared/Panel/_winTitleTip").empty(),
          // A win shows the best time instead of this one.
          .time = Shown("BattleCleared/Panel/Stats/_useTimeText") ? TextAt("BattleCleared/Panel/Stats/_useTimeText")
                                                                  : _time,
          .kills = TextAt("BattleCleared/Panel/Stats/_killNumText"),
          .health = _health,
          .level = _level};
}

}  // namespace velmarsk
