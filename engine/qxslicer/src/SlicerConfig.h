/*
 * Declares slicer_config_t, the record of all slicer settings with one nested plain struct per
 * section of the settings file, and its equality operators. Loading reads each field from its own
 * key and clamps it, with a few rules tying fields together. set_range applies the same clamping
 * to a block built in memory, and save writes a clamped copy. The tests reach each field by the
 * byte offset and type that configFields() lists.
 */
#pragma once

#include <cstdint>

namespace qxslicer {

// Every setting the slicer program is given, one field per key of its settings
// file, grouped by the file's sections. A plain value: copied byte for byte,
// no pointers and no strings. Enumerated settings hold the value of their word
// table; bools are one byte. Nothing is initialised here: ConfigParser's
// set_default or load fills every field.
//
// The field order is the record's own and differs in a few places from the
// order in which the settings file lists the keys. wasteExtrude.distModel is
// read and clamped like any setting but is not part of the written file.
struct slicer_config_t {
    // Top-level key, written as the file's first line; the default gives "precision = 0.1". Every
    // float is written with six significant digits and a point in the classic locale, whatever the
    // global locale: 123.4567 becomes 123.457, 0.00001 becomes 1e-05, and -0 keeps its sign. A
    // "precision" key inside [shell] does not reach this field.
    float precision;
    float filamentDiameter0;
    float filamentDiameter1;
    float extrusionRatio;
    float firstExtrusionRatio;
    // Kept within 0.01 to 2 with default 0.18. For example, 5 becomes 2, inf becomes 2 and -inf
    // becomes 0.01, while nan or text beyond float range such as 1e50 leaves the default.
    float layerHeight;
    float firstLayerHeight;
    // Default 0.4; set_range replaces a NaN put here directly with that default rather than with a
    // bound.
    float pathWidth;
    int32_t baseSpeed;
    int32_t travelSpeed;
    float travelZSpeed;
    int32_t minSpeed;
    float maxVolumeSpeed;
    int32_t rightTemp;
    int32_t leftTemp;
    // Read as true from "true" or "1" and as false from "false" or "0"; any other spelling keeps
    // the default.
    bool combinedExtruder;
    int32_t platTemp;
    bool platPartition;
    bool lineNumber;
    int32_t lineNumberMod;
    int32_t stopPos;
    // Holds a value of the flavor word table; 1 is written and read as "marlin".
    int32_t gcodeFlavor;
    int32_t startEndFlavor;
    // The last top-level key: the written file follows it with one blank line and then
    // "[platform]", the first section header.
    bool useCmdM603;
    struct platform_t {
        float sizeX;
        float sizeY;
        float sizeZ;
        float centerX;
        float centerY;
    } platform;
    struct gcodeTransform_t {
        bool enable;
        float transX;
        float transY;
        float transZ;
    } gcodeTransform;
    struct fixOpenPoly_t {
        bool enable;
        float maxGapDist;
        float maxGapRatio;
    } fixOpenPoly;
    struct modelTransform_t {
        bool enable;
        float scaleX;
        float scaleY;
        float scaleZ;
    } modelTransform;
    struct dimension_t {
        bool enable;
        float innerOfs;
        float outerOfs;
    } dimension;
    struct shell_t {
        // Default 2; a fraction such as 2.5, an empty value or a number beyond 32 bits keeps that
        // default. With spiralize.vaseMode on, reading forces it to 1.
        int32_t count;
        int32_t outerMaxSpeed;
        float outerSpeedRatio;
        float hangOuterSpeedRatioAD;
        int32_t visibleInnerMaxSpeed;
        float visibleInnerSpeedRatio;
        int32_t invisibleInnerMaxSpeed;
        float invisibleInnerSpeedRatio;
        float innerOverlapRatio;
        float maxThinwallRatio;
        float minThinwallRatio;
        float thinwallTirmRatio;
        float minInnerShellRatio;
        float fragThresholdRatio;
        bool fixedThicknessPart;
        float firstExtrusionRatio;
        float seamSpeedRatio;
        float seamDecelerateDist;
        int32_t startMode;
        float startClosestX0;
        float startClosestY0;
        float startClosestX1;
        float startClosestY1;
        float maxConcaveAngle;
        // set_range raises -inf here to 10.
        float maxConvexAngle;
        // Defaults to true, so a spelling the reader does not take, such as "yes", still gives
        // true, while "0" gives false.
        bool alterableStart;
        float decSpeedAreaThreshold;
        // A value of the shell-plan word table; "AD" reads as 3.
        int32_t shellPlanType;
        bool randInnerStart;
    } shell;
    struct fuzzySkin_t {
        bool enable;
        bool outsideOnly;
        float thickness;
        float pointDist;
    } fuzzySkin;
    struct infill_t {
        int32_t topSolidCnt;
        int32_t bottomSolidCnt;
        // Forced to 0 when spiralize.vaseMode is on; a value read here leaves the holeInfill,
        // calPad and infillSmallDensity densities at their own values.
        float density;
        float solidDensity;
        // A value of the infill word table, matched in exact case: 1 is "triangle", 2 "grid", 3
        // "hexagon", and 4, the highest, is written as "3dInfill". set_range lowers 5 to 4.
        int32_t shape;
        float overlapRatio;
        int32_t startAngle;
        int32_t crossAngle;
        int32_t topMaxSpeed;
        float solidSpeedRatio;
        float solidOnSparseSpeedRatio;
        float sparseSpeedRatio;
        int32_t solidCombineCnt;
        // Forced to 1 when spiralize.vaseMode is on.
        int32_t sparseCombineCnt;
        float minCombineLayerArea;
        int32_t insideSolidInterval;
        int32_t insideSolidCnt;
        float maxThinwallRatio;
        float thinwallRatioStep;
        int32_t thinwallStepCnt;
        float thinwallTirmRatio;
        float solidExtrusionRatio;
        float sparseExtrusionRatio;
        float firstExtrusionRatio;
        float decSpeedAreaThreshold;
    } infill;
    struct infillSmallDensity_t {
        bool enable;
        float density;
        float areaThreshold;
        float widthThreshold;
    } infillSmallDensity;
    struct bridge_t {
        bool enable;
        float minArea;
        float speedRatio;
        int32_t angleResolution;
    } bridge;
    struct ironing_t {
        bool enable;
        float lineSpace;
        float extrusionRatio;
        float inset;
        int32_t speed;
    } ironing;
    struct holeInfill_t {
        bool enable;
        int32_t bottomLayerCnt;
        float density;
        // Uses its own word table, where "triangle" is 0 and "grid" is no word at all; set_range
        // raises a negative value to 0.
        int32_t shape;
        float overlapRatio;
        float speedRatio;
    } holeInfill;
    struct raft_t {
        // Like every bool, one byte that set_range turns into 0 or 1, so a stored byte of 7
        // becomes 1.
        bool enable;
        int32_t extruderId;
        float margin;
        float liftHeight;
        float aboveExtrusionRatio;
        int32_t aboveCrossAngle;
        int32_t outlineMaxSpeed;
        float bottomHeight;
        float bottomWidth;
        int32_t bottomLayerCnt;
        float bottomDensity;
        int32_t bottomSpeed;
        int32_t bottomTravelSpeed;
        float bottomAboveHeight;
        float bottomAboveWidth0;
        float bottomAboveWidth1;
        int32_t bottomAboveLayerCnt;
        int32_t bottomAboveSpeed;
        float middleHeight;
        float middleWidth;
        float middleDensity;
        int32_t middleLayerCnt;
        int32_t middleSpeed;
        float topHeight;
        float topWidth;
        float topDensity;
        int32_t topCrossAngle;
        int32_t topLayerCnt;
        int32_t topSpeed;
        float topExtrusionRatio;
        int32_t bottomTempAdjust;
    } raft;
    struct wall_t {
        bool enable;
        int32_t count;
        float distance;
        int32_t speed;
        float extrusionRatio;
        bool excludeInterior;
    } wall;
    struct brim_t {
        int32_t state;
        int32_t extruderId;
        float maxEnableBaseArea;
        float margin;
        float spaceToModel;
        int32_t layerCnt;
        int32_t speed;
        bool genInterior;
    } brim;
    struct primeTower_t {
        bool enable;
        bool combinedTower;
        float posX0;
        float posY0;
        float outerSize0;
        // Kept at least 0.4 below outerSize0: with both read as 10 this gives 9.6, while 29.5
        // under 30 stays as it is.
        float innerSize0;
        float bottomSizeRatio0;
        int32_t bottomGradient0;
        float posX1;
        float posY1;
        // Capped at 100, so 150 becomes 100.
        float outerSize1;
        // Default 16, and likewise kept 0.4 below outerSize1 after that is capped: 99.9 under a
        // capped 100 becomes 99.6.
        float innerSize1;
        float bottomSizeRatio1;
        int32_t bottomGradient1;
        int32_t speed;
    } primeTower;
    struct transTower_t {
        bool enable;
        float posX;
        float posY;
        float sizeX;
        float sizeY;
        float minDensity;
        float maxDensity;
        float firstMinDensity;
        float colorVolume;
        int32_t speed;
    } transTower;
    struct calPad_t {
        bool enable;
        float layerHeight;
        float margin;
        float density;
        int32_t speed;
    } calPad;
    struct preExtrude_t {
        bool enable;
        float margin;
        float length0;
        float length1;
        float maxSquaredSize;
        float layerHeight;
        float pathWidth;
        int32_t speed;
    } preExtrude;
    struct wipeExtrude_t {
        bool enable;
        bool startAtMinX;
        bool startAtMinY;
        float pathWidth;
        int32_t speed;
    } wipeExtrude;
    struct retract_t {
        float lengthT0;
        int32_t retractSpeedT0;
        int32_t extrudeSpeedT0;
        float overExtrudeT0;
        float lengthT1;
        int32_t retractSpeedT1;
        int32_t extrudeSpeedT1;
        float overExtrudeT1;
        float lengthE0;
        int32_t retractSpeedE0;
        int32_t extrudeSpeedE0;
        float overExtrudeE0;
        float lengthE1;
        int32_t retractSpeedE1;
        int32_t extrudeSpeedE1;
        float overExtrudeE1;
        float insideEnableDistRatio;
        float outsideEnableDistRatio;
        bool interiorEnable;
        bool changeExtruderEnable;
        bool useCmdG2;
    } retract;
    struct lineSupport_t {
        float speedRatio;
        float deltaXY;
        float deltaZ;
        float deltaRaft;
        float postUnionSpace;
        float areaUnionMaxDist;
        float margin;
        float pathDensity;
        int32_t pathAngle;
        float extrusionRatio;
        bool outlinePath;
        // Uses its own word table, where "triangle" is 1.
        int32_t pathShape;
        int32_t topSolidCnt;
        float topSolidDensity;
        int32_t firstSolidCnt;
        float firstSolidDensity;
        bool separateInterface;
        int32_t topIntfcCnt;
        int32_t bottomIntfcCnt;
    } lineSupport;
    struct treeSupport_t {
        int32_t maxSpeed;
        float speedRatio;
        float deltaXY;
        int32_t shellCnt;
        bool separateInterface;
        int32_t topIntfcCnt;
        int32_t bottomIntfcCnt;
    } treeSupport;
    struct vibrate_t {
        bool enable;
        int32_t maxSpeed;
        float maxTurnDist;
        float maxTurnDelta;
    } vibrate;
    struct overhangSpeed_t {
        bool reduceOverhangSpeed;
        int32_t overhangShellMaxSpeed75;
        int32_t overhangShellMaxSpeed50;
        int32_t overhangShellMaxSpeed25;
        int32_t overhangShellMaxSpeed10;
        int32_t overhangInfillMaxSpeed;
        bool reduceSupportedSpeed;
        int32_t supportedShellMaxSpeed;
        int32_t supportedInfillMaxSpeed;
    } overhangSpeed;
    struct speed_t {
        int32_t firstLayerMax;
        int32_t firstLayerMaxTravel;
        int32_t firstFewLayersCnt;
        int32_t firstFewLayersMax;
        bool accelerateStart;
        int32_t accelerateThreshold;
        float startSpeedRatio;
        int32_t accelerateDist;
        bool decelerateZExtruder;
        float zExtruderIntfcSpeedRatio;
    } speed;
    struct flowrate_t {
        bool speedUpThinInfill;
        int32_t maxSpeed;
    } flowrate;
    struct fan_t {
        bool separatedFan;
        // set_range lowers 1000 to 3, the highest state.
        int32_t state0;
        // Lowest value -1: both reading and save turn -5 into -1.
        int32_t speed0;
        int32_t state1;
        int32_t speed1;
        int32_t extraState;
        int32_t extraSpeed;
        int32_t auxState;
        int32_t auxSpeed;
    } fan;
    struct chamber_t {
        bool enable;
        int32_t fanSpeed;
        int32_t temp;
        int32_t preheatTime;
    } chamber;
    struct delay_t {
        bool enable;
        int32_t decelerateMM2;
        float decelerateRate;
        float decelerateDiffRatio;
        int32_t delayMM2;
        int32_t maxDelayMsec;
    } delay;
    struct travel_t {
        bool avoidCrossOutline;
        bool minCrossOutlineSpan;
        bool traveInsideThinwall;
        int32_t travelLift;
        float liftHeight;
        float minLiftDist;
        bool spiralizeLift;
        bool useCmdG0;
    } travel;
    struct tailTravel_t {
        bool enable;
        float retractLen;
        float travelDist;
        float liftHeight;
        int32_t travelSpeed;
    } tailTravel;
    struct spiralize_t {
        // When true, reading sets shell.count to 1, infill.density to 0 and
        // infill.sparseCombineCnt to 1, whatever the file holds for them. When false, those values
        // stay as read.
        bool vaseMode;
        bool spiralizeMode;
        int32_t spiralizeStartLayer;
        float extraRetractLen;
        float extraExtrudeLen;
        int32_t extraRetractSpeed;
        int32_t extraExtrudeSpeed;
    } spiralize;
    struct wasteExtrude_t {
        bool enable;
        float length;
        int32_t speed;
        // Default 10 and capped at 100 when read, so 500 gives 100. A saved file therefore loads
        // back with 10 here, whatever the saved block held.
        float distModel;
        float minDistZ;
        float minDistXy;
    } wasteExtrude;
    struct wasteWall_t {
        bool enable;
        float length;
        int32_t speed;
        float posX;
        float posY;
        float sizeX;
        float sizeY;
        int32_t maxShellCnt;
    } wasteWall;
    struct preSetExtruder_t {
        bool enable;
        float preLength;
    } preSetExtruder;
    struct idleExtruderTemp_t {
        bool enable;
        int32_t coolingTemp0;
        int32_t coolingTemp1;
        int32_t heatAheadOfTime;
    } idleExtruderTemp;
    struct extrusionOfs_t {
        bool enable;
        float ofsLen;
        float maxOfsRatio;
        int32_t stepCnt;
    } extrusionOfs;
    struct dittoPrint_t {
        bool enable;
        bool mirror;
        float extruderGap;
    } dittoPrint;
    struct voltage_t {
        bool enable;
        // Capped at 127, so 200 becomes 127.
        int32_t voltageX;
        int32_t voltageY;
        int32_t voltageZ;
        int32_t voltageA;
        int32_t voltageB;
    } voltage;
    struct acceleration_t {
        bool enable;
        int32_t general;
        int32_t outerShell;
        int32_t innerShell;
        int32_t solidInfill;
        int32_t sparseInfill;
        int32_t travel;
    } acceleration;
    struct linearAdvance_t {
        bool enable;
        float k0;
        // The last key written; its default gives the file's last line "k1 = 0", ended by a
        // newline.
        float k1;
    } linearAdvance;
};

// Field by field, bit for bit (padding is not compared): two blocks are equal
// when they write the same settings file and hold the same unwritten fields.
bool operator==(const slicer_config_t& a, const slicer_config_t& b);
// True when operator== finds any field that differs.
bool operator!=(const slicer_config_t& a, const slicer_config_t& b);

} // namespace qxslicer
