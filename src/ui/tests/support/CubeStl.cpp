/*
 * Builds an ASCII STL cube in memory, two triangles per side, and writes it to the file in one
 * call.
 */
#include "support/CubeStl.h"

#include <QFile>

bool writeCubeStl(const QString& path, bool holed) {
    const int corners[8][3] = {{0, 0, 0},  {20, 0, 0},  {20, 20, 0},  {0, 20, 0},
                               {0, 0, 20}, {20, 0, 20}, {20, 20, 20}, {0, 20, 20}};
    // Counter-clockwise seen from outside.
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray text = "solid cube\n";
    for (const auto& face : faces) {
        // Skipping faces[2], the top triangle on corners 4, 5 and 6 at z = 20, leaves the top
        // open, so the mesh is not closed.
        if (holed && &face == &faces[2]) {
            continue;
        }
        text += "facet normal 0 0 0\nouter loop\n";
        for (int v : face) {
            text += QString("vertex %1 %2 %3\n")
                        .arg(corners[v][0])
                        .arg(corners[v][1])
                        .arg(corners[v][2])
                        .toLatin1();
        }
        text += "endloop\nendfacet\n";
    }
    text += "endsolid cube\n";
    QFile file(path);
    // False if the file cannot be opened or fewer bytes than the text's size were written.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}
