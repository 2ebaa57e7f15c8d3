/*
 * Lays out map chunks around the role in three ways: a grid that streams along both axes, a column
 * that shifts up and down, and a single chunk with a wall obstacle. ChunkOf turns the role's
 * position into a chunk coordinate, and the two streaming managers move chunks only when it
 * changes. New chunks come from the pool under objName or, failing that, from the template. The
 * grid gives far chunks back to the pool, while the column moves its own from one end to the
 * other.
 */
#include "Game/Fight/Map/StreamingMapManagers.h"

#include <cmath>

#include "Core/Frame/MonoManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Map/CameraFollow.h"

namespace velmarsk {
namespace {

// The crowd-avoidance layer of a fixed map's wall, and how far inside the map it stands.
constexpr int kFixedWallLayer = 3;
constexpr float kFixedWallInset = 40;

/// The rendered box of the template and its children.
Rect RenderedBounds(const Ref<GameObject>& chunk) {
  Rect bounds{Vec2(0), Vec2(0)};
  bool first = true;
  if (!chunk) {
    return bounds;
  }
  for (const Ref<SpriteRenderer>& renderer : chunk->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    const Rect box = renderer->Bounds();
    // The first box replaces the zero rectangle, which would otherwise pull the origin into the
    // result: a lone box from 100 to 200 would measure 0 to 200.
    bounds = first ? box : Rect{glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    first = false;
  }
  return bounds;
}

/// Where the role is: the object that the camera follows, else the origin.
Vec2 RolePosition() {
  const Ref<CameraFollow> follow = CameraFollow::Current();
  return follow && follow->player ? Vec2(follow->player->Position()) : Vec2(0);
}

// Chunks are centred on the multiples of their size, hence the half: with size 100, -50 up to just
// below 50 is chunk 0, and 50 is chunk 1. Rounding down rather than towards zero puts -51 in chunk
// -1. A size of 0 gives chunk 0 instead of a division by it.
int ChunkOf(float coordinate, float size) {
  return size > 0 ? static_cast<int>(std::floor(coordinate / size + 0.5f)) : 0;
}

int64_t KeyOf(int col, int row) {
  // The column fills the upper 32 bits and the row the lower. Without the unsigned cast a negative
  // row would spread its sign bits over the column; column 1, row -1 is 0x00000001FFFFFFFF.
  return (static_cast<int64_t>(col) << 32) | static_cast<uint32_t>(row);
}

Ref<GameObject> NewChunk(const std::string& objName, const Ref<GameObject>& prefab, const Ref<GameObject>& parent) {
  if (Ref<GameObject> pooled = PoolManager::Instance().Get(objName)) {
    pooled->SetParent(parent);
    return pooled;
  }
  // Empty when neither the pool nor the template has anything to give, so callers test the result.
  return prefab ? Instantiate(prefab, parent) : Ref<GameObject>{};
}

Vec2 CameraSize() {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the screen's height stands in for the view's.
  const float height = camera ? 2 * camera->halfHeight : kScreenSize.y;
  return {height * kScreenSize.x / kScreenSize.y, height};
}

}  // namespace

// A streaming map has no bounds, so it leaves the arena's rectangle as it is and announces none.

void FourDirectionMapManager::WhenStarted() {
  _chunkSize = RenderedBounds(mapChunkPrefab).Height();
  if (_chunkSize <= 0) {
    return;
  }
  const Vec2 view = CameraSize();
  // viewColDistance is the reach in rows, from the view's height, and viewRowDistance the reach in
  // columns. With chunks of 10 and a view 12 wide and 20 high they are 2 and 4, a grid of 9
  // columns by 5 rows.
  viewColDistance = static_cast<int>(std::ceil(view.y / _chunkSize));
  viewRowDistance = 2 * static_cast<int>(std::ceil(view.x / _chunkSize));
  const Vec2 role = RolePosition();
  _roleChunk = KeyOf(ChunkOf(role.x, _chunkSize), ChunkOf(role.y, _chunkSize));
  // Anything but the role's chunk, so that the first frame lays out every chunk.
  const int64_t current = _roleChunk;
  _roleChunk = current + 1;
  OnFrame();
}

void FourDirectionMapManager::WhenEnabled() {
  MonoManager::Instance().AddUpdateAction({this, &FourDirectionMapManager::OnFrame});
}

void FourDirectionMapManager::WhenDisabled() {
  MonoManager::Instance().RemoveUpdateAction({this, &FourDirectionMapManager::OnFrame});
}

void FourDirectionMapManager::OnFrame() {
  if (_chunkSize <= 0) {
    return;
  }
  const Vec2 role = RolePosition();
  const int col = ChunkOf(role.x, _chunkSize);
  const int row = ChunkOf(role.y, _chunkSize);
  // While the role stays within its chunk, the frame's work ends here.
  if (KeyOf(col, row) == _roleChunk) {
    return;
  }
  _roleChunk = KeyOf(col, row);
  for (int x = col - viewRowDistance; x <= col + viewRowDistance; ++x) {
    for (int y = row - viewColDistance; y <= row + viewColDistance; ++y) {
      const int64_t key = KeyOf(x, y);
      // Chunks still in reach stay where they are; only the gaps are filled.
      if (_chunks.Find(key) != nullptr) {
        continue;
      }
      if (const Ref<GameObject> chunk = NewChunk(objName, mapChunkPrefab, Ref<GameObject>(&Object()))) {
        chunk->SetPosition(Vec3(static_cast<float>(x) * _chunkSize, static_cast<float>(y) * _chunkSize, 0));
        chunk->SetActive(true);
        _chunks[key] = chunk;
      }
    }
  }
  // Keys are collected first and removed afterwards, so that the map does not change while it is
  // walked.
  std::vector<int64_t> far;
  for (const auto& [key, chunk] : _chunks) {
    const int x = static_cast<int>(key >> 32);
    // The unsigned cast drops the column's bits, and the signed one restores the row's sign:
    // 0xFFFFFFFF becomes -1.
    const int y = static_cast<int>(static_cast<uint32_t>(key));
    if (std::abs(x - col) > viewRowDistance || std::abs(y - row) > viewColDistance) {
      far.push_back(key);
    }
  }
  // This comes after the gaps are filled, so these chunks can serve from the next change of chunk
  // on, not in this one.
  for (const int64_t key : far) {
    // Kept in the pool for a later chunk.
    PoolManager::Instance().Push(objName, *_chunks.Find(key));
    _chunks.erase(key);
  }
}

void VerticalDirectionMapManager::WhenStarted() {
  _chunkSize = RenderedBounds(mapChunkPrefab).Height();
  _roleRow = ChunkOf(RolePosition().y, _chunkSize);
  // The column has 2 * viewDistance + 1 rows with the role's in the middle, at x 0 wherever the
  // role stands sideways.
  for (int row = _roleRow - viewDistance; row <= _roleRow + viewDistance; ++row) {
    if (const Ref<GameObject> chunk = NewChunk(objName, mapChunkPrefab, Ref<GameObject>(&Object()))) {
      chunk->SetPosition(Vec3(0, static_cast<float>(row) * _chunkSize, 0));
      chunk->SetActive(true);
      _chunks.push_back(chunk);
    }
  }
}

void VerticalDirectionMapManager::WhenEnabled() {
  MonoManager::Instance().AddUpdateAction({this, &VerticalDirectionMapManager::OnFrame});
}

void VerticalDirectionMapManager::WhenDisabled() {
  MonoManager::Instance().RemoveUpdateAction({this, &VerticalDirectionMapManager::OnFrame});
}

void VerticalDirectionMapManager::OnFrame() {
  // The steps below take the first or last entry, which an empty column does not have.
  if (_chunkSize <= 0 || _chunks.empty()) {
    return;
  }
  const int row = ChunkOf(RolePosition().y, _chunkSize);
  // The column runs from bottom (first) to top (last).
  while (row < _roleRow) {
    // One chunk moves for each row crossed, so a jump over several rows is caught up within the
    // frame. With a viewDistance of 1 and rows -1 to 1, a step down to row -1 takes the chunk from
    // row 1 to row -2.
    --_roleRow;
    Ref<GameObject> top = _chunks.back();
    _chunks.pop_back();
    top->SetPosition(Vec3(0, static_cast<float>(_roleRow - viewDistance) * _chunkSize, 0));
    _chunks.insert(_chunks.begin(), top);
  }
  while (row > _roleRow) {
    ++_roleRow;
    Ref<GameObject> bottom = _chunks.front();
    _chunks.erase(_chunks.begin());
    bottom->SetPosition(Vec3(0, static_cast<float>(_roleRow + viewDistance) * _chunkSize, 0));
    _chunks.push_back(bottom);
  }
}

void FixedMapManager::WhenStarted() {
  const Vec2 role = RolePosition();
  // The chunk's coordinate serves as its position, as the fixed maps were laid out.
  const Vec3 center(static_cast<float>(ChunkOf(role.x, kChunkSize)), static_cast<float>(ChunkOf(role.y, kChunkSize)),
                    0);
  if (const Ref<GameObject> chunk = NewChunk(objName, mapChunkPrefab, Ref<GameObject>(&Object()))) {
    chunk->SetPosition(center);
    chunk->SetActive(true);
  }
  // Measured on the template, so the wall does not depend on whether a chunk was placed. The inset
  // comes off the whole width and height: 1000 becomes 960.
  const Rect bounds = RenderedBounds(mapChunkPrefab);
  FightManager::Instance().AddRectObstacle(center, std::ceil(bounds.Width() - kFixedWallInset),
                                           std::ceil(bounds.Height() - kFixedWallInset), kFixedWallLayer);
}

}  // namespace velmarsk
