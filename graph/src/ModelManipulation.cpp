/*
 * Drives mouse drags that move, turn or scale the picked models. Each drag starts in beginDrag,
 * which wraps a MoveCommand, RotateCommand or ScaleCommand in a Live together with the placements
 * at the press. Every drag step sets the command's offset, angle or factors and reruns it from
 * those placements, so a step is absolute and not added to the previous one. endDrag calls settle,
 * which puts the models back and, in model editing only, runs the command once more and hands it
 * to the command history if anything changed. The axis arrow, the rings and the scale box are
 * drawn for the current mode, and m_dragTexts holds one read-out per axis.
 */
#include "graph/src/ModelManipulation.h"

#include "graph/src/ColorManager.h"
#include "graph/src/Command.h"
#include "graph/src/CommandManager.h"
#include "graph/src/EditCommand.h"
#include "graph/src/ModelPoses.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

namespace graph {

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// Dead zone shared by the scale factor, the up-or-down test of a vertical move and the hiding of
// tiny offset components.
constexpr float kTolerance = 0.001f;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// A scale drag grows the models by 1 % for each pixel upwards and shrinks
// them by the same rate downwards (100 pixels: twice or half the size).
constexpr float kScalePerPixel = 0.01f;
// Accepted by the scale command (it refuses only factors it cannot undo),
// so the far end of a drag keeps the models tiny instead of snapping back.
constexpr float kMinimumScaleFactor = 0.001f;
// The rings are never smaller than this part of the plate's larger side.
constexpr float kPlatePartForRings = 1.0f / 6.0f;

// Indexed by axis 0 to 2; the %1 in each text is filled by QString::arg with a two-decimal number.
const Color kAxisColors[3] = {Color(1.0f, 0.0f, 0.0f), Color(0.0f, 1.0f, 0.0f),
                              Color(0.0f, 0.0f, 1.0f)};
const char* const kAxisTexts[3] = {"X = %1mm", "Y = %1mm", "Z = %1mm"};

PickContainer* picks() {
    return Singleton<PickContainer>::instance();
}

// The scene the manipulator is attached to, else the document's.
Scene* sceneOr(Scene* attached) {
    return attached ? attached : Singleton<Scene>::instance();
}

// Fixed notation with two decimals, so 12.3456 reads "12.35" and 5 reads "5.00".
QString number(float value) {
    return QString::number(static_cast<double>(value), 'f', 2);
}

// Clears the scene's drag flag for the time of a scope: the models' boxes,
// which are not recomputed during a drag, must be current when a recorded
// turn drops them onto the plate.
class BoxesCurrent {
public:
    // Keeps the flag as it was and gives it back on destruction; copying is deleted so the restore
    // happens once.
    explicit BoxesCurrent(Scene* scene) : m_scene(scene), m_drag(scene->isDrag()) {
        m_scene->setDragFlag(false);
    }
    ~BoxesCurrent() { m_scene->setDragFlag(m_drag); }
    BoxesCurrent(const BoxesCurrent&) = delete;
    BoxesCurrent& operator=(const BoxesCurrent&) = delete;

private:
    Scene* m_scene;
    bool m_drag;
};

} // namespace

// The live command of one drag together with the models' placements when the
// drag began. Every step starts again from those placements, and the
// recorded step undoes by putting them back: exact after any number of steps.
class ModelManipulation::Live : public Command {
public:
    // The Live owns the wrapped command; the manipulator keeps only raw pointers into it, which
    // settle clears.
    Live(std::unique_ptr<Command> command, const Models& models)
        : m_command(std::move(command)), m_before(models) {}

    void start() override { m_command->start(); }
    // Cancelling only puts the saved placements back; the wrapped command is not asked to undo
    // anything.
    void cancel() override { m_before.restore(); }
    void rerun() {
        m_before.restore();
        m_command->start();
    }
    bool changed() const { return !m_before.isCurrent(); }

private:
    std::unique_ptr<Command> m_command;
    ModelPoses m_before;
};

// The scale box stays hidden until a scale drag begins.
ModelManipulation::ModelManipulation(Scene* scene)
    : m_mainScene(scene), m_axisArrow(qxmesh::Vector3::zero, qxmesh::Vector3::zero),
      m_rotateCircle(0.0f) {
    m_scaleBox.setShown(false);
}

// Detaches only if the scene still points at this manipulator, so one registered later is left in
// place.
ModelManipulation::~ModelManipulation() {
    if (m_mainScene && m_mainScene->modelManipulation() == this) {
        m_mainScene->setModelManipulation(nullptr);
    }
}

float ModelManipulation::minimumScaleFactor() {
    return kMinimumScaleFactor;
}

// Upward and downward moves are symmetric: dy = 100 gives 2, dy = -100 gives 1 / (1 + 1) = 0.5,
// and dy = 30 gives 1.3. Far drags are clamped: dy = -100000 gives 1/1001, which is raised to
// 0.001.
float ModelManipulation::scaleFactorOf(float dy) {
    const float f =
        dy >= -kTolerance ? 1.0f + kScalePerPixel * dy : 1.0f / (1.0f - kScalePerPixel * dy);
    return std::max(kMinimumScaleFactor, f);
}

// With an empty pick nothing is drawn; the rings take their tube size and centre from the picked
// box on every frame.
void ModelManipulation::render() {
    const PickContainer* container = picks();
    if (container->pickedModels().empty()) {
        return;
    }
    switch (m_draggingMode) {
    case DM_SCALE:
        m_scaleBox.render();
        break;
    case DM_ROTATE:
        m_rotateCircle.setSize(Singleton<ColorManager>::instance()->getRotationBallRadius());
        m_rotateCircle.setPosition(container->getModelAABB().getCenter());
        m_rotateCircle.render();
        break;
    case DM_TRANSLATE:
        m_axisArrow.render();
        break;
    default:
        break;
    }
}

// A drag still running when the mode changes is settled first, so it is recorded or undone under
// its own mode.
void ModelManipulation::setDraggingMode(const DraggingMode& mode) {
    if (m_live) {
        settle();
        clearDragText();
    }
    m_draggingMode = mode;
    if (mode == DM_ROTATE && !picks()->pickedModels().empty()) {
        showRotateCircle();
    }
}

void ModelManipulation::showRotateCircle() {
    if (m_draggingMode != DM_ROTATE) {
        return;
    }
    const Models& picked = picks()->pickedModels();
    const qxmesh::AABB& box = picks()->getModelAABB();
    const float tube = Singleton<ColorManager>::instance()->getRotationBallRadius();
    const qxmesh::Vector3 frame = sceneOr(m_mainScene)->frameSize();
    // Example: a 300 by 200 plate gives 50; a box diagonal of 60 with a tube of 2 gives 32; the
    // larger, 50, is used.
    const float radius = std::max(std::max(frame.x, frame.y) * kPlatePartForRings,
                                  0.5f * box.getSize().length() + tube);
    // Nothing picked (the invalid box) or a box without size: no rings to show.
    if (picked.empty() || !(radius > 0.0f) || !std::isfinite(radius)) {
        m_rotateCircle.hide();
        return;
    }
    m_rotateCircle.setRadius(radius);
    m_rotateCircle.setSize(tube);
    m_rotateCircle.setPosition(box.getCenter());
    // A slice-contour model only turns about the vertical.
    const bool contour = std::any_of(picked.begin(), picked.end(), PublicFunc::isSlcModel);
    m_rotateCircle.show(contour ? RotateCircle::Z : 0);
}

void ModelManipulation::hideRotateCircle() {
    if (m_draggingMode == DM_ROTATE) {
        m_rotateCircle.hide();
    }
}

void ModelManipulation::update() {
    if (m_draggingMode == DM_ROTATE) {
        showRotateCircle();
    }
}

// While a turn runs, the ring grabbed at its start is returned instead of picking again under the
// mouse.
int ModelManipulation::pickRotateAxis(const qxmesh::Vector2& point) {
    // Rings around nothing are not drawn and must not catch clicks.
    if (m_draggingMode != DM_ROTATE || !m_rotateCircle.isShown() ||
        picks()->pickedModels().empty()) {
        return RotateCircle::NONE;
    }
    if (m_rotateCommand) {
        return m_rotateCircle.getRotateAxis();
    }
    assert(m_mainScene && "m_mainScene");
    if (!m_mainScene) {
        return RotateCircle::NONE;
    }
    int viewport[4];
    m_mainScene->getViewport(viewport);
    return m_rotateCircle.pointPick(point, m_mainScene->getCameraViewMatrix(),
                                    m_mainScene->projectionMatrix(), viewport);
}

bool ModelManipulation::needRereaderRotateCircle() const {
    return m_draggingMode == DM_ROTATE && m_rotateCircle.isNeedRerender();
}

bool ModelManipulation::isDragging() const {
    return m_live != nullptr;
}

// A drag whose end never arrived is settled before a new one begins. m_lastMouse is the press
// point that scaling and vertical moves measure from.
void ModelManipulation::beginDrag(const qxmesh::Vector2& point) {
    if (m_live) {
        settle();
    }
    if (picks()->pickedModels().empty()) {
        return;
    }
    m_lastMouse = point;
    switch (m_draggingMode) {
    case DM_TRANSLATE:
        beginTranslating(point);
        break;
    case DM_ROTATE:
        beginRotating(point);
        break;
    case DM_SCALE:
        beginScaling();
        break;
    default:
        break;
    }
}

// The grab point lies on the horizontal plane at the bottom of the picked box, with z zeroed; its
// height is set only by the first vertical step. The arrow stands at the bottom centre of the box.
void ModelManipulation::beginTranslating(const qxmesh::Vector2& point) {
    const Models& picked = picks()->pickedModels();
    auto command = std::make_unique<MoveCommand>(picked, qxmesh::Vector3::zero);
    m_moveCommand = command.get();
    m_live = std::make_unique<Live>(std::move(command), picked);
    const qxmesh::Vector3 grab = get3DPositionOnXYPlane(point);
    m_startPoint = qxmesh::Vector3(grab.x, grab.y, 0.0f);
    m_lastPoint = m_startPoint;
    m_zStarted = false;
    const qxmesh::AABB& box = picks()->getModelAABB();
    const qxmesh::Vector3 centre = box.getCenter();
    m_axisArrow.setPosition(qxmesh::Vector3(centre.x, centre.y, box.min.z));
    m_axisArrow.setOffset(qxmesh::Vector3::zero);
    m_axisArrow.setShown(true);
}

// Nothing starts unless a ring is grabbed and the click yields an angle. The drop to the plate is
// off while dragging, and settle decides it for the recorded step.
void ModelManipulation::beginRotating(const qxmesh::Vector2& point) {
    const int ring = m_rotateCircle.getRotateAxis();
    if (ring == RotateCircle::NONE || !m_rotateCircle.isShown()) {
        return;
    }
    qxmesh::Vector3 onRing;
    float angle = 0.0f;
    // A ring seen edge-on gives no angle to turn by.
    if (!m_rotateCircle.getIntersectPointAndDegree(point, onRing, angle)) {
        return;
    }
    qxmesh::Vector3 axis;
    switch (ring) {
    case RotateCircle::X:
        axis = qxmesh::Vector3(-1.0f, 0.0f, 0.0f);
        break;
    case RotateCircle::Y:
        axis = qxmesh::Vector3(0.0f, 1.0f, 0.0f);
        break;
    case RotateCircle::Z:
        axis = qxmesh::Vector3(0.0f, 0.0f, 1.0f);
        break;
    default:
        assert(false && "false");
        return;
    }
    m_rotateCircle.showAngleArc();
    m_beginAngle = m_rotateCircle.setBeginAngleArc(angle);
    const Models& picked = picks()->pickedModels();
    auto command = std::make_unique<RotateCommand>(picked, axis, 0.0f);
    command->setDropToPlatform(false);
    m_rotateCommand = command.get();
    m_live = std::make_unique<Live>(std::move(command), picked);
}

// Factors start at one, and the box starts as the picked models' box.
void ModelManipulation::beginScaling() {
    const Models& picked = picks()->pickedModels();
    m_scaleBox.setBox(picks()->getModelAABB());
    auto command = std::make_unique<ScaleCommand>(picked, qxmesh::Vector3::unitScale);
    m_scaleCommand = command.get();
    m_live = std::make_unique<Live>(std::move(command), picked);
    m_scaleBox.setShown(true);
}

void ModelManipulation::drag(const qxmesh::Vector2& point, bool vertical) {
    // The pick may have been emptied under a running drag: its steps stop,
    // its end still settles what it did.
    if (!m_live || picks()->pickedModels().empty()) {
        return;
    }
    switch (m_draggingMode) {
    case DM_TRANSLATE:
        dragTranslating(point, vertical);
        break;
    case DM_ROTATE:
        dragRotating(point);
        break;
    case DM_SCALE:
        dragScaling(point);
        break;
    default:
        break;
    }
}

// A vertical step takes z from a plane through the box centre, and the first one records that z as
// its start, so the models do not jump. A horizontal step gives an x and y offset measured from
// the start and keeps z. Example: start (10, 10) and pointer at (15, 12) give (5, 2, z).
void ModelManipulation::dragTranslating(const qxmesh::Vector2& point, bool vertical) {
    if (!m_moveCommand) {
        return;
    }
    qxmesh::Vector3 current;
    if (vertical) {
        const float z = get3DPositionOnXZPlane(point).z;
        if (!m_zStarted) {
            m_startPoint.z = z;
            m_lastPoint.z = z;
            m_zStarted = true;
        }
        current = qxmesh::Vector3(m_lastPoint.x, m_lastPoint.y, z);
    } else {
        const qxmesh::Vector3 grab = get3DPositionOnXYPlane(point);
        current = qxmesh::Vector3(grab.x, grab.y, m_lastPoint.z);
    }
    qxmesh::Vector3 offset = m_lastPoint - m_startPoint;
    if (vertical) {
        // The mouse's direction says up or down; the point under it says how far.
        const float h = std::fabs(current.z - m_lastPoint.z);
        // The height gained by this step is added to the previous z offset, so vertical moves
        // accumulate step by step.
        offset.z += point.y - m_lastMouse.y > kTolerance ? h : -h;
    } else {
        offset.x = current.x - m_startPoint.x;
        offset.y = current.y - m_startPoint.y;
    }
    m_moveCommand->setOffset(offset);
    // The models return to their drag-start placements and the whole offset is applied once.
    m_live->rerun();
    updateTranslateText(offset);
    m_lastPoint = current;
    m_lastMouse = point;
    m_axisArrow.setOffset(offset);
}

// The angle is measured from the arc's begin angle and wrapped once: 370 becomes 10 and -365
// becomes -5. It is converted to radians for the command.
void ModelManipulation::dragRotating(const qxmesh::Vector2& point) {
    if (!m_rotateCommand) {
        return;
    }
    qxmesh::Vector3 onRing;
    float under = 0.0f;
    // Where no angle can be read (the ring edge-on) the step keeps the last one.
    if (!m_rotateCircle.getIntersectPointAndDegree(point, onRing, under)) {
        return;
    }
    const double end = m_rotateCircle.setEndAngleArc(under);
    float angle = static_cast<float>(end - m_beginAngle);
    if (angle > 360.0f) {
        angle -= 360.0f;
    } else if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (!std::isfinite(angle)) {
        return;
    }
    m_rotateCommand->setAngle(static_cast<float>(angle * kRadiansPerDegree));
    m_live->rerun();
    updateRotateText(m_rotateCircle.getPosition() + onRing, angle);
}

// m_lastMouse is not updated here, so dy is always measured from the press point and the factor
// covers the whole drag.
void ModelManipulation::dragScaling(const qxmesh::Vector2& point) {
    if (!m_scaleCommand) {
        return;
    }
    const float f = scaleFactorOf(point.y - m_lastMouse.y);
    m_scaleCommand->setFactors(qxmesh::Vector3(f, f, f));
    m_live->rerun();
    // The box and the read-outs follow the scaled models' new bounds.
    m_scaleBox.setBox(picks()->getModelAABB());
    updateScalingText();
}

void ModelManipulation::endDrag() {
    settle();
    clearDragText();
}

// Gizmos are hidden even when no drag is live.
void ModelManipulation::settle() {
    m_axisArrow.setShown(false);
    m_scaleBox.setShown(false);
    m_rotateCircle.hideAngleArc();
    if (!m_live) {
        return;
    }
    // Moving the Live out first makes isDragging false at once. The raw command pointers are
    // cleared because they point into it.
    std::unique_ptr<Live> live = std::move(m_live);
    RotateCommand* rotate = m_rotateCommand;
    m_moveCommand = nullptr;
    m_rotateCommand = nullptr;
    m_scaleCommand = nullptr;

    Scene* scene = sceneOr(m_mainScene);
    BoxesCurrent boxes(scene);
    // The drag's effect is undone before the single recorded run; outside model editing the models
    // stay at their start placements.
    live->cancel();
    // Outside model editing the step has no history to go to.
    if (scene->renderMode() != RM_MODEL_EDIT) {
        return;
    }
    // A recorded turn about x or y puts the models back onto the plate.
    if (rotate) {
        rotate->setDropToPlatform(!rotate->isAboutZ());
    }
    live->start();
    if (live->changed()) {
        // The history takes ownership of the released Live. An unchanged result is undone here and
        // freed with the unique_ptr.
        Singleton<CommandManager>::instance()->callCommand(live.release(), false);
    } else {
        live->cancel();
    }
}

// The plane lies at the height of the picked box's bottom.
qxmesh::Vector3 ModelManipulation::get3DPositionOnXYPlane(const qxmesh::Vector2& point) const {
    const Scene* scene = sceneOr(m_mainScene);
    return scene->getPointOnXYPlane(point, picks()->getModelAABB().min.z, true);
}

// The mouse point is unprojected at the screen depth of the picked box's centre, so vertical moves
// follow the models' distance from the camera.
qxmesh::Vector3 ModelManipulation::get3DPositionOnXZPlane(const qxmesh::Vector2& point) const {
    const Scene* scene = sceneOr(m_mainScene);
    const qxmesh::Vector3 centre = picks()->getModelAABB().getCenter();
    const float depth = scene->sceneToViewport(centre).z;
    return scene->viewportToScene(static_cast<int>(point.x), static_cast<int>(point.y), depth);
}

// Projects the scene point to window pixels and overwrites slot `index`, which runs from 0 to 2.
void ModelManipulation::setText(int index, const QString& text, const qxmesh::Vector3& at,
                                const Color& color) {
    const Scene* scene = sceneOr(m_mainScene);
    const qxmesh::Vector3 window = scene->sceneToViewport(at);
    TextInfo& info = m_dragTexts[index];
    info.x = static_cast<int>(window.x);
    info.y = static_cast<int>(window.y);
    info.text = text;
    info.color[0] = color.r;
    info.color[1] = color.g;
    info.color[2] = color.b;
}

// The arrow's position stays at the drag start; the offset moves only its tip, so each label sits
// at start plus that axis's offset.
void ModelManipulation::updateTranslateText(const qxmesh::Vector3& offset) {
    const qxmesh::Vector3& origin = m_axisArrow.position();
    for (int axis = 0; axis < 3; ++axis) {
        const float v = offset[axis];
        if (std::fabs(v) <= kTolerance) {
            continue; // a component this small leaves its read-out as it was
        }
        qxmesh::Vector3 tip = origin;
        tip[axis] += v;
        setText(axis, QString(kAxisTexts[axis]).arg(number(v)), tip, kAxisColors[axis]);
    }
}

// The x size labels the middle of the front top x edge, the y size the middle of the left top y
// edge, and the z size the middle of the front left vertical edge.
void ModelManipulation::updateScalingText() {
    const qxmesh::AABB& box = picks()->getModelAABB();
    const qxmesh::Vector3 size = box.getSize();
    const qxmesh::Vector3 centre = box.getCenter();
    const qxmesh::Vector3 at[3] = {
        qxmesh::Vector3(centre.x, box.min.y, box.max.z),
        qxmesh::Vector3(box.min.x, centre.y, box.max.z),
        qxmesh::Vector3(box.min.x, box.min.y, centre.z),
    };
    for (int axis = 0; axis < 3; ++axis) {
        setText(axis, QString(kAxisTexts[axis]).arg(number(size[axis])), at[axis],
                kAxisColors[axis]);
    }
}

// The X ring and any unknown ring use slot 0.
void ModelManipulation::updateRotateText(const qxmesh::Vector3& point, float angle) {
    int index = 0;
    switch (m_rotateCircle.getRotateAxis()) {
    case RotateCircle::Y:
        index = 1;
        break;
    case RotateCircle::Z:
        index = 2;
        break;
    default:
        break;
    }
    // The label is the angle in degrees followed by a degree sign, in the colour of the grabbed
    // ring.
    setText(index, number(angle) + QChar(0x00B0), point, m_rotateCircle.getRotateAxisColor());
}

// Every slot is reset to a default TextInfo.
void ModelManipulation::clearDragText() {
    for (auto& info : m_dragTexts) {
        info = TextInfo();
    }
}

} // namespace graph
