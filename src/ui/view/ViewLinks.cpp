#include "src/ui/view/ViewLinks.h"

#include "src/back/MainWndAid.h"
#include "src/back/MissingFeatures.h"
#include "src/back/TextMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QPoint>

namespace viewlinks {

namespace {

void tellMissing(MissingFeature feature) {
    if (MissingFeatures::lacks(feature)) {
        MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                            MissingFeatures::sentence(feature));
    }
}

} // namespace

QStringList acceptedDropFiles(const QStringList& files) {
    return LoadDlgMgr::instance()->getAcceptedFileList(files);
}

void loadDroppedFiles(const QStringList& files) {
    LoadDlgMgr::instance()->loadFile(files);
}

// The scene menus are not part of this build yet.
void popupMenu(sceneinput::Menu, const QPoint&) {}

// The graph library of this build cuts nothing; the scene only draws cut
// lines once it does.
void cutLineDrawn() {}

void startCut() {
    tellMissing(MissingFeature::Cut);
}

// The model gallery's thread comes with the gallery; until then the view's
// context is shared with the task thread only.
void initGalleryThread(QGLContext*) {}

} // namespace viewlinks
