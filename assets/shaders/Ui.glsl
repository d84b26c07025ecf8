// Everything on a canvas. Colours and textures are premultiplied, so a vertex with alpha 0 adds light.
#pragma keywords SHINE

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
// How far the colour fades to the grey of its brightness; a vertex without it keeps its colour.
layout(location = 3) in float grey;
// How far the vertex lies outside each slanting edge of its polygon, in widths of a pixel across it: 0 and less
// leaves a pixel whole, 1 and more clears it. A vertex without them lies inside every edge.
layout(location = 4) in vec2 outsideFirst;
layout(location = 5) in vec2 outsideSecond;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
out float greyShare;
out vec4 outside;

void main()
{
    uv = texCoord;
    tint = color;
    greyShare = grey;
    outside = vec4(outsideFirst, outsideSecond);
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in float greyShare;
in vec4 outside;
out vec4 fragColor;

#ifdef SHINE
uniform vec4 _Color;
uniform float _Time, _Speed, _Wavelength;
#endif

void main()
{
    fragColor = texture(picture, uv) * tint;
#ifdef SHINE
    // Slanted bands of light sweep across the picture.
    float phase = fract((gl_FragCoord.x + 0.6 * gl_FragCoord.y) / _Wavelength - _Time * _Speed);
    fragColor.rgb += _Color.rgb * (_Color.a * fragColor.a * smoothstep(0.3, 0.5, 0.5 - abs(phase - 0.5)));
#endif
    fragColor.rgb = mix(fragColor.rgb, vec3(dot(fragColor.rgb, vec3(0.299, 0.587, 0.114))), greyShare);
    // The share of the pixel that lies inside the polygon's slanting edges.
    vec4 inside = 1.0 - clamp(outside, 0.0, 1.0);
    fragColor *= inside.x * inside.y * inside.z * inside.w;
}
#endif
