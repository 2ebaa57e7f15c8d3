#pragma once

#include <string>

#include "Engine/Base/Registry.h"
#include "Engine/Scene/Component.h"

namespace velmarsk {

class Image;
class Text;
struct AssetLocator;

struct BootOptions : Singleton<BootOptions> {
  /// Skips the check for content updates. Only tests switch it off.
  bool FORCE_TEST = true;
};

/// The one component of the boot scene. It brings the downloadable content up to date if it is meant to, runs the start
/// hooks of the code packages and enters the login scene. An error in any step is logged and ends the boot there.
class Entry : public Component {
 public:
  static std::string GetVersion();
  static int GetVersionCode();

  /// Sets the bar, and the size line such as "750K/1500K" or "1.23M/3.46M". Both numbers are bytes.
  void SetProgress(float cur, float total) const;
  void SetVersion(std::string text) const;
  void SetTextDes(std::string text) const;

 protected:
  void WhenStarted() override;

 private:
  Task<> Boot();
  Task<> UpdateContent();
  /// False if the download failed, which does not stop the boot.
  Task<bool> DownloadGroups(const AssetLocator& locator);
  void RunStartHooks() const;

  /// The panel that shows an update.
  Ref<GameObject> _base;
  Ref<Image> _bar;
  Ref<Text> _textDes;
  Ref<Text> _textProgress;
  Ref<Text> _textVersion;
  std::string _loginSceneRef;
  std::string _hotUpdateDllLabelRef;

  TEMPLATE_FIELDS(Entry, Component, _base, _bar, _textDes, _textProgress, _textVersion, _loginSceneRef,
                  _hotUpdateDllLabelRef)
};

}  // namespace velmarsk
