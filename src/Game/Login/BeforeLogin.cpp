#include "Game/Login/BeforeLogin.h"

#include "Game/Common/UIDataExtend.h"

namespace velmarsk {

void BeforeLogin::Init() {
  UIDataExtend::Init();
}

}  // namespace velmarsk
