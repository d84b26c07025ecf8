// Flat colour in two steps of light with a warm rim (pass 0), and its ink outline (pass 1).
// Nearly everything is worked out for each vertex, because a software driver pays dearly for each pixel.
#pragma keywords SKINNED TEXTURED EMISSIVE CUTOUT FADING IGNORE_RIM_HIGHLIGHT IGNORE_HATCHING_NOISE APPLYASPECTRATIO
#pragma default _Color 1 1 1 1
#pragma default _MainColor 1 1 1 1
#pragma default _ShadowColor 1 1 1 1
#pragma default _EmissionColor 1 1 1 1
#pragma default _Rim 1
#pragma default _Shade 1
#pragma default _Fog 1
#pragma default _Alpha 1
#include "Scene.glsl"

VARYING vec4 lit;
#ifdef TEXTURED
VARYING float fog; // Without a texture, the fog is already in the colours.
#endif
#if PASS == 0
VARYING vec3 shaded;
VARYING vec2 facing; // Towards the light, and into the rim.
#endif
#if defined(TEXTURED) || defined(EMISSIVE)
VARYING vec2 texel;
#endif
#ifdef FADING
VARYING vec3 grain;
#endif

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform vec4 _Color;
uniform vec3 _MainColor;
uniform vec3 _ShadowColor;
uniform vec3 _EmissionColor;
uniform float _Outline;
uniform float _Rim;
uniform float _Shade;
uniform float _Fog;
uniform float _Sway;
uniform float _Unlit;
uniform float _Spotlight; // How far the surface keeps its own colours in a dim or coloured light.

const vec3 lamplight = vec3(0.92, 0.76, 0.6);
const vec3 ink = vec3(0.165, 0.118, 0.2);

vec3 Wind(vec3 world)
{
    float gust = sin(_Time * 1.3 + world.x * 0.5 + world.z * 0.35) + 0.4 * sin(_Time * 2.9 + world.z * 1.1);
    return vec3(0.7, 0.0, 0.3) * gust;
}

// The light pools where the figures stand, warmed by their lamps, and fades towards the wings.
vec3 StageLight(vec3 world)
{
    float offCentre = length(world.xz * vec2(1.15, 0.8));
    vec3 pooled = mix(max(_LightColor, lamplight), _LightColor, smoothstep(0.8, 5.0, offCentre));
    return mix(pooled, _AmbientColor, 0.62 * smoothstep(2.5, 8.5, offCentre));
}

// Pushes a vertex outwards on the screen, keeping the line between one pixel and a bold stroke at any distance.
vec4 Hull(vec3 world, vec3 outwards)
{
    vec4 clip = _ViewProjection * vec4(world, 1.0);
    vec4 pushed = _ViewProjection * vec4(world + outwards * _Outline, 1.0);
    float pixels = _Outline * _ScreenSize.y / max(clip.w, 0.1);
    float wanted = clamp(pixels, 0.0012 * _ScreenSize.y, 0.0034 * _ScreenSize.y);
    return mix(clip, pushed, color.a * min(wanted / pixels, 2.5));
}

void main()
{
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(position, 1.0) * toWorld;
    world += Wind(world) * _Sway * glowAndTint.y;
    float glow = max(glowAndTint.x, _Unlit);
    vec3 base = color.rgb * _Color.rgb;
    vec3 light = mix(StageLight(world), vec3(1.04, 1.0, 0.95), _Spotlight);
    vec3 inLight = base * mix(vec3(1.0), _MainColor, glowAndTint.y) * light;
#if PASS == 0
    gl_Position = _ViewProjection * vec4(world, 1.0);
    vec3 outwards = normalize(vec4(normal, 0.0) * toWorld);
    vec3 toCamera = normalize(_CameraPosition - world);
    // Figures are lit partly from the camera, so that a face never turns away into shadow.
    vec3 toLight = normalize(_ToLight + (toCamera * 2.4 + vec3(0.0, 0.7, 0.0)) * _Spotlight);
    vec3 ambient = mix(_AmbientColor, vec3(0.84, 0.72, 0.84), _Spotlight);
    vec3 inShade = mix(inLight, base * mix(vec3(1.0), _ShadowColor, glowAndTint.y) * ambient, _Shade);
    vec3 glowing = base * mix(vec3(1.0), _EmissionColor, glowAndTint.y);
    lit = vec4(mix(inLight, glowing, glow), color.a * _Color.a);
    shaded = mix(inShade, glowing, glow);
    float rim = (1.0 - dot(outwards, toCamera)) * (0.72 + 0.28 * dot(outwards, _ToLight));
    facing = vec2(dot(outwards, toLight) - 0.3 * _Spotlight - 0.06, rim * min(_Rim * 2.0, 1.0) * (1.0 - glow));
#else
    gl_Position = Hull(world, normalize(vec4(hullNormal, 0.0) * toWorld));
    lit = vec4(mix(ink * 0.8, inLight * 0.5, 0.25), 1.0);
#endif
    float thickness = FogAt(gl_Position.w) * _Fog * (1.0 - 0.7 * glow);
#ifdef TEXTURED
    fog = thickness;
#else
    lit.rgb = mix(lit.rgb, _FogColor, thickness);
#if PASS == 0
    shaded = mix(shaded, _FogColor, thickness);
    facing.y *= 1.0 - thickness;
#endif
#endif
#if defined(TEXTURED) || defined(EMISSIVE)
    texel = uv;
#endif
#ifdef FADING
    grain = position * 11.0;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _EmissionTex;
uniform vec3 _EmissionColor;
uniform float _Alpha;
uniform float _Rim;
uniform float _global_ScreenRatio;
out vec4 result;

const vec3 rimLight = vec3(0.42, 0.27, 0.1);

#if PASS == 0
// Diagonal pencil strokes that fray the edge of the shadow.
float Hatching()
{
#ifdef IGNORE_HATCHING_NOISE
    return 0.0;
#else
    vec2 screen = gl_FragCoord.xy / _ScreenSize;
#ifdef APPLYASPECTRATIO
    screen.x *= _global_ScreenRatio;
#endif
    return (abs(fract((screen.x - screen.y) * 170.0) - 0.5) - 0.25) * 0.14;
#endif
}

vec4 Surface()
{
    vec4 surface = vec4(mix(shaded, lit.rgb, Edge(facing.x + Hatching(), 22.0)), lit.a);
#ifdef TEXTURED
    surface *= texture(_MainTex, texel);
#endif
#ifdef EMISSIVE
    surface.rgb += texture(_EmissionTex, texel).rgb * _EmissionColor;
#endif
#ifndef IGNORE_RIM_HIGHLIGHT
    surface.rgb += rimLight * (Edge(facing.y - 0.52, 16.0) * _Rim);
#endif
    return surface;
}
#else
vec4 Surface()
{
    return lit;
}
#endif

void main()
{
    vec4 surface = Surface();
#ifdef CUTOUT
    if (surface.a < 0.5)
        discard;
#endif
#ifdef FADING
    // The figure thins and crumbles into embers.
    vec3 waves = sin(grain + 1.7 * sin(grain.yzx * 1.3));
    float left = _Alpha * 1.25 - 0.5 - (waves.x + waves.y + waves.z) / 6.0;
    if (left < 0.0)
        discard;
    surface = vec4(mix(vec3(1.0, 0.86, 0.55), surface.rgb, Edge(left - 0.09, 30.0)), min(_Alpha * 2.0, 1.0));
#endif
#ifdef TEXTURED
    surface.rgb = mix(surface.rgb, _FogColor, fog);
#endif
    result = surface;
}
#endif
