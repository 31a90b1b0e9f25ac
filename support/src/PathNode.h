#pragma once

#include "support/src/SupportPath.h"
#include "support/src/Units.h"

#include <memory>

namespace support {

// One node of a planned tree: its own points from top to bottom, the branches
// that run into its first point (children) and the node below that it runs
// into (parent). A tree is owned from its root upwards through the child
// links; the parent link does not own, so a dropped tree is released as a
// whole. Always held by std::shared_ptr.
struct PathNode : SupportPath {
    int32_t targetLayer = -1;
    std::weak_ptr<PathNode> parent;
    std::shared_ptr<PathNode> leftChild;
    std::shared_ptr<PathNode> rightChild;

    PathNode() = default;
    explicit PathNode(const SupportPath& path) : SupportPath(path) {}

    std::shared_ptr<PathNode> getParent() const { return parent.lock(); }
    void setParent(const std::shared_ptr<PathNode>& node) { parent = node; }
    void setLeftChild(const std::shared_ptr<PathNode>& node) { leftChild = node; }
    void setRightChild(const std::shared_ptr<PathNode>& node) { rightChild = node; }
    void setTargetLayer(int32_t layer) { targetLayer = layer; }

    // Plane distance between the last points.
    float distance(const PathNode& other) const;
    float distance(const SupportPoint& point) const;
    // The plane distance plus (add) or minus the reach over the layer
    // difference: (int64)(|dl| a 1000 + 0.5) b when the layers differ.
    float distance(const PathNode& other, float a, float b, bool add) const;
    float distance(const SupportPoint& point, float a, float b, bool add) const;
};

typedef std::shared_ptr<PathNode> PathNodePtr;

// The plane point p on the given layer.
inline SupportPoint pointOnLayer(const IntPoint& p, int32_t layer) {
    SupportPoint s;
    s.x = p.X;
    s.y = p.Y;
    s.layer = layer;
    return s;
}

} // namespace support
