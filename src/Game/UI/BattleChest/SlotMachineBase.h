#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Base/Task.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Animator;
class Button;
class RewardItem;
class SlotMachineScrollView;
class Sprite;
class TextPlus;

/// The gold slot machine of a battle. It runs the reels and pays out; SlotMachine reads the tuning and offers the ad.
///
/// A pull spins every reel through a start, a blurred fast and a slowing phase, each as long as that reel's timing
/// says, and stops it on an icon drawn by weight. Each icon pays its share of the chapter's gold base, and three alike
/// multiply the sum. The lever does nothing until the reels are set up, a short while after the window appears.
class SlotMachineBase : public BaseUI {
 public:
  enum class State { Start = 0, Blur = 1, Clear = 2, End = 3 };

  /// One reel's phases, in milliseconds.
  struct RotateTime {
    RotateTime Clone() const { return *this; }

    SlotMachineBase::State State = SlotMachineBase::State::Start;
    int StartTime = 0;
    int BlurTime = 0;
    int EndTime = 0;
  };

  /// The trigger of the machine's animator that pulls the lever.
  static constexpr std::string_view Pull = "Pull";

  /// No pull is left.
  bool Closeable() const { return _simulateTimes <= 0; }
  bool IsSetUp() const { return _isSetUp; }
  int SimulateTimesLeft() const { return _simulateTimes; }

  void Init();
  void InitData() { OnInitData(); }
  /// The lever.
  void SimulateSlotMachine();
  /// Closes the window once the pull has been paid.
  void ResetDisplay();
  /// Raises the gold of the last pull once more.
  void GoldUpdate() const;
  void SetNodeDoubleActive(bool active) const;
  void SetButtonDoubleAdActive(bool active) const;
  void OnButtonDoubleAdTap() { OnButtonDoubleAdClick(); }

  /// The sum that the icons of `result` pay on `base`, as it is paid.
  int GetResult() const;
  /// A position of the reel, by the weights of the icons.
  int RandomIconIndex() const;
  void ResetState();
  /// The chapter's gold base of the current battle.
  static int GoldBase();
  /// The share of the gold base that one icon shows on its row.
  static int IconShare(int64_t base, int rate);

  void OnShow() override;
  void ExecuteAfter(float seconds, Action action);

  /// The icon that each reel shows, in the order in which they stopped.
  std::vector<int> Result;
  std::vector<RotateTime> SimulateTimes;
  float beforeShow = 0.5f;
  float itemShowInterval = 0.1f;
  Ref<GameObject> showPanel;
  Ref<Animator> m_animator;
  std::vector<Ref<SlotMachineScrollView>> Adapters;
  std::vector<AssetPtr<Sprite>> NormalIcons;
  std::vector<AssetPtr<Sprite>> BlurIcons;
  /// Two for each icon, one after the other.
  std::vector<int> Weight;
  std::vector<RotateTime> RotateTimes;
  int TotalWeight = 0;
  int NormalSpeed = 0;
  int BlurSpeed = 0;
  bool Simulating = false;
  bool IsEnd = false;
  Action OnInitData;
  Ref<RewardItem> RewardPrefab;
  Ref<GameObject> Content;
  /// Three of a kind.
  Ref<GameObject> Title;
  Ref<GameObject> ContinueText;
  Ref<TextPlus> TitleText;
  Ref<Button> BtnChestPopClose;
  Ref<GameObject> ButtonDoubleAd;
  Action OnButtonDoubleAdClick;
  /// The gold that the last pull paid.
  int GetCoinResult = 0;
  std::vector<Ref<RewardItem>> RewardItemList;

 protected:
  void OnAwake() override;
  void OnEnabled() override;

 private:
  Task<> ExecuteAfterCoroutine(float seconds, Action action);
  void OnUpdate();
  void Simulate();
  void UpdateStartState(size_t reel);
  void UpdateBlurState(size_t reel);
  void UpdateClearState(size_t reel);
  void StopReel(size_t reel);
  Task<> DisPlayReward();
  static int FrameMilliseconds();

  int _simulateTimes = 0;
  bool _isSetUp = false;

  TEMPLATE_FIELDS(SlotMachineBase, BaseUI, beforeShow, itemShowInterval, showPanel, m_animator, Adapters, RewardPrefab,
                  Content, Title, ContinueText, TitleText, BtnChestPopClose, ButtonDoubleAd, SimulateSlotMachine,
                  ResetDisplay, OnButtonDoubleAdTap)
};

}  // namespace velmarsk
