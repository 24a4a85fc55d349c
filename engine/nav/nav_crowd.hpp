#pragma once
// Agents that steer along a NavMesh with DetourCrowd: destinations, stopping, speed and
// acceleration limits, braking before the goal, warps. Agents are named by stable ids.
// The crowd must not outlive its mesh; a rebuilt mesh is picked up on the next call.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

class dtCrowd;
struct dtCrowdAgent;

namespace cc {

class NavMesh;

struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;          // m/s
  float acceleration = 8.0f;   // m/s^2, also the braking rate
  bool autoBraking = true;     // slow down to stop on the goal instead of arriving at full speed
  bool avoidance = true;       // steer around other agents
  bool operator==(const NavAgentParams&) const = default;
};

class NavCrowd {
 public:
  static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

  explicit NavCrowd(const NavMesh& mesh, int maxAgents = 128, float maxAgentRadius = 3.0f);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Adds an agent at the mesh point nearest `position`. Returns its id (or -1 for bad
  // parameters). An agent that could not be placed exists but is off the mesh (isOnMesh
  // false, lastError says why) until a warp puts it on.
  int addAgent(Vec3 position, const NavAgentParams& params = {});
  void removeAgent(int id);
  bool contains(int id) const;
  int agentCount() const;
  bool isOnMesh(int id) const;

  // False (keeping the old destination) when the point is off the mesh or the agent is.
  bool setDestination(int id, Vec3 target);
  Vec3 destination(int id) const;
  bool hasDestination(int id) const;
  void resetPath(int id);

  void setStopped(int id, bool stopped);
  bool isStopped(int id) const;
  void setEnabled(int id, bool enabled);
  bool isEnabled(int id) const;
  // Teleports to the mesh point nearest `position`; an active destination is planned again
  // from there. False (agent unchanged) when the point is off the mesh.
  bool warp(int id, Vec3 position);

  void setParams(int id, const NavAgentParams& params);
  NavAgentParams params(int id) const;
  void setSpeed(int id, float speed);
  void setAcceleration(int id, float acceleration);
  void setAutoBraking(int id, bool on);

  Vec3 position(int id) const;
  Vec3 velocity(int id) const;
  // Distance left along the path: 0 with no destination or once arrived, kUnknownDistance
  // while the path is being planned or none could be found.
  float remainingDistance(int id) const;
  bool pathPending(int id) const;
  // True once the agent has stopped on its (possibly nearest reachable) goal.
  bool hasArrived(int id) const;

  void step(float dt);
  // Picks up a rebuilt mesh now (every other call does it too) and places the agents again.
  void syncMesh();
  const std::string& lastError() const { return error_; }

 private:
  struct Agent {
    bool alive = false;
    int crowdIndex = -1;  // slot in the Detour crowd; -1 while disabled or off the mesh
    NavAgentParams params;
    bool enabled = true;
    bool stopped = false;
    bool hasDestination = false;
    bool arrived = false;
    Vec3 destination;
    Vec3 goal;  // where the agent stopped on arrival
    Vec3 position;
    Vec3 velocity;
    float appliedSpeed = -1;  // what Detour was last told, to skip needless updates
    bool appliedAvoidance = true;
    mutable float remainingCache = -1;
  };

  struct CrowdDeleter { void operator()(dtCrowd* c) const; };

  Agent* find(int id);
  const Agent* find(int id) const;
  void rebuildCrowd();
  bool place(Agent& a, Vec3 position);
  void unplace(Agent& a);
  void requestMove(Agent& a);
  void applyParams(Agent& a, float maxSpeed, bool avoid);
  void arrive(Agent& a, dtCrowdAgent* ag);
  float speedLimit(Agent& a, dtCrowdAgent* ag, float dt, bool& arrives, bool& avoid);

  const NavMesh& mesh_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::uint64_t meshGeneration_ = 0;
  int maxAgents_;
  float maxAgentRadius_;
  std::vector<Agent> agents_;
  std::string error_;
};

}  // namespace cc
