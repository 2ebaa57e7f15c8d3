#pragma once

#include "Engine/Base/Action.h"

namespace velmarsk {

/// A rule that decides a red dot, and keeps watching what it depends on.
class IRedDotChecker : public Tracked {
 public:
  /// Works out the first result, which is not reported.
  virtual void Init() = 0;
  virtual bool Result() const = 0;

  ActionOf<bool> OnResultChange;
};

}  // namespace velmarsk
