#pragma once

#include <memory>

namespace qxmesh {

class Mesh;

// Closed triangle meshes of simple solids in millimetres, every face counter-clockwise
// seen from outside, with face normals and an up-to-date box. Segment counts below
// 4 count as 4. Sizes are not checked: callers pass positive values.
class Simple3DObject {
public:
    static std::shared_ptr<Mesh> createMesh();

    // Side `size`, standing on z = 0, centred on the z axis.
    static std::shared_ptr<Mesh> makeCube(float size);
    // Standing on z = 0 about the z axis; the first rim vertex lies on +x.
    static std::shared_ptr<Mesh> makeCylinder(float radius, float height, int segments);
    // Centred at the origin, its ring in the XY plane.
    static std::shared_ptr<Mesh> makeTorus(float ringRadius, float tubeRadius, int tubeSegments,
                                           int ringSegments);
    // Centred at the origin, poles on the z axis.
    static std::shared_ptr<Mesh> makeSphere(float radius, int segments, int stacks);
    // Square tube about the z axis from z = 0 to z = 1.
    static std::shared_ptr<Mesh> makeHollowCuboid(float size, float thickness);
    // Square tube on a flared foot with a floor just above z = 0 (the prime tower):
    // the outside runs from side baseSize at z = 0 to side size at baseHeight and on
    // up to height; the inside is the outside moved in by thickness.
    static std::shared_ptr<Mesh> makeHollowCuboidWithBase(float size, float baseSize, float height,
                                                          float baseHeight, float thickness);

    // The prime tower's proportions, shared by the tower the window draws and
    // the one the slicer prints. The wall a tower mesh of side `size` takes for
    // `thickness`: a wall of half the side or more is a solid tower, and a
    // hollow mesh whose inner walls met would fold over itself, so the wall
    // stops just short of the middle.
    static float towerWall(float size, float thickness);
    // The height of the flared foot of side `baseSize` under a tower of side
    // `size`: it rises by `slope` (a tangent) over its overhang, at most to
    // `height`.
    static float towerFootHeight(float size, float baseSize, float height, float slope);
};

} // namespace qxmesh
