// What the renderer tells every shader about the camera, the light and the fog.
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _ScreenSize;
uniform float _Time;
uniform vec3 _ToLight;
uniform vec3 _LightColor;
uniform vec3 _AmbientColor;
uniform vec3 _FogColor;
uniform vec2 _FogRange; // Where the fog starts, and 1 over the distance that it takes to close.

float FogAt(float depth)
{
    return clamp((depth - _FogRange.x) * _FogRange.y, 0.0, 1.0);
}

float Hash(vec2 point)
{
    vec3 mixed = fract(point.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

// A smoothstep over a fixed width, which is all that a hard but clean edge needs.
float Edge(float value, float sharpness)
{
    return clamp(value * sharpness + 0.5, 0.0, 1.0);
}
