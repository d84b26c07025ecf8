// Everything on a canvas. Colours and textures are premultiplied, so a vertex with alpha 0 adds light.
#pragma keywords SHINE

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
// How far the colour fades to the grey of its brightness; a vertex without it keeps its colour.
layout(location = 3) in float grey;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
out float greyShare;

void main()
{
    uv = texCoord;
    tint = color;
    greyShare = grey;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in float greyShare;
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
}
#endif
