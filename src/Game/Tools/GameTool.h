#pragma once

// All of GameTool. A file that needs one topic may include just that.
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolLists.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/GameToolWidgets.h"
