/*
 * Turns a qxslicer::ModelsFit into a newline-joined, localised message. It starts with a headline
 * and adds a line for each side beyond the plate, the height, a too-thin first layer, the prime
 * towers and the parts laid round the print. `failureReason` parses the slicer program's reason
 * text into a fit and builds that message. When the text cannot be parsed, the text itself is
 * returned.
 */
#include "src/back/SliceFitText.h"

#include "engine/qxslicer/src/FitReason.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include <QStringList>

#include <iterator>

namespace {

// Millimetres as the slicer program writes them in its reasons: at most
// three decimals, no trailing zeros.
QString mm(float value) {
    const QString text = Utils::toString(value, 3);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// "X: 100 to 120 mm, beyond the plate's -110 to 110 mm" for each side beyond.
void addSides(QStringList& lines, const qxslicer::ModelsFit::Side* sides) {
    // `sides` holds two entries: index 0 is X and index 1 is Y.
    const char* const axes[2] = {"X", "Y"};
    for (int a = 0; a < 2; ++a) {
        const qxslicer::ModelsFit::Side& side = sides[a];
        if (side.beyond) {
            lines << TextMgr::get(TextId::MsgModelsReachSide)
                         .arg(QLatin1String(axes[a]), mm(side.low), mm(side.high),
                              mm(side.plateLow), mm(side.plateHigh));
        }
    }
}

TextId towerSentence(const qxslicer::ModelsFit::Towers& towers) {
    // A tower foot beyond the plate takes precedence over whatever surrounds the tower. With no
    // surround, the generic tower sentence is used.
    if (towers.footBeyond) {
        return TextId::MsgTowerBeyondPlate;
    }
    switch (towers.surround) {
    case qxslicer::Surround::Raft:
        return TextId::MsgRaftAroundTowerBeyondPlate;
    case qxslicer::Surround::Brim:
        return TextId::MsgBrimAroundTowerBeyondPlate;
    case qxslicer::Surround::Skirt:
        return TextId::MsgSkirtAroundTowerBeyondPlate;
    case qxslicer::Surround::None:
        break;
    }
    return TextId::MsgTowerBeyondPlate;
}

// The parts of a print as the G-code preview's legend names them.
const TextId kPartNames[] = {TextId::MsgPartModels, TextId::GcodeSupports, TextId::GcodeWipingTower,
                             TextId::GcodeRaft, TextId::MsgPartSkirtOrBrim};
// Keeps the names in step with qxslicer::PrintPart: bit i of the parts mask is named by entry i.
static_assert(std::size(kPartNames) == static_cast<std::size_t>(qxslicer::PrintPart::Count));

void addPrint(QStringList& lines, const qxslicer::ModelsFit::Print& print) {
    if (print.parts != 0) {
        QStringList parts;
        for (unsigned part = 0; part < std::size(kPartNames); ++part) {
            // For example, a mask of 5 (bits 0 and 2) names the models and the wiping tower.
            if (print.parts & (1u << part)) {
                parts << TextMgr::get(kPartNames[part]);
            }
        }
        lines << TextMgr::get(TextId::MsgBesidePlate).arg(parts.join(QStringLiteral(", ")));
        addSides(lines, print.side);
    }
    if (print.tooHigh) {
        lines << TextMgr::get(TextId::MsgModelsReachTop).arg(mm(print.top), mm(print.height));
    }
}

} // namespace

QString SliceFitText::beyondMachine(const qxslicer::ModelsFit& fit) {
    // The headline blames the models when they themselves are out of bounds, and otherwise the
    // print as a whole.
    const bool models = fit.side[0].beyond || fit.side[1].beyond || fit.tooHigh || fit.tooThin;
    QStringList lines{
        TextMgr::get(models ? TextId::MsgModelsBeyondMachine : TextId::MsgPrintBeyondMachine)};
    addSides(lines, fit.side);
    if (fit.tooHigh) {
        lines << TextMgr::get(TextId::MsgModelsReachTop).arg(mm(fit.top), mm(fit.height));
    }
    if (fit.tooThin) {
        lines
            << TextMgr::get(TextId::MsgModelsBelowFirstLayer).arg(mm(fit.top), mm(fit.firstMiddle));
    }
    if (fit.towers.side[0].beyond || fit.towers.side[1].beyond) {
        lines << TextMgr::get(towerSentence(fit.towers));
        addSides(lines, fit.towers.side);
    }
    addPrint(lines, fit.print);
    return lines.join(QLatin1Char('\n'));
}

QString SliceFitText::failureReason(const QString& reason) {
    qxslicer::ModelsFit fit;
    // Text that readFitReason cannot read is passed through unchanged.
    if (!qxslicer::readFitReason(reason.toStdString(), fit)) {
        return reason;
    }
    return beyondMachine(fit);
}
