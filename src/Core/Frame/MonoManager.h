#pragma once

#include "Core/Frame/TickLists.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Task.h"

namespace velmarsk {

class MonoController;

/// The way to the frame driver. Its first use creates the driver.
class MonoManager : public Singleton<MonoManager>, public TickLists {
 public:
  MonoManager();

  /// Does nothing itself: reaching the instance is what starts the driver.
  void Init() {}
  MonoController& Controller() const { return *_controller; }

  /// Starts a routine that outlasts scene changes.
  Lifetime StartCoroutine(Task<> routine);
  void StopCoroutine(Lifetime routine);
  void StopAllCoroutines();

 private:
  Ref<MonoController> _controller;
};

}  // namespace velmarsk
