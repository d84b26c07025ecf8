// The vertex stage of every full-screen pass. `_MainTex` is the source image.
VARYING vec2 screen;
uniform sampler2D _MainTex;
uniform vec2 _ScreenSize;

#ifdef VERTEX
layout(location = 0) in vec3 position;

void main()
{
    screen = position.xy + 0.5;
    gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
}
#else
out vec4 result;
#endif
