/*
 * Pairs the view classes of the mailbox, its rows, its detail panel and its menu button with their
 * logic classes, all through one call to RegisterMailViews.
 */
#include "Core/Text/TextPlus.h"
#include "Core/View/RegisterView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIDataExtend.h"
#include "Game/UI/Mail/MailCell.h"
#include "Game/UI/Mail/MailDetail.h"
#include "Game/UI/Mail/MailMainPop.h"
#include "Game/UI/Mail/MainUIMailBtn.h"

namespace velmarsk {

void RegisterMailViews() {
  RegisterView<MailMainPopBase, MailMainPop>();
  RegisterView<MailCellBase, MailCell>();
  RegisterView<MailDetailBase, MailDetail>();
  RegisterView<MainUIMailBtnBase, MainUIMailBtn>();
}

}  // namespace velmarsk
