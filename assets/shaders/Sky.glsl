// A graded sky that rises out of the fog, with a sun or a moon, stars and drifting cut-paper clouds.
#pragma keywords STARS CLOUDS
#pragma default _SunSize 0.06
#include "Scene.glsl"

VARYING vec3 direction;
VARYING vec2 chart; // Turns around the horizon, and turns above it.
VARYING vec3 gradient;
flat VARYING vec4 sun; // Its direction, and 1 over its size.
uniform vec4 _SunColor;

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform vec4 _HorizonColor;
uniform vec3 _MiddleColor, _TopColor, _SunDirection;
uniform float _SunSize;

void main()
{
    direction = position;
    chart = uv;
    sun = vec4(normalize(_SunDirection), 1.0 / _SunSize);
    // The horizon's alpha says how far it shows its own colour in place of the fog's.
    gradient = mix(_FogColor, _HorizonColor.rgb, max(smoothstep(-0.02, 0.08, position.y), _HorizonColor.a));
    float height = mix(position.y, abs(position.y), _HorizonColor.a);
    gradient = mix(gradient, _MiddleColor, smoothstep(0.06, 0.27, height));
    gradient = mix(gradient, _TopColor, smoothstep(0.2, 0.58, height));
    gradient += _SunColor.rgb * _SunColor.a * 0.3 * pow(max(dot(position, sun.xyz), 0.0), 24.0);
    gl_Position = (_ViewProjection * vec4(position, 0.0)).xyww;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _CloudColor;
uniform vec3 _CloudLight;
uniform float _Crescent, _Stars;
out vec4 result;

vec3 AddSun(vec3 color)
{
    vec3 fromSun = (normalize(direction) - sun.xyz) * sun.w;
    float reach = length(fromSun);
    float bite = Edge(0.85 - length(fromSun - vec3(0.42, 0.22, 0.0)), 50.0) * _Crescent;
    float rings = 0.16 * Edge(1.5 - reach, 20.0) + 0.09 * Edge(2.3 - reach, 14.0);
    return mix(color, _SunColor.rgb, max(Edge(1.0 - reach, 50.0) * (1.0 - bite), rings) * _SunColor.a);
}

float Star()
{
    vec2 grid = chart * 170.0;
    float seed = Hash(floor(grid));
    vec2 offCentre = abs(fract(grid) - 0.2 - 0.6 * fract(seed * vec2(37.0, 91.0)));
    float size = (seed - 0.55) * 0.2 * (0.6 + 0.8 * abs(fract(_Time * 0.25 + seed * 53.0) - 0.5));
    return Edge(size - offCentre.x - offCentre.y, 30.0) * step(0.6, seed);
}

void main()
{
    vec3 color = gradient;
#ifdef STARS
    color += vec3(1.0, 0.93, 0.75) * (Star() * _Stars * clamp(abs(direction.y) * 6.0 - 0.7, 0.0, 1.0));
#endif
    color = AddSun(color);
#ifdef CLOUDS
    // Red is the distance into a cloud, green the distance in from its lit edge.
    vec2 cloud = textureLod(_MainTex, vec2(chart.x * 3.0 + _Time * 0.002, 1.0 - clamp(chart.y * 8.0, 0.01, 0.99)), 0.0).rg - 0.5;
    color = mix(color, mix(_CloudLight, _CloudColor.rgb, Edge(cloud.g, 9.0)), Edge(cloud.r, 11.0) * _CloudColor.a);
#endif
    result = vec4(color, 1.0);
}
#endif
