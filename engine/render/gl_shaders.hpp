/*
 * Holds the shader text as paired vertex and fragment stages for lit meshes, a depth-only pass,
 * the sky, lines, particles and the 2D overlay. World-space colour runs through one shared fog
 * function, which enters the lit, line and particle fragment stages where %FOG% stands; that
 * marker is not GLSL, so it must be replaced before compiling. Attribute locations are fixed in
 * the text, so vertex array setup has to match these numbers. Outputs of a vertex stage pair with
 * fragment inputs by name and type, so change both sides together.
 */
#pragma once
// GLSL sources of the OpenGL device. Written as "#version 330 core" with precision qualifiers and
// nothing beyond GLSL ES 3.00, so an ES build only swaps the first line.

namespace cc::glsl {

// Has no version line because it is pasted at global scope into other stages, and it already
// declares uCameraPos, so a host must not declare it differently. f is the share of the original
// colour that remains: in linear mode with start 10 and end 50, a distance of 20 gives (50 - 20) /
// 40 = 0.75. The 0.001 floor avoids dividing by zero when start equals end, which then becomes a
// hard step.
inline constexpr const char* kFog = R"(
uniform int uFogMode;      // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uCameraPos;
vec3 applyFog(vec3 c, vec3 world) {
  if (uFogMode == 0) return c;
  float d = distance(world, uCameraPos);
  float f;
  if (uFogMode == 1) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
  else if (uFogMode == 2) f = exp(-uFogParams.z * d);
  else { float e = uFogParams.z * d; f = exp(-e * e); }
  return mix(uFogColor.rgb, c, f);
}
)";

// The four instance vectors are the columns of the model matrix. With an x scale of 2, s2.x is 4,
// so a normal's x of 1 becomes 1 / 4 * 2 = 0.5, the inverse scale; this holds only while the
// columns are perpendicular, so not under shear. The 1e-8 floor covers a zero scale. Normals leave
// unnormalised. vGlow is flat, so one vertex decides it for the whole triangle.
inline constexpr const char* kLitVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;
layout(location = 5) in vec4 iM0;
layout(location = 6) in vec4 iM1;
layout(location = 7) in vec4 iM2;
layout(location = 8) in vec4 iM3;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // offset xy, scale zw
uniform mat4 uShadowMatrix; // world -> shadow map (0..1)
out vec3 vWorld;
out vec4 vShadow;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out int vGlow;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vWorld = w.xyz;
  // Dividing by the squared axis scales makes mat3(m) act as the inverse transpose.
  vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
  vNormal = mat3(m) * (aNormal / max(s2, vec3(1e-8)));
  vUv = aUv * uUvTransform.zw + uUvTransform.xy;
  vColor = aColor * iColor;
  vGlow = int(aGlow + 0.5);
  vShadow = uShadowMatrix * w;
  gl_Position = uViewProj * w;
}
)";

// Position and instance matrix use the same locations as in kLitVertex, so a vertex array laid out
// for that stage also fits here. The brackets keep the work to two matrix-vector products per
// vertex.
inline constexpr const char* kDepthVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 5) in vec4 iM0;
layout(location = 6) in vec4 iM1;
layout(location = 7) in vec4 iM2;
layout(location = 8) in vec4 iM3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0)); }
)";

// Depth comes from rasterisation, so the colour is a constant. No texture or alpha is read, so
// see-through texels fill depth like solid ones.
inline constexpr const char* kDepthFragment = R"(#version 330 core
precision highp float;
layout(location = 0) out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// The sky: a full-screen triangle from the vertex index; each pixel's view ray blends the
// horizon into the overhead colour, with a soft sun and drifting bands of cloud.
inline constexpr const char* kSkyVertex = R"(#version 330 core
precision highp float;
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel on the far plane and subtracts the camera position, so uInvViewProj and
// uCamPos must come from the same view. Rays below the horizon clamp to up = 0 and take the
// horizon colour; the 0.12 then keeps the cloud division finite. The vertex stage places the
// triangle at depth 1, so over depth cleared to 1 a strict less-than test would reject it.
inline constexpr const char* kSkyFragment = R"(#version 330 core
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDir;  // towards the sun
layout(location = 0) out vec4 outColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCamPos);
  float up = max(dir.y, 0.0);
  vec3 c = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
  // Clouds on a far layer: a few sine bands, faded out toward the horizon.
  vec2 uv = dir.xz / (up + 0.12) * 1.6;
  float n = sin(uv.x * 1.3 + sin(uv.y * 0.7)) * sin(uv.y * 1.1 + 0.6) + 0.45 * sin(uv.x * 3.1 - uv.y * 2.3);
  float cloud = smoothstep(0.55, 1.1, n) * smoothstep(0.02, 0.25, up);
  c = mix(c, vec3(0.97, 0.98, 1.0), cloud * 0.75);
  float sun = max(dot(dir, normalize(uSunDir)), 0.0);
  c += vec3(1.0, 0.92, 0.75) * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.12);
  outColor = vec4(c, 1.0);
}
)";

// uSunDir is used as given and must be unit length. Faces turned from the sun skip the shadow
// lookup and keep full ambient; points outside the map count as lit. With strength 0.6 and half
// the taps passing, visibility is 1 - 0.6 * 0.5 = 0.7. The shadow sampler needs depth comparison
// enabled on its texture, and a different texture unit from uTex. Glow 1 is constantly on, while 2
// and 3 alternate with uBlink and dim to 0.45 when off. Glow replaces the lighting, even for unlit
// surfaces; emission is added afterwards, then fog.
inline constexpr const char* kLitFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec4 vShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in int vGlow;
uniform sampler2D uTex;
uniform highp sampler2DShadow uShadowMap;
uniform int uShadowOn;
uniform float uShadowStrength;
uniform vec3 uSunDir;       // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uBlink;         // 0: group A lit, 1: group B lit
uniform int uUnlit;
uniform vec4 uEmission;     // rgb, a = on
layout(location = 0) out vec4 outColor;
%FOG%
// 1 lit .. 0 in shadow. Four filtered taps a texel apart, each comparing 2x2 texels, give a soft
// edge instead of stair steps.
float sunVisibility(float ndl) {
  if (uShadowOn == 0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0008 + 0.0015 * (1.0 - ndl);
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float s = 0.0;
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.75, -0.75) * texel, p.z - bias));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.75, -0.75) * texel, p.z - bias));
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.75, 0.75) * texel, p.z - bias));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.75, 0.75) * texel, p.z - bias));
  return 1.0 - uShadowStrength * (1.0 - 0.25 * s);
}
void main() {
  vec4 base = vColor * texture(uTex, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 c;
  if (uUnlit == 1) {
    c = base.rgb;
  } else {
    float ndl = max(dot(n, uSunDir), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float lit = ndl > 0.0 ? sunVisibility(ndl) : 1.0;
    c = base.rgb * (ambient * mix(1.0, 0.85, 1.0 - lit) + uSunColor * ndl * lit);
  }
  bool glowing = vGlow == 1 || (vGlow == 2 && uBlink == 0) || (vGlow == 3 && uBlink == 1);
  if (glowing) c = base.rgb * 1.3 + vec3(0.08);
  else if (vGlow >= 2) c *= 0.45;
  if (uEmission.a > 0.5) c += uEmission.rgb;
  outColor = vec4(applyFog(c, vWorld), base.a);
}
)";

// Positions are already in world space; with no model matrix, lines from different places can
// share one draw.
inline constexpr const char* kLineVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fog changes only the colour, so a translucent line keeps its alpha at a distance.
inline constexpr const char* kLineFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
%FOG%
void main() { outColor = vec4(applyFog(vColor.rgb, vWorld), vColor.a); }
)";

// Rotates the corner, scales it by the full edge length in iPosSize.w, then lays it along the
// camera axes. Corner (0.5, 0.5) turned a quarter with size 2 becomes (-1, 1). The texture
// coordinate uses the unrotated corner, so the image turns with the quad.
inline constexpr const char* kParticleVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec2 aCorner;     // -0.5 .. 0.5
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iRotation;  // radians
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  float c = cos(iRotation), s = sin(iRotation);
  vec2 r = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * iPosSize.w;
  vec3 w = iPosSize.xyz + uCamRight * r.x + uCamUp * r.y;
  vWorld = w;
  vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  vColor = iColor;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// In round mode d is 0 at the centre and 1 at the middle of an edge, so the dot is solid up to
// 0.55 and gone before the corners. Discarding nearly invisible pixels also keeps them from
// writing depth.
inline constexpr const char* kParticleFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uRound;   // no texture: a soft dot
layout(location = 0) out vec4 outColor;
%FOG%
void main() {
  vec4 c = vColor;
  if (uRound == 1) {
    float d = length(vUv - vec2(0.5)) * 2.0;
    c.a *= 1.0 - smoothstep(0.55, 1.0, d);
  } else {
    c *= texture(uTex, vUv);
  }
  if (c.a < 0.004) discard;
  outColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// On an 800 by 600 screen, pixel (200, 150) maps to (-0.5, 0.5), with y flipped. aLocal is
// separate from aUv so that a partial fill still works when the quad shows just a piece of a
// texture. Fill and kind are flat, so all vertices of a quad should carry equal values.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec2 aPos;      // pixels, y down
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aColor2;   // text outline colour
layout(location = 4) in vec2 aLocal;    // 0..1 across the quad, y down
layout(location = 5) in vec4 aFill;     // method, amount, origin, clockwise
layout(location = 6) in float aKind;    // 0 image, 1 text
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vColor2;
out vec2 vLocal;
flat out vec4 vFill;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vColor2 = aColor2;
  vLocal = aLocal;
  vFill = aFill;
  vKind = int(aKind + 0.5);
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Fill method 1 is horizontal, 2 vertical with origin 0 at the bottom, and higher values radial,
// starting at bottom, right, top or left for origins 0 to 3. Clockwise from the top with amount
// 0.25, the right side gives d = PI / 2 and is kept; the left wraps from -PI / 2 to 3 PI / 2 and
// is dropped. Text divides by the combined alpha to yield straight, not premultiplied, colour, so
// blending must multiply by source alpha.
inline constexpr const char* kOverlayFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vColor2;
in vec2 vLocal;
flat in vec4 vFill;
flat in int vKind;
uniform sampler2D uTex;
layout(location = 0) out vec4 outColor;
const float PI = 3.14159265;
bool filled() {
  int method = int(vFill.x + 0.5);
  float amount = vFill.y;
  int origin = int(vFill.z + 0.5);
  if (method == 0) return true;
  if (amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (method == 1) return origin == 0 ? vLocal.x <= amount : vLocal.x >= 1.0 - amount;
  if (method == 2) return origin == 0 ? 1.0 - vLocal.y <= amount : vLocal.y <= amount;
  vec2 p = vec2(vLocal.x - 0.5, 0.5 - vLocal.y);
  float a = atan(p.y, p.x);
  float start = origin == 0 ? -0.5 * PI : (origin == 1 ? 0.0 : (origin == 2 ? 0.5 * PI : PI));
  float d = vFill.w > 0.5 ? start - a : a - start;
  d = mod(d, 2.0 * PI);
  return d <= amount * 2.0 * PI;
}
void main() {
  if (!filled()) discard;
  vec4 t = texture(uTex, vUv);
  vec4 c;
  if (vKind == 1) {
    // Fill (red) over outline (green) coverage, each with its own colour.
    float af = t.r * vColor.a;
    float ao = t.g * vColor2.a;
    float a = af + ao * (1.0 - af);
    vec3 rgb = a > 0.0 ? (vColor.rgb * af + vColor2.rgb * ao * (1.0 - af)) / a : vColor.rgb;
    c = vec4(rgb, a);
  } else {
    c = vColor * t;
  }
  if (c.a <= 0.0) discard;
  outColor = c;
}
)";

}  // namespace cc::glsl
