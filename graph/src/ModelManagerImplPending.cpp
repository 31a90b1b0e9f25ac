// Model manager operations whose work (picture reliefs, saving, repair, the
// G-code preview, thumbnails) is not part of this build yet. Each one says so
// and answers as a failure or as "nothing there": none of them pretends to
// have done its work. Each is replaced where its work is built.

#include "graph/src/ModelManagerImpl.h"

#include <QImage>

#include <cstdio>

namespace graph {

namespace {

int unavailable(const char* operation) {
    std::printf("%s is not available in this build\n", operation);
    return 1;
}

} // namespace

int ModelManagerImpl::loadAnaglyphImage(std::shared_ptr<Model>&, bool& error, const QImage&,
                                        const QString&, const AnaglyphParam&,
                                        qxmesh::ProgressCallback, void*) {
    error = false;
    return unavailable("loadAnaglyphImage");
}

int ModelManagerImpl::loadGcode(GcodeId&, const QString&, const GTimeParam&, const QString&,
                                qxmesh::ProgressCallback, void*) {
    return unavailable("loadGcode");
}

int ModelManagerImpl::getGcodeInformation(const QString&, const GTimeParam&, float, GcodeInfo&) {
    return unavailable("getGcodeInformation");
}

int ModelManagerImpl::saveMesh(const QString&, const Models&, bool, bool, qxmesh::ProgressCallback,
                               void*) {
    return unavailable("saveMesh");
}

int ModelManagerImpl::saveSupport(const QString&, const Models&, ExtruderType, bool,
                                  qxmesh::ProgressCallback, void*) {
    return unavailable("saveSupport");
}

int ModelManagerImpl::saveSlc(const QString&, const std::shared_ptr<Model>&,
                              qxmesh::ProgressCallback, void*) {
    return unavailable("saveSlc");
}

int ModelManagerImpl::repairMesh(const Models&, qxmesh::ProgressCallback, void*) {
    return unavailable("repairMesh");
}

bool ModelManagerImpl::updateMesh(const Models&) {
    unavailable("updateMesh");
    return false;
}

bool ModelManagerImpl::getModelImage(QImage&, int, int, bool, float, bool) {
    unavailable("getModelImage");
    return false;
}

bool ModelManagerImpl::getModelFileImage(const QString&, QImage&, int, int, float, bool) {
    unavailable("getModelFileImage");
    return false;
}

// Without G-code loading no G-code model is ever shown, so the preview answers
// as it does when none is.

int ModelManagerImpl::getGcodeLayerCount() {
    return 0;
}

int ModelManagerImpl::getGcodeCurrentLayer() {
    return -1;
}

void ModelManagerImpl::setGcodeCurrentLayer(int) {}

float ModelManagerImpl::getGcodeCurrentHeight() {
    return 0.0f;
}

int ModelManagerImpl::getGcodeCurrentLayerItemCount() {
    return 0;
}

int ModelManagerImpl::getGcodeCurrentLayerItem() {
    return 0;
}

void ModelManagerImpl::setGcodeCurrentLayerItem(int) {}

void ModelManagerImpl::setGcodeRenderMode(GcodeRenderMode) {}

GcodeRenderMode ModelManagerImpl::getGcodeRenderMode() {
    return GRM_STRUCTURE;
}

void ModelManagerImpl::setGcodeCurrentLayerOnly(bool) {}

void ModelManagerImpl::getGcodeCurrentPos(float& x, float& y, float& z) {
    x = y = z = 0.0f;
}

bool ModelManagerImpl::isGcodeCurrentLayerOnly() {
    return false;
}

int ModelManagerImpl::getGcodeLayerItemCount(int) {
    return 0;
}

void ModelManagerImpl::setGcodeRetractionVisible(bool) {}

bool ModelManagerImpl::isGcodeRetractionVisible() {
    return false;
}

void ModelManagerImpl::setGcodeTravelVisible(bool) {}

bool ModelManagerImpl::isGcodeTravelVisible() {
    return false;
}

void ModelManagerImpl::getGcodeText(int, int, std::string& text, int& line) {
    text.clear();
    line = -1;
}

float ModelManagerImpl::getGcodePrintTime(float) {
    return 0.0f;
}

float ModelManagerImpl::getGcodePrintMaterial(const ExtruderType&) {
    return 0.0f;
}

bool ModelManagerImpl::getGcodeLayerHeightRange(float&, float&) {
    return false;
}

QString ModelManagerImpl::getGcodeFilePath() {
    return {};
}

} // namespace graph
