#pragma once

#include "Game/UI/Store/QualityTypeBase.h"
