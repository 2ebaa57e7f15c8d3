/*
 * Puts prepared texts into an attribute line. OnBase binds both view actions; Init sets the name
 * and shares the rest with UpdateAttValue, so a later level changes the figures and leaves the
 * name alone.
 */
#include "Game/UI/Skill/SkillAttText.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"

namespace velmarsk {

void SkillAttText::OnBase() {
  _view->InitAction = {this, &SkillAttText::Init};
  _view->UpdateAction = {this, &SkillAttText::UpdateAttValue};
}

void SkillAttText::Init(const std::string& name, const std::string& value, const std::string& addValue) const {
  _view->AttName->SetText(name);
  UpdateAttValue(value, addValue);
}

void SkillAttText::UpdateAttValue(const std::string& value, const std::string& addValue) const {
  _view->Value->SetText(value);
  _view->AddValue->Object().SetActive(!addValue.empty());
  _view->AddValue->SetText(addValue);
}

}  // namespace velmarsk
