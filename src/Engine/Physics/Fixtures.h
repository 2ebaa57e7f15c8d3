#pragma once

#include <vector>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace velmarsk {

class Shape;

/// Gives `body` the pieces of a shape that is in its frame. Pieces too small or thin for Box2D, which would abort on
/// them, are left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Shape& shape, b2FixtureDef definition);

}  // namespace velmarsk
