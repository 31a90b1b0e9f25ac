#version 330 core
// A short opaque extrusion drawn as one point instead of the geometry stage's
// four triangles: the point's square covers the box on the screen, and the
// fragment stage finds where each pixel's ray meets the box's two long sides
// that face the eye. The box, the sides and the corner lighting are those of
// "Gcode 3.3" (gcode33box.glsl), so the picture is the same; a software
// rasteriser pays per primitive, and a point is one.
layout(location = 0) in vec3 begin;
layout(location = 1) in vec3 end;
layout(location = 2) in float width;
layout(location = 3) in float height;
layout(location = 4) in int colorIndex;

uniform vec4 Colors[13];
// From window coordinates (pixels, depth -1..1) to eye space.
uniform mat4 WindowToEye;
// The viewport: x, y, width, height in pixels.
uniform vec4 Viewport;

// From window coordinates to the box's own: x 0..1 along the move, y and z
// -0.5..0.5 across and up, the sides facing the eye at y = 0.5 and z = 0.5.
// Rows x, y and z; row w is WindowToEye's, the box's map being affine.
flat out vec4 p_ToBoxX;
flat out vec4 p_ToBoxY;
flat out vec4 p_ToBoxZ;
// The lit colours of the corners at (y, z) = (0.5, -0.5), (0.5, 0.5) and
// (-0.5, 0.5), eight bits a channel as the framebuffer keeps them: fewer
// values for the rasteriser to carry to each pixel.
flat out uvec3 p_Colors;

uint pack(vec3 c)
{
    uvec3 bytes = uvec3(clamp(c, 0.0, 1.0) * 255.0 + 0.5);
    return bytes.r | (bytes.g << 8) | (bytes.b << 16);
}

void cull()
{
    // Beyond the far plane: clipped before it is rasterised.
    gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
    gl_PointSize = 1.0;
}

void main()
{
    vec3 color = Colors[clamp(colorIndex, 0, 12)].rgb;
    float len = length(end - begin);
    if (!(len > 0.0)) {
        cull();
        return;
    }
    vec3 o;
    vec3 c0;
    vec3 c1;
    vec3 c2;
    moveBox(begin, end, (end - begin) / len, width, height, o, c0, c1, c2);
    EyeBox sides = eyeBox(o, c0, c1, c2);
    float sy = sides.right ? 1.0 : -1.0;
    float sz = sides.top ? 1.0 : -1.0;
    p_Colors = uvec3(pack(lit(cornerNormal(sides, corner(sy, -sz)), color)),
                     pack(lit(cornerNormal(sides, corner(sy, sz)), color)),
                     pack(lit(cornerNormal(sides, corner(-sy, sz)), color)));

    // The square that covers the eight corners on the screen, within the
    // viewport.
    vec4 clipOrigin;
    vec4 along;
    vec4 across;
    vec4 up;
    clipBox(o, c0, c1, c2, clipOrigin, along, across, up);
    vec2 low = vec2(1.0);
    vec2 high = vec2(-1.0);
    for (int k = 0; k < 8; ++k) {
        vec4 c = clipOrigin + ((k & 1) != 0 ? along : vec4(0.0)) +
                 ((k & 2) != 0 ? across : -across) + ((k & 4) != 0 ? up : -up);
        if (!(c.w > 0.0)) {
            cull();
            return;
        }
        low = min(low, c.xy / c.w);
        high = max(high, c.xy / c.w);
    }
    low = max(low, vec2(-1.0));
    high = min(high, vec2(1.0));
    if (any(greaterThan(low, high))) {
        cull();
        return;
    }
    vec2 pixels = 0.5 * (high - low) * Viewport.zw;
    // Half a pixel's margin on each side keeps every covered centre inside.
    gl_PointSize = max(pixels.x, pixels.y) + 1.0;
    gl_Position = vec4(0.5 * (low + high), 0.0, 1.0);

    // Eye space to the box's own coordinates, the sides facing the eye made
    // +y and +z.
    mat3 axes = mat3(sides.e0, sy * sides.e1, sz * sides.e2);
    mat3 inverseAxes = inverse(axes);
    mat4 eyeToBox = mat4(inverseAxes);
    eyeToBox[3] = vec4(-(inverseAxes * sides.origin), 1.0);
    mat4 windowToBox = eyeToBox * WindowToEye;
    p_ToBoxX = vec4(windowToBox[0].x, windowToBox[1].x, windowToBox[2].x, windowToBox[3].x);
    p_ToBoxY = vec4(windowToBox[0].y, windowToBox[1].y, windowToBox[2].y, windowToBox[3].y);
    p_ToBoxZ = vec4(windowToBox[0].z, windowToBox[1].z, windowToBox[2].z, windowToBox[3].z);
}
