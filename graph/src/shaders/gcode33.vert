#version 330 core
// One vertex per G-code move; the geometry stage makes the box.
layout(location = 0) in vec3 begin;
layout(location = 1) in vec3 end;
layout(location = 2) in float width;
layout(location = 3) in float height;
layout(location = 4) in int colorIndex;
layout(location = 5) in int lineType;

uniform vec4 Colors[13];
uniform float ColorAlpha;

out vec3 v_End;
out float v_LineWidth;
out float v_LineHeight;
flat out int v_LineType;
out vec4 v_Color;

void main()
{
    gl_Position = vec4(begin, 1.0);
    v_End = end;
    v_LineWidth = width;
    v_LineHeight = height;
    v_LineType = lineType;
    v_Color = vec4(Colors[clamp(colorIndex, 0, 12)].rgb, ColorAlpha);
}
