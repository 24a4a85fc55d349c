/*
 * Collects surfaces, obstacles and agents as they attach, turns the first two into one mesh, and
 * moves the agents over it through the crowd. Changes to the geometry only set dirty_; the build
 * itself happens at the next update(), mesh() call or scene load, so many changes in a frame cost
 * one build. The agent's id_ is its handle in the crowd, negative while it has none. Each update
 * runs build, parameter sync, crowd step and transform write in that order.
 */
#include "engine/nav/nav_service.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_obstacle.hpp"
#include "engine/nav/nav_surface.hpp"

namespace cc {
namespace {

template <class T>
void eraseRef(std::vector<Ref<T>>& list, const T& item) {
  // Empty references go too, so entries whose component has died don't pile up.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

std::string where(Vec3 p) {
  char buf[96];
  std::snprintf(buf, sizeof(buf), "(%g, %g, %g)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return buf;
}

}  // namespace

NavService::NavService(Engine& engine, NavBuildSettings settings) : engine_(engine), settings_(settings) {}

NavService::~NavService() {
  // Components that outlive the service must not call back into it.
  for (auto& r : surfaces_)
    if (r) r->service_ = nullptr;
  for (auto& r : obstacles_)
    if (r) r->service_ = nullptr;
  for (auto& r : agents_) {
    if (!r) continue;
    r->service_ = nullptr;
    // Ids belong to this service's crowd; -1 makes a later attach() elsewhere add the agent
    // afresh.
    r->id_ = -1;
  }
}

NavMesh& NavService::mesh() {
  if (dirty_) build(false);
  return mesh_;
}

void NavService::setBuildSettings(const NavBuildSettings& settings) {
  settings_ = settings;
  dirty_ = true;
}

void NavService::setMeshSource(NavMeshSource source) {
  meshSource_ = std::move(source);
  dirty_ = true;
}

NavPathFinder NavService::pathFinder() {
  // The function captures this, so whoever holds it must drop it before the service is destroyed.
  return [this](Vec3 from, Vec3 to, std::vector<Vec3>& corners) { return findPath(from, to, corners); };
}

bool NavService::rebuild() { return build(false); }

bool NavService::build(bool sceneLoad) {
  // Cleared before the work, so a failing build logs once and is not repeated every frame; it
  // waits for the next change, scene load or rebuild().
  dirty_ = false;
  NavGeometry g;
  std::vector<Vec3> verts;
  std::vector<int> tris;
  for (const auto& r : surfaces_) {
    NavSurface* s = r.get();
    if (!s || !s->isActiveAndEnabled()) continue;
    if (s->fromMesh) {
      verts.clear();
      tris.clear();
      if (meshSource_ && meshSource_(s->object(), verts, tris)) {
        g.addTriangles(verts, tris);
        continue;
      }
      engine_.log().error("NavSurface '" + s->object().path() + "': no mesh to take triangles from, using its box", "nav");
    }
    g.addBox(s->box());
  }
  for (const auto& r : obstacles_)
    if (r && r->isActiveAndEnabled()) g.addObstacle(r->box());
  bool ok = true;
  if (g.empty()) {
    // Having nothing to walk on is a valid result: the mesh is emptied and the build still returns
    // true.
    if (mesh_.valid()) mesh_.clear();
  } else if (!mesh_.build(g, settings_)) {
    engine_.log().error(mesh_.lastError(), "nav");
    // A mesh left from another scene would be worse than none.
    if (sceneLoad) mesh_.clear();
    ok = false;
  }
  // Needed on every outcome, since the crowd works on mesh_, which may just have been replaced or
  // cleared.
  crowd_.syncMesh();
  return ok;
}

void NavService::syncParams(NavAgent& a) {
  const NavAgentParams p = a.params();
  // tried_ holds the last values submitted, not the last accepted, so a rejected set is reported
  // once instead of on every update.
  if (p == a.tried_) return;
  a.tried_ = p;
  crowd_.setParams(a.id_, p);
  // Reading the values back shows whether the crowd took them.
  if (!(crowd_.params(a.id_) == p)) engine_.log().error("NavAgent '" + a.object().path() + "': " + crowd_.lastError(), "nav");
}

void NavService::writeTransform(NavAgent& a) {
  Transform& t = a.transform();
  t.setPosition(crowd_.position(a.id_) + Vec3{0, a.baseOffset, 0});
  if (!a.updateRotation) return;
  const Vec3 v = crowd_.velocity(a.id_);
  const Vec3 flat{v.x, 0, v.z};
  // Slower than 0.1 on the ground plane the old heading stays, as a tiny vector gives no steady
  // direction. A velocity of (0.06, 3, 0.06) has a flat length of about 0.085, so it doesn't turn
  // the agent.
  if (flat.length() > 0.1f) t.setRotation(Quat::lookRotation(flat));
}

void NavService::update(float dt) {
  if (dirty_) build(false);
  // Dead references must go first: the loops below dereference each entry unchecked.
  std::erase_if(agents_, [](const Ref<NavAgent>& r) { return !r; });
  for (auto& r : agents_)
    if (r->id_ >= 0 && r->isActiveAndEnabled()) syncParams(*r);
  crowd_.step(dt);
  for (auto& r : agents_)
    if (r->id_ >= 0 && r->isActiveAndEnabled() && crowd_.isOnMesh(r->id_)) writeTransform(*r);
}

void NavService::sceneUnloading(Scene&) {
  // Agents of the next scene must not be placed on this scene's ground.
  mesh_.clear();
  dirty_ = true;
}

void NavService::sceneLoaded(Scene&) {
  build(true);
  placeAgents();
}

void NavService::placeAgents() {
  for (auto& r : agents_) {
    NavAgent* a = r.get();
    if (!a || a->id_ < 0 || !a->isActiveAndEnabled()) continue;
    const Vec3 p = a->transform().position();
    if (!mesh_.valid()) {
      engine_.log().error("NavAgent '" + a->object().path() + "': the scene has no navigation mesh", "nav");
    } else if (crowd_.warp(a->id_, p)) {
      writeTransform(*a);
    } else {
      a->reportOnce("position " + where(p) + " is not on the navigation mesh");
    }
  }
}

void NavService::attach(NavSurface& s) {
  surfaces_.emplace_back(&s);
  dirty_ = true;
}

void NavService::detach(NavSurface& s) {
  eraseRef(surfaces_, s);
  dirty_ = true;
}

void NavService::attach(NavObstacle& o) {
  obstacles_.emplace_back(&o);
  dirty_ = true;
}

void NavService::detach(NavObstacle& o) {
  eraseRef(obstacles_, o);
  dirty_ = true;
}

void NavService::attach(NavAgent& a) {
  const Vec3 p = a.transform().position();
  if (a.id_ < 0) {
    // Recorded before adding, so the first syncParams() doesn't submit the same values again.
    a.tried_ = a.params();
    a.id_ = crowd_.addAgent(p, a.tried_);
    if (a.id_ < 0) {
      engine_.log().error("NavAgent '" + a.object().path() + "': " + crowd_.lastError(), "nav");
      return;
    }
    agents_.emplace_back(&a);
    crowd_.setStopped(a.id_, a.stopped_);
  } else {
    // Back from disabled: start from wherever the object is now.
    crowd_.warp(a.id_, p);
    crowd_.setEnabled(a.id_, true);
  }
  // During a scene change the mesh is cleared, so an agent attaching then is neither placed nor
  // reported here; placeAgents() does that after the build.
  if (mesh_.valid()) {
    if (crowd_.isOnMesh(a.id_)) writeTransform(a);
    else a.reportOnce("position " + where(p) + " is not on the navigation mesh");
  }
}

// Keeps the id and the list entry, which lets attach() resume the same crowd agent; detach() gives
// up both.
void NavService::suspend(NavAgent& a) {
  if (a.id_ >= 0) crowd_.setEnabled(a.id_, false);
}

void NavService::detach(NavAgent& a) {
  if (a.id_ >= 0) crowd_.removeAgent(a.id_);
  a.id_ = -1;
  eraseRef(agents_, a);
}

bool NavService::warpAgent(NavAgent& a, Vec3 position) {
  if (a.id_ < 0 || !crowd_.warp(a.id_, position)) return false;
  if (a.isActiveAndEnabled()) writeTransform(a);
  return true;
}

}  // namespace cc
