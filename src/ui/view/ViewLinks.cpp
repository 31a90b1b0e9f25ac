#include "src/ui/view/ViewLinks.h"

#include "src/back/MainWndAid.h"
#include "src/back/MissingFeatures.h"
#include "src/back/TextMgr.h"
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

// The open logic is not part of this build yet: the view refuses every drop,
// and the cursor shows the refusal.
QStringList acceptedDropFiles(const QStringList&) {
    return {};
}

void loadDroppedFiles(const QStringList&) {}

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
