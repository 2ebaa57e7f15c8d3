/*
 * Checks how XML templates become objects: fields are set from attributes, references are found by
 * name, and signals are tied to methods. A Radio that needs a Knob serves as the example, with a
 * log that shows which copy's methods were called. The tests go from copying, through styles and
 * nested templates, to the messages for faulty input.
 */
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

class Knob : public Component {
 public:
  enum class Feel { Soft, ExtraHard };
  BOOST_DESCRIBE_NESTED_ENUM(Feel, Soft, ExtraHard)

  int steps = 0;
  // Templates may write the value as extra-hard or as ExtraHard; both are used below.
  Feel feel = Feel::Soft;
  Color color;
  AssetPtr<Template> spare;
  Signal<> onPush;
  Signal<bool> onFlip;

  TEMPLATE_FIELDS(Knob, Component, steps, feel, color, spare, onPush, onFlip)
};

class Radio : public Component {
 public:
  void OnTune(int station) { log += fmt::format("tune{} ", station); }
  void OnPower(bool on) { log += on ? "on " : "off "; }
  void OnReset() { log += "reset "; }

  // Must be bound, or loading fails. Without an attribute an object called Volume is taken, and
  // the attribute may be written as volume, so underscore and case do not count.
  Ref<Knob> _volume;
  // May stay unbound, unlike a plain Ref.
  OptionalRef<GameObject> Aerial;
  std::vector<Ref<GameObject>> Lamps;
  std::string log;

  // Methods are listed beside the fields so that a signal's attribute can name them.
  TEMPLATE_FIELDS(Radio, Component, _volume, Aerial, Lamps, OnTune, OnPower, OnReset)
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() { RegisterComponents<Knob, Radio>(); }
};

TEST_F(TemplateTest, FieldsReferencesAndMethodsBindToEachCopysOwnObjects) {
  // Lamps takes both children of Row and then Volume, three in all. OnTune gets its 3 from the
  // template, while OnPower and Red's SetActive get the bool that onFlip is raised with.
  const auto first = Spawn(R"xml(
    <Radio Lamps="Row/*, Volume">
      <Object name="Row"><Object name="Red"/><Object name="Green"/></Object>
      <Knob name="Volume" steps="11" feel="extra-hard" onPush="OnTune(3), OnReset" onFlip="OnPower, Red:SetActive"/>
    </Radio>)xml")
                         ->GetComponent<Radio>();
  const auto outside = GameObject::Create("Outside");
  first->Aerial = outside;

  const Ref<Radio> second = Instantiate(first);
  second->_volume->onPush.Raise();
  second->_volume->onFlip.Raise(false);

  EXPECT_EQ(first->log, "");
  EXPECT_EQ(second->log, "tune3 reset off ");
  EXPECT_EQ(second->_volume->steps, 11);
  EXPECT_EQ(second->_volume->feel, Knob::Feel::ExtraHard);
  // References within the copied tree move to the copy's own objects, but one that points outside
  // keeps its target.
  EXPECT_EQ(second->Aerial, outside);
  ASSERT_EQ(second->Lamps.size(), 3u);
  EXPECT_FALSE(second->Lamps[0]->IsActiveSelf());
  EXPECT_TRUE(first->Lamps[0]->IsActiveSelf());
}

TEST_F(TemplateTest, StylesAndNestedTemplatesAreCopiedAndCanBeAdjusted) {
  // BigRedKnob builds on RedKnob, which is listed after it, so the order of styles does not
  // matter. Its steps of 20 replace the 5, and the colour is alarm at half opacity.
  AddContent("Theme.xml", R"(
    <Theme>
      <Colors alarm="#ff0000"/>
      <Styles>
        <RedKnob name="BigRedKnob" steps="20"/>
        <Knob name="RedKnob" color="alarm 0.5" steps="5"/>
      </Styles>
    </Theme>)");
  AddContent("Parts/Radio.xml", R"(<Radio><BigRedKnob name="Volume"/></Radio>)");

  const auto outer = Spawn(R"(
    <Radio>
      <Use name="Inner" template="Parts/Radio" Volume.steps="7" Volume.active="false"/>
      <Object name="Deep"><Object name="Deeper"><BigRedKnob name="Volume"><Knob feel="ExtraHard"/></BigRedKnob></Object></Object>
    </Radio>)");

  // Volume is found at any depth, but the one inside the nested template does not count; otherwise
  // there would be two candidates. The nameless Knob element adjusts the knob that the style made.
  const Ref<Knob> own = outer->GetComponent<Radio>()->_volume;
  EXPECT_EQ(own->steps, 20);
  EXPECT_EQ(own->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(own->feel, Knob::Feel::ExtraHard);
  const Ref<Knob> inner = outer->Find("Inner")->GetComponent<Radio>()->_volume;
  // The Use element's own values win over the 20 from the style.
  EXPECT_EQ(inner->steps, 7);
  EXPECT_FALSE(inner->Object().IsActiveSelf());
}

TEST_F(TemplateTest, AFaultIsNamedByFileLineNodeAndField) {
  // Each message starts with the path of the object at fault. A nameless component belongs to the
  // object around it, which is why the case with steps="many" reports just Bad.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Radio name="X"/>)", "Bad/X: field '_volume': it is not bound"},
      {R"(<Radio name="X" volume="Nobody"/>)", "Bad/X: field 'volume': there is no object 'Nobody'"},
      {R"(<Radio name="X" volume="."/>)", "Bad/X: field 'volume': Bad/X has no"},
      {R"(<Radio name="X"><Knob name="Volume"/><Knob name="Volume"/></Radio>)",
       "Bad/X: field '_volume': '_volume' could"},
      {R"(<Knob name="X" stepz="1"/>)", "Bad/X: field 'stepz': no component of X has"},
      {R"(<Knob steps="many"/>)", "Bad: field 'steps': 'many' is not a whole number"},
      {R"(<Knob name="X" spare="Gone"/>)", "Bad/X: field 'spare': there is no Template 'Gone'"},
      {R"(<Knob name="X" onPush="OnNothing"/>)", "Bad/X: field 'onPush': there is no method 'OnNothing'"},
      {R"(<Knob name="X" onPush="SetActive"/>)", "Bad/X: field 'onPush': SetActive needs an argument"},
      {R"(<Object name="X" anchor="middle"/>)", "Bad/X: field 'anchor'"},
      {R"(<Nonsense name="X"/>)", "<Nonsense> is neither a component nor a style"},
      {R"(<Use name="X" template="Bad"/>)", "<Use> template: 'Bad' refers to itself"},
      {R"(<Object name="X">)", "Start-end tags mismatch"},
  };
  for (const auto& [element, message] : cases) {
    AddContent("Bad.xml", "<Object>\n" + element + "</Object>");
    EXPECT_THAT(ErrorOf([] { Assets::Load<Template>("Bad"); }), HasSubstr("Bad.xml:2: " + message));
  }
}

}  // namespace
}  // namespace velmarsk
