#!/usr/bin/env python3
"""Fails when a library includes a header of a library above it, or when files
include each other in a loop.

The layers are the libraries from the bottom up, as the root CMakeLists.txt
adds them; a file may include headers of its own library and of the libraries
beneath it. Tests and tools of a library count as that library. Quoted
includes are resolved from the repository root, then from the including
file's folder, then from its library's tests/ folder; angle-bracket includes
are outside headers and not checked.
"""
import os
import re
import subprocess
import sys

# Bottom first. Folders on one line are on one level and may not include each
# other; a longer prefix wins (engine/qxslicer lies beneath engine/src).
LAYERS = [
    ["qxmesh"],
    ["support", "qxrepair"],
    ["gcode", "occtw"],
    ["graph"],
    ["engine/qxslicer"],
    ["engine/src", "engine/program"],
    ["com"],
    ["tools/profiledb", "tools/nozzlemesh"],
    ["src/back"],
    ["src/printer"],
    # The window's folders form a chain of their own: shared widgets at the
    # bottom, the program's top (main window, application, start) above
    # everything; the tests of src/ui sit above them all.
    ["src/ui/frame"],
    ["src/ui/dialogs"],
    ["src/ui/slice"],
    ["src/ui/printer"],
    ["src/ui/view"],
    ["src/ui/app"],
    ["src/ui"],
    ["src"],
    ["bench"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def level_of(path):
    best = None
    for level, folders in enumerate(LAYERS):
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best[1]):
                    best = (level, folder)
    return best


def tests_folder(path, owner):
    # tests/ right under the library's folder, or under engine/program etc.
    parts = path.split("/")
    if "tests" in parts:
        return "/".join(parts[: parts.index("tests") + 1])
    return owner + "/tests"


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    os.chdir(root)
    files = subprocess.check_output(["git", "ls-files", "*.h", "*.cpp"], text=True).split()
    known = set(files)
    edges = {}
    problems = []
    for path in files:
        owner = level_of(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        targets = []
        for name in INCLUDE.findall(text):
            candidates = [
                name,
                os.path.normpath(os.path.join(os.path.dirname(path), name)),
            ]
            if owner:
                candidates.append(os.path.normpath(os.path.join(tests_folder(path, owner[1]), name)))
            target = next((c for c in candidates if c in known), None)
            if target is None:
                continue  # generated or outside header
            targets.append(target)
            theirs = level_of(target)
            if owner and theirs and theirs[1] != owner[1] and theirs[0] >= owner[0]:
                problems.append("%s includes %s, which is not beneath %s" % (path, target, owner[1]))
        edges[path] = targets

    # Include loops: strongly connected components of more than one file, or a
    # file that includes itself.
    index = {}
    low = {}
    stack = []
    on_stack = set()
    counter = [0]
    sys.setrecursionlimit(100000)

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, []):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1 or node in edges.get(node, []):
                problems.append("include loop: " + " -> ".join(sorted(component)))

    for node in edges:
        if node not in index:
            visit(node)

    for p in problems:
        print(p)
    if problems:
        return 1
    print("includes: %d files, no upward include, no loop" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
