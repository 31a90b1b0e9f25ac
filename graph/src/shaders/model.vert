// Models: lit with light 0 like the fixed pipeline, faces hanging over at a
// steep angle take the overhang colour. Plate coordinates go to the fragment
// stage for clipping, the floor colour and the current-height line.
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
uniform bool ShowOverhang;
uniform vec4 OverhangColor;
uniform float OverhangSin;

varying vec3 transformedVertex;
varying vec3 transformedNormal;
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
        transformedNormal = vec3(0.0);
        gl_FrontColor = vec4(0.0);
        gl_BackColor = gl_FrontColor;
        return;
    }
    vec3 n = normalize(NormalTransform * gl_Normal);
    transformedNormal = n;

    vec4 diffuse = gl_FrontMaterial.diffuse;
    vec4 ambient = gl_FrontMaterial.ambient;
    vec4 specular = gl_FrontMaterial.specular;
    // |n x down| is the sine of the angle between the face and straight down.
    if (ShowOverhang && n.z < 0.0
        && length(cross(n, vec3(0.0, 0.0, -1.0))) <= OverhangSin + 0.000001) {
        diffuse = OverhangColor;
        ambient = OverhangColor;
    }

    vec3 eyeNormal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(eyeNormal, lightDir), 0.0);
    vec4 D = diffuse * gl_LightSource[0].diffuse;
    vec4 A = ambient * gl_LightSource[0].ambient;
    vec4 G = gl_LightModel.ambient * A;
    vec4 S = specular;
    if (NdotL > 0.0)
        S = specular * gl_LightSource[0].specular;

    gl_FrontColor = NdotL * D + G + A + S;
    gl_BackColor = gl_FrontColor;
}
