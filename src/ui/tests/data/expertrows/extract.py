#!/usr/bin/env python3
"""Writes rows.tsv from the ten settings tables (those headed "| Label |
Control") of the expert dialog's design notes, in page order: per grid row
its page, the label as a one-extruder machine shows it ("-" for a list in a
row of its own or a spacer) and the control's class ("-" for a section
title). Usage: extract.py <notes.md> > rows.tsv"""
import re
import sys

CLASSES = [
    ("number", "QDoubleSpinBox"),
    ("choice", "ComboBox"),
    ("check box", "QCheckBox"),
    ("`SliceRangeCfgWgt`", "SliceRangeCfgWgt"),
    ("`SlicePointCfgWgt`", "SlicePointCfgWgt"),
    ("`SliceRawPointCfgWgt`", "SliceRawPointCfgWgt"),
    ("display", "QDoubleSpinBox"),
    ("same", "same"),
]


def label_of(cell):
    quoted = re.findall(r'"([^"]*)"', cell)
    if cell.startswith("(list)") or cell.startswith("(8-pixel spacer"):
        return "-"
    if cell.startswith("the word Enable"):
        return 'Enable "' + quoted[0] + '"'
    if " or " in cell and len(quoted) >= 2:
        return quoted[1]  # the one-extruder wording
    return quoted[0] if quoted else cell


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    page = -1
    in_table = False
    last = "-"
    for line in text.splitlines():
        if line.startswith("| Label | Control"):
            page += 1
            in_table = True
            continue
        if not line.startswith("|"):
            in_table = False
            continue
        if not in_table or line.startswith("|---"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        label = label_of(cells[0])
        control = cells[1] if len(cells) > 1 else ""
        cls = "-"
        for word, name in CLASSES:
            if control.startswith(word):
                cls = name
        if cls == "same":
            cls = last
        if "(section)" in cells[0] and "with its own control" not in cells[0]:
            cls = "-"
        last = cls
        print(f"{page}\t{label}\t{cls}")


main()
