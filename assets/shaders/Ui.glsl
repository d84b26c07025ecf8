// Everything on a canvas. Colours and textures are premultiplied, so a vertex with alpha 0 adds light.
#pragma keywords SHINE

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;

void main()
{
    uv = texCoord;
    tint = color;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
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
}
#endif
