#version 330 core
in vec3 f_Normal;
in vec4 f_Color;

uniform vec3 LightDirection;

out vec4 frag_color;

void main()
{
    float l = clamp(dot(normalize(f_Normal), normalize(LightDirection)), 0.0, 1.0);
    frag_color = vec4((0.2 + l) * f_Color.rgb, f_Color.a);
}
