#pragma once

// Registers the interface's compiled-in pictures. The resources live in a
// static library, whose unreferenced registration the linker would drop, so
// whatever first needs a picture calls this; calling it again costs nothing.
void initUiResources();
