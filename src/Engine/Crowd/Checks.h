#pragma once

#include <string_view>

#include "Engine/Base/Math.h"

// Crowd numbers end in square roots, divisions and grid cells, where a NaN or a huge value spreads to every agent
// around. So each one that comes in passes one of these, which throw an Error naming `what` for a number that is not
// finite and of a sane size. Not for use outside this folder.
namespace velmarsk::crowd {

void RequireSane(std::string_view what, float value);
void RequireSane(std::string_view what, Vec2 value);
void RequireNotNegative(std::string_view what, float value);
void RequirePositive(std::string_view what, float value);

}  // namespace velmarsk::crowd
