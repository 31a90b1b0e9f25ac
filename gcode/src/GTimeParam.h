#pragma once

namespace graph {

// Motion limits of one machine for the print-time estimate: 14 floats in this
// order. Speeds are in mm/s and accelerations in mm/s² (the planner compares
// them with F / 60). A default-made set holds the limits used when a job's
// time comes from a file header.
struct GTimeParam {
    float minPlannerSpeed = 2.0f; // entry limit after deceleration, exit of the last block
    float minFeedRate = 2.0f;     // lower bound of a block's nominal speed
    float maxFeedRate[4] = {18000.0f, 18000.0f, 800.0f, 1600.0f}; // x, y, z, e
    float acceleration = 2000.0f;
    float maxAcceleration[4] = {800.0f, 800.0f, 100.0f, 4000.0f}; // x, y, z, e
    float jerkXY = 20.0f;
    float jerkZ = 20.0f;
    float jerkE = 60.0f;
};

} // namespace graph
