#!/usr/bin/env python3
"""Fails when a translation of the interface is unfinished or breaks what its
English text carries.

Every language of LANGUAGES must translate every message of the English file:
no translation unfinished or empty; the same placeholders (%1, %n, %L1) and
the same number of accelerators (&) as the English; the same line breaks,
each line starting and ending with the blanks its English line starts and
ends with; and no translation the same as the English, except the names,
units and words that stay as they are (SAME_AS_ENGLISH) and texts without a
letter. The English file itself translates each text by the text.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# The languages whose files are finished and kept so. A language joins once
# its file passes.
LANGUAGES = [
    "de_DE", "es_CL", "fr_FR", "it_IT", "ja_JP", "ko_KR",
    "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW",
]

SOURCE_LANGUAGE = "en_US"

# Texts a translation may keep unchanged: names, units, symbols and words a
# language shares with English. Each lists the languages it holds for ("*":
# every language).
SAME_AS_ENGLISH = {
    # names and the web site's link
    "Quovin 3D Slicer": ["*"],
    '<a href="https://www.quovin3d.example">www.quovin3d.example': ["*"],
    # units
    "m": ["*"],
    "g": ["*"],
    # Qt and the desktops keep "OK" in these languages
    "OK": ["*"],
    "&OK": ["*"],
    # a firmware feature known by its English name
    "Linear Advance": ["de_DE", "fr_FR", "it_IT"],
    # words these languages share with English
    "Brim": ["de_DE", "it_IT", "pt_BR"],
    "Error": ["es_CL"],
    "Extruder": ["de_DE"],
    "File": ["it_IT"],
    "&File": ["it_IT"],
    "Fine": ["it_IT"],
    "Feedback": ["de_DE", "it_IT"],
    "General": ["es_CL"],
    "Information": ["de_DE", "fr_FR"],
    "Linear": ["de_DE"],
    "Material": ["de_DE", "es_CL", "pt_BR"],
    "Maximum": ["de_DE", "fr_FR"],
    "Minutes": ["fr_FR"],
    "Mode": ["fr_FR"],
    "Name": ["de_DE"],
    "No": ["es_CL", "it_IT"],
    "&No": ["es_CL", "it_IT"],
    "Pause": ["de_DE", "fr_FR"],
    "Perspective": ["fr_FR"],
    "Position": ["de_DE", "fr_FR"],
    "Problem": ["de_DE"],
    "Raft": ["de_DE", "it_IT", "pt_BR"],
    "Rotation": ["fr_FR"],
    "Standard": ["de_DE", "fr_FR", "it_IT"],
    "Stop": ["pl_PL"],
    "Structure": ["fr_FR"],
    "Suggestion": ["fr_FR"],
    "Supports": ["fr_FR"],
    "Triangle": ["fr_FR"],
    "Tube": ["fr_FR"],
}

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")
HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "src", "back", "translations")
MENU_TABLE = os.path.join(HERE, "..", "src", "ui", "app", "MainWindowMenus.cpp")
TEXT_TABLE = os.path.join(HERE, "..", "src", "back", "TextTable.cpp")


def read(language):
    """The file's messages as {(context, source): translation element}, and
    the problems of reading it."""
    path = os.path.join(FOLDER, "language_%s.ts" % language)
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        return None, ["cannot read %s: %s" % (path, e)]
    messages, problems = {}, []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            sources = message.findall("source")
            if len(sources) != 1:
                # A merge can leave two texts in one entry; the compiled file
                # keeps only one of them, and the other shows in English.
                problems.append("%s: an entry holds %d source texts: %s" % (
                    name, len(sources), "; ".join(show(s.text or "") for s in sources)))
            key = (name, message.findtext("source") or "")
            if key in messages:
                problems.append("%s: %s twice" % (name, show(key[1])))
            messages[key] = message.find("translation")
    return messages, problems


def show(text):
    return '"%s"' % text.replace("\n", "\\n")


def accelerators(text):
    """The accelerator marks: a single & before the letter it marks (&&
    writes an ampersand)."""
    return re.findall(r"(?<!&)&(?!&)(.?)", text.replace("&&", ""))


def blanks(line):
    return (line[: len(line) - len(line.lstrip())], line[len(line.rstrip()):])


def allowed_same(language, source):
    languages = SAME_AS_ENGLISH.get(source, [])
    return "*" in languages or language in languages or not re.search(r"[^\W\d_]", source)


def check_message(language, source, text):
    """The problems of one translation, as texts."""
    problems = []
    if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
        problems.append("placeholders %s, English %s" % (
            sorted(PLACEHOLDER.findall(text)), sorted(PLACEHOLDER.findall(source))))
    marks = accelerators(text)
    if len(marks) != len(accelerators(source)):
        problems.append("%d accelerators, English %d" % (len(marks), len(accelerators(source))))
    if any(not m.isalnum() for m in marks):
        problems.append("an accelerator marks no letter")
    lines, english = text.split("\n"), source.split("\n")
    if len(lines) != len(english):
        problems.append("%d lines, English %d" % (len(lines), len(english)))
    else:
        for i, (line, eline) in enumerate(zip(lines, english)):
            if blanks(line) != blanks(eline):
                problems.append("line %d starts or ends with other blanks than the English" % (i + 1))
    if language == SOURCE_LANGUAGE:
        if text != source:
            problems.append("differs from the text")
    elif text == source and not allowed_same(language, source):
        problems.append("same as the English")
    return problems


def check(language, messages, reference):
    """The problems of one language's messages against the English ones."""
    problems = []
    for key in sorted(set(reference) - set(messages)):
        problems.append("%s: %s missing" % (key[0], show(key[1])))
    for key in sorted(set(messages) - set(reference)):
        problems.append("%s: %s not in the English file" % (key[0], show(key[1])))
    for (context, source), element in sorted(messages.items()):
        where = "%s: %s" % (context, show(source))
        if element is None or element.get("type") is not None:
            state = element.get("type") if element is not None else "missing"
            problems.append("%s: translation %s" % (where, state))
            continue
        text = element.text or ""
        if not text.strip():
            problems.append("%s: translation empty" % where)
            continue
        problems += ["%s: %s" % (where, p) for p in check_message(language, source, text)]
    return problems


def menu_bar():
    """The menu bar's titles as (context, English text), in order, and the
    problems of finding them."""
    try:
        with open(MENU_TABLE, encoding="utf-8") as f:
            ids = re.findall(r"menuRow\(TextId::(\w+)\)", f.read())
        with open(TEXT_TABLE, encoding="utf-8") as f:
            table = f.read()
    except OSError as e:
        return [], ["cannot read the menu bar's titles: %s" % e]
    texts = {}
    for name, context, source in re.findall(
            r'\{TextId::(\w+),\s*QX_TEXT\("([^"]*)",\s*"((?:[^"\\]|\\.)*)"\)\}', table):
        texts[name] = (context, source.replace('\\"', '"').replace("\\\\", "\\"))
    missing = [name for name in ids if name not in texts]
    if not ids or missing:
        return [], ["the menu bar's titles %s are not in the text table" % (missing or "(none)")]
    return [texts[name] for name in ids], []


def check_menu_bar(messages, titles):
    """The problems of the menu bar's titles in one language's messages: a
    title without exactly one accelerator, or two titles with the same."""
    problems, taken = [], {}
    for key in titles:
        element = messages.get(key)
        text = key[1] if element is None or not element.text else element.text
        marks = accelerators(text)
        if len(marks) != 1:
            problems.append("menu bar: %s has %d accelerators, not one" % (show(text), len(marks)))
            continue
        mark = marks[0].lower()
        if mark in taken:
            problems.append("menu bar: %s and %s share the accelerator %s" % (
                show(taken[mark]), show(text), marks[0]))
        taken[mark] = text
    return problems


def main():
    reference, problems = read(SOURCE_LANGUAGE)
    if reference is None:
        print("\n".join(problems))
        return 1
    # Each file is read once: the English one is already.
    english = (reference, problems)
    titles, problems = menu_bar()
    for p in problems:
        print(p)
    failed = bool(problems)
    for language in [SOURCE_LANGUAGE] + LANGUAGES:
        messages, found = english if language == SOURCE_LANGUAGE else read(language)
        if messages is not None:
            found = found + check(language, messages, reference) + check_menu_bar(messages, titles)
        for p in found:
            print("language_%s.ts: %s" % (language, p))
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
