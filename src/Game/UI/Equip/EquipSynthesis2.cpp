/*
 * Shows what a merge yields and sends the merge itself as soon as the window opens. ShowView packs
 * the choice into the window's arguments, OnShow unpacks it, and one of two layouts is drawn
 * before a request goes out for each main piece. The results on screen are predictions built
 * locally, not taken from a reply. That is why OnMerged has nothing to do on success and closes
 * the window on a refusal.
 */
#include "Game/UI/Equip/EquipSynthesis2.h"

#include "Core/Load/LoadManager.h"
#include "Core/Text/TextPlus.h"
#include "Data/Rows/Equipment.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Equip/EquipController.h"
#include "Game/UI/Equip/ItemEquipBase.h"
#include "Game/UI/Equip/ItemEquipSkill.h"

namespace velmarsk {
namespace {

constexpr std::string_view kMergeState = "merge_state";
// Caps the icons of pieces going in, however many are merged.
constexpr size_t kShownGoingIn = 6;
// Has to agree with the grouping by three in EquipSynthesis::InitOneTouchCompoundData: one main
// and two materials.
constexpr size_t kMaterialsPerTriple = 2;

// Builds the expected result for display: the main piece's UUID with the next row's id. The level
// is the caller's choice; a single merge keeps the main piece's level and a one-touch merge shows
// 1.
EquipPtr MergedPiece(const EquipData& main, int level) {
  return std::make_shared<EquipData>(TUserEquip{main.UUID, main.EquipMain().Nextlevel, level});
}

void ShowStill(ItemEquipBase& icon, const EquipPtr& piece) {
  icon.Init(piece, false);
  icon.SetButtonCanClick(false);
}

std::vector<std::string> UuidsOf(const std::vector<EquipPtr>& pieces) {
  std::vector<std::string> uuids;
  uuids.reserve(pieces.size());
  for (const EquipPtr& piece : pieces) {
    uuids.push_back(piece->UUID);
  }
  return uuids;
}

}  // namespace

void EquipSynthesis2Base::ShowView(bool isOneTouch, const std::vector<EquipPtr>& mains,
                                   const std::vector<EquipPtr>& materials, const std::vector<int>& materialItems,
                                   Action onClose) {
  // OnShow reads these four by position, so their order and types must change in both places
  // together.
  UIManager::Instance().OpenUI(UIDataInfo::EquipSynthesis2, std::move(onClose),
                               {isOneTouch, mains, materials, materialItems});
}

// ShowSingle starts its own pair the other way round, with the old icon shown and the new one
// hidden.
void MergeSuccessAnim::AnimFrameAction() {
  _itemEquipNew->SetActive(true);
  _itemEquipOld->SetActive(false);
}

void EquipSynthesis2::OnBase() {
  _itemEquipRes = LoadManager::Instance().Load<Template>(ResPath::ITEM_EQUIP, kCached);
}

// Absent arguments fall back to false or empty lists, and only a missing main piece is an error. A
// single merge uses just the first main.
void EquipSynthesis2::OnShow() {
  const Arguments& para = _view->Para;
  const bool isOneTouch = para.GetOptional<bool>(0).value_or(false);
  const auto mains = para.GetOptional<std::vector<EquipPtr>>(1).value_or(std::vector<EquipPtr>{});
  const auto pieces = para.GetOptional<std::vector<EquipPtr>>(2).value_or(std::vector<EquipPtr>{});
  const auto items = para.GetOptional<std::vector<int>>(3).value_or(std::vector<int>{});
  if (mains.empty()) {
    throw Error("the merge window was given no piece to merge");
  }
  if (isOneTouch) {
    ShowOneTouch(mains, pieces);
  } else {
    ShowSingle(mains.front(), pieces, items);
  }
}

void EquipSynthesis2::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::EquipSynthesis2);
}

void EquipSynthesis2::ShowSingle(const EquipPtr& main, const std::vector<EquipPtr>& pieces,
                                 const std::vector<int>& items) {
  _view->_bigCompound->SetActive(false);
  _view->_bigCompoundSuccess->SetActive(false);
  _view->_compound->SetActive(true);
  _view->_attribute->SetActive(true);

  const EquipPtr result = MergedPiece(*main, main->Level);
  ShowStill(*_view->_itemEquipOld, main);
  _view->_itemEquipOld->SetActive(true);
  ShowStill(*_view->_itemEquipNew, result);
  _view->_itemEquipNew->SetActive(false);

  const size_t materials = pieces.size() + items.size();
  // Picks the layout by the number of materials of both kinds together, so one piece with one item
  // uses the pair.
  const bool two = materials >= 2;
  _view->_itemEquipIn2->SetActive(two);
  _view->_itemEquipIn->SetActive(!two);
  const std::vector<Ref<ItemEquipBase>> icons =
      two ? std::vector{_view->_itemEquipData2_1, _view->_itemEquipData2_2} : std::vector{_view->_itemEquipData1};
  for (size_t i = 0; i < icons.size(); ++i) {
    ItemEquipBase& icon = *icons[i];
    // With no materials at all, the single layout hides its only icon.
    icon.SetActive(i < materials);
    if (i < pieces.size()) {
      ShowStill(icon, pieces[i]);
    } else if (i < materials) {
      // Items follow the pieces: with one piece and one item, i = 1 reads items[0].
      icon.ShowItem(items[i - pieces.size()]);
      icon.SetButtonCanClick(false);
    }
  }

  const cfg::EquipMain& row = main->EquipMain();
  const cfg::EquipMain& next = result->EquipMain();
  _view->_textLevelNow->SetText(std::to_string(row.Maxlevel));
  _view->_textLevelNext->SetText(std::to_string(next.Maxlevel));
  _view->_textAtt->SetText(Tables().TbEffectBuff[row.Buff].Name);
  _view->_textAttNow->SetText(std::to_string(main->Att()));
  _view->_textAttNext->SetText(std::to_string(result->Att()));
  const cfg::EquipSkill* skill = Tables().TBEquipSkill.Get(next.Group, next.Qual);
  _view->_skillParent->SetActive(skill != nullptr);
  if (skill) {
    ItemEquipSkill::ShowDesc(*_view->_textQualitySkill, *skill);
  }
  _view->_mergeAnimator->SetParameter(kMergeState, two ? kTwoMaterials : kOneMaterial);

  // Sent last, so the window is fully drawn whenever OnMerged runs.
  EquipController::Instance().CompoundEquip(main->UUID, UuidsOf(pieces), {this, &EquipSynthesis2::OnMerged});
}

void EquipSynthesis2::ShowOneTouch(const std::vector<EquipPtr>& mains, const std::vector<EquipPtr>& materials) {
  _view->_compound->SetActive(false);
  _view->_attribute->SetActive(false);
  _view->_bigCompound->SetActive(true);
  _view->_bigCompoundSuccess->SetActive(true);

  // Mains come first, so with four triples the six icons show the four mains and two of the eight
  // materials.
  std::vector<EquipPtr> goingIn = mains;
  goingIn.insert(goingIn.end(), materials.begin(), materials.end());
  for (size_t i = 0; i < _view->_itemEquips.size(); ++i) {
    ItemEquipBase& icon = *_view->_itemEquips[i];
    const bool shown = i < goingIn.size() && i < kShownGoingIn;
    icon.SetActive(shown);
    if (shown) {
      ShowStill(icon, goingIn[i]);
    }
  }

  UITools::DestroyAllChildren(_view->_bigCompoundContent);
  for (const EquipPtr& main : mains) {
    const Ref<ItemEquipBase> icon =
        Instantiate(_itemEquipRes, _view->_bigCompoundContent)->GetComponent<ItemEquipBase>();
    ShowStill(*icon, MergedPiece(*main, 1));
  }
  LayoutDriver::Rebuild(*_view->_bigCompoundContent);
  _view->_mergeAnimator->SetParameter(kMergeState, kOneTouch);

  // One request per triple: main 0 takes materials 0 and 1, main 1 takes 2 and 3. The second bound
  // keeps a short material list from being read past its end.
  for (size_t k = 0; k < mains.size(); ++k) {
    std::vector<std::string> uuids;
    for (size_t m = k * kMaterialsPerTriple; m < (k + 1) * kMaterialsPerTriple && m < materials.size(); ++m) {
      uuids.push_back(materials[m]->UUID);
    }
    EquipController::Instance().CompoundEquip(mains[k]->UUID, uuids, {this, &EquipSynthesis2::OnMerged});
  }
}

// Answers a single request, so in a one-touch merge one refusal closes the window even if other
// triples were merged.
void EquipSynthesis2::OnMerged(bool merged) {
  if (merged) {
    return;
  }
  // What the window promised did not happen.
  Close();
  UITools::ShowDataErrorTip();
}

}  // namespace velmarsk
