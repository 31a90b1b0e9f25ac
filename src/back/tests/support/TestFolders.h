#pragma once

#include <QString>

// Every test program of the back end runs with its own home and temporary
// folders, made fresh under the system's temporary folder before main and
// removed at exit, so no test ever writes into the real home folder. The
// application folder is the build's "app" folder with the profile database.
//
// The folder that stands in for the home folder.
QString testHomeDir();
