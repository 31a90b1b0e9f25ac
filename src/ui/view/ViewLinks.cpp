#include "src/ui/view/ViewLinks.h"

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

// The model gallery's thread comes with the gallery; until then the view's
// context is shared with the task thread only.
void initGalleryThread(QGLContext*) {}

} // namespace viewlinks
