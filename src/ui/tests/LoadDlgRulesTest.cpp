// Which files open together in which mode, the dialogs' filters, the extruder
// of new models and the choices of "Save As".

#include "src/ui/dialogs/LoadDlgRules.h"
#include "src/back/UiStateRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The document's suffix lists as the graph facade gives them.
FileKinds kinds() {
    FileKinds k;
    k.proj = QStringList{"qmp"};
    k.model = QStringList{"stl", "obj", "3mf", "step", "stp"};
    k.slc = QStringList{"slc"};
    k.gcode = QStringList{"g", "gcode"};
    k.xgcode = QStringList{"gx"};
    k.x3g = QStringList{"x3g"};
    k.img = QStringList{"bmp", "png", "jpg", "jpeg"};
    k.saveAsModel = QStringList{"stl", "obj", "3mf"};
    return k;
}

TEST(LoadDlgRulesTest, AcceptanceByModeAndCount) {
    struct Case {
        int uiMode;
        QStringList files;
        QStringList accepted;
    };
    const Case cases[] = {
        // A project opens alone, and with a mesh beside it nothing opens.
        {UiModeModel, {"/d/a.qmp"}, {"/d/a.qmp"}},
        {UiModeModel, {"/d/a.qmp", "/d/b.stl"}, {}},
        {UiModeModel, {"/d/b.stl", "/d/a.qmp"}, {}},
        // Suffixes in any case; a text file among meshes is left out.
        {UiModeModel, {"/d/A.STL", "/d/b.Obj"}, {"/d/A.STL", "/d/b.Obj"}},
        {UiModeModel, {"/d/A.STL", "/d/notes.txt", "/d/b.Obj"}, {"/d/A.STL", "/d/b.Obj"}},
        {UiModeModel, {"/d/x.step", "/d/y.slc", "/d/z.3mf"}, {"/d/x.step", "/d/y.slc", "/d/z.3mf"}},
        {UiModeModel, {"/d/photo.JPG"}, {"/d/photo.JPG"}},
        {UiModeModel, {"/d/photo.png", "/d/b.stl"}, {}},
        {UiModeModel, {"/d/job.gx"}, {"/d/job.gx"}},
        {UiModeModel, {"/d/notes.txt"}, {}},
        {UiModeModel, {"/d/noSuffix"}, {}},
        // The dot that counts is the last one.
        {UiModeModel, {"/d/part.stl.txt"}, {}},
        // The G-code preview opens one job in its place, and what goes on
        // the plate as model editing does.
        {UiModeGcode, {"/d/b.stl"}, {"/d/b.stl"}},
        {UiModeGcode, {"/d/b.stl", "/d/c.obj"}, {"/d/b.stl", "/d/c.obj"}},
        {UiModeGcode, {"/d/job.gcode"}, {"/d/job.gcode"}},
        {UiModeGcode, {"/d/job.x3g"}, {"/d/job.x3g"}},
        {UiModeGcode, {"/d/job.gcode", "/d/two.gcode"}, {}},
        {UiModeGcode, {"/d/job.gcode", "/d/b.stl"}, {}},
        {UiModeGcode, {"/d/a.qmp"}, {"/d/a.qmp"}},
        // Support and prime-tower editing open nothing.
        {UiModeSupport, {"/d/b.stl"}, {}},
        {UiModePrimeTower, {"/d/b.stl", "/d/c.obj"}, {}},
        {UiModePrimeTower, {"/d/job.gcode"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadDlgRules::acceptedFiles(c.files, c.uiMode, kinds()), c.accepted)
            << "mode " << c.uiMode << ": " << c.files.join(", ").toStdString();
    }
}

TEST(LoadDlgRulesTest, OpenFiltersListEveryKindOfTheMode) {
    EXPECT_EQ(LoadDlgRules::openFilter(UiModeModel, kinds()),
              "*.qmp *.stl *.obj *.3mf *.step *.stp *.slc *.g *.gcode *.gx *.x3g *.bmp *.png "
              "*.jpg *.jpeg;;*.qmp;;*.stl *.obj *.3mf *.step *.stp *.slc;;*.g *.gcode *.gx "
              "*.x3g;;*.bmp *.png *.jpg *.jpeg");
    EXPECT_EQ(LoadDlgRules::openFilter(UiModeGcode, kinds()), "*.g *.gcode *.gx *.x3g");
    EXPECT_EQ(LoadDlgRules::modelOpenFilter(kinds()),
              "*.stl *.obj *.3mf *.step *.stp *.slc *.bmp *.png *.jpg *.jpeg;;*.stl *.obj *.3mf "
              "*.step *.stp *.slc;;*.bmp *.png *.jpg *.jpeg");
    // A printer cannot take X3G.
    EXPECT_EQ(LoadDlgRules::gcodeOpenFilter(kinds()), "*.g *.gcode *.gx");
}

TEST(LoadDlgRulesTest, NewModelsGoLeftOnlyOnATwoExtruderMachineThatAsks) {
    struct Case {
        bool dual;
        int fixedExtruder;
        int defExtruder;
        graph::ExtruderType expected;
    };
    const Case cases[] = {
        {true, 0, 1, graph::ET_LEFT},   {true, 0, 0, graph::ET_RIGHT},
        {true, 0, 2, graph::ET_RIGHT},  {true, 1, 0, graph::ET_LEFT},
        {false, 0, 1, graph::ET_RIGHT}, {false, 1, 1, graph::ET_RIGHT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadDlgRules::newModelExtruder(c.dual, c.fixedExtruder, c.defExtruder),
                  c.expected)
            << c.dual << " " << c.fixedExtruder << " " << c.defExtruder;
    }
}

TEST(LoadDlgRulesTest, SaveAsOffersWhatTheSceneCanBeSavedAs) {
    struct Case {
        int models;
        bool slc;
        bool projects;
        QString filter;
    };
    const Case cases[] = {
        {2, false, true, "*.stl *.obj *.3mf;;*.qmp"},
        {0, false, true, "*.qmp"},
        {3, true, true, "*.qmp"},
        // Without project files only meshes remain, and where only a project
        // would do, nothing.
        {2, false, false, "*.stl *.obj *.3mf"},
        {0, false, false, ""},
        {1, true, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadDlgRules::saveAsFilter(c.models, c.slc, c.projects, kinds()), c.filter)
            << c.models << " " << c.slc << " " << c.projects;
    }
}

TEST(LoadDlgRulesTest, ProposedNameIsTheSceneWithTheFiltersFirstSuffix) {
    EXPECT_EQ(LoadDlgRules::proposedSaveName("/models/cube.stl", "*.stl *.obj *.3mf;;*.qmp"),
              "cube.stl");
    EXPECT_EQ(LoadDlgRules::proposedSaveName("/models/cube.stl", "*.qmp"), "cube.qmp");
    // Only the last suffix goes.
    EXPECT_EQ(LoadDlgRules::proposedSaveName("/m/gear.v2.obj", "*.3mf"), "gear.v2.3mf");
    EXPECT_EQ(LoadDlgRules::proposedSaveName("Untitled", "*.qmp"), "Untitled.qmp");
}

TEST(LoadDlgRulesTest, ExportingSupportedModelsWarnsByTheSupportKind) {
    using W = LoadDlgRules::SupportWarning;
    const QStringList proj{"qmp"};
    struct Case {
        int type;
        int supports;
        QString suffix;
        W expected;
    };
    const Case cases[] = {
        {0, 3, "stl", W::Tree},
        {1, 3, "obj", W::Line},
        {2, 3, "stl", W::None},
        {0, 0, "stl", W::None},
        {0, 3, "qmp", W::None},
        // Project suffixes are compared as typed.
        {0, 3, "QMP", W::Tree},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadDlgRules::saveAsSupportWarning(c.type, c.supports, c.suffix, proj),
                  c.expected)
            << c.type << " " << c.supports << " " << c.suffix.toStdString();
    }
}

} // namespace
