#version 330 core
// The geometry stage lit the corners; the colour is interpolated between
// them, as the fixed-function pipeline shades.
in vec4 f_Color;

out vec4 frag_color;

void main()
{
    frag_color = f_Color;
}
