#pragma once

#include <span>
#include <utility>
#include <vector>

namespace velmarsk {

class Collider;

/// The pairs of colliders that overlap, are on layers that meet, and of which at least one is a trigger. Box2D cannot
/// do this for us: it pairs nothing unless one side is dynamic.
std::vector<std::pair<Collider*, Collider*>> SweepTriggers(std::span<Collider* const> colliders);

}  // namespace velmarsk
