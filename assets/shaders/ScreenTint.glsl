// Lays one colour over the whole view, wherever its quad stands.
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

void main()
{
    result = _Color;
}
#endif
