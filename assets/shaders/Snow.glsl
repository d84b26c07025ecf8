// Wraps every flake into the cube around the target and spreads its four vertices into a quad that faces the camera.
#pragma default _Color 1 1 1 1
#include "Scene.glsl"

VARYING vec2 offCentre;

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform float _Range, _RangeR, _Size;
uniform vec3 _MoveTotal, _CamUp, _TargetPosition;

void main()
{
    vec3 wrapped = fract((position + _MoveTotal - _TargetPosition) * _RangeR * 0.5 + 0.5) - 0.5;
    vec3 centre = _TargetPosition + wrapped * 2.0 * _Range + 0.2 * sin(_Time + position.zxy);
    vec3 right = normalize(cross(_CamUp, centre - _CameraPosition));
    offCentre = uv * 2.0 - 1.0;
    gl_Position = _ViewProjection * vec4(centre + (right * offCentre.x + _CamUp * offCentre.y) * _Size * 0.5, 1.0);
}
#else
uniform vec4 _Color;
out vec4 result;

void main()
{
    result = vec4(_Color.rgb, _Color.a * Edge(0.7 - length(offCentre), 2.0));
}
#endif
