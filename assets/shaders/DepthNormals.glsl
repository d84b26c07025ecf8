// Makes the depth-and-normals texture from the depth texture: the view-space normal in red and green, and the depth
// as a share of the far plane in blue (coarse) and alpha (fine).
#include "FullScreen.glsl"

#ifdef FRAGMENT
#include "Depth.glsl"

vec3 ViewPoint(vec2 at)
{
    return vec3((at * 2.0 - 1.0) * _Frustum.xy, 1.0) * ViewDepth(at);
}

void main()
{
    vec2 pixel = 1.0 / _ScreenSize;
    vec3 here = ViewPoint(screen);
    vec3 normal = normalize(cross(ViewPoint(screen + vec2(0.0, pixel.y)) - here,
                                  ViewPoint(screen + vec2(pixel.x, 0.0)) - here));
    float depth = min(here.z / _Frustum.w, 1.0) * 255.0;
    result = vec4(normal.xy * 0.5 + 0.5, floor(depth) / 255.0, fract(depth));
}
#endif
