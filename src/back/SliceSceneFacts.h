#pragma once

#include "engine/qxslicer/src/ModelsFit.h"

#include <vector>

// What the slicing rules need to know about the document, read once from the
// graph facade before a slice. A plain record, so that the conversion for the
// slicer and the pre-slice rules can be called on made-up scenes as well.
struct SliceSceneFacts {
    int frameMode = 0; // graph::FrameMode: 0 normal, 1 duplicate, 2 mirror
    // Sides the print uses: the models' and supports' extruders, both sides
    // in a duplicate or mirror frame mode.
    bool usedRight = false;
    bool usedLeft = false;
    // Sides the models alone use.
    bool modelRight = false;
    bool modelLeft = false;
    int supportCnt = 0;
    int supportType = 0; // support::SupportType: 0 tree, 1 line, 2 pillar

    // Prime towers: how many are placed and whether two are asked for.
    int primeTowerCnt = 0;
    bool doublePrimeTower = false;
    struct Tower {
        bool visible = false;
        float x = 0;
        float y = 0;
        float size = 0;
        float baseSize = 0;
        float wall = 0;
    };
    // By graph::ExtruderType: 0 the one tower, 1 the left, 2 the right one.
    Tower towers[3];

    // The current document as the graph facade reports it (GUI thread).
    static SliceSceneFacts fromGraph();
};

// The boxes the slicer program judges a job by (qxslicer::judgeModelsFit):
// each model's and each model's supports' box on the plate, members of a
// group one by one, in millimetres.
struct SliceFitBoxes {
    std::vector<qxslicer::FitBox> models;
    std::vector<qxslicer::FitBox> supports;

    // The current document as the graph facade holds it (GUI thread).
    static SliceFitBoxes fromGraph();
};
