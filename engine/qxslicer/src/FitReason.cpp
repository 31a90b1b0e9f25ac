/*
 * Turns a ModelsFit verdict into one English line and reads such a line back into a verdict.
 * fitReason picks one of three forms: the finished print's extent when the print lies beside the
 * plate or is too high; otherwise "; "-joined sections for the models and the prime towers;
 * otherwise, if nothing of these has been said, the too-thin sentence. readFitReason tells the
 * forms apart by their opening words and checks every phrase against the same constants the writer
 * uses, so changing any text here changes both directions at once. Numbers go out through
 * appendNumber with a fixed count of decimals and come back through strtof.
 */
#include "engine/qxslicer/src/FitReason.h"

#include "engine/qxslicer/src/NumberText.h"

#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

namespace qxslicer {

namespace {

// Indexed by a PrintPart's number, which is also its bit in Print::parts, so the order must follow
// the enum; the assertion checks only the count.
const char* const kPartNames[] = {"the models", "the supports", "the prime tower", "the raft",
                                  "the skirt or brim"};
static_assert(std::size(kPartNames) == static_cast<std::size_t>(PrintPart::Count));

const char* const kAxes[] = {"X", "Y"};
// Separates both the clauses within a section and the sections themselves; the reader splits the
// whole reason on each occurrence.
const char kSeparator[] = "; ";
const char kModels[] = "the models reach ";
const char kTower[] = "the prime tower reaches ";
const char kTooThin[] = "the models are too thin to print: ";
const char kPrintBeside[] = "the print does not fit the plate (beside it: ";
const char kPrintHigh[] = "the print does not fit the machine: it reaches ";
// What stands between where a part reaches and where the plate does.
const char kPlate[] = " mm, beyond the plate's ";
// Differs from kPlate so that readSide, given one or the other, accepts only the form of the
// reason it is reading.
const char kPrintPlate[] = " mm, the plate ";
// What stands between a height and the one it is measured against.
const char kAboveMachine[] = " mm high, above the machine's ";
const char kPrintTop[] = " mm high, the machine ";
const char kBelowFirstLayer[] = " mm high, below the middle of the first layer at ";

// What is laid around a tower, as the reason names it; null for nothing.
const char* surroundName(Surround surround) {
    switch (surround) {
    case Surround::Raft:
        return "the raft";
    case Surround::Brim:
        return "the brim";
    case Surround::Skirt:
        return "the skirt";
    case Surround::None:
        break;
    }
    return nullptr;
}

const Surround kSurrounds[] = {Surround::Raft, Surround::Brim, Surround::Skirt};

// For Surround::Brim this gives "the brim around the prime tower reaches "; for None it is only
// kTower.
std::string towerSubject(Surround surround) {
    const char* name = surroundName(surround);
    return name ? std::string(name) + " around " + kTower : std::string(kTower);
}

std::string number(double value, int decimals) {
    std::string text;
    appendNumber(text, value, decimals);
    return text;
}

// Uses three decimals for every number, where printText uses one.
std::string sideText(int axis, const ModelsFit::Side& side) {
    return std::string(kAxes[axis]) + " " + number(side.low, 3) + " to " + number(side.high, 3) +
           kPlate + number(side.plateLow, 3) + " to " + number(side.plateHigh, 3) + " mm";
}

std::string joined(const std::vector<std::string>& clauses) {
    std::string text;
    for (const std::string& clause : clauses) {
        text += (text.empty() ? "" : kSeparator) + clause;
    }
    return text;
}

// Reports only the first axis that is beyond, X before Y, listing the flagged parts in enum order;
// with neither side beyond it falls back to the height text.
std::string printText(const ModelsFit::Print& print) {
    for (int a = 0; a < 2; ++a) {
        const ModelsFit::Side& side = print.side[a];
        if (!side.beyond) {
            continue;
        }
        std::string parts;
        for (unsigned part = 0; part < static_cast<unsigned>(PrintPart::Count); ++part) {
            if (print.parts & (1u << part)) {
                parts += (parts.empty() ? "" : ", ") + std::string(kPartNames[part]);
            }
        }
        return kPrintBeside + parts + "): it reaches " + kAxes[a] + " " + number(side.low, 1) +
               " to " + number(side.high, 1) + kPrintPlate + number(side.plateLow, 1) + " to " +
               number(side.plateHigh, 1) + " mm";
    }
    return std::string(kPrintHigh) + number(print.top, 2) + kPrintTop + number(print.height, 1) +
           " mm";
}

// Reads the text it is given, word by word.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Matches a prefix only; on failure nothing is consumed, so the caller can try another word.
    bool word(std::string_view expected) {
        if (m_text.substr(0, expected.size()) != expected) {
            return false;
        }
        m_text.remove_prefix(expected.size());
        return true;
    }
    // Parses only up to the next blank and consumes just what strtof took: from "2.5 mm" it reads
    // 2.5 and leaves " mm".
    bool number(float& value) {
        const std::string rest(m_text.substr(0, m_text.find(' ')));
        char* end = nullptr;
        value = std::strtof(rest.c_str(), &end);
        if (end == rest.c_str()) {
            return false;
        }
        m_text.remove_prefix(static_cast<std::size_t>(end - rest.c_str()));
        return true;
    }
    // "X" or "Y" and a blank.
    bool axis(int& a) {
        for (a = 0; a < 2; ++a) {
            if (word(std::string(kAxes[a]) + " ")) {
                return true;
            }
        }
        return false;
    }
    bool done() const { return m_text.empty(); }
    std::string_view rest() const { return m_text; }

private:
    std::string_view m_text;
};

// "X a to b mm" followed by `plate` and "c to d mm", to the end: the side
// of `sides` it names.
bool readSide(Reader& r, const char* plate, ModelsFit::Side* sides) {
    // The clause must end after " mm"; a second clause naming the same axis overwrites the first.
    int a = 0;
    ModelsFit::Side side;
    side.beyond = true;
    if (!r.axis(a) || !r.number(side.low) || !r.word(" to ") || !r.number(side.high) ||
        !r.word(plate) || !r.number(side.plateLow) || !r.word(" to ") ||
        !r.number(side.plateHigh) || !r.word(" mm") || !r.done()) {
        return false;
    }
    sides[a] = side;
    return true;
}

bool readPrint(Reader& r, ModelsFit& fit) {
    ModelsFit::Print& print = fit.print;
    if (r.word(kPrintHigh)) {
        print.tooHigh = true;
        return r.number(print.top) && r.word(kPrintTop) && r.number(print.height) &&
               r.word(" mm") && r.done();
    }
    if (!r.word(kPrintBeside)) {
        return false;
    }
    // Part names come one after another, separated by ", ", until the closing "): it reaches ";
    // each is matched against the table in order.
    for (bool first = true; !r.word("): it reaches "); first = false) {
        if (!first && !r.word(", ")) {
            return false;
        }
        unsigned part = 0;
        while (part < static_cast<unsigned>(PrintPart::Count) && !r.word(kPartNames[part])) {
            ++part;
        }
        if (part == static_cast<unsigned>(PrintPart::Count)) {
            return false;
        }
        print.parts |= 1u << part;
    }
    // A list with no part names is refused, matching the writer, which only writes this form when
    // some part's bit is set.
    return print.parts != 0 && readSide(r, kPrintPlate, print.side);
}

bool readTooThin(Reader& r, ModelsFit& fit) {
    fit.tooThin = true;
    return r.number(fit.top) && r.word(kBelowFirstLayer) && r.number(fit.firstMiddle) &&
           r.word(" mm") && r.done();
}

} // namespace

const char* printPartName(PrintPart part) {
    return kPartNames[static_cast<unsigned>(part)];
}

std::string fitReason(const ModelsFit& fit) {
    // The print verdict takes precedence, so the model, tower and too-thin fields are not reported
    // when it is set.
    if (fit.print.parts != 0 || fit.print.tooHigh) {
        return printText(fit.print);
    }
    std::vector<std::string> sections;
    std::vector<std::string> models;
    for (int a = 0; a < 2; ++a) {
        if (fit.side[a].beyond) {
            models.push_back(sideText(a, fit.side[a]));
        }
    }
    if (fit.tooHigh) {
        models.push_back(number(fit.top, 3) + kAboveMachine + number(fit.height, 3) + " mm");
    }
    if (!models.empty()) {
        sections.push_back(kModels + joined(models));
    }
    std::vector<std::string> towers;
    for (int a = 0; a < 2; ++a) {
        if (fit.towers.side[a].beyond) {
            towers.push_back(sideText(a, fit.towers.side[a]));
        }
    }
    if (!towers.empty()) {
        // When the tower's own foot is beyond, the surround is not named; the reader sets
        // footBeyond exactly when no surround is named, which keeps the round trip.
        const Surround named = fit.towers.footBeyond ? Surround::None : fit.towers.surround;
        sections.push_back(towerSubject(named) + joined(towers));
    }
    if (!sections.empty()) {
        return joined(sections);
    }
    if (fit.tooThin) {
        return kTooThin + number(fit.top, 3) + kBelowFirstLayer + number(fit.firstMiddle, 3) +
               " mm";
    }
    return {};
}

bool readFitReason(const std::string& reason, ModelsFit& fit) {
    fit = ModelsFit();
    Reader whole(reason);
    if (whole.word(kTooThin)) {
        return readTooThin(whole, fit);
    }
    // Compares without consuming, so readPrint matches the same opening again itself.
    if (reason.compare(0, sizeof(kPrintBeside) - 1, kPrintBeside) == 0 ||
        reason.compare(0, sizeof(kPrintHigh) - 1, kPrintHigh) == 0) {
        return readPrint(whole, fit);
    }
    // Sections of clauses: a clause that names no subject goes on the last.
    ModelsFit::Side* sides = nullptr;
    bool models = false;
    std::size_t start = 0;
    // After the last clause, start becomes size plus the separator's length and the loop ends. An
    // empty reason still yields one empty clause, which names no subject and has no section yet,
    // so it returns false.
    while (start <= reason.size()) {
        std::size_t end = reason.find(kSeparator, start);
        if (end == std::string::npos) {
            end = reason.size();
        }
        Reader r(std::string_view(reason).substr(start, end - start));
        start = end + sizeof(kSeparator) - 1;
        if (r.word(kModels)) {
            sides = fit.side;
            models = true;
        } else if (r.rest().substr(0, 4) == "the ") {
            bool named = false;
            for (const Surround surround : kSurrounds) {
                if (r.word(towerSubject(surround))) {
                    fit.towers.surround = surround;
                    named = true;
                    break;
                }
            }
            if (!named && !r.word(kTower)) {
                return false;
            }
            fit.towers.any = true;
            fit.towers.footBeyond = !named;
            sides = fit.towers.side;
            models = false;
        } else if (!sides) {
            return false;
        }
        // Within the models section, a clause containing kAboveMachine is the height clause and
        // every other one is a side.
        if (models && r.rest().find(kAboveMachine) != std::string_view::npos) {
            fit.tooHigh = true;
            if (!r.number(fit.top) || !r.word(kAboveMachine) || !r.number(fit.height) ||
                !r.word(" mm") || !r.done()) {
                return false;
            }
        } else if (!readSide(r, kPlate, sides)) {
            return false;
        }
    }
    return true;
}

} // namespace qxslicer
