/*
 * Loads assets through the engine's fixture. A load that finds no file must not spoil a later one,
 * repeated loads must share one object, and reads must stay inside the mounted folder.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

Task<> LoadInto(AssetPtr<Template>* result) {
  *result = co_await Assets::LoadAsync<Template>("Things/Box");
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AnAssetIsParsedOnceAndAMissIsNotRemembered) {
  EXPECT_EQ(Assets::Load<Template>("Things/Box"), nullptr);
  AddContent("Things/Box.xml", "<Object/>");

  // The routine writes through a pointer to this local after it resumes, so the variable has to
  // outlive the frames run below.
  AssetPtr<Template> later;
  Routines::Start(this, LoadInto(&later));
  EXPECT_EQ(later, nullptr);
  RunFrames();

  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later, Assets::Load<Template>("Things/Box"));
  EXPECT_THAT(Assets::List("Things", ".xml"), ElementsAre("Things/Box"));
}

TEST_F(AssetsTest, NoPathLeavesTheContentFolder) {
  const TemporaryFolder outer;
  WriteFile(outer.Path() / "secret", "x");
  WriteFile(outer.Path() / "pack/inside", "x");
  std::filesystem::create_symlink(outer.Path() / "secret", outer.Path() / "pack/link");
  Assets::Mount(outer.Path() / "pack");

  EXPECT_TRUE(Assets::ReadBytes("inside"));
  // The explicit length keeps the embedded null; without it the last entry would shrink to
  // "inside", which does exist.
  const std::string escapes[] = {"../secret", "a/../../secret", outer.Path() / "secret", "link", "", {"inside\0x", 8}};
  for (const std::string& path : escapes) {
    EXPECT_FALSE(Assets::ReadBytes(path)) << path;
  }
}

}  // namespace
}  // namespace velmarsk
