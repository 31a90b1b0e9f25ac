#version 330 core
// Each move becomes a tube of diamond cross-section with pointed ends; a
// retraction becomes a cross of two thin tubes at its end point.
layout(points) in;
layout(triangle_strip, max_vertices = 52) out;

in vec3 v_End[];
in float v_LineWidth[];
in float v_LineHeight[];
flat in int v_LineType[];
in vec4 v_Color[];

uniform mat4 ViewMatrix;
uniform mat4 ProjectMatrix;
uniform int ShowRetraction;
uniform int ShowTravel;

out vec3 f_Normal;
out vec4 f_Color;

const int TRAVEL = 10;
const int RETRACTION = 11;

mat4 viewProject;
mat3 normalMatrix;
vec4 color;

void corner(vec3 p, vec3 n)
{
    gl_Position = viewProject * vec4(p, 1.0);
    f_Normal = normalMatrix * n;
    f_Color = color;
    EmitVertex();
}

void tube(vec3 a, vec3 b, float w, float h)
{
    vec3 d = b - a;
    vec3 u;
    vec3 s;
    vec3 v;
    if (abs(d.x) < 0.000001 && abs(d.y) < 0.000001) {
        u = vec3(0.0, 0.0, 1.0);
        s = vec3(0.0, 1.0, 0.0);
        v = vec3(1.0, 0.0, 0.0);
    } else {
        u = normalize(-d);
        s = normalize(vec3(d.y, -d.x, d.z));
        v = vec3(0.0, 0.0, 1.0);
    }
    vec3 hv = h * v;
    vec3 ws = w * s;
    vec3 tipA = a + w * u;
    vec3 tipB = b - w * u;

    // The four long faces.
    corner(b + hv, v);
    corner(a + hv, v);
    corner(b + ws, s);
    corner(a + ws, s);
    corner(b - hv, -v);
    corner(a - hv, -v);
    corner(b - ws, -s);
    corner(a - ws, -s);
    corner(b + hv, v);
    corner(a + hv, v);
    EndPrimitive();

    // The pointed ends.
    corner(a + hv, v);
    corner(tipA, u);
    corner(a + ws, s);
    corner(a - hv, -v);
    EndPrimitive();
    corner(a - hv, -v);
    corner(tipA, u);
    corner(a - ws, -s);
    corner(a + hv, v);
    EndPrimitive();
    corner(b + hv, v);
    corner(b + ws, s);
    corner(tipB, -u);
    corner(b - hv, -v);
    EndPrimitive();
    corner(b - hv, -v);
    corner(b - ws, -s);
    corner(tipB, -u);
    corner(b + hv, v);
    EndPrimitive();
}

void main()
{
    int type = v_LineType[0];
    if (type == RETRACTION && ShowRetraction == 0)
        return;
    if (type == TRAVEL && ShowTravel == 0)
        return;

    float w = v_LineWidth[0] / 2.0 + 0.01;
    float h = v_LineHeight[0] / 2.0 + 0.01;
    if (type == TRAVEL || type == RETRACTION) {
        w = 0.05;
        h = 0.05;
    }
    viewProject = ProjectMatrix * ViewMatrix;
    normalMatrix = transpose(inverse(mat3(ViewMatrix)));
    color = v_Color[0];

    vec3 a = gl_in[0].gl_Position.xyz;
    vec3 b = v_End[0];
    if (type == RETRACTION) {
        tube(b - vec3(1.0, 0.0, 0.0), b + vec3(1.0, 0.0, 0.0), w, h);
        tube(b - vec3(0.0, 1.0, 0.0), b + vec3(0.0, 1.0, 0.0), w, h);
    } else {
        tube(a, b, w, h);
    }
}
