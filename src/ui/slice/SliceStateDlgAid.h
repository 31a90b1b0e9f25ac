#pragma once

#include "src/back/Singleton.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;
struct DatMachine;
struct SliceProfile;
namespace engine {
struct SliceProfile;
}
namespace graph {
class Model;
}

// The questions asked before a slice, in the order the slice request asks
// them: whether the models fit, whether the scene's extruders, prime towers
// and frame mode suit the machine, whether the profile makes sense, and
// whether the models can be printed one after another. Every box has the
// slicing dialog as parent. Each operation returns true when the slice may go
// on; an answer that ends the request leaves earlier adjustments in place.
//
// The machine is the interface state's current one and the scene the graph
// facade's, both read afresh by every operation (earlier answers may have
// changed the scene). GUI thread only.
class SliceStateDlgAid : public Singleton<SliceStateDlgAid> {
public:
    using Models = std::vector<std::shared_ptr<graph::Model>>;

    bool confirmPrintRangeRaw(QWidget* parent, const SliceProfile& profile);
    bool confirmAndAdjustSeparatedExtruder(QWidget* parent);
    bool confirmAndAdjustPrimeTower(QWidget* parent);
    bool isDittoPrint();
    void getExtruderUsedEx(const SliceProfile& profile, bool& right, bool& left);
    bool hasDblExtruderSizeDiffX(const SliceProfile& profile);
    bool showOverTempMsg(QWidget* parent, float maxTemp);
    bool confirmPrintRangeSliced(QWidget* parent, const SliceProfile& profile,
                                 const engine::SliceProfile& engine);
    // Tells the user, with every reason, when the slicer program will refuse
    // the models and prime towers placed as `engine` places them, with what
    // is laid round the towers (no question: no answer could make it take
    // them). True when it will take them.
    bool confirmModelsFitMachine(QWidget* parent, const engine::SliceProfile& engine);

    // The questions about the scene and the profile, ending with the ones for
    // printing one at a time; may switch a raft, brim or wall on in `profile`
    // and reorders `models` into printing order.
    bool confirmAndAdjustProfile(QWidget* parent, SliceProfile& profile, Models& models);
    bool confirmAndAdjustProfileSeq(QWidget* parent, SliceProfile& profile, Models& models);

private:
    friend class Singleton<SliceStateDlgAid>;
    SliceStateDlgAid() = default;

    static const DatMachine& machine();
    // The models' box scaled and grown as given, and the supports' box, fit.
    static bool rawModelFit(float dx);
    static bool rawSupportFit(float dx);
    // The text, followed by the X range of two extruders when it applies.
    QString withXRange(const QString& text, const SliceProfile& profile);
};
