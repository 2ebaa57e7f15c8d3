/*
 * Checks how a view component and the logic registered for it live together. The fixture pairs
 * CellBase with Cell, so spawning a CellBase also makes a Cell, which writes each callback into
 * its notes. The tests then compare those notes, or the logics handed out for a list of views.
 */
#include "Core/View/ComponentBase.h"
#include "Core/View/RegisterView.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class CellBase : public ComponentBase {
  TEMPLATE_FIELDS(CellBase, ComponentBase, )
};

class FancyCellBase : public CellBase {
  TEMPLATE_FIELDS(FancyCellBase, CellBase, )
};

class Cell : public LogicOf<CellBase> {
 public:
  void OnBase() override { notes += "base "; }
  void OnAwake() override { notes += "awake "; }
  void OnEnabled() override { notes += "enabled "; }
  void OnStart() override { notes += "start "; }
  // Writes "ticking" if the update action is still set, so the test also proves that it is cleared
  // before this call.
  void OnDisabled() override { notes += _view->OnUpdateAction() ? "ticking " : "disabled "; }
  void Tick() { notes += "tick "; }
  void Tock() { notes += "tock "; }

  std::string notes;
};

class ComponentBaseTest : public GameTest {
 protected:
  ComponentBaseTest() {
    RegisterView<CellBase, Cell>();
    RegisterComponents<FancyCellBase>();
  }
};

TEST_F(ComponentBaseTest, ALogicFollowsItsViewsLifeAndTicksEndWithEachDisable) {
  const auto object = Spawn("<CellBase/>");
  const Ref<Cell> cell = UITools::GetComponentLogic<Cell>(object);
  cell->View().SetOnUpdateAction({cell.Get(), &Cell::Tick});
  // Replaces Tick as the update action, so a frame gives "tock" from the update and then "tick"
  // from the late update.
  cell->View().SetOnUpdateAction({cell.Get(), &Cell::Tock});
  cell->View().SetOnLateUpdateAction({cell.Get(), &Cell::Tick});
  RunFrames();
  object->SetActive(false);
  object->SetActive(true);
  RunFrames();
  EXPECT_EQ(cell->notes, "base awake enabled start tock tick disabled enabled ");

  object->Destroy();
  EXPECT_FALSE(cell) << "its callbacks end at once, not when the memory is freed";
}

TEST_F(ComponentBaseTest, OnlyTheExactViewClassGetsTheLogicAndOnlyOne) {
  EXPECT_FALSE(UITools::GetComponentLogic<Cell>(Spawn("<FancyCellBase/>")));
  EXPECT_THROW((RegisterView<CellBase, Cell>()), Error);
}

TEST_F(ComponentBaseTest, AListOfViewsFollowsACount) {
  const auto list = Spawn(R"(<Object><CellBase name="Original" active="false" scale="3"/></Object>)");
  const auto original = list->Child(0)->GetComponent<CellBase>();
  std::vector<Ref<CellBase>> views;

  EXPECT_EQ(UITools::GetOrCreateLogic4Template<Cell>(views, original, 3).size(), 3u);
  // Leaves a hole at the front, which the next call must fill with a fresh copy.
  views[0]->Object().Destroy();
  const std::vector<Ref<Cell>> shown = UITools::GetOrCreateLogic4Template<Cell>(views, original, 2);

  ASSERT_EQ(shown.size(), 2u);
  EXPECT_THAT(shown[0]->View().LocalScale(), IsAt(1, 1));
  EXPECT_FALSE(views[2]->Active());
  // The original, the two surviving copies and the replacement; the third view is only hidden,
  // ready for reuse.
  EXPECT_EQ(list->ChildCount(), 4);
}

}  // namespace
}  // namespace velmarsk
