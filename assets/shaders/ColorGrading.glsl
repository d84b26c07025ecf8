// Colour correction, with blur and sharpening compiled in only when they are asked for.
#pragma keywords BLUR SHARPEN
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform vec3 _HueVector;
uniform float _HueCos, _HueSin, _Contrast, _Brightness, _Saturation, _Exposure, _Gamma;
uniform float _CentralFactor, _SideFactor, _Blur, _Vignette;

vec3 Corners(float pixels)
{
    vec2 reach = pixels / _ScreenSize;
    vec2 across = vec2(reach.x, -reach.y);
    return texture(_MainTex, screen + reach).rgb + texture(_MainTex, screen - reach).rgb +
           texture(_MainTex, screen + across).rgb + texture(_MainTex, screen - across).rgb;
}

void main()
{
    vec3 color = texture(_MainTex, screen).rgb;
#ifdef SHARPEN
    color = color * _CentralFactor - Corners(1.0) * _SideFactor;
#endif
#ifdef BLUR
    vec3 blurred = (Corners(_Blur * 1.5) + Corners(_Blur * 3.5)) / 8.0;
    color = mix(color, blurred, texture(_MaskTex, vec2(screen.x, 1.0 - screen.y)).r);
#endif
    color = color * _HueCos + cross(_HueVector, color) * _HueSin + _HueVector * dot(_HueVector, color) * (1.0 - _HueCos);
    color = (color - 0.5) * _Contrast + _Brightness;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation);
    color = pow(max(color * exp2(_Exposure), 0.0), vec3(exp2(-_Gamma))) * _Color.rgb;
    vec2 offCentre = screen - 0.5;
    result = vec4(color * (1.0 - dot(offCentre, offCentre) * _Vignette), 1.0);
}
#endif
