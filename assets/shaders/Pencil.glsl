// The finish of the high graphics mode: shadows take pencil strokes and paper shows through.
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform float _Strokes;
uniform float _Grain;
uniform float _Vignette;

float Speckle(vec2 point)
{
    vec3 mixed = fract(floor(point).xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main()
{
    vec3 color = texture(_MainTex, screen).rgb;
    vec2 page = screen * _ScreenSize * (1334.0 / _ScreenSize.y);
    float darkness = 1.0 - smoothstep(0.1, 0.55, dot(color, vec3(0.3, 0.59, 0.11)));
    vec2 slanted = vec2(page.x - page.y, page.x + page.y);
    float stroke = Speckle(vec2(slanted.x / 2.5, slanted.y / 70.0 + Speckle(slanted.xx / 2.5) * 9.0));
    color *= 1.0 + (stroke - 0.5) * _Strokes * (0.25 + darkness);
    color += (Speckle(page / 1.5) - 0.5) * _Grain;
    vec2 offCentre = screen - 0.5;
    result = vec4(color * (1.0 - dot(offCentre, offCentre) * _Vignette * vec3(1.0, 1.0, 0.7)), 1.0);
}
#endif
