#pragma once
// Marks an object as ground agents can walk or drive on. Its shape is a box from the object's
// transform (position, rotation, scale) times `size`, or the triangles of its mesh when
// `fromMesh` is set and the navigation service has a mesh provider.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_geometry.hpp"

namespace cc {

class NavService;

class NavSurface : public Component {
 public:
  Vec3 size = Vec3::one();  // local box size, scaled by the transform
  Vec3 center;              // local box centre
  bool fromMesh = false;

  // World box of this surface.
  NavBox box() const;
  // Asks for a rebuild after its shape changed.
  void refresh();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavService;
  NavService* service_ = nullptr;
};

// World box of a (center, size) pair under a transform; shared with obstacles.
NavBox navBoxOf(const Transform& t, Vec3 center, Vec3 size);

}  // namespace cc
