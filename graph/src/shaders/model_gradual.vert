// Colouring by layer height: plate coordinates and normals for the fragment
// stage. A large mesh comes without normals (zero): the fragment stage takes
// its faces' slopes instead.
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;

varying vec3 modelVertex;
varying vec3 modelNormal;
varying vec3 normal;
varying vec3 eyeVertex;

void main()
{
    modelVertex = (ModelTransform * gl_Vertex).xyz;
    modelNormal = NormalTransform * gl_Normal;
    normal = gl_NormalMatrix * gl_Normal;
    eyeVertex = (gl_ModelViewMatrix * gl_Vertex).xyz;
    gl_Position = ftransform();
}
