/*
 * Implements the colour interface by passing each colour to the process-wide ColorManager table
 * through member-function pointers. For the setters that answer, the answer comes from the Scene
 * and PickContainer singletons: whether the colour can be seen at that moment. The store and load
 * helpers pack four floats into a Color or unpack one, and the visibility helpers read the live
 * scene on each call. These helpers keep no state of their own; the colours live in the table.
 */
#include "graph/src/MaterialManagerImpl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PickContainer.h"
#include "graph/src/Scene.h"

namespace graph {

namespace {

using ExtruderSetter = void (ColorManager::*)(int, const Color&);
using ExtruderGetter = const Color& (ColorManager::*)(int) const;
using Setter = void (ColorManager::*)(const Color&);
using Getter = const Color& (ColorManager::*)() const;

// Looks up the table on each call rather than holding a pointer.
ColorManager* table() {
    return ColorManager::instance();
}

// Example: store(&ColorManager::setModelColor, 1, r, g, b, a) runs table()->setModelColor(1,
// Color(r, g, b, a)).
void store(ExtruderSetter set, int extruder, float r, float g, float b, float a) {
    (table()->*set)(extruder, Color(r, g, b, a));
}

void store(Setter set, float r, float g, float b, float a) {
    (table()->*set)(Color(r, g, b, a));
}

// The getter returns a reference into the table, and its four components are copied out at once.
void load(ExtruderGetter get, int extruder, float& r, float& g, float& b, float& a) {
    MaterialManagerImpl::getColorComponent(r, g, b, a, (table()->*get)(extruder));
}

void load(Getter get, float& r, float& g, float& b, float& a) {
    MaterialManagerImpl::getColorComponent(r, g, b, a, (table()->*get)());
}

// When each colour is in sight.
Scene* scene() {
    // Every visibility test below asks at call time, so a setter's answer describes the scene as
    // it is when the colour is stored.
    return Singleton<Scene>::instance();
}

bool sceneHasModel() {
    return !scene()->getModels().empty();
}

bool modelPicked() {
    return !Singleton<PickContainer>::instance()->pickedModels().empty();
}

// Any hovered object counts, model or not.
bool objectHovered() {
    return Singleton<PickContainer>::instance()->hoverObject() != nullptr;
}

// The rings show while a manipulator is attached in rotate mode.
bool rotationRingsShown() {
    // A null manipulation means none is attached; the && stops before reading its mode.
    const ModelManipulation* manipulation = scene()->modelManipulation();
    return manipulation && manipulation->getDraggingMode() == DM_ROTATE;
}

} // namespace

// Copies the components unchanged, with no clamping; load uses it as well.
void MaterialManagerImpl::getColorComponent(float& r, float& g, float& b, float& a,
                                            const Color& color) {
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
}

bool MaterialManagerImpl::setModelColor(const ExtruderType& e, float r, float g, float b, float a) {
    // The extruder reaches the table as its plain int value. The colour is stored before the
    // answer is worked out and whatever that answer is; false only tells the caller that nothing
    // on screen changes now.
    store(&ColorManager::setModelColor, e, r, g, b, a);
    return sceneHasModel();
}

void MaterialManagerImpl::getModelColor(const ExtruderType& e, float& r, float& g, float& b,
                                        float& a) {
    load(&ColorManager::getModelColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setPickedModelColor(const ExtruderType& e, float r, float g, float b,
                                              float a) {
    store(&ColorManager::setPickedModelColor, e, r, g, b, a);
    // The answer does not depend on which extruder the picked model uses.
    return modelPicked();
}

void MaterialManagerImpl::getPickedModelColor(const ExtruderType& e, float& r, float& g, float& b,
                                              float& a) {
    load(&ColorManager::getPickedModelColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setModelHoverColor(const ExtruderType& e, float r, float g, float b,
                                             float a) {
    store(&ColorManager::setModelHoverColor, e, r, g, b, a);
    // Both hover setters give the same answer for any hovered object.
    return objectHovered();
}

void MaterialManagerImpl::getModelHoverColor(const ExtruderType& e, float& r, float& g, float& b,
                                             float& a) {
    load(&ColorManager::getModelHoverColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setPickedModelHoverColor(const ExtruderType& e, float r, float g, float b,
                                                   float a) {
    store(&ColorManager::setPickedModelHoverColor, e, r, g, b, a);
    return objectHovered();
}

void MaterialManagerImpl::getPickedModelHoverColor(const ExtruderType& e, float& r, float& g,
                                                   float& b, float& a) {
    load(&ColorManager::getPickedModelHoverColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setModelOutlineColor(float r, float g, float b, float a) {
    store(&ColorManager::setModelOutlineColor, r, g, b, a);
    // The colour is seen only while models exist and outlines are switched on.
    return sceneHasModel() && scene()->isOutlineShown();
}

void MaterialManagerImpl::getModelOutlineColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getModelOutlineColor, r, g, b, a);
}

bool MaterialManagerImpl::setSteepSurfaceColor(float r, float g, float b, float a) {
    store(&ColorManager::setSteepSurfaceColor, r, g, b, a);
    return sceneHasModel() && scene()->isSteepShown();
}

void MaterialManagerImpl::getSteepSurfaceColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getSteepSurfaceColor, r, g, b, a);
}

bool MaterialManagerImpl::setTouchFloorSurfaceColor(float r, float g, float b, float a) {
    store(&ColorManager::setTouchFloorSurfaceColor, r, g, b, a);
    // Whether any face actually touches the floor is not checked here.
    return sceneHasModel();
}

void MaterialManagerImpl::getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getTouchFloorSurfaceColor, r, g, b, a);
}

bool MaterialManagerImpl::setModelErrorColor(float r, float g, float b, float a) {
    store(&ColorManager::setModelErrorColor, r, g, b, a);
    // Whether any model actually has an error is not checked here.
    return sceneHasModel();
}

void MaterialManagerImpl::getModelErrorColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getModelErrorColor, r, g, b, a);
}

bool MaterialManagerImpl::setSupportColor(const ExtruderType& e, float r, float g, float b,
                                          float a) {
    store(&ColorManager::setSupportColor, e, r, g, b, a);
    // The support setters do not look at the scene, so the caller always redraws.
    return true;
}

void MaterialManagerImpl::getSupportColor(const ExtruderType& e, float& r, float& g, float& b,
                                          float& a) {
    load(&ColorManager::getSupportColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setPickedSupportColor(const ExtruderType& e, float r, float g, float b,
                                                float a) {
    store(&ColorManager::setPickedSupportColor, e, r, g, b, a);
    return true;
}

void MaterialManagerImpl::getPickedSupportColor(const ExtruderType& e, float& r, float& g, float& b,
                                                float& a) {
    load(&ColorManager::getPickedSupportColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setSupportHoverColor(const ExtruderType& e, float r, float g, float b,
                                               float a) {
    store(&ColorManager::setSupportHoverColor, e, r, g, b, a);
    return true;
}

void MaterialManagerImpl::getSupportHoverColor(const ExtruderType& e, float& r, float& g, float& b,
                                               float& a) {
    load(&ColorManager::getSupportHoverColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setPickedSupportHoverColor(const ExtruderType& e, float r, float g,
                                                     float b, float a) {
    store(&ColorManager::setPickedSupportHoverColor, e, r, g, b, a);
    return true;
}

void MaterialManagerImpl::getPickedSupportHoverColor(const ExtruderType& e, float& r, float& g,
                                                     float& b, float& a) {
    load(&ColorManager::getPickedSupportHoverColor, e, r, g, b, a);
}

bool MaterialManagerImpl::setSupportPreviewColor(float r, float g, float b, float a) {
    store(&ColorManager::setSupportPreviewColor, r, g, b, a);
    return true;
}

void MaterialManagerImpl::getSupportPreviewColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getSupportPreviewColor, r, g, b, a);
}

bool MaterialManagerImpl::setSupportPreviewErrorColor(float r, float g, float b, float a) {
    store(&ColorManager::setSupportPreviewErrorColor, r, g, b, a);
    return true;
}

void MaterialManagerImpl::getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getSupportPreviewErrorColor, r, g, b, a);
}

bool MaterialManagerImpl::setRotationBallRadius(float radius) {
    // The radius is stored even while the rings are hidden; the answer only says whether they show
    // now.
    table()->setRotationBallRadius(radius);
    return rotationRingsShown();
}

bool MaterialManagerImpl::setCutPlaneColor(float r, float g, float b, float a) {
    store(&ColorManager::setCutPlaneColor, r, g, b, a);
    // A non-null cut plane is enough; whether it is picked is not checked.
    return scene()->cutPlane() != nullptr;
}

void MaterialManagerImpl::getCutPlaneColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getCutPlaneColor, r, g, b, a);
}

bool MaterialManagerImpl::setCutPlanePickedColor(float r, float g, float b, float a) {
    store(&ColorManager::setCutPlanePickedColor, r, g, b, a);
    return scene()->cutPlane() != nullptr;
}

void MaterialManagerImpl::getCutPlanePickedColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::getCutPlanePickedColor, r, g, b, a);
}

void MaterialManagerImpl::setModelGraudalLayerColors(const std::vector<GradualLayer>& layers) {
    // Passes the list through unchanged and gives no visibility answer, so redrawing is left to
    // the caller.
    table()->setModelGradualColors(layers);
}

void MaterialManagerImpl::setModelCurrentColor(float r, float g, float b, float a) {
    // This set and the get below use the table's ForSupport entry, so the get returns what this
    // stored.
    store(&ColorManager::setModelCurrentColorForSupport, r, g, b, a);
}

void MaterialManagerImpl::getModelCurrentColor(float& r, float& g, float& b, float& a) {
    load(&ColorManager::modelCurrentColorForSupport, r, g, b, a);
}

void MaterialManagerImpl::setGcodeLayerHeightRange(float minHeight, float maxHeight) {
    // The two values are passed on as given; min ≤ max is not checked here.
    table()->setGcodeLayerHeightRange(minHeight, maxHeight);
}

void MaterialManagerImpl::setBackgroundColor(float r1, float g1, float b1, float a1, float r2,
                                             float g2, float b2, float a2) {
    // The first four floats form the first Color and the next four the second.
    table()->setBackgroundColor(Color(r1, g1, b1, a1), Color(r2, g2, b2, a2));
}

} // namespace graph
