/*
 * Registers each compiled-in resource bundle with Qt once: initUiResources calls registerImages
 * from the initialiser of a function-local static, which C++ runs only on the first call, even
 * when calls come from several threads at once.
 */
#include "src/ui/frame/UiResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerImages() {
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(overlay);
    Q_INIT_RESOURCE(gcodepanels);
    Q_INIT_RESOURCE(menuicons);
    Q_INIT_RESOURCE(printer);
    Q_INIT_RESOURCE(sidemenu);
    Q_INIT_RESOURCE(slicedialogs);
    Q_INIT_RESOURCE(printerrows);
    Q_INIT_RESOURCE(printmode);
    Q_INIT_RESOURCE(ctrlpanel);
    Q_INIT_RESOURCE(printerdetail);
    Q_INIT_RESOURCE(supportpanel);
    Q_INIT_RESOURCE(ad);
}

void initUiResources() {
    static const bool done = (registerImages(), true);
    (void)done;
}
