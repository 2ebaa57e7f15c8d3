/*
 * Holds four independent strings without checking them; an empty one is stored like any other.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmarsk {

/// The four texts of a plain skill card.
class SkillData {
 public:
  // The setters copy the characters, so the caller's buffer may go once the call returns.
  void SetSkillName(std::string_view name) { skillName = name; }
  void SetSkillDescription(std::string_view description) { skillDescription = description; }
  void SetSkillType(std::string_view type) { skillType = type; }
  void SetSkillIconPath(std::string_view path) { skillIconPath = path; }
  // The getters return references into this object: they last no longer than it does, and show
  // whatever a later setter writes.
  const std::string& GetSkillName() const { return skillName; }
  const std::string& GetSkillDescription() const { return skillDescription; }
  const std::string& GetSkillType() const { return skillType; }
  const std::string& GetSkillIconPath() const { return skillIconPath; }

 private:
  std::string skillName;
  std::string skillDescription;
  std::string skillType;
  std::string skillIconPath;
};

}  // namespace velmarsk
