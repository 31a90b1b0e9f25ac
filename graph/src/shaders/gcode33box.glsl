// What both G-code programs share: the box a move is drawn as, which of its
// sides face the eye, and how its corners are lit. The box is
// o + x c0 + y c1 + z c2 for x in 0..1 and y, z in -0.5..0.5, with
// c0 . (c1 x c2) > 0. Its long sides are numbered as the display lists' strip
// runs round them: 0 at -z, 1 at +y, 2 at +z, 3 at -y; corner k of the cross
// section lies between sides k - 1 and k and takes, as there, the normal of
// -y, -z, +y and +z for k = 0..3.

uniform mat4 ViewMatrix;
uniform mat4 ProjectMatrix;
uniform vec3 LightDirection;

// The box of a move from a to b that is not vertical: the path lengthened
// by half its width w at both ends, its width across and its thickness t
// below the path, as the nozzle laid it. `u` is the move's direction.
void moveBox(vec3 a, vec3 b, vec3 u, float w, float t, out vec3 o, out vec3 c0, out vec3 c1,
             out vec3 c2)
{
    c0 = b - a + w * u;
    c1 = vec3(-u.y * w, u.x * w, 0.0);
    c2 = vec3(0.0, 0.0, t);
    o = a - 0.5 * w * u - 0.5 * c2;
}

// The box in eye space: its edges, the outward normals of its +y and +z
// sides (kept outward when the view mirrors), and whether those two sides
// face the eye, else their opposites do.
struct EyeBox {
    vec3 origin;
    vec3 e0;
    vec3 e1;
    vec3 e2;
    vec3 nY;
    vec3 nZ;
    bool top;
    bool right;
};

EyeBox eyeBox(vec3 o, vec3 c0, vec3 c1, vec3 c2)
{
    mat3 toEye = mat3(ViewMatrix);
    EyeBox box;
    box.e0 = toEye * c0;
    box.e1 = toEye * c1;
    box.e2 = toEye * c2;
    float handedness = dot(toEye[0], cross(toEye[1], toEye[2])) < 0.0 ? -1.0 : 1.0;
    box.nY = handedness * normalize(cross(box.e2, box.e0));
    box.nZ = handedness * normalize(cross(box.e0, box.e1));
    box.origin = (ViewMatrix * vec4(o, 1.0)).xyz;
    // Where the eye is, in eye space: the origin for a perspective
    // projection, a point at infinity behind the screen for an orthographic
    // one. A side faces it when its plane does.
    vec4 eye = ProjectMatrix[2][3] != 0.0 ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(0.0, 0.0, 1.0, 0.0);
    box.top = dot(box.nZ, eye.xyz - eye.w * (box.origin + 0.5 * box.e2)) > 0.0;
    box.right = dot(box.nY, eye.xyz - eye.w * (box.origin + 0.5 * box.e1)) > 0.0;
    return box;
}

// The number of the corner on the side of y and z.
int corner(float y, float z)
{
    return y > 0.0 ? (z > 0.0 ? 2 : 1) : (z > 0.0 ? 3 : 0);
}

// The corner both sides facing the eye share.
int sharedCorner(EyeBox box)
{
    return corner(box.right ? 1.0 : -1.0, box.top ? 1.0 : -1.0);
}

vec3 cornerNormal(EyeBox box, int k)
{
    vec3 normals[4] = vec3[4](-box.nY, -box.nZ, box.nY, box.nZ);
    return normals[k & 3];
}

// A colour lit as the fixed-function pipeline lights a vertex: ambient 0.2
// and one white light.
vec3 lit(vec3 normal, vec3 color)
{
    float l = max(dot(normal, normalize(LightDirection)), 0.0);
    return min((0.2 + l) * color, vec3(1.0));
}

// The box in clip space: its origin, and its edges along, across and up,
// the last two halved, so that the cross section's corners lie at
// origin -+ across -+ up.
void clipBox(vec3 o, vec3 c0, vec3 c1, vec3 c2, out vec4 origin, out vec4 along, out vec4 across,
             out vec4 up)
{
    mat4 toClip = ProjectMatrix * ViewMatrix;
    origin = toClip * vec4(o, 1.0);
    along = toClip * vec4(c0, 0.0);
    across = 0.5 * (toClip * vec4(c1, 0.0));
    up = 0.5 * (toClip * vec4(c2, 0.0));
}
