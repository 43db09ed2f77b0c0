/*
 * Builds the GLSL programs that draw figures: textured surfaces, balls drawn on a flat square, and
 * soft shadows. figureProgram picks a vertex and a fragment source by form and puts the same
 * switches and matrices before both, so the two stages agree. The fragment sources share one set
 * of uniforms and helpers, write a premultiplied colour to pixel and finish by testing themselves
 * against the depth of the still things. Points and normals are compared in the viewer's space,
 * where z grows away from the viewer.
 */
#include "engine/render/gl/figure_shaders.h"

#include <fmt/core.h>

namespace engine::gl {
namespace {

// The last row of the projection tells the two kinds apart. With projection[2][3] at 1 and
// projection[3][3] at 0 the result is -normalize(point); with 0 and 1 it is (0, 0, -1) wherever
// the point lies.
constexpr const char* kShared = R"(
uniform mat4 modelView;
uniform mat4 projection;

// Holds for perspective and orthographic projections and for blends of the two.
vec3 toViewerFrom(vec3 point) {
    return -normalize(vec3(point.xy * projection[2][3], point.z * projection[2][3] + projection[3][3]));
}
)";

// Without BEHIND_STILLS the body of hideBehindStills is empty, so callers need no switch of their
// own. The slack keeps a fragment at the same depth as a still thing from being lost to rounding.
// A normal turned away from the lamp gets the ambient light alone.
constexpr const char* kFragmentShared = R"(
uniform sampler2D picture;
uniform sampler2D stillDepth;
uniform vec2 pixelToUv;
uniform vec4 tint;
uniform vec3 toLight;
uniform vec3 keyLight;
uniform vec3 ambientLight;
uniform float gloss;
out vec4 pixel;

void hideBehindStills(float depth) {
#if BEHIND_STILLS
    const float kSlack = 1e-6;
    if (depth > textureLod(stillDepth, gl_FragCoord.xy * pixelToUv, 0.0).r + kSlack) discard;
#endif
}

vec3 lightOn(vec3 normal) { return ambientLight + keyLight * max(dot(normal, toLight), 0.0); }
)";

// The locations must follow the order in which feed hands out attributes. Colour is multiplied by
// its opacity here, before interpolation, so a fully transparent corner lends no colour to its
// surroundings.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat3 normalMatrix;
uniform vec2 tiling;
out vec3 vPlace;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 place = modelView * vec4(position, 1.0);
    gl_Position = projection * place;
    vPlace = place.xyz;
    vNormal = normalize(normalMatrix * normal);
    vUv = uv * tiling;
    vColor = vec4(color.rgb * color.a, color.a);
}
)";

// Metal reflects 1.2 straight towards the lamp, 0.8 straight away from it and 0.5 to the side.
// Normals that face away are turned round, so both sides of a sheet are lit. The highlight is
// scaled by base.a to suit premultiplied colour. For the outline, a reach of 0.98 that grows by
// 0.02 a pixel gives a coverage of (0.99 - 0.98) / 0.02 = 0.5; the lower bounds of 1e-4 prevent
// division by zero.
constexpr const char* kSurfaceFragment = R"(
in vec3 vPlace;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform float metal;
uniform float mipmapBias;

vec3 shaded(vec4 base, vec3 normal, vec3 toViewer) {
    // Polished metal mirrors a bright lamp, a dark room around it and a pale floor.
    float towardsLamp = dot(reflect(-toViewer, normal), toLight);
    float mirrored = 0.5 + 0.7 * smoothstep(0.3, 1.0, towardsLamp) + 0.3 * smoothstep(0.1, 0.7, -towardsLamp);
    vec3 light = mix(lightOn(normal), vec3(mirrored), metal);
    float highlight = pow(max(dot(normal, normalize(toLight + toViewer)), 0.0), 24.0 + 72.0 * gloss);
    return base.rgb * light + keyLight * (1.5 * gloss * highlight * base.a);
}

// On a round body the part of the normal that lies across the view grows evenly from 0 in the middle to 1 at the
// outline, so its slope tells how many pixels away the outline is.
float outlineCoverage(vec3 toViewer) {
    const float kOutline = 0.99;
    float facing = dot(vNormal, toViewer);
    vec3 across = vNormal - toViewer * facing;
    float reach = max(length(across), 1e-4);
    float slope = length(vec2(dot(dFdx(across), across), dot(dFdy(across), across))) / reach;
    return facing < 0.0 ? 0.0 : clamp((kOutline - reach) / max(slope, 1e-4), 0.0, 1.0);
}

void main() {
    pixel = texture(picture, vUv, mipmapBias) * vColor;
    vec3 toViewer = toViewerFrom(vPlace);
#if LIT
    vec3 normal = normalize(vNormal);
    pixel.rgb = shaded(pixel, dot(normal, toViewer) < 0.0 ? -normal : normal, toViewer);
#endif
    pixel *= tint;
#if ROUND_OUTLINE
    float coverage = outlineCoverage(toViewer);
    if (coverage <= 0.0) discard;
    pixel *= coverage;
#endif
    hideBehindStills(gl_FragCoord.z);
}
)";

// A square through the ball's centre, across the line of sight; vAcross is 1 long at the outline.
constexpr const char* kBallVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 vAcross;
flat out mat3 vFrame;

void main() {
    const float kRoomForEdge = 1.2;
    vec3 ahead = -toViewerFrom(modelView[3].xyz);
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), ahead));
    vFrame = mat3(right, cross(ahead, right), ahead);
    vAcross = corner * kRoomForEdge;
    vec3 offset = vFrame * vec3(vAcross, 0.0) * length(modelView[0].xyz);
    gl_Position = projection * vec4(modelView[3].xyz + offset, 1.0);
}
)";

// Coverage is 0.5 on the outline and runs from 1 to 0 within half a pixel either side. Past the
// outline, across is pulled back to length 1 so that the edge pixels still have a normal.
// Multiplying the normal by the matrix from the left applies its transpose, which undoes the
// rotation as long as the scale is uniform. Depth is worked out for the ball's surface, since
// gl_FragCoord.z would be that of the flat square, and balls could not meet other solids properly.
constexpr const char* kBallFragment = R"(
in vec2 vAcross;
flat in mat3 vFrame;

// The back mirrors the front, so both read the right way round. The slopes are taken before the mirroring, which
// would otherwise leave a seam.
vec3 paintAt(vec3 spot) {
    const float kSharpness = 0.3;
    vec2 uv = 0.5 + 0.495 * vec2(spot.z < 0.0 ? spot.x : -spot.x, -spot.y);
    vec4 paint = textureGrad(picture, uv, dFdx(spot.xy) * kSharpness, dFdy(spot.xy) * kSharpness);
    return paint.rgb / max(paint.a, 0.01);
}

void main() {
    const vec3 kShade = vec3(0.04, 0.04, 0.125);
    const vec3 kClothGlow = vec3(0.79, 1.0, 0.94);
    float reach = length(vAcross);
    float coverage = clamp((1.0 - reach) / length(dFdx(vAcross)) + 0.5, 0.0, 1.0);
    vec2 across = vAcross / max(reach, 1.0);
    vec3 normal = vFrame * vec3(across, -sqrt(max(1.0 - dot(across, across), 0.0)));
    float radius = length(modelView[0].xyz);
    vec3 color = paintAt(normal * mat3(modelView) / radius) * tint.rgb;

    // Painted rather than physical: a veil near the lamp, a deep far side, light thrown back by the table, a spark.
    float fromLamp = distance(across, toLight.xy * 1.05);
    color *= min(ambientLight + keyLight, 1.1);
    color = mix(color, kShade * tint.a, 0.62 * smoothstep(0.6, 1.55, fromLamp) + 0.12 * smoothstep(0.8, 1.0, reach));
    vec4 shine = vec4(tint.rgb, gloss);
    color = mix(color, shine.rgb, shine.a * 0.3 * (1.0 - smoothstep(0.0, 0.6, fromLamp)));
    float bounce = smoothstep(0.74, 0.9, reach) * smoothstep(1.15, 1.42, fromLamp);
    color = mix(color, kClothGlow * shine.rgb, shine.a * 0.17 * bounce);
    float spark = 1.0 - smoothstep(0.07, 0.27, distance(across, toLight.xy * 1.4));
    color = mix(color, shine.rgb, shine.a * 0.95 * spark);
    pixel = vec4(color, tint.a) * coverage;

    vec4 clip = projection * vec4(modelView[3].xyz + normal * radius, 1.0);
    float depth = 0.5 + 0.5 * clip.z / clip.w;
    gl_FragDepth = depth;
    if (coverage <= 0.0) discard;
    hideBehindStills(depth);
}
)";

// The capsule is its length, the radii of its two ends, and its blur.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 corner;
uniform vec4 capsule;
out vec2 vPlace;

void main() {
    vPlace = corner * (max(capsule.y, capsule.z) + capsule.w) + vec2(0.0, max(corner.y, 0.0) * capsule.x);
    gl_Position = projection * modelView * vec4(vPlace.x, 0.0, vPlace.y, 1.0);
}
)";

// Measures from the nearest point of the centre line, with the radius blended between the ends.
// For a capsule of (10, 2, 4, 1), the place (3, 5) has radius 3 and distance 3, so it gets half
// the tint. A length of 0 leaves a circle of radius capsule.y. The blur must be above 0, as
// smoothstep is undefined when its edges meet.
constexpr const char* kShadowFragment = R"(
in vec2 vPlace;
uniform vec4 capsule;

void main() {
    float along = clamp(vPlace.y, 0.0, capsule.x);
    float radius = mix(capsule.y, capsule.z, along / max(capsule.x, 1e-6));
    pixel = tint * (1.0 - smoothstep(-capsule.w, capsule.w, distance(vPlace, vec2(0.0, along)) - radius));
    hideBehindStills(gl_FragCoord.z);
}
)";

}  // namespace

Program figureProgram(const FigureStyle& style) {
    using Form = FigureStyle::Form;
    // The d format turns each bool into 0 or 1, which is what the #if lines test.
    const std::string head = fmt::format("#define LIT {:d}\n#define ROUND_OUTLINE {:d}\n#define BEHIND_STILLS {:d}\n{}",
                                         style.form == Form::Lit, style.roundOutline, style.behindStills, kShared);
    const auto program = [&](const char* vertex, const char* fragment) {
        return Program(head + vertex, head + kFragmentShared + fragment);
    };
    if (style.form == Form::Ball) return program(kBallVertex, kBallFragment);
    if (style.form == Form::Shadow) return program(kShadowVertex, kShadowFragment);
    // Lit and Unlit share these sources and differ only in the LIT switch. ROUND_OUTLINE is also
    // read only here, so it changes nothing for balls and shadows.
    return program(kSurfaceVertex, kSurfaceFragment);
}

}  // namespace engine::gl
