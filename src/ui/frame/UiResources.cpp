#include "src/ui/frame/UiResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerImages() {
    Q_INIT_RESOURCE(images);
}

void initUiResources() {
    static const bool done = (registerImages(), true);
    (void)done;
}
