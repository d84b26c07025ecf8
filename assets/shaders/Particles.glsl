// Particles, halos and ground shadows. In the sheet, red is how much of the particle's colour shows, green how much
// white, and blue how much is covered. Colours arrive premultiplied; the less they cover, the more they add light.
#include "Scene.glsl"

VARYING vec2 texel;
VARYING vec4 tint;
VARYING float cover;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;

void main()
{
    gl_Position = _ViewProjection * vec4(position, 1.0);
    float alpha = color.a * (1.0 - 0.7 * FogAt(gl_Position.w));
    texel = uv;
    tint = vec4(color.rgb * alpha, alpha);
    cover = alpha * (1.0 - glow);
}
#else
uniform sampler2D _MainTex;
out vec4 result;

void main()
{
    vec3 shape = texture(_MainTex, texel).rgb;
    result = vec4(tint.rgb * shape.r + tint.a * shape.g, cover * shape.b);
}
#endif
