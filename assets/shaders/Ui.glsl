// Everything on a canvas. Colours and textures are premultiplied, so a vertex with alpha 0 adds light.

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

void main()
{
    fragColor = texture(picture, uv) * tint;
}
#endif
