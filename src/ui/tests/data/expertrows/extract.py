#!/usr/bin/env python3
"""Writes rows.tsv from the ten settings tables (those headed "| Label |
Control") of the expert dialog's design notes, in page order, one line per
grid row with these tab-separated columns:

  page      page index 0..9
  label     the label as a one-extruder machine shows it ("-" for a list in a
            row of its own or a spacer)
  class     the control's class ("-" for a section title)
  tooltip   "-" for none, else the text ("\\n" for a line break), led by
            "control:" when only the control carries it
  range     a number box's range on the VK240 with a 0.4 mm nozzle, "lo..hi"
  step      a number box's step
  decimals  a number box's decimals
  suffix    a number box's suffix
  items     a choice's items in screen order, "text=value" joined by ";"
            (on the VK240: "Control Module" offers what it heats)
  list      a value list's set-up: header/add value/decimals/suffix/lo..hi
  mark      "mark" when a reset mark stands beside the control, else "-"

Columns that do not apply hold "-". Usage: extract.py <notes.md> > rows.tsv"""
import re
import sys

# The VK240's record as the ranges see it, and the nozzle the tests use.
VK240 = {
    "extruder temperature": 280,
    "platform temperature": 110,
    "chamber temperature": 0,
    "print speed": 300,
    "travel speed": 600,
    "exterior shell speed": 200,
    "interior shell speed": 300,
}
NOZZLE_BOUND = 0.4  # the larger of 0.4 and the nozzle size
# "Control Module" items by what the machine has (value: has it).
VK240_MODULES = {0: True, 1: False, 2: True, 3: False}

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
LISTS = ("SliceRangeCfgWgt", "SlicePointCfgWgt", "SliceRawPointCfgWgt")


def label_of(cell):
    quoted = re.findall(r'"([^"]*)"', cell)
    if cell.startswith("(list)") or cell.startswith("(8-pixel spacer"):
        return "-"
    if cell.startswith("the word Enable"):
        return 'Enable "' + quoted[0] + '"'
    if " or " in cell and len(quoted) >= 2:
        return quoted[1]  # the one-extruder wording
    return quoted[0] if quoted else cell


def num(text):
    value = float(text)
    return "%g" % value


def upper(text):
    """The upper end of a range as the VK240 and a 0.4 mm nozzle make it."""
    text = text.strip()
    if re.fullmatch(r"-?[\d.]+", text):
        return num(text)
    if "larger of 0.4" in text:
        return num(NOZZLE_BOUND)
    for what, value in VK240.items():
        if text.endswith("maximum " + what):
            return num(value)
    raise ValueError("unknown upper bound: " + text)


def quoted_text(text):
    """The text between the first and the last double quote."""
    return text[text.index('"') + 1:text.rindex('"')]


def tooltip_of(cell, last):
    cell = cell.strip()
    prefix = ""
    if cell.startswith("control only:"):
        prefix = "control:"
        cell = cell[len("control only:"):].strip()
    if cell in ("", "none"):
        return "-", last
    if cell.startswith("the same text with %1 = "):
        text = last.replace("%1", quoted_text(cell))
        return prefix + text, last
    if cell == "the same text":
        return prefix + last, last
    if cell.startswith("two texts joined:"):
        first, second = cell[len("two texts joined:"):].split('" followed by "')
        text = quoted_text(first + '"') + quoted_text('"' + second)
        return prefix + text, text
    if cell.startswith("the tooltip begins with the words "):
        words = re.match(r"the tooltip begins with the words (.*?) and the name", cell).group(1)
        name = re.search(r'the name "([^"]*)"', cell).group(1)
        rest = quoted_text(cell[cell.index("then goes on"):])
        text = words + ' "' + name + '"' + rest
        return prefix + text, text
    arg = re.search(r'" with %1 = "([^"]*)"', cell)
    if not arg:
        text = quoted_text(cell)
        return prefix + text, text
    template = quoted_text(cell[:arg.start() + 1])
    value = arg.group(1)
    more = re.match(r' followed by [^"]*"([^"]*)"', cell[arg.end():])
    if more:
        value += more.group(1)  # "110" followed by the sign "℃"
    return prefix + template.replace("%1", value), template


def number_of(control):
    """range, step, decimals and suffix of a number cell."""
    head = control.split(";")[0]
    then = re.search(r"\(then (.*?)\)", head)
    if then:
        head = head.replace(then.group(0), "")
    m = re.search(r"number (-?[\d.]+) to (.*?)(?:,|$)", head)
    low, high = m.group(1), m.group(2)
    if then:
        low, high = re.match(r"(-?[\d.]+) to (.*)", then.group(1)).groups()
    step = re.search(r"step (-?[\d.]+)", head)
    decimals = re.search(r"(\d+) decimals?", head)
    suffix = "".join(re.findall(r'"([^"]*)"', head))
    return (num(low) + ".." + upper(high), num(step.group(1)) if step else "1",
            decimals.group(1) if decimals else "2", suffix or "-")


def items_of(control, label):
    pairs = re.findall(r'"([^"]*)" \((true|false|-?\d+)\)', control)
    if label == "Control Module":
        pairs = [p for p in pairs if VK240_MODULES[int(p[1])]]
    return ";".join(text + "=" + value for text, value in pairs)


def list_of(control):
    header = re.search(r'header "([^"]*)"', control)
    if not header:
        return "-"
    value = re.search(r"add value (-?[\d.]+)", control).group(1)
    decimals = re.search(r"(\d+) decimals?", control).group(1)
    suffix = re.search(r'decimals?, "([^"]*)"', control).group(1)
    low, high = re.search(r"values (-?[\d.]+) to ([^;|]*)", control).groups()
    high = upper(high)
    # The add value within the range (the VK240's chamber maximum is 0).
    value = min(max(float(value), float(low)), float(high))
    return "/".join([header.group(1), num(value), decimals, suffix, num(low) + ".." + high])


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    page = -1
    in_table = False
    last_cls = "-"
    last_control = ""
    last_tip = ""
    by_key = {}
    by_label = {}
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
        key = re.match(r"`(\w+)`", cells[2]) if len(cells) > 2 else None
        cls = "-"
        for word, name in CLASSES:
            if control.startswith(word):
                cls = name
        if cls == "same":
            cls = last_cls
            control = last_control
        as_for = re.search(r"as for `(\w+)`", control)
        if as_for:
            control = by_key[as_for.group(1)] + control[as_for.end():]
        if control.startswith("number as "):
            control = by_label[quoted_text(control)]
        if control.startswith("display as above"):
            control = last_control
        section = "(section)" in cells[0] and "with its own control" not in cells[0]
        if section:
            cls = "-"
        last_cls, last_control = cls, control
        if key:
            by_key[key.group(1)] = control
        by_label[label] = control

        tip, last_tip = tooltip_of(cells[4] if len(cells) > 4 else "", last_tip)
        rng = step = decimals = suffix = items = lst = "-"
        if cls == "QDoubleSpinBox" and "number" in control:
            rng, step, decimals, suffix = number_of(control)
        if cls == "ComboBox" and page == 0 and label != "Control Module":
            pass  # the frame's choices, filled by the dialog
        elif cls == "ComboBox":
            items = items_of(control, label)
        if cls in LISTS:
            lst = list_of(control)
        # Marks: every keyed setting but the lists, except the two fan lists
        # that the cooling page gives one; none where the cell says so.
        mark = cls != "-" and key is not None and "no reset button" not in control
        mark = mark and (cls not in LISTS or page == 7)
        print("\t".join([str(page), label, cls, tip, rng, step, decimals, suffix, items, lst,
                         "mark" if mark else "-"]))


main()
