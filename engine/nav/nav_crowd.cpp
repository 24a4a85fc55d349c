/*
 * Moves agents over the navigation mesh on top of Detour's crowd. Each agent keeps its id in
 * agents_ until removed, and crowdIndex links it to a Detour slot, with -1 for one that is
 * disabled or could not be placed. The Detour crowd is disposable: when the mesh generation
 * changes it is rebuilt, and agents are placed again from their stored position, parameters and
 * destination. step sets speed limits, runs Detour's update and copies the results back, and
 * position and velocity are answered from that copy.
 */
#include "engine/nav/nav_crowd.hpp"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/nav/nav_mesh.hpp"

namespace cc {
namespace {

constexpr float kArriveDistance = 0.05f;
constexpr int kLookAheadCorners = 8;
constexpr int kRemainingCorners = 256;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof(buf), "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

bool pending(const dtCrowdAgent* ag) {
  return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool validParams(const NavAgentParams& p) {
  // A zero radius would divide by zero inside Detour's steering.
  return std::isfinite(p.radius) && p.radius >= 0.01f && std::isfinite(p.height) && p.height > 0 &&
         std::isfinite(p.speed) && p.speed >= 0 && std::isfinite(p.acceleration) && p.acceleration >= 0;
}

dtCrowdAgentParams detourParams(const NavAgentParams& p, float maxSpeed, bool avoid) {
  dtCrowdAgentParams d;
  // Clears the fields not set below, which Detour would otherwise copy as garbage.
  std::memset(&d, 0, sizeof(d));
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = maxSpeed;
  d.collisionQueryRange = p.radius * 12.0f;
  d.pathOptimizationRange = p.radius * 30.0f;
  d.separationWeight = 2.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoid) d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  d.obstacleAvoidanceType = 0;
  d.queryFilterType = 0;
  return d;
}

}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : mesh_(mesh), maxAgents_(std::max(1, maxAgents)), maxAgentRadius_(std::max(0.1f, maxAgentRadius)) {
  rebuildCrowd();
}

NavCrowd::~NavCrowd() = default;

NavCrowd::Agent* NavCrowd::find(int id) {
  if (id < 0 || static_cast<size_t>(id) >= agents_.size() || !agents_[static_cast<size_t>(id)].alive) return nullptr;
  return &agents_[static_cast<size_t>(id)];
}

const NavCrowd::Agent* NavCrowd::find(int id) const {
  return const_cast<NavCrowd*>(this)->find(id);
}

// Has to run before a change touches crowd_ or a crowdIndex, since a rebuild replaces both. It
// does not resize agents_, so an Agent pointer found earlier stays valid.
void NavCrowd::syncMesh() {
  if (mesh_.generation() != meshGeneration_) rebuildCrowd();
}

void NavCrowd::rebuildCrowd() {
  // The old crowd points into the old mesh: drop every slot, then place agents again.
  for (Agent& a : agents_) a.crowdIndex = -1;
  crowd_.reset();
  // Recorded even if the steps below fail, so a bad mesh is not retried on each call but only at
  // its next generation.
  meshGeneration_ = mesh_.generation();
  if (!mesh_.valid()) return;
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(maxAgents_, maxAgentRadius_, mesh_.detourMesh())) {
    crowd_.reset();
    error_ = "nav crowd: could not set up " + std::to_string(maxAgents_) + " agents";
    return;
  }
  // Slot 0 is the one detourParams selects for every agent, so this one change tunes avoidance for
  // all.
  dtObstacleAvoidanceParams oa = *crowd_->getObstacleAvoidanceParams(0);
  oa.velBias = 0.5f;
  oa.adaptiveDivs = 7;
  oa.adaptiveRings = 2;
  oa.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &oa);
  for (Agent& a : agents_) {
    if (a.alive && a.enabled && place(a, a.position)) requestMove(a);
  }
}

// Snaps the point to the mesh and takes a crowd slot there. The agent must not hold a slot
// already, or that slot would be lost. On failure the agent is unchanged and error_ has the
// reason.
bool NavCrowd::place(Agent& a, Vec3 p) {
  if (!crowd_) {
    error_ = "nav crowd: no navigation mesh to place an agent on";
    return false;
  }
  Vec3 snapped;
  if (!mesh_.nearestPoint(p, snapped)) {
    error_ = "nav crowd: agent position " + text(p) + " is not on the navigation mesh";
    return false;
  }
  const dtCrowdAgentParams prm = detourParams(a.params, a.params.speed, a.params.avoidance);
  const float pos[3] = {snapped.x, snapped.y, snapped.z};
  const int ci = crowd_->addAgent(pos, &prm);
  if (ci < 0) {
    error_ = "nav crowd: crowd is full (" + std::to_string(maxAgents_) + " agents)";
    return false;
  }
  a.crowdIndex = ci;
  a.position = snapped;
  a.velocity = {};
  a.appliedSpeed = a.params.speed;
  a.appliedAvoidance = a.params.avoidance;
  a.remainingCache = -1;
  return true;
}

void NavCrowd::unplace(Agent& a) {
  if (a.crowdIndex >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex);
  a.crowdIndex = -1;
  a.velocity = {};
}

// Starts planning towards the stored destination, or does nothing if the agent has no slot, no
// destination, is stopped or has arrived. That lets callers use it after a change of state without
// checking first.
void NavCrowd::requestMove(Agent& a) {
  a.remainingCache = -1;
  if (a.crowdIndex < 0 || !crowd_ || !a.hasDestination || a.stopped || a.arrived) return;
  const float pos[3] = {a.destination.x, a.destination.y, a.destination.z};
  const Vec3 e = mesh_.settings().queryHalfExtents;
  const float ext[3] = {e.x, e.y, e.z};
  // Only the point is stored, and a polygon reference belongs to one build of the mesh, so it is
  // looked up again each time.
  dtPolyRef ref = 0;
  float pt[3];
  if (dtStatusFailed(mesh_.detourQuery()->findNearestPoly(pos, ext, crowd_->getFilter(0), &ref, pt)) || !ref) {
    error_ = "nav crowd: destination " + text(a.destination) + " is not on the navigation mesh";
    return;
  }
  crowd_->requestMoveTarget(a.crowdIndex, ref, pt);
}

// maxSpeed and avoid are given apart from a.params because step changes them for a while near a
// goal without touching the configured values.
void NavCrowd::applyParams(Agent& a, float maxSpeed, bool avoid) {
  if (a.crowdIndex < 0 || !crowd_) return;
  const dtCrowdAgentParams prm = detourParams(a.params, maxSpeed, avoid);
  crowd_->updateAgentParameters(a.crowdIndex, &prm);
  a.appliedSpeed = maxSpeed;
  a.appliedAvoidance = avoid;
}

// Off the mesh or with the crowd full, the agent still gets an id but no slot; -1 comes back only
// for bad input. Ids of removed agents are used again, lowest first, so an old id may come to mean
// another agent.
int NavCrowd::addAgent(Vec3 position, const NavAgentParams& params) {
  if (!finite(position) || !validParams(params)) {
    error_ = "nav crowd: bad agent position or parameters";
    return -1;
  }
  syncMesh();
  Agent a;
  a.alive = true;
  a.params = params;
  a.position = position;
  place(a, position);
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (!agents_[i].alive) {
      agents_[i] = a;
      return static_cast<int>(i);
    }
  }
  agents_.push_back(a);
  return static_cast<int>(agents_.size() - 1);
}

void NavCrowd::removeAgent(int id) {
  Agent* a = find(id);
  if (!a) return;
  syncMesh();
  unplace(*a);
  *a = Agent{};
}

bool NavCrowd::contains(int id) const { return find(id) != nullptr; }

int NavCrowd::agentCount() const {
  int n = 0;
  for (const Agent& a : agents_) n += a.alive ? 1 : 0;
  return n;
}

// False as soon as the mesh has changed, even before the rebuild: const queries cannot call
// syncMesh, and the old slots belong to the old mesh.
bool NavCrowd::isOnMesh(int id) const {
  const Agent* a = find(id);
  return a && a->crowdIndex >= 0 && mesh_.generation() == meshGeneration_;
}

bool NavCrowd::setDestination(int id, Vec3 target) {
  Agent* a = find(id);
  if (!a) return false;
  syncMesh();
  Vec3 snapped;
  if (!finite(target) || !mesh_.nearestPoint(target, snapped)) {
    error_ = "nav crowd: destination " + text(target) + " is not on the navigation mesh";
    return false;
  }
  // A disabled agent may take a destination, which setEnabled requests later. An enabled one
  // without a slot has nowhere to start from.
  if (a->enabled && a->crowdIndex < 0) {
    error_ = "nav crowd: agent at " + text(a->position) + " is not on the navigation mesh";
    return false;
  }
  a->destination = snapped;
  a->hasDestination = true;
  a->arrived = false;
  requestMove(*a);
  return true;
}

Vec3 NavCrowd::destination(int id) const {
  const Agent* a = find(id);
  return a ? a->destination : Vec3{};
}

bool NavCrowd::hasDestination(int id) const {
  const Agent* a = find(id);
  return a && a->hasDestination;
}

void NavCrowd::resetPath(int id) {
  Agent* a = find(id);
  if (!a) return;
  syncMesh();
  a->hasDestination = false;
  a->arrived = false;
  a->remainingCache = -1;
  // crowd_ is not checked because a rebuild clears every index before dropping the crowd, so an
  // index of 0 or more implies one.
  if (a->crowdIndex >= 0) crowd_->resetMoveTarget(a->crowdIndex);
}

void NavCrowd::setStopped(int id, bool stopped) {
  Agent* a = find(id);
  if (!a || a->stopped == stopped) return;
  syncMesh();
  a->stopped = stopped;
  a->remainingCache = -1;
  if (a->crowdIndex < 0) return;
  // Without a target the crowd brakes the agent to a halt at its acceleration.
  if (stopped) crowd_->resetMoveTarget(a->crowdIndex);
  else requestMove(*a);
}

bool NavCrowd::isStopped(int id) const {
  const Agent* a = find(id);
  return a && a->stopped;
}

void NavCrowd::setEnabled(int id, bool enabled) {
  Agent* a = find(id);
  if (!a || a->enabled == enabled) return;
  syncMesh();
  a->enabled = enabled;
  a->remainingCache = -1;
  if (!enabled) unplace(*a);
  else if (place(*a, a->position)) requestMove(*a);
}

bool NavCrowd::isEnabled(int id) const {
  const Agent* a = find(id);
  return a && a->enabled;
}

bool NavCrowd::warp(int id, Vec3 position) {
  Agent* a = find(id);
  if (!a) return false;
  syncMesh();
  Vec3 snapped;
  if (!finite(position) || !mesh_.nearestPoint(position, snapped)) {
    error_ = "nav crowd: warp target " + text(position) + " is not on the navigation mesh";
    return false;
  }
  if (!a->enabled) {
    a->position = snapped;
    a->velocity = {};
    return true;
  }
  // Leaving and rejoining gives the agent a fresh corridor at the new point. A goal already
  // reached stays reached, since requestMove skips arrived agents.
  unplace(*a);
  if (!place(*a, snapped)) return false;
  requestMove(*a);
  return true;
}

void NavCrowd::setParams(int id, const NavAgentParams& params) {
  Agent* a = find(id);
  if (!a) return;
  if (!validParams(params)) {
    error_ = "nav crowd: bad agent parameters (radius must be > 0, height > 0, speed and acceleration >= 0)";
    return;
  }
  syncMesh();
  a->params = params;
  applyParams(*a, params.speed, params.avoidance);
}

NavAgentParams NavCrowd::params(int id) const {
  const Agent* a = find(id);
  return a ? a->params : NavAgentParams{};
}

// For an unknown id this edits default parameters that setParams then discards; a negative or NaN
// speed is refused and the old one kept.
void NavCrowd::setSpeed(int id, float speed) {
  NavAgentParams p = params(id);
  p.speed = speed;
  setParams(id, p);
}

void NavCrowd::setAcceleration(int id, float acceleration) {
  NavAgentParams p = params(id);
  p.acceleration = acceleration;
  setParams(id, p);
}

void NavCrowd::setAutoBraking(int id, bool on) {
  NavAgentParams p = params(id);
  p.autoBraking = on;
  setParams(id, p);
}

Vec3 NavCrowd::position(int id) const {
  const Agent* a = find(id);
  return a ? a->position : Vec3{};
}

Vec3 NavCrowd::velocity(int id) const {
  const Agent* a = find(id);
  return a ? a->velocity : Vec3{};
}

bool NavCrowd::hasArrived(int id) const {
  const Agent* a = find(id);
  return a && a->arrived;
}

bool NavCrowd::pathPending(int id) const {
  const Agent* a = find(id);
  if (!a || !a->hasDestination || a->arrived || a->stopped || !isOnMesh(id)) return false;
  return pending(crowd_->getAgent(a->crowdIndex));
}

// Measures the way still to go on demand and caches it until a step or a change of state clears
// the cache. Gives 0 without a destination and kUnknownDistance while there is no path or slot.
float NavCrowd::remainingDistance(int id) const {
  const Agent* a = find(id);
  if (!a || !a->hasDestination) return 0;
  // The goal is where the agent came to rest, so this is 0 until something moves it away.
  if (a->arrived) return distance(a->position, a->goal);
  if (!isOnMesh(id)) return kUnknownDistance;
  if (a->remainingCache >= 0) return a->remainingCache;
  float result = kUnknownDistance;
  dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex);
  // Stopping dropped the crowd's target, so the route is measured on the mesh instead.
  if (a->stopped) {
    const float len = mesh_.pathLength(a->position, a->destination);
    if (len >= 0) result = len;
  } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    float cv[kRemainingCorners * 3];
    unsigned char cf[kRemainingCorners];
    dtPolyRef cp[kRemainingCorners];
    const int n = ag->corridor.findCorners(cv, cf, cp, kRemainingCorners, mesh_.detourQuery(), crowd_->getFilter(0));
    Vec3 prev = vec(ag->npos);
    result = 0;
    for (int i = 0; i < n; ++i) {
      const Vec3 c = vec(&cv[i * 3]);
      result += distance(prev, c);
      prev = c;
    }
  }
  a->remainingCache = result;
  return result;
}

// Chooses the top speed to hand Detour for this step. The result can exceed the configured speed,
// because it is inflated to cancel Detour's own slowdown. arrives tells step to finish the move
// now, and avoid whether to steer round others.
float NavCrowd::speedLimit(Agent& a, dtCrowdAgent* ag, float dt, bool& arrives, bool& avoid) {
  arrives = false;
  avoid = a.params.avoidance;
  const NavAgentParams& p = a.params;
  const float speedNow = vec(ag->vel).length();
  // Stopping from speed v at deceleration a takes v * v / (2a): 3.5 m/s at 8 m/s2 needs 12.25 /
  // 16, about 0.77 m.
  const float brakeDistance = p.autoBraking && p.acceleration > 0 ? p.speed * p.speed / (2.0f * p.acceleration) : 0.0f;
  // Far from the goal nothing below applies: skip the corner search, which walks the whole
  // corridor along a long straight road.
  if (ag->ncorners > 0 && !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
    float known = 0;
    Vec3 prev = vec(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
      known += distance(prev, vec(&ag->cornerVerts[i * 3]));
      prev = vec(&ag->cornerVerts[i * 3]);
    }
    // Adds up the distances at which the rules below start to act, plus a metre to spare. With a
    // radius of 0.5, 3.5 m/s and a dt of 0.1 that is 1 + 0.77 + 0.35 + 1, about 3.1 m.
    if (known > 2.0f * p.radius + brakeDistance + speedNow * dt + 1.0f) return p.speed;
  }
  float cv[kLookAheadCorners * 3];
  unsigned char cf[kLookAheadCorners];
  dtPolyRef cp[kLookAheadCorners];
  const int n = ag->corridor.findCorners(cv, cf, cp, kLookAheadCorners, mesh_.detourQuery(), crowd_->getFilter(0));
  const Vec3 pos = vec(ag->npos);
  if (n == 0) {  // already on the end of the corridor
    arrives = true;
    return p.speed;
  }
  const bool endKnown = (cf[n - 1] & DT_STRAIGHTPATH_END) != 0;
  float d = 0;
  Vec3 prev = pos;
  for (int i = 0; i < n; ++i) {
    d += distance(prev, vec(&cv[i * 3]));
    prev = vec(&cv[i * 3]);
  }
  // Close enough to reach within this step: at 3.5 m/s and a dt of 0.02 that is 0.07 m, more than
  // the 0.05 minimum.
  if (endKnown && d <= std::max(kArriveDistance, speedNow * dt)) {
    arrives = true;
    return p.speed;
  }
  float v = p.speed;
  // Brake at the agent's own acceleration so it comes to rest on the goal.
  if (p.autoBraking && endKnown) v = std::min(v, std::sqrt(2.0f * p.acceleration * d));
  // On the last straight leg, avoidance would shy away from the mesh edge a goal often sits
  // on (and brake for walls beyond it): drive straight in.
  if (endKnown && n == 1 && d < 2.0f * p.radius + brakeDistance) avoid = false;
  // Detour itself scales the speed down linearly within two radii of a goal it can see;
  // undo that so the braking above (or none) is what the agent does.
  if (endKnown && n <= DT_CROWDAGENT_MAX_CORNERS) {
    const float slow = 2.0f * p.radius;
    const Vec3 last = vec(&cv[(n - 1) * 3]);
    const float d2 = std::hypot(last.x - pos.x, last.z - pos.z);
    // With a radius of 0.5 and 0.25 m to go at 8 m/s2, braking gives v = 2; this makes it 8, and
    // Detour's factor of 0.25 brings it back to 2. The lower bound on d2 avoids a division by zero
    // on top of the goal.
    if (d2 < slow) v *= std::min(100.0f, slow / std::max(d2, 1e-3f));
  }
  return v;
}

// Puts the agent on the corridor's end instead of letting it creep or overshoot. The corridor is
// moved first and its resulting position copied into npos, so both agree. hasDestination stays
// set, with arrived telling that the move is done.
void NavCrowd::arrive(Agent& a, dtCrowdAgent* ag) {
  const float* target = ag->corridor.getTarget();
  ag->corridor.movePosition(target, mesh_.detourQuery(), crowd_->getFilter(0));
  std::memcpy(ag->npos, ag->corridor.getPos(), sizeof(ag->npos));
  std::memset(ag->vel, 0, sizeof(ag->vel));
  std::memset(ag->nvel, 0, sizeof(ag->nvel));
  crowd_->resetMoveTarget(a.crowdIndex);
  a.arrived = true;
  a.goal = vec(ag->npos);
  a.position = a.goal;
  a.velocity = {};
}

void NavCrowd::step(float dt) {
  // Written this way round, the first test also catches NaN.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  syncMesh();
  if (!crowd_) return;
  for (Agent& a : agents_) {
    if (!a.alive || a.crowdIndex < 0) continue;
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex);
    // Agents not under way start from their configured values, which undoes any braking limit left
    // from an earlier step.
    float limit = a.params.speed;
    bool avoid = a.params.avoidance;
    if (a.hasDestination && !a.arrived && !a.stopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        ag->state == DT_CROWDAGENT_STATE_WALKING) {
      bool arrives = false;
      limit = speedLimit(a, ag, dt, arrives, avoid);
      if (arrives) {
        arrive(a, ag);
        limit = a.params.speed;
        avoid = a.params.avoidance;
      }
    }
    // Sent only on a change, and before update, which then uses the new limit in this same step.
    if (limit != a.appliedSpeed || avoid != a.appliedAvoidance) applyParams(a, limit, avoid);
  }
  crowd_->update(dt, nullptr);
  for (Agent& a : agents_) {
    if (!a.alive || a.crowdIndex < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    a.position = vec(ag->npos);
    a.velocity = vec(ag->vel);
    a.remainingCache = -1;
  }
}

}  // namespace cc
