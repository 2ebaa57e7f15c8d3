#pragma once

#include "Game/UI/Skill/SkillAttTextBase.h"

namespace velmarsk {

/// Fills an attribute line with the texts that the page has worked out.
class SkillAttText : public LogicOf<SkillAttTextBase> {
 public:
  void OnBase() override;

 private:
  void Init(const std::string& name, const std::string& value, const std::string& addValue) const;
  void UpdateAttValue(const std::string& value, const std::string& addValue) const;
};

}  // namespace velmarsk
