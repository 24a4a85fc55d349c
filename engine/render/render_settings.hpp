#pragma once
// A scene's global look: fog and ambient light. Enabling it writes its values into the render
// service; so does changing a value while it is enabled. The fog switch stays global, so a
// behaviour may turn it off and on around one camera's render.
#include <span>
#include <string_view>
#include "engine/core/component.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

std::span<const std::string_view> enumNames(FogMode);

class RenderSettings : public Component {
 public:
  bool fog() const { return fog_.enabled; }
  void setFog(bool on) { fog_.enabled = on; apply(); }
  FogMode fogMode() const { return fog_.mode; }
  void setFogMode(FogMode m) { fog_.mode = m; apply(); }
  Color fogColor() const { return fog_.color; }
  void setFogColor(Color c) { fog_.color = c; apply(); }
  float fogStartDistance() const { return fog_.start; }
  void setFogStartDistance(float d) { fog_.start = d; apply(); }
  float fogEndDistance() const { return fog_.end; }
  void setFogEndDistance(float d) { fog_.end = d; apply(); }
  float fogDensity() const { return fog_.density; }
  void setFogDensity(float d) { fog_.density = d; apply(); }
  Color ambientSkyColor() const { return sky_; }
  void setAmbientSkyColor(Color c) { sky_ = c; apply(); }
  Color ambientGroundColor() const { return ground_; }
  void setAmbientGroundColor(Color c) { ground_ = c; apply(); }

  void onEnable() override { apply(); }

 private:
  void apply();
  FogParams fog_;
  Color sky_ = Lighting{}.ambientSky;
  Color ground_ = Lighting{}.ambientGround;
};

}  // namespace cc
