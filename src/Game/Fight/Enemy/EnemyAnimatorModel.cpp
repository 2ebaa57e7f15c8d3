/*
 * Switches a frame-animated enemy between its strips and hands sorting changes to each of them.
 * The free helpers accept an unset strip, so the methods call them without checks. The second
 * class deals with its attacking strip itself and leaves the other two to the first.
 */
#include "Game/Fight/Enemy/EnemyAnimatorModel.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {
namespace {

void Show(const Ref<Flipbook>& mesh, bool shown) {
  if (!mesh) {
    return;
  }
  mesh->SetEnabled(shown);
  // Enabling the component is not enough after an attack, which deactivates the running strip's
  // whole object.
  if (shown && !mesh->Object().IsActiveSelf()) {
    mesh->Object().SetActive(true);
  }
}

void Sort(const Ref<Flipbook>& mesh, std::string_view layerName) {
  if (mesh) {
    mesh->sortingLayer = SortingLayer::Named(layerName);
  }
}

void Sort(const Ref<Flipbook>& mesh, int order) {
  if (mesh) {
    mesh->sortingOrder = order;
  }
}

}  // namespace

void EnemyAnimatorModel::ShowDieOrAlive(bool isDie) {
  Show(runMesh, !isDie);
  Show(dieMesh, isDie);
}

void EnemyAnimatorModel::SetSortLayer(std::string_view layerName) {
  Sort(runMesh, layerName);
  Sort(dieMesh, layerName);
}

void EnemyAnimatorModel::SetSortOrder(int order) {
  Sort(runMesh, order);
  Sort(dieMesh, order);
}

void EnemyAnimatorModel2::ShowDieOrAlive(bool isDie) {
  // Deactivates the object, since ShowAttAnimation restarts this strip only when it finds the
  // object inactive.
  if (attMesh) {
    attMesh->Object().SetActive(false);
  }
  EnemyAnimatorModel::ShowDieOrAlive(isDie);
}

void EnemyAnimatorModel2::SetSortLayer(std::string_view layerName) {
  EnemyAnimatorModel::SetSortLayer(layerName);
  Sort(attMesh, layerName);
}

void EnemyAnimatorModel2::SetSortOrder(int order) {
  EnemyAnimatorModel::SetSortOrder(order);
  Sort(attMesh, order);
}

void EnemyAnimatorModel2::WhenWoken() {
  EnemyAnimatorModel::WhenWoken();
  if (runMesh) {
    runMesh->Restart();
  }
}

}  // namespace velmarsk
