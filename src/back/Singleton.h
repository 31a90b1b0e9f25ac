#pragma once

// The application's managers write Singleton<T>::instance(); the one template
// lives with the mesh library, the lowest library that needs it.
#include "qxmesh/src/Singleton.h"

using qxmesh::Singleton;
