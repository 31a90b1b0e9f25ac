varying vec3 transformedVertex;

void main()
{
    if (transformedVertex.z < 0.0)
        discard;
    gl_FragColor = gl_Color;
}
