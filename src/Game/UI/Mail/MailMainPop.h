#pragma once

#include "Game/Data/ServerDataDefine.h"
#include "Game/UI/Mail/MailController.h"
#include "Game/UI/Mail/MailMainPopBase.h"

namespace velmarsk {

/// Lists the mails of one kind, unread first, and claims or deletes all of that kind at once.
class MailMainPop : public LogicOf<MailMainPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Close() override;

  void OnToggleClick(int kind);
  void OnClaimAllClick();
  void OnDeleteAllClick();
  /// Builds the rows of the kind shown afresh.
  void InitView();
  /// The tab dots: on for each kind that holds a reward to claim.
  void UpdateRedPoint() const;

  int CurPage() const { return _curPage; }

 private:
  void ShowDetail(const TMailData& mail);
  void OnMailUpdate();

  int _curPage = static_cast<int>(MailType::Common);
};

}  // namespace velmarsk
