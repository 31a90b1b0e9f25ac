#include "engine/program/src/CuraEngineRun.h"

#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace qxslicer {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Words of the settings that pick a mode.
constexpr int kFanAlwaysOn = 0;
constexpr int kFanAlwaysOff = 1;
constexpr int kFanRaftTop = 3;
constexpr int kLiftAlwaysOff = 1;
constexpr int kLiftWhenCrossing = 2;
constexpr int kPlanOuterFirst = 2;
constexpr int kLineSupportTriangle = 1;
// The engine plans the heating of an extruder this many layers ahead of its use.
constexpr int kLayersHeatedAhead = 5;

// What a row's value is computed from.
struct Context {
    const slicer_config_t& cfg;
    const SlicePlan& plan;
};

// Six significant digits, as the settings file holds its numbers; the C
// locale's decimal point, since the program never sets another.
std::string num(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

std::string on(bool value) {
    return value ? "true" : "false";
}

std::string percent(double ratio) {
    return num(ratio * 100.0);
}

// Every speed of the print is held below the volume the hot end melts.
double capped(const Context& c, double speed) {
    return settingsSpeed(c.cfg, 1.0, speed);
}

std::string speed(const Context& c, double ratio, double maximum) {
    return num(capped(c, std::min(c.cfg.baseSpeed * ratio, maximum)));
}

double filamentArea(const Context& c, int e) {
    const double d = e == 1 ? c.cfg.filamentDiameter1 : c.cfg.filamentDiameter0;
    return kPi * d * d / 4.0;
}

int temp(const Context& c, int e) {
    return e == 1 ? c.cfg.leftTemp : c.cfg.rightTemp;
}

// Per extruder: the retraction of travel (T) and of an extruder change (E).
struct Retraction {
    float length, overExtrude;
    int retractSpeed, extrudeSpeed;
};

Retraction travelRetraction(const Context& c, int e) {
    const auto& r = c.cfg.retract;
    return e == 1 ? Retraction{r.lengthT1, r.overExtrudeT1, r.retractSpeedT1, r.extrudeSpeedT1}
                  : Retraction{r.lengthT0, r.overExtrudeT0, r.retractSpeedT0, r.extrudeSpeedT0};
}

// The shortest travel that retracts: the settings' share of the path width,
// at least two path widths (shorter travels ooze less than a retraction costs)
// and at least the retraction itself.
double leastRetractedTravel(const Context& c, int e) {
    const double width = c.cfg.pathWidth;
    return std::max({c.cfg.retract.insideEnableDistRatio * width, 2.0 * width,
                     static_cast<double>(travelRetraction(c, e).length)});
}

// The width of a model's walls.
double wallWidth(const Context& c) {
    return c.cfg.shell.count * static_cast<double>(c.cfg.pathWidth);
}

Retraction changeRetraction(const Context& c, int e) {
    const auto& r = c.cfg.retract;
    return e == 1 ? Retraction{r.lengthE1, r.overExtrudeE1, r.retractSpeedE1, r.extrudeSpeedE1}
                  : Retraction{r.lengthE0, r.overExtrudeE0, r.retractSpeedE0, r.extrudeSpeedE0};
}

int fanState(const Context& c, int e) {
    return e == 1 ? c.cfg.fan.state1 : c.cfg.fan.state0;
}

// A fan speed of -1 leaves the fan at its full speed.
double fanSpeed(const Context& c, int e) {
    const int s = e == 1 ? c.cfg.fan.speed1 : c.cfg.fan.speed0;
    return s < 0 ? 100.0 : s;
}

// The sparse infill of the models: pattern, and the line distance that gives
// the density with the path width (patterns that cross themselves print more
// lines per area, so their lines stand further apart).
struct InfillPattern {
    const char* name;
    double lines; // line sets laid per layer
};

InfillPattern infillPattern(const Context& c) {
    static const InfillPattern patterns[] = {
        {"lines", 1}, {"triangles", 3}, {"grid", 2}, {"trihexagon", 3}, {"cubic", 3}};
    const int shape = std::clamp(c.cfg.infill.shape, 0, 4);
    return patterns[shape];
}

double lineDistance(const Context& c, double density) {
    return density <= 0 ? 0.0 : c.cfg.pathWidth * infillPattern(c).lines / density;
}

// The engine measures line angles from the y axis, turning clockwise; the
// settings, from the x axis turning counter-clockwise.
int engineAngle(int degrees) {
    return ((90 - degrees) % 180 + 180) % 180;
}

std::string infillAngles(const Context& c) {
    const int start = c.cfg.infill.startAngle;
    if (c.cfg.infill.shape == 0) {
        return "[" + std::to_string(engineAngle(start)) + "," +
               std::to_string(engineAngle(start + c.cfg.infill.crossAngle)) + "]";
    }
    return "[" + std::to_string(engineAngle(start)) + "]";
}

double supportLineDistance(const Context& c) {
    // Tree supports are thin branches: their walls hold them, the infill only fills.
    const double density = c.plan.treeSupport ? 0.2 : c.cfg.lineSupport.pathDensity;
    return c.cfg.pathWidth / density;
}

std::string supportSpeed(const Context& c) {
    if (c.plan.treeSupport) {
        return speed(c, c.cfg.treeSupport.speedRatio, c.cfg.treeSupport.maxSpeed);
    }
    return speed(c, c.cfg.lineSupport.speedRatio, c.cfg.baseSpeed);
}

int supportTopLayers(const Context& c) {
    if (c.plan.treeSupport) {
        return c.cfg.treeSupport.separateInterface ? c.cfg.treeSupport.topIntfcCnt : 0;
    }
    return c.cfg.lineSupport.topSolidCnt;
}

std::string adhesionType(const Context& c) {
    switch (c.plan.adhesion) {
    case Adhesion::Raft:
        return "raft";
    case Adhesion::Brim:
        return "brim";
    case Adhesion::Skirt:
        return "skirt";
    default:
        return "none";
    }
}

std::string seamType(const Context& c) {
    switch (c.cfg.shell.startMode) {
    case 0:
        return "back"; // the point closest to the given position
    case 4:
        return "random";
    default:
        return "sharpest_corner";
    }
}

std::string seamCorner(const Context& c) {
    switch (c.cfg.shell.startMode) {
    case 0:
        // Closest to the point, moved to a corner nearby unless that is forbidden.
        return c.cfg.shell.alterableStart ? "z_seam_corner_any" : "z_seam_corner_none";
    case 1:
        return "z_seam_corner_inner";
    case 2:
        return "z_seam_corner_outer";
    default:
        return "z_seam_corner_any";
    }
}

// The engine places its prime tower by the corner of greatest x and least y.
double towerX(const Context& c) {
    return c.cfg.primeTower.posX0 + c.plan.shift[0] + c.cfg.primeTower.outerSize0 / 2.0;
}

double towerY(const Context& c) {
    return c.cfg.primeTower.posY0 + c.plan.shift[1] - c.cfg.primeTower.outerSize0 / 2.0;
}

// The tower's hollow square holds this much material per layer.
double towerVolume(const Context& c) {
    const double outer = c.cfg.primeTower.outerSize0;
    const double inner = c.cfg.primeTower.innerSize0;
    return std::max(0.0, outer * outer - inner * inner) * c.cfg.layerHeight;
}

// The heating of an idle extruder back to its print temperature starts the
// settings' time ahead of its next use: the engine plans it from the heating
// speed.
double heatUpSpeed(const Context& c, int e) {
    const auto& idle = c.cfg.idleExtruderTemp;
    if (!idle.enable) {
        return 2.0;
    }
    const double rise = temp(c, e) - (e == 1 ? idle.coolingTemp1 : idle.coolingTemp0);
    return std::clamp(rise / std::max(1, idle.heatAheadOfTime), 0.1, 100.0);
}

// Support lines run at the settings' angle to the first layer's lines.
int supportAngle(const Context& c);

// The model's first layer above a raft lies at the settings' angle to the
// raft's top lines, which the engine lays at 0 and 90 degrees in turn from
// its first top layer.
int skinAngle(const Context& c) {
    if (c.plan.adhesion != Adhesion::Raft) {
        return c.cfg.infill.startAngle;
    }
    const int lastTop = (std::max(1, c.cfg.raft.topLayerCnt) - 1) % 2 == 0 ? 0 : 90;
    return (lastTop + c.cfg.raft.aboveCrossAngle) % 180;
}

// The engine slows walls that overhang more than one angle by one share of
// their speed. The settings give a most speed for each share of the path
// that hangs over the layer below: the first share whose speed is below the
// outer wall's (the one that shows) sets the angle, and the lowest speed
// from it on the share; the inner walls slow down by the same share.
struct OverhangStep {
    double angle = 90;  // degrees from the vertical
    double factor = 1;  // of the walls' speed
    int steps = 0;      // different speeds the settings ask for beyond the angle
    double slowest = 0; // mm/s
};

// A speed of the settings: a share of the base speed, at most `maximum`.
double speedOf(const Context& c, double ratio, double maximum) {
    return capped(c, std::min(c.cfg.baseSpeed * ratio, maximum));
}

OverhangStep overhangStep(const Context& c) {
    OverhangStep step;
    const auto& o = c.cfg.overhangSpeed;
    if (!o.reduceOverhangSpeed) {
        return step;
    }
    double walls = speedOf(c, c.cfg.shell.outerSpeedRatio, c.cfg.shell.outerMaxSpeed);
    const struct {
        double share;
        int speed;
    } shares[] = {{0.10, o.overhangShellMaxSpeed10},
                  {0.25, o.overhangShellMaxSpeed25},
                  {0.50, o.overhangShellMaxSpeed50},
                  {0.75, o.overhangShellMaxSpeed75}};
    const auto firstBelow = [&](double speed) {
        for (std::size_t i = 0; i < std::size(shares); ++i) {
            if (shares[i].speed < speed) {
                return i;
            }
        }
        return std::size(shares);
    };
    std::size_t first = firstBelow(walls);
    if (first == std::size(shares)) {
        // None slows the outer wall: the inner walls' then, if any.
        walls = speedOf(c, c.cfg.shell.visibleInnerSpeedRatio, c.cfg.shell.visibleInnerMaxSpeed);
        first = firstBelow(walls);
        if (first == std::size(shares)) {
            return step;
        }
    }
    step.slowest = shares[first].speed;
    int last = -1;
    for (std::size_t i = first; i < std::size(shares); ++i) {
        step.slowest = std::min<double>(step.slowest, shares[i].speed);
        if (shares[i].speed < walls && shares[i].speed != last) {
            ++step.steps;
            last = shares[i].speed;
        }
    }
    const double hang = shares[first].share * c.cfg.pathWidth;
    step.angle = std::atan2(hang, c.cfg.layerHeight) * 180.0 / kPi;
    step.factor = std::clamp(step.slowest / walls, 0.01, 1.0);
    return step;
}

// Bridges, and what the engine prints as one: skin over sparse infill when
// the first solid layer on it has a speed of its own, and skin over air
// when overhanging infill has a most speed.
struct Bridging {
    bool enabled = false;
    double sparseDensity = 0; // percent: sparse infill below it counts as air
    double wallSpeed = 0;
    double skinSpeed = 0;
    bool shared = false; // bridges and the first layer on sparse infill share a speed
};

Bridging bridging(const Context& c) {
    Bridging b;
    const double skin = speedOf(c, c.cfg.infill.solidSpeedRatio, c.cfg.infill.topMaxSpeed);
    const double onSparse =
        speedOf(c, c.cfg.infill.solidOnSparseSpeedRatio, c.cfg.infill.topMaxSpeed);
    const bool sparseOwn = std::fabs(onSparse - skin) > 0.01 && c.cfg.infill.density < 1.0f;
    const bool overhangCap = c.cfg.overhangSpeed.reduceOverhangSpeed;
    b.enabled = c.cfg.bridge.enable || sparseOwn || overhangCap;
    const double bridge = capped(c, c.cfg.baseSpeed * c.cfg.bridge.speedRatio);
    b.wallSpeed = c.cfg.bridge.enable
                      ? bridge
                      : speedOf(c, c.cfg.shell.outerSpeedRatio, c.cfg.shell.outerMaxSpeed);
    b.skinSpeed = c.cfg.bridge.enable ? bridge : skin;
    if (sparseOwn) {
        b.sparseDensity = c.cfg.infill.density * 100.0 + 1.0;
        b.shared = c.cfg.bridge.enable && std::fabs(onSparse - bridge) > 0.01;
        b.skinSpeed = c.cfg.bridge.enable ? std::min(bridge, onSparse) : onSparse;
    }
    if (overhangCap) {
        b.skinSpeed = std::min<double>(b.skinSpeed, c.cfg.overhangSpeed.overhangInfillMaxSpeed);
    }
    b.skinSpeed = std::max(1.0, b.skinSpeed);
    return b;
}

int supportAngle(const Context& c) {
    return engineAngle(skinAngle(c) + c.cfg.lineSupport.pathAngle);
}

using Value = std::string (*)(const Context&, int extruder);

// One engine setting: given once for the whole print, or once per extruder.
struct EngineSetting {
    const char* key;
    bool perExtruder;
    Value value;
};

#define QX_ALL(key, expr)                                                                          \
    {                                                                                              \
        key, false, [](const Context& c, int) -> std::string {                                     \
            (void)c;                                                                               \
            return expr;                                                                           \
        }                                                                                          \
    }
#define QX_EXTRUDER(key, expr)                                                                     \
    {                                                                                              \
        key, true, [](const Context& c, int e) -> std::string {                                    \
            (void)c;                                                                               \
            (void)e;                                                                               \
            return expr;                                                                           \
        }                                                                                          \
    }

// clang-format off
const EngineSetting kSettings[] = {
    // The machine. The plate's centre is the engine's origin; models come shifted.
    QX_ALL("machine_name", "qxslicer"),
    QX_ALL("machine_width", num(c.cfg.platform.sizeX)),
    QX_ALL("machine_depth", num(c.cfg.platform.sizeY)),
    QX_ALL("machine_height", num(c.cfg.platform.sizeZ)),
    QX_ALL("machine_center_is_zero", "true"),
    QX_ALL("machine_shape", "rectangular"),
    QX_ALL("machine_buildplate_type", "glass"),
    QX_ALL("machine_gcode_flavor", "RepRap (Marlin/Sprinter)"),
    QX_ALL("machine_extruder_count", std::to_string(c.plan.extruderCount)),
    QX_ALL("machine_heated_bed", on(c.cfg.platTemp > 0)),
    QX_ALL("machine_heated_build_volume", "false"),
    QX_ALL("machine_nozzle_size", num(c.cfg.pathWidth)),
    QX_ALL("machine_nozzle_tip_outer_diameter", "1"),
    QX_ALL("machine_nozzle_temp_enabled", "true"),
    QX_EXTRUDER("machine_nozzle_heat_up_speed", num(heatUpSpeed(c, e))),
    QX_ALL("machine_nozzle_cool_down_speed", "2"),
    // An idle extruder cools only when it waits longer than it takes to heat up again.
    QX_ALL("machine_min_cool_heat_time_window",
           num(c.cfg.idleExtruderTemp.enable ? std::max(1, c.cfg.idleExtruderTemp.heatAheadOfTime) : 50)),
    QX_ALL("machine_extruders_share_heater", "false"),
    QX_ALL("machine_extruders_share_nozzle", "false"),
    QX_ALL("machine_use_extruder_offset_to_offset_coords", "true"),
    QX_ALL("machine_always_write_active_tool", "false"),
    QX_ALL("machine_firmware_retract", "false"),
    QX_ALL("machine_start_gcode", ""), // the program writes the start and end itself
    QX_ALL("machine_end_gcode", ""),
    QX_ALL("machine_max_feedrate_x", "300"),
    QX_ALL("machine_max_feedrate_y", "300"),
    QX_ALL("machine_max_feedrate_z", num(c.cfg.travelZSpeed)),
    QX_ALL("machine_max_feedrate_e", "50"),
    QX_ALL("machine_max_acceleration_x", "800"),
    QX_ALL("machine_max_acceleration_y", "800"),
    QX_ALL("machine_max_acceleration_z", "100"),
    QX_ALL("machine_max_acceleration_e", "4000"),
    QX_ALL("machine_acceleration", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("machine_max_jerk_xy", "20"),
    QX_ALL("machine_max_jerk_z", "0.4"),
    QX_ALL("machine_max_jerk_e", "5"),
    QX_ALL("machine_minimum_feedrate", "0"),
    QX_ALL("relative_extrusion", "false"),
    QX_ALL("remove_empty_first_layers", on(!c.plan.slicedFromAbove)),
    QX_ALL("center_object", "false"),
    QX_ALL("mesh_position_x", "0"),
    QX_ALL("mesh_position_y", "0"),
    QX_ALL("mesh_position_z", "0"),
    QX_ALL("mesh_rotation_matrix", "[[1,0,0],[0,1,0],[0,0,1]]"),
    QX_ALL("material_shrinkage_percentage", "100"),
    QX_ALL("material_guid", ""),
    QX_ALL("material_bed_temp_prepend", "false"),
    QX_ALL("material_print_temp_prepend", "false"),
    QX_ALL("material_adhesion_tendency", "10"),

    // The extruders.
    QX_EXTRUDER("machine_extruder_start_code", ""),
    QX_EXTRUDER("machine_extruder_end_code", ""),
    QX_EXTRUDER("machine_extruder_start_pos_abs", "false"),
    QX_EXTRUDER("machine_extruder_start_pos_x", "0"),
    QX_EXTRUDER("machine_extruder_start_pos_y", "0"),
    QX_EXTRUDER("machine_extruder_end_pos_abs", "false"),
    QX_EXTRUDER("machine_extruder_end_pos_x", "0"),
    QX_EXTRUDER("machine_extruder_end_pos_y", "0"),
    QX_EXTRUDER("machine_nozzle_offset_x", "0"), // the firmware knows its carriages
    QX_EXTRUDER("machine_nozzle_offset_y", "0"),
    QX_EXTRUDER("machine_extruder_cooling_fan_number", std::to_string(c.cfg.fan.separatedFan ? e : 0)),
    QX_EXTRUDER("material_diameter", num(e == 1 ? c.cfg.filamentDiameter1 : c.cfg.filamentDiameter0)),
    QX_EXTRUDER("material_print_temperature", std::to_string(temp(c, e))),
    QX_EXTRUDER("material_print_temperature_layer_0", std::to_string(firstLayerTemp(c.cfg, c.plan, e))),
    QX_EXTRUDER("material_initial_print_temperature", std::to_string(temp(c, e))),
    QX_EXTRUDER("material_final_print_temperature", std::to_string(temp(c, e))),
    QX_EXTRUDER("material_standby_temperature",
                std::to_string(c.cfg.idleExtruderTemp.enable
                                   ? (e == 1 ? c.cfg.idleExtruderTemp.coolingTemp1
                                             : c.cfg.idleExtruderTemp.coolingTemp0)
                                   : temp(c, e))),
    QX_EXTRUDER("material_flow_dependent_temperature", "false"),
    QX_EXTRUDER("material_flow_temp_graph", "[[3.5,200],[7.0,240]]"),
    QX_EXTRUDER("material_extrusion_cool_down_speed", "0.7"),
    QX_ALL("material_bed_temperature", std::to_string(c.cfg.platTemp)),
    QX_ALL("material_bed_temperature_layer_0", std::to_string(c.cfg.platTemp)),

    // Layers.
    QX_ALL("layer_height", num(c.cfg.layerHeight)),
    QX_ALL("layer_height_0", num(c.cfg.firstLayerHeight)),
    QX_ALL("adaptive_layer_height_enabled", "false"),
    QX_ALL("slicing_tolerance", "middle"),
    QX_ALL("layer_start_x", num(c.plan.layerStart[0])),
    QX_ALL("layer_start_y", num(c.plan.layerStart[1])),

    // Extrusion: every flow is the program's extrusion ratio of that kind of line.
    QX_ALL("material_flow", percent(c.cfg.extrusionRatio)),
    QX_ALL("material_flow_layer_0", percent(engineFirstLayerFlow(c.cfg, c.plan))),
    QX_ALL("wall_0_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::OuterWall))),
    QX_ALL("wall_x_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::InnerWall))),
    QX_ALL("skin_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::Skin))),
    QX_ALL("roofing_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::Skin))),
    QX_ALL("infill_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::Infill))),
    QX_ALL("support_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::Support))),
    QX_ALL("support_roof_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::SupportInterface))),
    QX_ALL("support_bottom_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::SupportInterface))),
    QX_ALL("skirt_brim_material_flow", percent(flowOf(c.cfg, c.plan, MoveKind::Adhesion))),
    QX_ALL("prime_tower_flow", percent(flowOf(c.cfg, c.plan, MoveKind::PrimeTower))),
    QX_ALL("bridge_wall_material_flow", percent(c.cfg.extrusionRatio)),
    QX_ALL("bridge_skin_material_flow", percent(c.cfg.infill.solidExtrusionRatio)),
    QX_ALL("bridge_skin_material_flow_2", percent(c.cfg.infill.solidExtrusionRatio)),
    QX_ALL("bridge_skin_material_flow_3", percent(c.cfg.infill.solidExtrusionRatio)),
    QX_ALL("wall_min_flow_retract", "false"),
    QX_ALL("flow_rate_extrusion_offset_factor", "100"),
    QX_ALL("flow_rate_max_extrusion_offset", "0"),
    QX_ALL("initial_layer_line_width_factor", "100"),

    // Line widths: one path width for all but the raft and the pre-extrusion.
    QX_ALL("wall_line_width_0", num(c.cfg.pathWidth)),
    QX_ALL("wall_line_width_x", num(c.cfg.pathWidth)),
    QX_ALL("skin_line_width", num(c.cfg.pathWidth)),
    QX_ALL("roofing_line_width", num(c.cfg.pathWidth)),
    QX_ALL("infill_line_width", num(c.cfg.pathWidth)),
    QX_ALL("support_line_width", num(c.cfg.pathWidth)),
    QX_ALL("support_roof_line_width", num(c.cfg.pathWidth)),
    QX_ALL("support_bottom_line_width", num(c.cfg.pathWidth)),
    QX_ALL("prime_tower_line_width", num(c.cfg.pathWidth)),
    QX_ALL("skirt_brim_line_width",
           num(c.plan.adhesion == Adhesion::Skirt ? c.cfg.preExtrude.pathWidth : c.cfg.pathWidth)),

    // Speeds, mm/s.
    QX_ALL("speed_print", speed(c, 1.0, c.cfg.baseSpeed)),
    QX_ALL("speed_infill", speed(c, c.cfg.infill.sparseSpeedRatio, c.cfg.baseSpeed)),
    QX_ALL("speed_wall", speed(c, c.cfg.shell.visibleInnerSpeedRatio, c.cfg.shell.visibleInnerMaxSpeed)),
    QX_ALL("speed_wall_0", speed(c, c.cfg.shell.outerSpeedRatio, c.cfg.shell.outerMaxSpeed)),
    QX_ALL("speed_wall_x", speed(c, c.cfg.shell.visibleInnerSpeedRatio, c.cfg.shell.visibleInnerMaxSpeed)),
    QX_ALL("speed_topbottom", speed(c, c.cfg.infill.solidSpeedRatio, c.cfg.infill.topMaxSpeed)),
    QX_ALL("speed_roofing", speed(c, c.cfg.infill.solidSpeedRatio, c.cfg.infill.topMaxSpeed)),
    QX_ALL("speed_support", supportSpeed(c)),
    QX_ALL("speed_support_infill", supportSpeed(c)),
    QX_ALL("speed_support_interface", supportSpeed(c)),
    QX_ALL("speed_support_roof", supportSpeed(c)),
    QX_ALL("speed_support_bottom", supportSpeed(c)),
    QX_ALL("speed_prime_tower", num(capped(c, c.cfg.primeTower.speed))),
    QX_ALL("skirt_brim_speed",
           num(capped(c, c.plan.adhesion == Adhesion::Skirt ? c.cfg.preExtrude.speed : c.cfg.brim.speed))),
    QX_ALL("speed_travel", std::to_string(c.cfg.travelSpeed)),
    QX_ALL("speed_layer_0", speed(c, 1.0, c.cfg.speed.firstLayerMax)),
    QX_ALL("speed_print_layer_0", speed(c, 1.0, c.cfg.speed.firstLayerMax)),
    QX_ALL("speed_travel_layer_0", std::to_string(c.cfg.speed.firstLayerMaxTravel)),
    QX_ALL("speed_slowdown_layers", "1"), // the rewriting holds the next few layers' speed
    QX_ALL("speed_ironing", num(capped(c, c.cfg.ironing.speed))),
    QX_ALL("speed_z_hop", num(c.cfg.travelZSpeed)),
    // Thin lines go faster so that the flow stays the same; the rewriting
    // holds them below the settings' most.
    QX_ALL("speed_equalize_flow_enabled", on(c.cfg.flowrate.speedUpThinInfill)),
    QX_ALL("bridge_wall_speed", num(bridging(c).wallSpeed)),
    QX_ALL("bridge_skin_speed", num(bridging(c).skinSpeed)),
    QX_ALL("bridge_skin_speed_2", num(bridging(c).skinSpeed)),
    QX_ALL("bridge_skin_speed_3", num(bridging(c).skinSpeed)),
    QX_ALL("raft_base_speed", num(capped(c, c.cfg.raft.bottomSpeed))),
    QX_ALL("raft_interface_speed", num(capped(c, c.cfg.raft.middleSpeed))),
    QX_ALL("raft_surface_speed", num(capped(c, c.cfg.raft.topSpeed))),
    QX_ALL("small_feature_max_length", "0"),
    QX_ALL("small_feature_speed_factor", "50"),
    QX_ALL("small_feature_speed_factor_0", "50"),
    QX_ALL("wall_overhang_angle", num(overhangStep(c).angle)),
    QX_ALL("wall_overhang_speed_factor", percent(overhangStep(c).factor)),

    // Acceleration and jerk.
    QX_ALL("acceleration_enabled", on(c.cfg.acceleration.enable)),
    QX_ALL("acceleration_print", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_wall_0", std::to_string(c.cfg.acceleration.outerShell)),
    QX_ALL("acceleration_wall_x", std::to_string(c.cfg.acceleration.innerShell)),
    QX_ALL("acceleration_topbottom", std::to_string(c.cfg.acceleration.solidInfill)),
    QX_ALL("acceleration_roofing", std::to_string(c.cfg.acceleration.solidInfill)),
    QX_ALL("acceleration_infill", std::to_string(c.cfg.acceleration.sparseInfill)),
    QX_ALL("acceleration_travel", std::to_string(c.cfg.acceleration.travel)),
    QX_ALL("acceleration_travel_layer_0", std::to_string(c.cfg.acceleration.travel)),
    QX_ALL("acceleration_print_layer_0", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_support_infill", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_support_roof", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_support_bottom", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_prime_tower", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_skirt_brim", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("acceleration_ironing", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("raft_base_acceleration", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("raft_interface_acceleration", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("raft_surface_acceleration", std::to_string(c.cfg.acceleration.general)),
    QX_ALL("jerk_enabled", "false"),
    QX_ALL("jerk_print", "20"),
    QX_ALL("jerk_wall_0", "20"),
    QX_ALL("jerk_wall_x", "20"),
    QX_ALL("jerk_topbottom", "20"),
    QX_ALL("jerk_roofing", "20"),
    QX_ALL("jerk_infill", "20"),
    QX_ALL("jerk_travel", "20"),
    QX_ALL("jerk_travel_layer_0", "20"),
    QX_ALL("jerk_print_layer_0", "20"),
    QX_ALL("jerk_support_infill", "20"),
    QX_ALL("jerk_support_roof", "20"),
    QX_ALL("jerk_support_bottom", "20"),
    QX_ALL("jerk_prime_tower", "20"),
    QX_ALL("jerk_skirt_brim", "20"),
    QX_ALL("jerk_ironing", "20"),
    QX_ALL("raft_base_jerk", "20"),
    QX_ALL("raft_interface_jerk", "20"),
    QX_ALL("raft_surface_jerk", "20"),

    // Walls.
    QX_ALL("wall_line_count", std::to_string(c.cfg.shell.count)),
    QX_ALL("wall_0_inset", "0"),
    QX_ALL("wall_0_wipe_dist", "0"),
    QX_ALL("wall_0_extruder_nr", "-1"),
    QX_ALL("wall_x_extruder_nr", "-1"),
    QX_ALL("outer_inset_first", on(c.cfg.shell.shellPlanType == kPlanOuterFirst)),
    QX_ALL("optimize_wall_printing_order", "true"),
    QX_ALL("alternate_extra_perimeter", "false"),
    QX_ALL("fill_outline_gaps", "true"),
    QX_ALL("fill_perimeter_gaps", "everywhere"),
    QX_ALL("filter_out_tiny_gaps", "true"),
    // Walls that overlap a wall already printed (in thin parts) are printed
    // in full, as the program always has: the engine's compensation takes a
    // quarter of the filament off thin-walled prints, and it cannot leave out
    // a shell that overlaps more than the settings allow.
    QX_ALL("travel_compensate_overlapping_walls_0_enabled", "false"),
    QX_ALL("travel_compensate_overlapping_walls_x_enabled", "false"),
    QX_ALL("wall_min_flow", "0"),
    QX_ALL("z_seam_type", seamType(c)),
    QX_ALL("z_seam_corner", seamCorner(c)),
    // Each extruder's models start their loops near that extruder's point.
    QX_EXTRUDER("z_seam_x", num((e == 1 ? c.cfg.shell.startClosestX1 : c.cfg.shell.startClosestX0) + c.plan.shift[0])),
    QX_EXTRUDER("z_seam_y", num((e == 1 ? c.cfg.shell.startClosestY1 : c.cfg.shell.startClosestY0) + c.plan.shift[1])),
    QX_ALL("z_seam_relative", "false"),
    QX_ALL("xy_offset", num(c.cfg.dimension.enable ? c.cfg.dimension.outerOfs : 0.0f)),
    QX_ALL("xy_offset_layer_0", num(c.cfg.dimension.enable ? c.cfg.dimension.outerOfs : 0.0f)),
    QX_ALL("hole_xy_offset", num(c.cfg.dimension.enable ? c.cfg.dimension.innerOfs : 0.0f)),
    QX_ALL("magic_spiralize", on(c.cfg.spiralize.vaseMode || c.cfg.spiralize.spiralizeMode)),
    QX_ALL("smooth_spiralized_contours", "true"),
    QX_ALL("magic_mesh_surface_mode", "normal"),
    QX_ALL("magic_fuzzy_skin_enabled", on(c.cfg.fuzzySkin.enable)),
    QX_ALL("magic_fuzzy_skin_outside_only", on(c.cfg.fuzzySkin.outsideOnly)),
    QX_ALL("magic_fuzzy_skin_thickness", num(c.cfg.fuzzySkin.thickness)),
    QX_ALL("magic_fuzzy_skin_point_dist", num(c.cfg.fuzzySkin.pointDist)),

    // Top and bottom skins.
    QX_ALL("top_layers", std::to_string(c.cfg.infill.topSolidCnt)),
    QX_ALL("bottom_layers", std::to_string(c.cfg.infill.bottomSolidCnt)),
    QX_ALL("initial_bottom_layers", std::to_string(c.cfg.infill.bottomSolidCnt)),
    QX_ALL("top_bottom_extruder_nr", "-1"),
    QX_ALL("top_bottom_pattern", "lines"),
    QX_ALL("top_bottom_pattern_0", "lines"),
    QX_ALL("skin_angles", "[" + std::to_string(engineAngle(skinAngle(c))) + "," + std::to_string(engineAngle(skinAngle(c) + 90)) + "]"),
    QX_ALL("skin_outline_count", "0"),
    QX_ALL("skin_overlap_mm", num(c.cfg.infill.overlapRatio * c.cfg.pathWidth)),
    QX_ALL("skin_monotonic", "false"),
    QX_ALL("skin_no_small_gaps_heuristic", "false"),
    QX_ALL("skin_edge_support_layers", "0"),
    QX_ALL("connect_skin_polygons", "false"),
    // Skin strips narrower than the walls are dropped before the rest grows by
    // as much, so slopes get no thin solid strips and flat tops stay closed.
    QX_ALL("top_skin_preshrink", num(wallWidth(c))),
    QX_ALL("bottom_skin_preshrink", num(wallWidth(c))),
    QX_ALL("top_skin_expand_distance", num(wallWidth(c))),
    QX_ALL("bottom_skin_expand_distance", num(wallWidth(c))),
    QX_ALL("min_skin_width_for_expansion", "0.0001"),
    QX_ALL("roofing_layer_count", "0"),
    QX_ALL("roofing_extruder_nr", "-1"),
    QX_ALL("roofing_pattern", "lines"),
    QX_ALL("roofing_monotonic", "true"),
    QX_ALL("roofing_angles", "[]"),
    QX_ALL("ironing_enabled", on(c.cfg.ironing.enable)),
    QX_ALL("ironing_only_highest_layer", "false"),
    QX_ALL("ironing_pattern", "zigzag"),
    QX_ALL("ironing_monotonic", "false"),
    QX_ALL("ironing_line_spacing", num(c.cfg.ironing.lineSpace)),
    QX_ALL("ironing_flow", percent(c.cfg.ironing.extrusionRatio)),
    QX_ALL("ironing_inset", num(c.cfg.ironing.inset)),
    QX_ALL("bridge_settings_enabled", on(bridging(c).enabled)),
    QX_ALL("bridge_enable_more_layers", "false"),
    QX_ALL("bridge_skin_support_threshold", "50"),
    QX_ALL("bridge_skin_density", "100"),
    QX_ALL("bridge_sparse_infill_max_density", num(bridging(c).sparseDensity)),
    QX_ALL("bridge_wall_min_length", num(c.cfg.bridge.minArea / 10.0)),
    QX_ALL("bridge_wall_coast", c.cfg.bridge.enable ? "100" : "0"),

    // Sparse infill.
    QX_ALL("infill_extruder_nr", "-1"),
    QX_ALL("infill_pattern", infillPattern(c).name),
    QX_ALL("infill_sparse_density", percent(c.cfg.infill.density)),
    QX_ALL("infill_line_distance", num(lineDistance(c, c.cfg.infill.density))),
    QX_ALL("infill_angles", infillAngles(c)),
    QX_ALL("infill_overlap_mm", num(c.cfg.infill.overlapRatio * c.cfg.pathWidth)),
    QX_ALL("infill_sparse_thickness", num(c.cfg.layerHeight * c.cfg.infill.sparseCombineCnt)),
    QX_ALL("infill_wall_line_count", "0"),
    QX_ALL("infill_multiplier", "1"),
    QX_ALL("infill_offset_x", "0"),
    QX_ALL("infill_offset_y", "0"),
    QX_ALL("infill_before_walls", "false"),
    QX_ALL("infill_wipe_dist", "0"),
    QX_ALL("infill_randomize_start_location", "false"),
    QX_ALL("infill_enable_travel_optimization", "false"),
    QX_ALL("infill_support_enabled", "false"),
    QX_ALL("zig_zaggify_infill", "false"),
    QX_ALL("connect_infill_polygons", "false"),
    QX_ALL("min_infill_area", "0"),
    QX_ALL("gradual_infill_steps", "0"),
    QX_ALL("gradual_infill_step_height", "1.5"),
    QX_ALL("cross_infill_pocket_size", "2"),

    // Meshes: the kinds a mesh can be; the program marks the special ones.
    QX_ALL("infill_mesh", "false"),
    QX_ALL("infill_mesh_order", "0"),
    QX_ALL("cutting_mesh", "false"),
    QX_ALL("support_mesh", "false"),
    QX_ALL("anti_overhang_mesh", "false"),
    QX_ALL("carve_multiple_volumes", "true"),
    QX_ALL("alternate_carve_order", "true"),
    QX_ALL("multiple_mesh_overlap", "0"),
    QX_ALL("meshfix_union_all", "true"),
    QX_ALL("meshfix_union_all_remove_holes", "false"),
    QX_ALL("meshfix_extensive_stitching", "false"),
    QX_ALL("meshfix_keep_open_polygons", "false"),
    // The settings' precision: the least length the engine keeps of an
    // outline's segments, and how far it may stray from the model.
    QX_ALL("meshfix_maximum_resolution", num(5.0 * c.cfg.precision)),
    QX_ALL("meshfix_maximum_deviation", num(c.cfg.precision / 4.0)),
    QX_ALL("meshfix_maximum_travel_resolution", "0.8"),
    QX_ALL("minimum_polygon_circumference", "1"),
    QX_ALL("mold_enabled", "false"),
    QX_ALL("conical_overhang_enabled", "false"),
    QX_ALL("wireframe_enabled", "false"),

    // Supports: the application builds them; the engine prints their meshes.
    QX_ALL("support_enable", "false"),
    QX_ALL("support_structure", "normal"),
    QX_ALL("support_type", "everywhere"),
    QX_ALL("support_angle", "50"),
    QX_ALL("support_infill_extruder_nr", std::to_string(c.plan.supportExtruder)),
    QX_ALL("support_extruder_nr_layer_0", std::to_string(c.plan.supportExtruder)),
    QX_ALL("support_roof_extruder_nr", std::to_string(c.plan.supportExtruder)),
    QX_ALL("support_bottom_extruder_nr", std::to_string(c.plan.supportExtruder)),
    QX_ALL("support_pattern",
           c.plan.treeSupport || c.cfg.lineSupport.pathShape != kLineSupportTriangle ? "zigzag" : "triangles"),
    QX_ALL("support_line_distance", num(supportLineDistance(c))),
    QX_ALL("support_initial_layer_line_distance", num(supportLineDistance(c))),
    QX_ALL("support_wall_count",
           std::to_string(c.plan.treeSupport ? c.cfg.treeSupport.shellCnt : c.cfg.lineSupport.outlinePath ? 1 : 0)),
    QX_ALL("support_infill_angles", "[" + std::to_string(supportAngle(c)) + "]"),
    QX_ALL("support_infill_sparse_thickness", num(c.cfg.layerHeight)),
    QX_ALL("support_xy_distance",
           num(c.plan.treeSupport ? c.cfg.treeSupport.deltaXY : c.cfg.lineSupport.deltaXY)),
    QX_ALL("support_xy_distance_overhang",
           num(c.plan.treeSupport ? c.cfg.treeSupport.deltaXY : c.cfg.lineSupport.deltaXY)),
    QX_ALL("support_xy_overrides_z", "z_overrides_xy"),
    QX_ALL("support_z_distance", num(c.cfg.lineSupport.deltaZ)),
    QX_ALL("support_top_distance", num(c.cfg.lineSupport.deltaZ)),
    QX_ALL("support_bottom_distance", num(c.cfg.lineSupport.deltaZ)),
    QX_ALL("support_offset", num(c.plan.treeSupport ? 0.0f : c.cfg.lineSupport.margin)),
    QX_ALL("support_join_distance", num(std::max(0.0f, c.cfg.lineSupport.postUnionSpace))),
    QX_ALL("support_interface_skip_height", num(c.cfg.layerHeight)),
    QX_ALL("support_connect_zigzags", "true"),
    QX_ALL("support_skip_some_zags", "false"),
    QX_ALL("support_zag_skip_count", "10"),
    QX_ALL("zig_zaggify_support", "false"),
    QX_ALL("minimum_support_area", "0"),
    QX_ALL("support_fan_enable", "false"),
    QX_ALL("support_brim_enable", "false"),
    QX_ALL("support_brim_line_count", "3"),
    QX_ALL("support_use_towers", "false"),
    QX_ALL("support_tower_maximum_supported_diameter", "3"),
    QX_ALL("support_conical_enabled", "false"),
    QX_ALL("support_conical_angle", "30"),
    QX_ALL("support_bottom_stair_step_height", "0.3"),
    QX_ALL("support_bottom_stair_step_width", "5"),
    QX_ALL("support_bottom_stair_step_min_slope", "10"),
    QX_ALL("support_tree_angle", "40"),
    QX_ALL("support_tree_branch_distance", "1"),
    QX_ALL("support_tree_branch_diameter", "2"),
    QX_ALL("support_tree_branch_diameter_angle", "5"),
    QX_ALL("support_tree_collision_resolution", "0.4"),
    QX_ALL("support_roof_enable", on(supportTopLayers(c) > 0)),
    QX_ALL("support_roof_height", num(std::max(1, supportTopLayers(c)) * c.cfg.layerHeight)),
    QX_ALL("support_roof_line_distance", num(c.cfg.pathWidth / c.cfg.lineSupport.topSolidDensity)),
    QX_ALL("support_roof_pattern", "lines"),
    QX_ALL("support_roof_angles", "[]"),
    QX_ALL("support_roof_offset", "0"),
    QX_ALL("minimum_roof_area", "1"),
    QX_ALL("support_bottom_enable", "false"),
    QX_ALL("support_bottom_height", num(c.cfg.layerHeight)),
    QX_ALL("support_bottom_line_distance", num(c.cfg.pathWidth)),
    QX_ALL("support_bottom_pattern", "lines"),
    QX_ALL("support_bottom_angles", "[]"),
    QX_ALL("support_bottom_offset", "0"),
    QX_ALL("minimum_bottom_area", "1"),
    QX_ALL("gradual_support_infill_steps", "0"),
    QX_ALL("gradual_support_infill_step_height", "1"),

    // What holds the print to the plate.
    QX_ALL("adhesion_type", adhesionType(c)),
    QX_ALL("adhesion_extruder_nr", std::to_string(c.plan.adhesionExtruder)),
    QX_ALL("skirt_line_count", "1"),
    QX_ALL("skirt_gap", num(c.cfg.preExtrude.margin)),
    QX_ALL("skirt_brim_minimal_length",
           num(c.plan.adhesion == Adhesion::Skirt ? c.plan.skirtLength : 0.0f)),
    QX_ALL("brim_line_count",
           std::to_string(std::max(1, static_cast<int>(std::ceil(c.cfg.brim.margin / c.cfg.pathWidth))))),
    QX_ALL("brim_gap", num(c.cfg.brim.spaceToModel)),
    QX_ALL("brim_outside_only", on(!c.cfg.brim.genInterior)),
    // The brim holds the model where its supports would stand on the first layer.
    QX_ALL("brim_replaces_support", "true"),
    QX_ALL("raft_margin", num(c.cfg.raft.margin)),
    QX_ALL("raft_airgap", num(c.cfg.raft.liftHeight)),
    QX_ALL("layer_0_z_overlap", "0"),
    QX_ALL("raft_smoothing", "5"),
    QX_ALL("raft_base_thickness", num(c.cfg.raft.bottomHeight)),
    QX_ALL("raft_base_line_width", num(c.cfg.raft.bottomWidth)),
    QX_ALL("raft_base_line_spacing", num(c.cfg.raft.bottomWidth / c.cfg.raft.bottomDensity)),
    QX_ALL("raft_interface_thickness", num(c.cfg.raft.middleHeight)),
    QX_ALL("raft_interface_line_width", num(c.cfg.raft.middleWidth)),
    QX_ALL("raft_interface_line_spacing", num(c.cfg.raft.middleWidth / c.cfg.raft.middleDensity)),
    QX_ALL("raft_surface_thickness", num(c.cfg.raft.topHeight)),
    QX_ALL("raft_surface_line_width", num(c.cfg.raft.topWidth)),
    QX_ALL("raft_surface_line_spacing", num(c.cfg.raft.topWidth / c.cfg.raft.topDensity)),
    QX_ALL("raft_surface_layers", std::to_string(c.cfg.raft.topLayerCnt)),
    QX_ALL("raft_base_fan_speed", "0"),
    QX_ALL("raft_interface_fan_speed", "0"),
    QX_ALL("raft_surface_fan_speed",
           num(fanState(c, c.plan.adhesionExtruder) == kFanRaftTop ? fanSpeed(c, c.plan.adhesionExtruder) : 0.0)),
    QX_ALL("prime_blob_enable", "false"),
    QX_ALL("draft_shield_enabled", "false"),
    QX_ALL("ooze_shield_enabled", "false"),

    // The prime tower, where the extruders wipe after a change.
    QX_ALL("prime_tower_enable", on(c.plan.primeTower)),
    QX_ALL("prime_tower_size", num(c.cfg.primeTower.outerSize0)),
    QX_ALL("prime_tower_position_x", num(towerX(c))),
    QX_ALL("prime_tower_position_y", num(towerY(c))),
    QX_ALL("prime_tower_min_volume", num(towerVolume(c))),
    QX_ALL("prime_tower_wipe_enabled", "true"),
    QX_ALL("prime_tower_brim_enable", "false"),

    // Cooling, per extruder's fan.
    QX_EXTRUDER("cool_fan_enabled", on(fanState(c, e) != kFanAlwaysOff)),
    QX_EXTRUDER("cool_fan_speed_min", num(fanSpeed(c, e))),
    QX_EXTRUDER("cool_fan_speed_max", num(fanSpeed(c, e))),
    QX_EXTRUDER("cool_fan_speed_0", num(fanState(c, e) == kFanAlwaysOn ? fanSpeed(c, e) : 0.0)),
    QX_EXTRUDER("cool_fan_full_layer", fanState(c, e) == kFanAlwaysOn ? "1" : "2"),
    QX_EXTRUDER("bridge_fan_speed", num(fanSpeed(c, e))),
    QX_EXTRUDER("bridge_fan_speed_2", num(fanSpeed(c, e))),
    QX_EXTRUDER("bridge_fan_speed_3", num(fanSpeed(c, e))),
    // Small layers are slowed down and waited after by the rewriting, by
    // their area.
    QX_ALL("cool_min_layer_time", "0"),
    QX_ALL("cool_min_layer_time_fan_speed_max", "10"),
    QX_ALL("cool_min_speed", std::to_string(c.cfg.minSpeed)),
    QX_ALL("cool_lift_head", "false"),

    // Retraction, per extruder: on travel, and on a change of extruder.
    QX_EXTRUDER("retraction_enable", on(travelRetraction(c, e).length > 0)),
    QX_EXTRUDER("retraction_amount", num(travelRetraction(c, e).length)),
    QX_EXTRUDER("retraction_speed", std::to_string(travelRetraction(c, e).retractSpeed)),
    QX_EXTRUDER("retraction_retract_speed", std::to_string(travelRetraction(c, e).retractSpeed)),
    QX_EXTRUDER("retraction_prime_speed", std::to_string(travelRetraction(c, e).extrudeSpeed)),
    QX_EXTRUDER("retraction_extra_prime_amount",
                num(travelRetraction(c, e).overExtrude * filamentArea(c, e))),
    QX_EXTRUDER("retraction_extrusion_window", num(travelRetraction(c, e).length)),
    QX_EXTRUDER("switch_extruder_retraction_amount",
                num(c.cfg.retract.changeExtruderEnable ? changeRetraction(c, e).length : 0.0f)),
    QX_EXTRUDER("switch_extruder_retraction_speed", std::to_string(changeRetraction(c, e).retractSpeed)),
    QX_EXTRUDER("switch_extruder_prime_speed", std::to_string(changeRetraction(c, e).extrudeSpeed)),
    QX_EXTRUDER("switch_extruder_extra_prime_amount",
                num(c.cfg.retract.changeExtruderEnable
                        ? changeRetraction(c, e).overExtrude * filamentArea(c, e) : 0.0)),
    QX_ALL("retraction_count_max", "90"),
    QX_EXTRUDER("retraction_min_travel", num(leastRetractedTravel(c, e))),
    // Travel inside the part follows the part (never through holes or over
    // outer walls); with retraction inside asked for, it also keeps off the skin.
    QX_ALL("retraction_combing", c.cfg.retract.interiorEnable ? "noskin" : "all"),
    QX_ALL("retraction_combing_max_distance", "0"),
    QX_ALL("retraction_hop_enabled", on(c.cfg.travel.travelLift != kLiftAlwaysOff)),
    QX_ALL("retraction_hop_only_when_collides", on(c.cfg.travel.travelLift == kLiftWhenCrossing)),
    QX_ALL("retraction_hop", num(c.cfg.travel.liftHeight)),
    QX_ALL("retraction_hop_after_extruder_switch", "true"),
    QX_ALL("retraction_hop_after_extruder_switch_height", num(c.cfg.travel.liftHeight)),
    QX_ALL("retract_at_layer_change", "false"),
    QX_ALL("travel_avoid_other_parts", on(c.cfg.travel.avoidCrossOutline)),
    QX_ALL("travel_avoid_supports", "false"),
    QX_ALL("travel_avoid_distance", num(1.5 * c.cfg.pathWidth)),
    QX_ALL("travel_retract_before_outer_wall", "false"),
    QX_ALL("limit_support_retractions", "true"),
    QX_ALL("coasting_enable", "false"),
    QX_ALL("max_extrusion_before_wipe", "10"),
    QX_ALL("clean_between_layers", "false"),
    QX_ALL("wipe_retraction_enable", "false"),
    QX_ALL("wipe_retraction_amount", "0"),
    QX_ALL("wipe_retraction_retract_speed", "30"),
    QX_ALL("wipe_retraction_prime_speed", "30"),
    QX_ALL("wipe_retraction_extra_prime_amount", "0"),
    QX_ALL("wipe_pause", "0"),
    QX_ALL("wipe_hop_enable", "false"),
    QX_ALL("wipe_hop_amount", "1"),
    QX_ALL("wipe_hop_speed", "10"),
    QX_ALL("wipe_brush_pos_x", "0"),
    QX_ALL("wipe_repeat_count", "0"),
    QX_ALL("wipe_move_distance", "20"),
};
// clang-format on

#undef QX_ALL
#undef QX_EXTRUDER

// Every setting for the whole print (an extruder's from the first extruder:
// the engine reads some of them outside any extruder), or only the extruder
// settings of one extruder.
void addSettings(std::vector<std::string>& args, const Context& c, bool extruderOnly, int e) {
    for (const EngineSetting& s : kSettings) {
        if (s.perExtruder || !extruderOnly) {
            args.push_back("-s");
            args.push_back(std::string(s.key) + "=" + s.value(c, e));
        }
    }
}

void addMesh(std::vector<std::string>& args, const Context& c, const PlanMesh& mesh) {
    args.push_back("-e" + std::to_string(mesh.extruder));
    args.push_back("-l");
    args.push_back(mesh.path);
    const auto set = [&](const std::string& key, const std::string& value) {
        args.push_back("-s");
        args.push_back(key + "=" + value);
    };
    // Only shells, `count` of them, at `speed` mm/s.
    const auto shellsOnly = [&](int count, double speed) {
        set("wall_line_count", std::to_string(std::max(1, count)));
        set("infill_sparse_density", "0");
        set("infill_line_distance", "0");
        set("top_layers", "0");
        set("bottom_layers", "0");
        set("initial_bottom_layers", "0");
        for (const char* key : {"speed_wall", "speed_wall_0", "speed_wall_x", "speed_print"}) {
            set(key, num(capped(c, speed)));
        }
    };
    if (mesh.keepOpen) {
        // Dropped, an outline with a gap leaves its layer empty and what
        // lies above it printed in the air.
        set("meshfix_keep_open_polygons", "true");
    }
    if (mesh.role == PlanMesh::Wall) {
        shellsOnly(c.cfg.wall.count, c.cfg.wall.speed);
    } else if (mesh.role == PlanMesh::Tower) {
        // Its wall filled with shells, at the tower's speed.
        shellsOnly(mesh.shells, c.cfg.primeTower.speed);
    } else if (mesh.role == PlanMesh::Support) {
        set("support_mesh", "true");
        set("support_mesh_drop_down", "false");
    } else if (mesh.role == PlanMesh::Density) {
        // Changes only the infill it overlaps: no walls and no skins of its own.
        set("infill_mesh", "true");
        set("infill_mesh_order", std::to_string(mesh.order));
        if (mesh.solid) {
            set("infill_pattern", "lines");
            set("infill_sparse_density", "100");
            set("infill_line_distance", num(c.cfg.pathWidth));
        } else {
            set("infill_sparse_density", percent(mesh.density));
            set("infill_line_distance", num(lineDistance(c, mesh.density)));
        }
        set("infill_sparse_thickness", num(c.cfg.layerHeight * std::max(1, mesh.combine)));
        set("wall_line_count", "0");
        set("top_layers", "0");
        set("bottom_layers", "0");
        set("initial_bottom_layers", "0");
    }
}

} // namespace

LayerReach CuraEngineRun::layerReach(const slicer_config_t& cfg, const SlicePlan& plan) {
    LayerReach reach;
    // A spiralized wall begins each layer where the layer below ended: its
    // seam runs through the whole print.
    if (cfg.spiralize.vaseMode || cfg.spiralize.spiralizeMode) {
        reach.bounded = false;
        return reach;
    }
    // A layer is skin where one of that many layers above or below lacks it.
    reach.below = std::max(0, cfg.infill.bottomSolidCnt);
    reach.above = std::max(0, cfg.infill.topSolidCnt);
    // Sparse infill printed as one over a few layers: the engine groups them
    // by their numbers, so the group of a band's edge layer reaches beyond it.
    int combine = std::max(1, cfg.infill.sparseCombineCnt);
    bool supports = false;
    for (const std::vector<PlanMesh>& group : plan.groups) {
        for (const PlanMesh& mesh : group) {
            supports = supports || mesh.role == PlanMesh::Support;
            if (mesh.role == PlanMesh::Density) {
                combine = std::max(combine, mesh.combine);
            }
        }
    }
    reach.below += combine - 1;
    reach.above += combine - 1;
    if (supports) {
        // Supports keep their gap to the model above and below them, and
        // turn to roof where the model lies within the roof's layers above;
        // the walls over a support see it below the gap.
        const Context c{cfg, plan};
        const int gap =
            static_cast<int>(std::ceil(cfg.lineSupport.deltaZ / cfg.layerHeight - 1e-4f)) + 1;
        reach.above = std::max(reach.above, gap + std::max(1, supportTopLayers(c)));
        reach.below = std::max(reach.below, 2 * gap);
    }
    // Bridges, overhanging walls and skin over sparse infill look at the
    // layer below.
    reach.below += 1;
    if (plan.extruderCount > 1) {
        reach.below += kLayersHeatedAhead;
        reach.above += kLayersHeatedAhead;
    }
    // The engine melds points closer than 30 µm: a point of a cut may move by
    // as much, which a layer next to the cut may see.
    reach.below += 1;
    reach.above += 1;
    return reach;
}

std::vector<std::string> CuraEngineRun::partlyHonoured(const slicer_config_t& cfg,
                                                       const SlicePlan& plan) {
    const Context c{cfg, plan};
    std::vector<std::string> said;
    const OverhangStep step = overhangStep(c);
    if (step.steps > 1) {
        said.push_back("the engine slows overhanging walls in one step: every wall that "
                       "overhangs more than " +
                       num(step.angle) + " degrees at " + num(step.slowest) + " mm/s");
    }
    const Bridging b = bridging(c);
    if (b.shared) {
        said.push_back("the engine prints bridges and the first solid layer on sparse infill at "
                       "one speed: " +
                       num(b.skinSpeed) + " mm/s");
    }
    return said;
}

std::string CuraEngineRun::enginePath() {
    const char* path = std::getenv("QXSLICER_ENGINE");
    return path && *path ? path : "CuraEngine";
}

std::vector<std::string> CuraEngineRun::commandLine(const slicer_config_t& cfg,
                                                    const SlicePlan& plan,
                                                    const std::string& gcode) {
    const Context c{cfg, plan};
    std::vector<std::string> args = {enginePath(), "slice", "-p"};
    addSettings(args, c, false, plan.firstExtruder);
    for (int e = 0; e < plan.extruderCount; ++e) {
        args.push_back("-e" + std::to_string(e));
        addSettings(args, c, true, e);
    }
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        if (g > 0) {
            args.push_back("--next"); // printed after the group before is done
        }
        for (const PlanMesh& mesh : plan.groups[g]) {
            addMesh(args, c, mesh);
        }
    }
    args.push_back("-o");
    args.push_back(gcode);
    return args;
}

bool CuraEngineRun::parseProgress(const std::string& line, double& fraction) {
    static const std::string prefix = "Progress:";
    if (line.compare(0, prefix.size(), prefix) != 0 || line.back() != '%') {
        return false;
    }
    const std::size_t start = line.find_last_of(" \t");
    if (start == std::string::npos) {
        return false;
    }
    const char* begin = line.data() + start + 1;
    const char* end = line.data() + line.size() - 1;
    double value = 0;
    if (std::from_chars(begin, end, value).ptr != end || !std::isfinite(value)) {
        return false;
    }
    fraction = value;
    return true;
}

const GcodeDialect& CuraEngineRun::dialect() {
    static const GcodeDialect dialect{";LAYER:",
                                      ";TYPE:",
                                      ";MESH:",
                                      {{"WALL-OUTER", MoveKind::OuterWall},
                                       {"WALL-INNER", MoveKind::InnerWall},
                                       {"SKIN", MoveKind::Skin},
                                       {"FILL", MoveKind::Infill},
                                       {"SUPPORT", MoveKind::Support},
                                       {"SUPPORT-INTERFACE", MoveKind::SupportInterface},
                                       {"SKIRT", MoveKind::Adhesion},
                                       {"PRIME-TOWER", MoveKind::PrimeTower}}};
    return dialect;
}

void CuraEngineRun::run(const slicer_config_t& cfg, const SlicePlan& plan, const std::string& gcode,
                        Progress& progress, bool besideOthers) {
    ChildProcess engine;
    std::string error;
    // The engine's threads are OpenMP's.
    const std::vector<std::string> environment =
        besideOthers ? std::vector<std::string>{"OMP_WAIT_POLICY=PASSIVE"}
                     : std::vector<std::string>();
    if (!engine.start(commandLine(cfg, plan, gcode), error, environment)) {
        throw std::runtime_error("the slicing engine cannot be run (" + error + ")");
    }
    // The engine reports each group of a sequential job from 0 to 1 again.
    const double groups = static_cast<double>(std::max<std::size_t>(1, plan.groups.size()));
    double group = 0;
    double last = 0;
    std::string engineError;
    const ChildProcess::Exit exit = engine.wait([&](const std::string& line) {
        double fraction = 0;
        if (parseProgress(line, fraction)) {
            if (fraction + 0.3 < last && group + 1 < groups) {
                group += 1;
            }
            last = fraction;
            progress.report((group + std::clamp(fraction, 0.0, 1.0)) / groups);
        } else if (engineError.empty() && line.compare(0, 8, "[ERROR] ") == 0) {
            engineError = line.substr(8, 300);
        }
    });
    if (const int signal = ChildProcess::terminationSignal()) {
        throw std::runtime_error("slicing was stopped (signal " + std::to_string(signal) + ")");
    }
    if (!exit.exited) {
        throw std::runtime_error("the slicing engine was killed by signal " +
                                 std::to_string(exit.signal) +
                                 (engineError.empty() ? std::string() : ": " + engineError));
    }
    if (exit.code != 0) {
        throw std::runtime_error(
            "the slicing engine failed" +
            (engineError.empty() ? " with code " + std::to_string(exit.code) : ": " + engineError));
    }
    struct stat info;
    if (stat(gcode.c_str(), &info) != 0 || info.st_size == 0) {
        throw std::runtime_error("the slicing engine wrote no G-code");
    }
}

} // namespace qxslicer
