#include "engine/nav/nav_agent.hpp"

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
  problemsOver();
  destination_ = crowd->destination(id_);
  hasDestination_ = true;
  return true;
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
  problemsOver();
  return true;
}

void NavAgent::reportOnce(const std::string& problem) {
  if (reported_) return;
  reported_ = true;
  engine().log().error("NavAgent '" + object().path() + "': " + problem + " (logged once until a request succeeds)", "nav");
}

float NavAgent::remainingDistance() const {
  if (!service_ || id_ < 0) return hasDestination_ ? NavCrowd::kUnknownDistance : 0.0f;
  return service_->crowd().remainingDistance(id_);
}

bool NavAgent::pathPending() const { return service_ && id_ >= 0 && service_->crowd().pathPending(id_); }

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

void NavAgent::onDisable() {
  if (service_) service_->suspend(*this);
}

void NavAgent::onDestroy() {
  if (service_) service_->detach(*this);
  service_ = nullptr;
  id_ = -1;
}

}  // namespace cc
