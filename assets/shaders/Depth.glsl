// Reads the camera's depth texture.
uniform highp sampler2D _CameraDepthTexture;
uniform vec4 _Frustum; // Half the view's width and height at distance 1, then the near and far planes.

float ViewDepth(vec2 at)
{
    return _Frustum.z * _Frustum.w / mix(_Frustum.w, _Frustum.z, texture(_CameraDepthTexture, at).r);
}
