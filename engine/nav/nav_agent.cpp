/*
 * Ties a component to one agent in the navigation service's crowd. Enabling attaches it, disabling
 * suspends it and destroying detaches it; while there is no service or the id is negative, queries
 * return fallbacks and orders fail or are only noted locally. Destination, stopping and warping
 * are passed on to the crowd, and its failures are logged through a filter that lets each kind
 * through once.
 */
#include "engine/nav/nav_agent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_service.hpp"

namespace cc {

NavAgentParams NavAgent::params() const {
  NavAgentParams p;
  p.radius = radius;
  p.height = height;
  p.speed = speed;
  p.acceleration = acceleration;
  p.autoBraking = autoBraking;
  p.avoidance = obstacleAvoidance;
  return p;
}

bool NavAgent::setDestination(Vec3 target) {
  NavCrowd* crowd = service_ ? &service_->crowd() : nullptr;
  if (!crowd || id_ < 0) {
    engine().log().error("NavAgent '" + object().path() + "': setDestination needs an active agent", "nav");
    return false;
  }
  if (!crowd->setDestination(id_, target)) {
    reportOnce(crowd->lastError());
    return false;
  }
  // The crowd snaps the target to the mesh, so the point it really aims at is read back.
  destination_ = crowd->destination(id_);
  hasDestination_ = true;
  return true;
}

// Widens the search only when the usual box finds nothing. A target with a NaN or infinite
// coordinate skips the search and is left for setDestination to refuse.
bool NavAgent::setDestinationNear(Vec3 target, float searchRadius) {
  if (!service_ || id_ < 0) return setDestination(target);
  const NavMesh& mesh = service_->mesh();
  const Vec3 e = mesh.settings().queryHalfExtents;
  Vec3 snapped;
  const bool finiteTarget = std::isfinite(target.x) && std::isfinite(target.y) && std::isfinite(target.z);
  if (finiteTarget && !mesh.nearestPoint(target, snapped)) {
    // With a search radius of 40 and default half extents of 4, the box reaches 40 m sideways and
    // max(4, 10) = 10 m up and down.
    const float r = std::max(searchRadius, e.x);
    if (!mesh.nearestPoint(target, snapped, {r, std::max(e.y, r * 0.25f), r})) {
      reportOnce("nothing of the navigation mesh within " + std::to_string(static_cast<int>(r)) + " m of the destination (" +
                 std::to_string(static_cast<int>(target.x)) + ", " + std::to_string(static_cast<int>(target.z)) + ")");
      return false;
    }
    target = snapped;
  }
  return setDestination(target);
}

void NavAgent::resetPath() {
  hasDestination_ = false;
  if (service_ && id_ >= 0) service_->crowd().resetPath(id_);
}

void NavAgent::setStopped(bool stopped) {
  stopped_ = stopped;
  if (service_ && id_ >= 0) service_->crowd().setStopped(id_, stopped);
}

bool NavAgent::warp(Vec3 position) {
  if (!service_ || id_ < 0) {
    engine().log().error("NavAgent '" + object().path() + "': warp needs an active agent", "nav");
    return false;
  }
  if (!service_->warpAgent(*this, position)) {
    reportOnce(service_->crowd().lastError());
    return false;
  }
  return true;
}

void NavAgent::reportOnce(const std::string& problem) {
  // The cause without its numbers in brackets: the same trouble at another point is not news.
  std::string cause;
  // depth counts open brackets and text is kept only at zero, so "destination (3, 0, 7) is not"
  // and the same text with (5, 0, 1) reduce to one cause. A stray closing bracket is kept and does
  // not push the count below zero.
  int depth = 0;
  for (char c : problem) {
    depth += c == '(' ? 1 : 0;
    if (depth == 0) cause += c;
    depth -= (c == ')' && depth > 0) ? 1 : 0;
  }
  if (!reported_.insert(cause).second) return;
  engine().log().error("NavAgent '" + object().path() + "': " + problem + " (logged once)", "nav");
}

float NavAgent::remainingDistance() const {
  if (!service_ || id_ < 0) return hasDestination_ ? NavCrowd::kUnknownDistance : 0.0f;
  return service_->crowd().remainingDistance(id_);
}

bool NavAgent::pathPending() const { return service_ && id_ >= 0 && service_->crowd().pathPending(id_); }

// Waiting for a path, having arrived or having no known length all give false; a stopped agent
// whose route can still be measured gives true.
bool NavAgent::hasPath() const {
  if (!service_ || id_ < 0) return false;
  const NavCrowd& c = service_->crowd();
  return c.hasDestination(id_) && !c.hasArrived(id_) && !c.pathPending(id_) &&
         c.remainingDistance(id_) != NavCrowd::kUnknownDistance;
}

bool NavAgent::isOnNavMesh() const { return service_ && id_ >= 0 && service_->crowd().isOnMesh(id_); }

Vec3 NavAgent::velocity() const { return service_ && id_ >= 0 ? service_->crowd().velocity(id_) : Vec3{}; }

Vec3 NavAgent::nextPosition() const {
  return service_ && id_ >= 0 ? service_->crowd().position(id_) : transform().position();
}

void NavAgent::onEnable() {
  if (!service_) service_ = engine().service<NavService>();
  if (!service_) {
    engine().log().error("NavAgent '" + object().path() + "': no navigation service in this engine", "nav");
    return;
  }
  service_->attach(*this);
}

// Suspending keeps service_, while onDestroy forgets both it and the id, so later calls take the
// fallback branches.
void NavAgent::onDisable() {
  if (service_) service_->suspend(*this);
}

void NavAgent::onDestroy() {
  if (service_) service_->detach(*this);
  service_ = nullptr;
  id_ = -1;
}

}  // namespace cc
