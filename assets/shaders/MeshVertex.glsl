// The members of Platform::MeshVertex, and the way from the mesh into the world.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 hullNormal;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 color;
layout(location = 5) in vec2 glowAndTint;
layout(location = 6) in vec4 joints;
layout(location = 7) in vec4 weights;

#ifdef SKINNED
uniform vec4 _Joints[192]; // Three rows for each joint.

mat3x4 Joint(float index)
{
    int row = int(index) * 3;
    return mat3x4(_Joints[row], _Joints[row + 1], _Joints[row + 2]);
}

// Multiply a row vector by this from the left.
mat3x4 ToWorld()
{
    return Joint(joints.x) * weights.x + Joint(joints.y) * weights.y + Joint(joints.z) * weights.z +
           Joint(joints.w) * weights.w;
}
#else
uniform vec4 _Joints[3];

mat3x4 ToWorld()
{
    return mat3x4(_Joints[0], _Joints[1], _Joints[2]);
}
#endif
