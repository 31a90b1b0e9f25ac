varying vec3 transformedVertex;
varying vec3 eyeVertex;
varying float normalMissing;

// The vertex stage's lighting, for faces that came without a normal.
vec4 litFace(vec3 eyeNormal)
{
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(eyeNormal, lightDir), 0.0);
    vec4 D = gl_FrontMaterial.diffuse * gl_LightSource[0].diffuse;
    vec4 A = gl_FrontMaterial.ambient * gl_LightSource[0].ambient;
    vec4 G = gl_LightModel.ambient * gl_FrontMaterial.ambient;
    vec4 S = vec4(0.0);
    if (NdotL > 0.0)
        S = gl_FrontMaterial.specular * gl_LightSource[0].specular;
    return NdotL * D + G + A + S;
}

void main()
{
    // The slope before any fragment of the pixel block is discarded.
    vec3 eyeFaceNormal = outwardFaceNormal(eyeVertex);
    if (transformedVertex.z < 0.0)
        discard;
    gl_FragColor = normalMissing > 0.5 ? litFace(eyeFaceNormal) : gl_Color;
}
