/*
 * Draws one row of the talent tree: a main talent on the left, an optional extra one on the right,
 * the lines to the neighbouring rows and a level mark. Init paints the whole row from the tables,
 * the user's level and TalentController. After that TALENT_UNLOCK reaches every enabled row, and
 * each compares the unlocked id with its own to change just the parts concerned.
 */
#include "Game/UI/Talent/ItemTalent.h"

#include "Core/Event/EventCenter.h"
#include "Core/Text/TextPlus.h"
#include "Core/Util/Arguments.h"
#include "Data/Rows/Player.h"
#include "Engine/Animation/Animator.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/UI/Talent/TalentTipsData.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kLevelMark = "talent_level";
constexpr std::string_view kLevelBg = "Talent_Level_BG";
constexpr std::string_view kLevelBgReached = "Talent_Level_BG_Fill";
constexpr int kFirstRow = 1;

TalentController& Talents() {
  return TalentController::Instance();
}

std::string IconPath(const cfg::PlayerTalent& talent, bool isUnlocked) {
  return fmt::format("{}{}{}", ResPath::TalentIconPath, talent.Icon, isUnlocked ? "" : "_Gray");
}

/// Holds the clip at its start, where it looks like a node at rest.
void Freeze(Animator& animator) {
  animator.Replay(0);
  animator.speed = 0;
}

}  // namespace

void ItemTalent::OnBase() {
  _view->_init = {this, &ItemTalent::Init};
  _view->_onClick = {this, &ItemTalent::OnClick};
}

// A disabled row hears no unlocks, so one that happens meanwhile shows only after the next Init.
void ItemTalent::OnEnabled() {
  EventCenter::Instance().On<Arguments>(EventId::TALENT_UNLOCK, {this, &ItemTalent::OnTalentUnlock});
}

void ItemTalent::OnDisabled() {
  EventCenter::Instance().Off<Arguments>(EventId::TALENT_UNLOCK, {this, &ItemTalent::OnTalentUnlock});
}

void ItemTalent::Init(int id) {
  const cfg::PlayerTalent& talent = Tables().TbPlayerTalent[id];
  // An unlock sets a clip's speed to 1, so both are rewound and stopped here in case the cell has
  // played one before.
  Freeze(*_view->_leftAnim);
  Freeze(*_view->_rightAnim);
  ShowLevelMark(talent);
  ShowLines(talent.Row);
  ShowLeftNode(talent);
  ShowRightNode(talent.Row);
}

void ItemTalent::ShowLevelMark(const cfg::PlayerTalent& talent) const {
  const bool isMarked = talent.Levelicon == 1;
  _view->_nodeLevel->SetActive(isMarked);
  if (!isMarked) {
    return;
  }
  const int level = UserManager::Instance().Level;
  // For an unlock level of 10, a user at 9 gets the plain background, at 10 the filled one with
  // the line, and at 11 the filled one without the line.
  _view->_levelLine->SetActive(level == talent.Unlocklevel);
  const std::string_view background = level < talent.Unlocklevel ? kLevelBg : kLevelBgReached;
  UITools::SetIconSprite(_view->_levelBgIcon, fmt::format("{}{}", ResPath::TalentIconPath, background));
  _view->_textLevel->SetText(kLevelMark, talent.Unlocklevel);
}

void ItemTalent::ShowLines(int row) const {
  const TalentController& talents = Talents();
  const int first = talents.MinType2Row;
  const int last = talents.MaxType2Row;
  const std::optional<TTalent>& extra = talents.Type2Talent;
  _view->ProgressLeftLockBottom->SetActive(row != kFirstRow);
  _view->ProgressLeftLockTop->SetActive(row != talents.MaxType1Row);
  // With extras from row 3 to row 7, the upper half shows in rows 3 to 6 and the lower half in
  // rows 4 to 7. The test for the first row matters when both ends are the same row: its upper
  // half still shows.
  _view->ProgressRightLockTop->SetActive(first <= row && row <= last && (row == first || row != last));
  _view->ProgressRightLockBottom->SetActive(first < row && row <= last);
  _view->ProgressRightUnlockTop->SetActive(extra && row < extra->row);
  _view->ProgressRightUnlockBottom->SetActive(extra && row <= extra->row);
}

void ItemTalent::ShowLeftNode(const cfg::PlayerTalent& talent) const {
  const TalentController& talents = Talents();
  const int row = talent.Row;
  // CurType1Row is the first row still locked: at 4, rows 1 to 3 are unlocked, and only rows 1 and
  // 2 have a lit line upwards.
  const bool isUnlocked = row < talents.CurType1Row;
  _view->_leftBgFrame->SetActive(isUnlocked);
  _view->_leftBgFrameGray->SetActive(!isUnlocked);
  UITools::SetIconSprite(_view->_leftIcon, IconPath(talent, isUnlocked));
  _view->ProgressLeftUnlockBottom->SetActive(isUnlocked && row != kFirstRow);
  _view->UnlockBgDown->SetActive(isUnlocked);
  // The last one unlocked leads to a row that is still dark.
  const bool leadsOn = isUnlocked && row != talents.CurType1Row - 1;
  _view->ProgressLeftUnlockTop->SetActive(leadsOn);
  _view->UnlockBgUp->SetActive(leadsOn);
  _view->_leftRedNodeUp->SetActive(talents.IsShowRedDot(talent.Id));
}

void ItemTalent::ShowRightNode(int row) const {
  // Extra looks the row up through _view->Id, not through the id given to Init, so the view must
  // already hold that same id.
  const cfg::PlayerTalent* extra = Extra();
  _view->_nodeTalentRight->SetActive(extra != nullptr);
  if (!extra) {
    return;
  }
  const TalentController& talents = Talents();
  const bool isUnlocked = row < talents.CurType2Row;
  _view->_rightBgFrame->SetActive(isUnlocked);
  _view->_rightBgFrameGray->SetActive(!isUnlocked);
  UITools::SetIconSprite(_view->_rightIcon, IconPath(*extra, isUnlocked));
  _view->_rightRedNodeUp->SetActive(talents.IsShowRedDot(extra->Id));
}

const cfg::PlayerTalent* ItemTalent::Extra() const {
  const auto& extras = Talents().ExtraTalent;
  const auto found = extras.find(Row());
  return found == extras.end() ? nullptr : found->second;
}

int ItemTalent::Row() const {
  return Tables().TbPlayerTalent[_view->Id].Row;
}

void ItemTalent::OnClick(int kind) {
  EventCenter::Instance().Emit<TalentTipsData>(EventId::SHOW_TALENT_TIPS, {_view, kind});
}

void ItemTalent::OnTalentUnlock(const Arguments& unlock) {
  const int id = unlock.Get<int>(0);
  if (unlock.Get<int>(1) == TalentController::kMain) {
    OnMainUnlock(id);
  } else {
    OnExtraUnlock(id);
  }
}

/// Lights what joins the row below to the new talent, and hands the red dot up to the row above.
void ItemTalent::OnMainUnlock(int id) {
  const int mine = _view->Id;
  // Main ids are taken to run upwards one per row. When 5 is unlocked, row 4 lights its upper
  // line, row 5 its node, and row 6 asks the model again for its red dot; other rows stay as they
  // are.
  if (mine == id - 1) {
    _view->ProgressLeftUnlockTop->SetActive(true);
    _view->UnlockBgUp->SetActive(true);
  } else if (mine == id) {
    const cfg::PlayerTalent& talent = Tables().TbPlayerTalent[mine];
    _view->_leftRedNodeUp->SetActive(false);
    if (talent.Row != kFirstRow) {
      _view->ProgressLeftUnlockBottom->SetActive(true);
      _view->UnlockBgDown->SetActive(true);
    }
    _view->_leftBgFrame->SetActive(true);
    _view->_leftBgFrameGray->SetActive(false);
    UITools::SetIconSprite(_view->_leftIcon, IconPath(talent, true));
    _view->_leftAnim->speed = 1;
  } else if (mine == id + 1) {
    _view->_leftRedNodeUp->SetActive(Talents().IsShowRedDot(mine));
  }
}

void ItemTalent::OnExtraUnlock(int id) {
  const int mine = _view->Id;
  const cfg::PlayerTalent* extra = Extra();
  // The id is compared with the row's main id, not with extra->Id. For 5, rows 1 to 4 light their
  // upper right line, row 5 lights its node, and the rows above ask again for the red dot, which
  // stays off where there is no extra.
  if (mine < id) {
    _view->ProgressRightUnlockTop->SetActive(true);
  } else if (mine > id) {
    _view->_rightRedNodeUp->SetActive(extra && Talents().IsShowRedDot(extra->Id));
  } else if (extra) {
    _view->_rightRedNodeUp->SetActive(false);
    if (extra->Row != Talents().MinType2Row) {
      _view->ProgressRightUnlockBottom->SetActive(true);
    }
    _view->_rightBgFrame->SetActive(true);
    _view->_rightBgFrameGray->SetActive(false);
    UITools::SetIconSprite(_view->_rightIcon, IconPath(*extra, true));
    // The clip was stopped at its start by Init, so it plays from there.
    _view->_rightAnim->speed = 1;
  }
}

}  // namespace velmarsk
