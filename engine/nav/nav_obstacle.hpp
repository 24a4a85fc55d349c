#pragma once
// A box carved out of the navigation mesh (parked vehicles, buildings, barriers). The shape is
// read when the mesh is built; call refresh() after moving it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_geometry.hpp"

namespace cc {

class NavService;

class NavObstacle : public Component {
 public:
  Vec3 size = Vec3::one();
  Vec3 center;

  NavBox box() const;
  void refresh();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavService;
  NavService* service_ = nullptr;
};

}  // namespace cc
