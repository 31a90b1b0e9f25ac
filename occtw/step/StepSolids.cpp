#include "occtw/step/StepSolids.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace occtw {

namespace {

std::string labelName(const TDF_Label& label) {
    Handle(TDataStd_Name) attribute;
    if (label.IsNull() || !label.FindAttribute(TDataStd_Name::GetID(), attribute)) {
        return {};
    }
    // Without a replacement character the conversion gives UTF-8.
    return TCollection_AsciiString(attribute->Get()).ToCString();
}

// Walks the parts below one label. An assembly hands its placement and name on
// to its components; a part gives its solids, each named by the sub-shape label
// the file gave it, else by the part.
class SolidCollector {
public:
    SolidCollector(const Handle(XCAFDoc_ShapeTool) & tool, std::vector<NamedSolid>& solids)
        : m_tool(tool), m_solids(solids) {}

    void walk(const TDF_Label& label, const TopLoc_Location& location, const std::string& name) {
        if (XCAFDoc_ShapeTool::IsAssembly(label)) {
            TDF_LabelSequence components;
            XCAFDoc_ShapeTool::GetComponents(label, components, Standard_False);
            for (TDF_LabelSequence::Iterator it(components); it.More(); it.Next()) {
                walkComponent(it.Value(), location, name);
            }
            return;
        }
        const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
        if (shape.IsNull()) {
            return;
        }
        const size_t before = m_solids.size();
        for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) {
            add(label, ex.Current(), location, name);
        }
        if (m_solids.size() == before) {
            // Surface models: shells that are not inside a solid are bodies too.
            for (TopExp_Explorer ex(shape, TopAbs_SHELL, TopAbs_SOLID); ex.More(); ex.Next()) {
                add(label, ex.Current(), location, name);
            }
        }
    }

private:
    void walkComponent(const TDF_Label& component, const TopLoc_Location& location,
                       const std::string& name) {
        TDF_Label referred;
        if (!XCAFDoc_ShapeTool::GetReferredShape(component, referred)) {
            return;
        }
        // The part's own name says more than the instance's, which files often
        // fill with generated identifiers.
        std::string partName = labelName(referred);
        if (partName.empty()) {
            partName = labelName(component);
        }
        if (partName.empty()) {
            partName = name;
        }
        walk(referred, location * XCAFDoc_ShapeTool::GetLocation(component), partName);
    }

    void add(const TDF_Label& part, const TopoDS_Shape& body, const TopLoc_Location& location,
             const std::string& partName) {
        std::string name;
        TDF_Label sub;
        if (m_tool->FindSubShape(part, body, sub)) {
            name = labelName(sub);
        }
        if (name.empty()) {
            name = partName;
        }
        m_solids.push_back({name, location.IsIdentity() ? body : body.Moved(location)});
    }

    Handle(XCAFDoc_ShapeTool) m_tool;
    std::vector<NamedSolid>& m_solids;
};

// A document of the application, closed on every way out: the application
// keeps each document it made until then.
struct Document {
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;

    Document() { app->NewDocument("MDTV-XCAF", doc); }
    ~Document() {
        try {
            app->Close(doc);
        } catch (...) {
        }
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
};

} // namespace

void prepareStepReader() {
    STEPCAFControl_Reader reader;
    Document document;
}

bool readStepSolids(const char* path, const char* codePage, const StageReport& report,
                    std::vector<NamedSolid>& solids) {
    STEPCAFControl_Reader reader; // its construction registers the STEP settings set below
    if (!Interface_Static::SetCVal("read.step.codepage", codePage)) {
        Interface_Static::SetCVal("read.step.codepage", "UTF8");
    }
    reader.SetNameMode(Standard_True);
    reader.SetColorMode(Standard_False);
    reader.SetLayerMode(Standard_False);
    if (reader.ReadFile(path) != IFSelect_RetDone) {
        return false;
    }
    report(0);

    Document document;
    if (reader.NbRootsForTransfer() <= 0 || !reader.Transfer(document.doc)) {
        return false;
    }
    report(1);
    Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document.doc->Main());
    TDF_LabelSequence roots;
    tool->GetFreeShapes(roots);
    SolidCollector collector(tool, solids);
    for (TDF_LabelSequence::Iterator it(roots); it.More(); it.Next()) {
        collector.walk(it.Value(), TopLoc_Location(), labelName(it.Value()));
    }
    return true;
}

} // namespace occtw
