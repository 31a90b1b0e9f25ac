// Colouring by layer height: plate coordinates and normals for the fragment stage.
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;

varying vec3 modelVertex;
varying vec3 modelNormal;
varying vec3 normal;

void main()
{
    modelVertex = (ModelTransform * gl_Vertex).xyz;
    modelNormal = NormalTransform * gl_Normal;
    normal = gl_NormalMatrix * gl_Normal;
    gl_Position = ftransform();
}
