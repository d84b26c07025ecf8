// Passes 0 to 2 find edges (white where there is one); pass 3 draws them with an unsteady hand.
#include "FullScreen.glsl"

#ifdef FRAGMENT
#include "Depth.glsl"

uniform sampler2D _CameraDepthNormalsTexture, _EdgeTex, _NoiseTex;
uniform vec4 _EdgeColor, _BackgroundColor;
uniform vec2 _Sensitivity; // To normals, then to depth.
uniform float _EdgeOnly, _ErrorPeriod, _ErrorRange, _NoiseAmount, _SampleDistance;

vec2 Beside(float x, float y)
{
    return screen + vec2(x, y) * _SampleDistance / _ScreenSize;
}

#if PASS == 0
bool Differ(vec2 one, vec2 other)
{
    vec4 a = texture(_CameraDepthNormalsTexture, one);
    vec4 b = texture(_CameraDepthNormalsTexture, other);
    vec2 turn = abs(a.xy - b.xy) * _Sensitivity.x;
    float depth = a.z + a.w / 255.0;
    return turn.x + turn.y > 0.2 || abs(depth - b.z - b.w / 255.0) * _Sensitivity.y > 0.1 * depth;
}

void main()
{
    result = vec4(Differ(Beside(1.0, 1.0), Beside(-1.0, -1.0)) || Differ(Beside(-1.0, 1.0), Beside(1.0, -1.0)));
}
#elif PASS == 3
void main()
{
    float noise = texture(_NoiseTex, screen).r - 0.5;
    float edge = 0.0;
    for (float stroke = 0.0; stroke < 3.0; ++stroke) {
        vec2 slip = sin(screen.yx * _ErrorPeriod + stroke * 2.1) * _ErrorRange + noise * _NoiseAmount * 0.25;
        edge = max(edge, texture(_EdgeTex, screen + slip).r * (1.0 - 0.25 * stroke));
    }
    result = mix(mix(texture(_MainTex, screen), _BackgroundColor, _EdgeOnly), _EdgeColor, edge);
}
#else
void main()
{
    float here = ViewDepth(screen);
    vec2 slope = vec2(0.0);
    for (float y = -1.0; y <= 1.0; ++y) {
        for (float x = -1.0; x <= 1.0; ++x) {
            float depth = ViewDepth(Beside(x, y));
#if PASS == 2
            depth = max(depth, here); // Only the nearer side of a step is marked, which halves the line.
#endif
            slope += vec2(x, y) * (2.0 - abs(x * y)) * depth / here;
        }
    }
    result = vec4(smoothstep(0.2, 0.4, length(slope) * _Sensitivity.y));
}
#endif
#endif
