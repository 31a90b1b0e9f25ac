/*
 * Each function forwards one call from the 3-D view to a singleton: the load dialog manager for
 * dropped files, the cut aid for the cut tool, and the model gallery thread for the view's GL
 * context.
 */
#include "src/ui/view/ViewLinks.h"

#include "src/back/ModelGalleryThd.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/view/CutDlgAid.h"

namespace viewlinks {

QStringList acceptedDropFiles(const QStringList& files) {
    return LoadDlgMgr::instance()->getAcceptedFileList(files);
}

void loadDroppedFiles(const QStringList& files) {
    LoadDlgMgr::instance()->loadFile(files);
}

void cutLineDrawn() {
    CutDlgAid::instance()->setReadyDrawPlane(true);
}

void startCut() {
    CutDlgAid::instance()->processStartCut();
}

void initGalleryThread(QGLContext* context) {
    ModelGalleryThd::instance()->init(context);
}

} // namespace viewlinks
