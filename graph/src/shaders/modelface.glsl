// The outward normal of the flat face being drawn, in the space of p: the
// slope of p across the pixel, turned to the face's outside. Faces wind
// counter-clockwise seen from outside, so the outside faces the eye when the
// face is front-facing, unless the model-view mirrors (its normal matrix has a
// negative determinant).
vec3 outwardFaceNormal(vec3 p)
{
    vec3 towardEye = normalize(cross(dFdx(p), dFdy(p)));
    bool mirrored =
        dot(cross(gl_NormalMatrix[0], gl_NormalMatrix[1]), gl_NormalMatrix[2]) < 0.0;
    return gl_FrontFacing != mirrored ? towardEye : -towardEye;
}
