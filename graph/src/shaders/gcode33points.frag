#version 330 core
// Where the pixel's ray first meets one of the box's two long sides that
// face the eye (y = 0.5 or z = 0.5 in the box's own coordinates), that side's
// colour between its corners and its depth; elsewhere nothing.
flat in vec4 p_ToBoxX;
flat in vec4 p_ToBoxY;
flat in vec4 p_ToBoxZ;
flat in uvec3 p_Colors;

uniform mat4 WindowToEye;
uniform float ColorAlpha;

vec3 unpack(uint c)
{
    return vec3(uvec3(c, c >> 8, c >> 16) & uvec3(255u)) / 255.0;
}

out vec4 frag_color;

void main()
{
    // The ray from the near plane (depth -1) to the far plane (depth 1), in
    // the box's homogeneous coordinates: the map is projective, so a point
    // a share s of the way along it lies at window depth s.
    vec4 window = vec4(gl_FragCoord.xy, -1.0, 1.0);
    vec4 near = vec4(dot(p_ToBoxX, window), dot(p_ToBoxY, window), dot(p_ToBoxZ, window),
                     dot(vec4(WindowToEye[0].w, WindowToEye[1].w, WindowToEye[2].w,
                              WindowToEye[3].w), window));
    vec4 span = 2.0 * vec4(p_ToBoxX.z, p_ToBoxY.z, p_ToBoxZ.z, WindowToEye[2].w);
    float sY = (0.5 * near.w - near.y) / (span.y - 0.5 * span.w);
    float sZ = (0.5 * near.w - near.z) / (span.z - 0.5 * span.w);
    vec4 hY = near + sY * span;
    vec4 hZ = near + sZ * span;
    vec2 onY = vec2(hY.x, hY.z) / hY.w;
    vec2 onZ = vec2(hZ.x, hZ.y) / hZ.w;
    bool hitY = sY >= 0.0 && sY <= 1.0 && onY.x >= 0.0 && onY.x <= 1.0 && abs(onY.y) <= 0.5;
    bool hitZ = sZ >= 0.0 && sZ <= 1.0 && onZ.x >= 0.0 && onZ.x <= 1.0 && abs(onZ.y) <= 0.5;
    if (!hitY && !hitZ)
        discard;
    // The side met first; across it the colour runs from its own corner to
    // the corner it shares with the other side.
    bool onSideY = hitY && (!hitZ || sY <= sZ);
    float s = onSideY ? sY : sZ;
    float across = (onSideY ? onY.y : onZ.y) + 0.5;
    vec3 color = mix(unpack(onSideY ? p_Colors.x : p_Colors.z), unpack(p_Colors.y), across);
    gl_FragDepth = gl_DepthRange.near + s * gl_DepthRange.diff;
    frag_color = vec4(color, ColorAlpha);
}
