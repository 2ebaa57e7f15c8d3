/*
 * Fills one tier of a chest's odds: the view sets its own texts and the mark, and raises OnInit to
 * have the logic make the item cells, so OnBase must have subscribed before the view's Init is
 * called.
 */
#include "Game/UI/Store/QualityType.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {

void QualityTypeBase::Init(const std::vector<ItemPropData>& data, std::string_view titleKey, std::string_view descKey,
                           std::string_view desc, bool pro) {
  OnInit(data);
  Title->SetText(titleKey);
  Desc->SetText(descKey, std::string(desc));
  Icon_Pro->SetActive(pro);
}

void QualityType::OnBase() {
  _view->OnInit += {this, &QualityType::Init};
}

void QualityType::Init(const std::vector<ItemPropData>& data) {
  for (const ItemPropData& entry : data) {
    const Ref<ItemPropBase> cell = Instantiate(_view->ItemPrefab, _view->Content);
    cell->Object().SetActive(true);
    cell->OnUpdateView(entry.id, entry.count);
  }
}

}  // namespace velmarsk
