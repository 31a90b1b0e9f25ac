uniform bool OnFloorFlag;
uniform vec4 ColorOnFloor;
uniform bool ClipFlag;
uniform float ClipZPos;
uniform bool ClipDown;
uniform float TransparentAlpha;
uniform float CurrHeight; // below 0: no current-height line
uniform vec4 CurrColor;
uniform float LineWidth;

varying vec3 transformedVertex;
varying vec3 transformedNormal;

void main()
{
    float z = transformedVertex.z;
    if (ClipFlag) {
        if ((ClipDown && z < ClipZPos) || (!ClipDown && z >= ClipZPos))
            discard;
    }

    vec4 color = gl_Color;
    if (OnFloorFlag && z > -0.005 && z < 0.005)
        color = ColorOnFloor;

    if (CurrHeight >= 0.0) {
        float d = abs(CurrHeight - z);
        // The line is as wide as the face is steep: none on horizontal faces.
        float s = length(cross(normalize(transformedNormal), vec3(0.0, 0.0, 1.0)));
        if (s > 0.0) {
            float width = s * LineWidth;
            float edge = max(fwidth(d), 0.000001);
            float a = smoothstep(width - edge, width, d);
            color = mix(CurrColor, color, a);
        }
    }

    if (ClipFlag)
        color.a = TransparentAlpha;
    gl_FragColor = color;
}
