#include "src/back/MainWndAid.h"
