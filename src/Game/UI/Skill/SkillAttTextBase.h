#pragma once

#include <string>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;
class TextPlus;

/// One attribute line of the skills page: its name, its value, and what the next level adds.
class SkillAttTextBase : public ComponentBase {
 public:
  /// The name is a text key. An empty addition hides its text.
  void Init(const std::string& name, const std::string& value, const std::string& addValue) {
    InitAction(name, value, addValue);
  }
  void UpdateAttValue(const std::string& value, const std::string& addValue) { UpdateAction(value, addValue); }

  Ref<TextPlus> AttName;
  Ref<Text> Value;
  Ref<Text> AddValue;

  ActionOf<const std::string&, const std::string&, const std::string&> InitAction;
  ActionOf<const std::string&, const std::string&> UpdateAction;

  TEMPLATE_FIELDS(SkillAttTextBase, ComponentBase, AttName, Value, AddValue)
};

}  // namespace velmarsk
