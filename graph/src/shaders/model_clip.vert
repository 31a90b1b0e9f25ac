// Thumbnails: plain lighting, nothing below the build plate.
uniform mat4 ModelTransform;

varying vec3 transformedVertex;
varying vec3 eyeVertex;
varying float normalMissing;

void main()
{
    transformedVertex = (ModelTransform * gl_Vertex).xyz;
    eyeVertex = (gl_ModelViewMatrix * gl_Vertex).xyz;
    gl_Position = ftransform();
    // A large mesh comes without normals: the fragment stage lights its faces.
    normalMissing = gl_Normal == vec3(0.0) ? 1.0 : 0.0;
    if (normalMissing > 0.5) {
        gl_FrontColor = vec4(0.0);
        gl_BackColor = gl_FrontColor;
        return;
    }

    vec3 eyeNormal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(eyeNormal, lightDir), 0.0);
    vec4 D = gl_FrontMaterial.diffuse * gl_LightSource[0].diffuse;
    vec4 A = gl_FrontMaterial.ambient * gl_LightSource[0].ambient;
    vec4 G = gl_LightModel.ambient * gl_FrontMaterial.ambient;
    vec4 S = vec4(0.0);
    if (NdotL > 0.0)
        S = gl_FrontMaterial.specular * gl_LightSource[0].specular;

    gl_FrontColor = NdotL * D + G + A + S;
    gl_BackColor = gl_FrontColor;
}
