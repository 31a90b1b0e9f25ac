#version 330 core
// Each move becomes the box the display lists draw (gcode33box.glsl), its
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

uniform int ShowRetraction;
uniform int ShowTravel;

out vec4 f_Color;

const int TRAVEL = 10;
const int RETRACTION = 11;
// The width and thickness of travel and of the retraction cross's bars.
const float TRAVEL_SIZE = 0.1;

vec4 color;

void box(vec3 o, vec3 c0, vec3 c1, vec3 c2)
{
    EyeBox sides = eyeBox(o, c0, c1, c2);
    vec4 clipOrigin;
    vec4 along;
    vec4 across;
    vec4 up;
    clipBox(o, c0, c1, c2, clipOrigin, along, across, up);
    vec4 corners[4] = vec4[4](clipOrigin - across - up, clipOrigin + across - up,
                              clipOrigin + across + up, clipOrigin - across + up);

    // A strip round the corner the two sides that face the eye share draws
    // them. A translucent box adds the strip round the opposite corner, lit
    // for its inside.
    int shared = sharedCorner(sides);
    int strips = color.a < 0.999 ? 2 : 1;
    for (int strip = 0; strip < strips; ++strip) {
        float facing = strip == 0 ? 1.0 : -1.0;
        for (int i = -1; i <= 1; ++i) {
            int k = (shared + 2 * strip + i) & 3;
            vec4 shade = vec4(lit(facing * cornerNormal(sides, k), color.rgb), color.a);
            gl_Position = corners[k] + along;
            f_Color = shade;
            EmitVertex();
            gl_Position = corners[k];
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
        float len = length(b - a);
        if (len <= 0.0)
            return;
        vec3 u = (b - a) / len;
        // Travel is a thin bar whatever width the move carries.
        float w = type == TRAVEL ? TRAVEL_SIZE : v_LineWidth[0];
        float t = type == TRAVEL ? TRAVEL_SIZE : v_LineHeight[0];
        moveBox(a, b, u, w, t, o, c0, c1, c2);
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
