#pragma once

#include "Game/UI/Store/StoreChaptersPackBase.h"

namespace velmarsk {

/// Slides the chapter packs' carousel, follows the server's list of packs on sale and buys the pack on the card. A
/// purchase changes nothing here: the server's push after it does.
class StoreChaptersPack : public LogicOf<StoreChaptersPackBase> {
 public:
  static constexpr std::string_view kSlide = "ChangeChapter";

  void OnBase() override;
  void OnAwake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDestroyed() override;

  void UpdateInfo();
  void ChangeToLastChapter();
  void ChangeToNextChapter();
  void Buy() const;

 private:
  void ChangeChapter(bool next);
};

}  // namespace velmarsk
