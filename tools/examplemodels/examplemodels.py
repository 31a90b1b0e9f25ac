#!/usr/bin/env python3
"""Writes the example models of the application folder: a 20 mm cube and a
cylinder (20 mm across, 30 mm high), ASCII STL, standing on the platform.

    examplemodels.py <example folder>
"""
import math
import os
import sys


def facet(out, a, b, c):
    ux, uy, uz = (b[i] - a[i] for i in range(3))
    vx, vy, vz = (c[i] - a[i] for i in range(3))
    n = (uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx)
    length = math.sqrt(sum(x * x for x in n)) or 1.0
    out.append("  facet normal %g %g %g\n    outer loop\n" % tuple(x / length for x in n))
    for p in (a, b, c):
        out.append("      vertex %g %g %g\n" % p)
    out.append("    endloop\n  endfacet\n")


def write(path, name, triangles):
    out = ["solid %s\n" % name]
    for t in triangles:
        facet(out, *t)
    out.append("endsolid %s\n" % name)
    tmp = path + ".part"
    with open(tmp, "w") as f:
        f.write("".join(out))
    os.replace(tmp, path)


def cube(size):
    h = size / 2.0
    v = [(x, y, z) for z in (0.0, size) for y in (-h, h) for x in (-h, h)]
    # Each face as a quad of vertex indices, counter-clockwise from outside.
    quads = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    tris = []
    for a, b, c, d in quads:
        tris.append((v[a], v[b], v[c]))
        tris.append((v[a], v[c], v[d]))
    return tris


def cylinder(radius, height, sides):
    tris = []
    ring = [(radius * math.cos(2 * math.pi * i / sides), radius * math.sin(2 * math.pi * i / sides))
            for i in range(sides)]
    for i in range(sides):
        x0, y0 = ring[i]
        x1, y1 = ring[(i + 1) % sides]
        tris.append(((0.0, 0.0, 0.0), (x1, y1, 0.0), (x0, y0, 0.0)))
        tris.append(((0.0, 0.0, height), (x0, y0, height), (x1, y1, height)))
        tris.append(((x0, y0, 0.0), (x1, y1, 0.0), (x1, y1, height)))
        tris.append(((x0, y0, 0.0), (x1, y1, height), (x0, y0, height)))
    return tris


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "Cube 20mm.stl"), "cube", cube(20.0))
    write(os.path.join(folder, "Cylinder.stl"), "cylinder", cylinder(10.0, 30.0, 48))


if __name__ == "__main__":
    main()
