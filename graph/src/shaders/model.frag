uniform bool OnFloorFlag;
uniform vec4 ColorOnFloor;
uniform bool ClipFlag;
uniform float ClipZPos;
uniform bool ClipDown;
uniform float TransparentAlpha;
uniform float CurrHeight; // below 0: no current-height line
uniform vec4 CurrColor;
uniform float LineWidth;
uniform bool ShowOverhang;
uniform vec4 OverhangColor;
uniform float OverhangSin;

varying vec3 transformedVertex;
varying vec3 transformedNormal;
varying vec3 eyeVertex;
varying float normalMissing;

// The vertex stage's lighting, for faces that came without a normal.
vec4 litFace(vec3 n, vec3 eyeNormal)
{
    vec4 diffuse = gl_FrontMaterial.diffuse;
    vec4 ambient = gl_FrontMaterial.ambient;
    vec4 specular = gl_FrontMaterial.specular;
    if (ShowOverhang && n.z < 0.0
        && length(cross(n, vec3(0.0, 0.0, -1.0))) <= OverhangSin + 0.000001) {
        diffuse = OverhangColor;
        ambient = OverhangColor;
    }
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(eyeNormal, lightDir), 0.0);
    vec4 D = diffuse * gl_LightSource[0].diffuse;
    vec4 A = ambient * gl_LightSource[0].ambient;
    vec4 G = gl_LightModel.ambient * A;
    vec4 S = specular;
    if (NdotL > 0.0)
        S = specular * gl_LightSource[0].specular;
    return NdotL * D + G + A + S;
}

void main()
{
    // Slopes before any fragment of the pixel block is discarded.
    vec3 faceNormal = outwardFaceNormal(transformedVertex);
    vec3 eyeFaceNormal = outwardFaceNormal(eyeVertex);
    float z = transformedVertex.z;
    if (ClipFlag) {
        if ((ClipDown && z < ClipZPos) || (!ClipDown && z >= ClipZPos))
            discard;
    }

    vec4 color = gl_Color;
    vec3 normal = transformedNormal;
    if (normalMissing > 0.5) {
        normal = faceNormal;
        color = litFace(faceNormal, eyeFaceNormal);
    }
    if (OnFloorFlag && z > -0.005 && z < 0.005)
        color = ColorOnFloor;

    if (CurrHeight >= 0.0) {
        float d = abs(CurrHeight - z);
        // The line is as wide as the face is steep: none on horizontal faces.
        float s = length(cross(normalize(normal), vec3(0.0, 0.0, 1.0)));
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
