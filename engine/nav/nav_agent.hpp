#pragma once
// An object that moves itself along the navigation mesh: give it a destination and the
// navigation service steers it there each frame, writing the position (and heading) into the
// object's transform.
#include <set>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_crowd.hpp"

namespace cc {

class NavService;

class NavAgent : public Component {
 public:
  // Configured values; changes are picked up on the next frame.
  float speed = 3.5f;
  float acceleration = 8.0f;
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  // height of the object's origin above the mesh
  bool updateRotation = true;
  bool obstacleAvoidance = true;

  // False (with an error line) when the point or the agent is off the mesh.
  bool setDestination(Vec3 target);
  // Aims at the mesh point nearest the target within `searchRadius` metres across, for goals
  // that stand beside the mesh (a vehicle off the road); false when none is that near.
  bool setDestinationNear(Vec3 target, float searchRadius);
  Vec3 destination() const { return destination_; }
  void resetPath();
  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped);
  // Teleports to the nearest mesh point; an active destination is planned again from there.
  bool warp(Vec3 position);

  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const;
  bool isOnNavMesh() const;
  Vec3 velocity() const;
  Vec3 nextPosition() const;
  void setNextPosition(Vec3 p) { warp(p); }

  NavAgentParams params() const;
  // The agent's id in the service's crowd (-1 while not attached).
  int crowdId() const { return id_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class NavService;
  NavService* service_ = nullptr;
  int id_ = -1;
  Vec3 destination_;
  bool hasDestination_ = false;
  bool stopped_ = false;
  NavAgentParams tried_;  // last values handed to the crowd, to notice changes
  // An agent asked every frame to reach a point off the mesh would log every frame: each kind
  // of problem (its text without the coordinates) is logged once in the agent's life.
  void reportOnce(const std::string& problem);
  std::set<std::string> reported_;
};

}  // namespace cc
