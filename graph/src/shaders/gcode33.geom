#version 330 core
// Each move becomes the box the display lists draw: the path lengthened by
// half its width at both ends, its width across and its height below it, the
// four long sides lit per corner as the fixed-function pipeline lights them.
// A retraction becomes a cross of two thin bars at its end point.
//
// A software rasteriser pays for every triangle it is sent, so an opaque box
// sends only two adjacent long sides: of each pair of opposite sides the one
// that faces the eye, which hides the other. The triangles sent are those of
// the whole box, so the picture is the same. A translucent box shows its far
// sides through the near ones and sends them as well, lit for their inside.
layout(points) in;
// Two bars of a retraction's cross, each two strips of six when translucent.
layout(triangle_strip, max_vertices = 24) out;

in vec3 v_End[];
in float v_LineWidth[];
in float v_LineHeight[];
flat in int v_LineType[];
in vec4 v_Color[];

uniform mat4 ViewMatrix;
uniform mat4 ProjectMatrix;
uniform int ShowRetraction;
uniform int ShowTravel;
uniform vec3 LightDirection;

out vec4 f_Color;

const int TRAVEL = 10;
const int RETRACTION = 11;
// The width and thickness of travel and of the retraction cross's bars.
const float TRAVEL_SIZE = 0.1;

vec4 color;
vec3 light;
// Where the eye is, in eye space: the origin for a perspective projection, a
// point at infinity behind the screen for an orthographic one.
vec4 eye;
// Keeps normals outward when the view mirrors.
float handedness;

vec4 lit(vec3 normal)
{
    float l = max(dot(normal, light), 0.0);
    return vec4(min((0.2 + l) * color.rgb, vec3(1.0)), color.a);
}

bool facesEye(vec3 normal, vec3 pointOnSide)
{
    return dot(normal, eye.xyz - eye.w * pointOnSide) > 0.0;
}

// The box o + x c0 + y c1 + z c2 for x in 0..1 and y, z in -0.5..0.5, with
// c0 . (c1 x c2) > 0. Its sides are numbered as the display lists' strip
// runs round them: 0 at -z, 1 at +y, 2 at +z, 3 at -y; corner k of the cross
// section lies between sides k - 1 and k and takes, as there, the normal of
// -y, -z, +y and +z for k = 0..3.
void box(vec3 o, vec3 c0, vec3 c1, vec3 c2)
{
    mat3 toEye = mat3(ViewMatrix);
    vec3 e0 = toEye * c0;
    vec3 e1 = toEye * c1;
    vec3 e2 = toEye * c2;
    vec3 nY = handedness * normalize(cross(e2, e0));
    vec3 nZ = handedness * normalize(cross(e0, e1));
    vec3 origin = (ViewMatrix * vec4(o, 1.0)).xyz;

    mat4 toClip = ProjectMatrix * ViewMatrix;
    vec4 clipOrigin = toClip * vec4(o, 1.0);
    vec4 along = toClip * vec4(c0, 0.0);
    vec4 across = 0.5 * (toClip * vec4(c1, 0.0));
    vec4 up = 0.5 * (toClip * vec4(c2, 0.0));
    vec4 corner[4] = vec4[4](clipOrigin - across - up, clipOrigin + across - up,
                             clipOrigin + across + up, clipOrigin - across + up);
    vec3 normal[4] = vec3[4](-nY, -nZ, nY, nZ);

    bool top = facesEye(nZ, origin + 0.5 * e2);
    bool right = facesEye(nY, origin + 0.5 * e1);
    // The corner the two sides that face the eye share: a strip round it
    // draws them. A translucent box adds the strip round the opposite
    // corner, lit for its inside.
    int shared = top ? (right ? 2 : 3) : (right ? 1 : 0);
    int strips = color.a < 0.999 ? 2 : 1;
    for (int strip = 0; strip < strips; ++strip) {
        float facing = strip == 0 ? 1.0 : -1.0;
        for (int i = -1; i <= 1; ++i) {
            int k = (shared + 2 * strip + i) & 3;
            vec4 shade = lit(facing * normal[k]);
            gl_Position = corner[k] + along;
            f_Color = shade;
            EmitVertex();
            gl_Position = corner[k];
            f_Color = shade;
            EmitVertex();
        }
        EndPrimitive();
    }
}

void main()
{
    int type = v_LineType[0];
    if (type == RETRACTION && ShowRetraction == 0)
        return;
    if (type == TRAVEL && ShowTravel == 0)
        return;

    color = v_Color[0];
    light = normalize(LightDirection);
    eye = ProjectMatrix[2][3] != 0.0 ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(0.0, 0.0, 1.0, 0.0);
    mat3 view = mat3(ViewMatrix);
    handedness = dot(view[0], cross(view[1], view[2])) < 0.0 ? -1.0 : 1.0;

    vec3 a = gl_in[0].gl_Position.xyz;
    vec3 b = v_End[0];
    vec3 o;
    vec3 c0;
    vec3 c1;
    vec3 c2;
    int boxes = 1;
    if (type == RETRACTION) {
        o = b - vec3(1.0, 0.0, 0.0);
        c0 = vec3(2.0, 0.0, 0.0);
        c1 = vec3(0.0, TRAVEL_SIZE, 0.0);
        c2 = vec3(0.0, 0.0, TRAVEL_SIZE);
        boxes = 2;
    } else {
        vec3 d = b - a;
        float len = length(d);
        if (len <= 0.0)
            return;
        vec3 u = d / len;
        // Travel is a thin bar whatever width the move carries; extrusion
        // hangs its height below the path, as the nozzle laid it.
        float w = type == TRAVEL ? TRAVEL_SIZE : v_LineWidth[0];
        float t = type == TRAVEL ? TRAVEL_SIZE : v_LineHeight[0];
        c0 = d + w * u;
        c1 = vec3(-u.y * w, u.x * w, 0.0);
        c2 = vec3(0.0, 0.0, t);
        o = a - 0.5 * w * u - 0.5 * c2;
        if (abs(u.x) < 0.000001 && abs(u.y) < 0.000001) {
            // A vertical move has no side in the plane: a bar round it.
            c1 = vec3(0.0, w, 0.0);
            c2 = vec3(-sign(u.z) * t, 0.0, 0.0);
            o = a - 0.5 * w * u;
        }
    }
    // One copy of the box code serves both bars of a retraction's cross: a
    // software rasteriser runs every copy for every point.
    for (int i = 0; i < boxes; ++i) {
        if (i == 1) {
            o = b - vec3(0.0, 1.0, 0.0);
            c0 = vec3(0.0, 2.0, 0.0);
            c1 = vec3(-TRAVEL_SIZE, 0.0, 0.0);
        }
        box(o, c0, c1, c2);
    }
}
