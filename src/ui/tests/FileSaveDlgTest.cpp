#include "src/ui/frame/FileSaveDlg.h"

#include "support/BoxScript.h"
#include "support/UiTestApp.h"

#include "src/back/TextMgr.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FileSaveDlgTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void touch(const QString& name) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_dir;
};

// The user types `name` into the dialog and accepts; an overwrite question,
// when one comes, is answered with `answer`.
struct SaveRun {
    int result = -1;
    QString file;
    bool added = false;
    bool asked = false;
    QString question;
};

SaveRun save(const QString& folder, const QString& filter, const QString& selectedFilter,
             const QString& name, QMessageBox::StandardButton answer = QMessageBox::No) {
    FileSaveDlg dlg(nullptr, "Save", folder, filter);
    // Qt's own dialog, as under a desktop without a file-dialog service.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.selectNameFilter(selectedFilter);
    // Before the dialog shows: a shown dialog leaves its name field alone
    // while the field has the focus.
    dlg.selectFile(QDir(folder).filePath(name));
    SaveRun run;
    QPointer<QTimer> question;
    answerNextModal([&](QWidget* w) {
        ASSERT_EQ(w, &dlg);
        question = answerNextModal(
            [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) {
                    return;
                }
                run.question = box->text();
                box->button(answer)->click();
            },
            &run.asked, 1000, "QMessageBox");
        static_cast<QDialog&>(dlg).accept(); // as the Save button does
    });
    run.result = dlg.exec();
    delete question; // still waiting when no question came

    run.file = dlg.getSelectedFile(&run.added);
    return run;
}

} // namespace

TEST_F(FileSaveDlgTest, NameWithoutKnownSuffixTakesTheSelectedFiltersSuffix) {
    struct Case {
        const char* filter;
        const char* name;
        const char* saved;
        bool added;
    };
    const Case cases[] = {
        {"*.stl;;*.obj", "part", "part.stl", true},
        // Suffixes compare without regard to case.
        {"*.stl;;*.obj", "part.STL", "part.STL", false},
        // obj belongs to another entry of the filter: kept as it is.
        {"*.stl;;*.obj", "part.obj", "part.obj", false},
        {"*.stl;;*.3mf", "part.obj", "part.obj.stl", true},
        {"*.stl *.obj;;*.3mf", "part.v2", "part.v2.stl", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveRun run = save(m_dir.path(), c.filter, "*.stl", c.name);
        EXPECT_EQ(run.result, 1);
        EXPECT_FALSE(run.asked);
        EXPECT_EQ(run.file, path(c.saved));
        EXPECT_EQ(run.added, c.added);
    }
}

TEST_F(FileSaveDlgTest, CompletedNameOfAnExistingFileIsAskedAbout) {
    touch("part.stl");
    const SaveRun no = save(m_dir.path(), "*.stl;;*.obj", "*.stl", "part", QMessageBox::No);
    EXPECT_TRUE(no.asked);
    EXPECT_EQ(no.result, 0);
    EXPECT_EQ(
        no.question,
        QString("The file %1 already exists. Do you want to overwrite it?").arg(path("part.stl")));

    const SaveRun yes = save(m_dir.path(), "*.stl;;*.obj", "*.stl", "part", QMessageBox::Yes);
    EXPECT_TRUE(yes.asked);
    EXPECT_EQ(yes.result, 1);
    EXPECT_EQ(yes.file, path("part.stl"));
}

TEST_F(FileSaveDlgTest, CancelReturnsTheDialogsResult) {
    FileSaveDlg dlg(nullptr, "Save", m_dir.path(), "*.stl");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    answerNextModal([&](QWidget*) { dlg.reject(); });
    EXPECT_EQ(dlg.exec(), 0);
}

// What the user typed and pressed Return on, with the boxes that came.
struct TypedRun {
    int result = -1;
    QString file;
    QString folder; // the folder the dialog shows at the end
    std::vector<SeenBox> boxes;
};

// What the dialog does with the name: closes, refuses it with a box (then
// the user cancels), or stays open without a word (then the user cancels).
enum class Outcome { Saved, Refused, StaysOpen };

TypedRun typeAndSave(const QString& shown, const QString& typed, Outcome outcome) {
    FileSaveDlg dlg(nullptr, "Save", shown, "*.stl *.obj *.3mf;;*.qmp");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    std::vector<BoxScript::Step> steps;
    if (outcome == Outcome::StaysOpen) {
        steps.push_back([&](QWidget* w) {
            BoxScript::type(typed)(w);
            // After the key the step queued.
            QTimer::singleShot(0, &dlg, [&] { dlg.reject(); });
        });
    } else {
        steps.push_back(BoxScript::type(typed));
    }
    if (outcome == Outcome::Refused) {
        steps.push_back(BoxScript::click("OK"));
        steps.push_back(BoxScript::on(&dlg, [&](QWidget*) { dlg.reject(); }));
    }
    BoxScript script(steps);
    TypedRun run;
    run.result = dlg.exec();
    run.file = dlg.getSelectedFile();
    run.folder = dlg.directory().absolutePath();
    run.boxes = script.seen;
    return run;
}

// The toolkit's dialog reads quotes as its list of names; here a name is the
// name, in the folder it names, whatever folder the dialog shows.
TEST_F(FileSaveDlgTest, ATypedNameIsSavedAsTypedQuotesAndAll) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("shown") && QDir(m_dir.path()).mkpath("other"));
    const QString shown = path("shown");
    const QString quoted =
        QString::fromUtf8("dd nme \u20acuro & 'q' \"dq\" #1 (copy) \u65e5\u672c");
    struct Case {
        QString typed;
        QString saved;
    };
    const Case cases[] = {
        {path("other/") + quoted + ".qmp", path("other/") + quoted + ".qmp"},
        {quoted + ".qmp", path("shown/") + quoted + ".qmp"},
        // No known suffix: the selected entry's is added to the whole name.
        {path("other/") + quoted, path("other/") + quoted + ".stl"},
        {"\"dq\"", path("shown/\"dq\".stl")},
        {"half\"quote.obj", path("shown/half\"quote.obj")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const TypedRun run = typeAndSave(shown, c.typed, Outcome::Saved);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.file.toStdString(), c.saved.toStdString());
        EXPECT_EQ(run.boxes.size(), 1u) << "only the dialog itself";
    }
}

TEST_F(FileSaveDlgTest, ANameThatCannotBeSavedToIsRefusedWithTheReason) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("part.stl"));
    struct Case {
        QString typed;
        QString reason;
    };
    const Case cases[] = {
        {path("nowhere/part.qmp"), TextMgr::get(TextId::MsgSaveFolderMissing).arg(path("nowhere"))},
        {path("nowhere/"), TextMgr::get(TextId::MsgSaveFolderMissing).arg(path("nowhere/"))},
        {QString(256, QLatin1Char('n')) + ".qmp", TextMgr::get(TextId::MsgSaveNameTooLong)},
        // The name with its suffix added is a folder.
        {"part", TextMgr::get(TextId::MsgSaveNameIsFolder).arg(path("part.stl"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const TypedRun run = typeAndSave(m_dir.path(), c.typed, Outcome::Refused);
        EXPECT_EQ(run.result, 0) << "the dialog stays open until cancelled";
        ASSERT_EQ(run.boxes.size(), 3u);
        EXPECT_EQ(run.boxes[1].title, TextMgr::get(TextId::TitleWarning));
        EXPECT_EQ(run.boxes[1].text, c.reason);
    }
}

TEST_F(FileSaveDlgTest, TypingAFolderOpensIt) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("inner"));
    const TypedRun run = typeAndSave(m_dir.path(), "inner", Outcome::StaysOpen);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.folder, path("inner"));
    EXPECT_EQ(run.boxes.size(), 1u);
}

TEST_F(FileSaveDlgTest, FileTreeMenuMirrorsTheTreeAndEmitsFullPaths) {
    // top: a.stl, B/ (b.STL, notes.txt, C/ (deep.obj, up -> top)), empty/,
    // loop -> B (read already)
    QDir top(m_dir.path());
    ASSERT_TRUE(top.mkpath("B/C") && top.mkpath("empty"));
    touch("a.stl");
    touch("B/b.STL");
    touch("B/notes.txt");
    touch("B/C/deep.obj");
    ASSERT_TRUE(QFile::link(m_dir.path(), path("B/C/up")));
    ASSERT_TRUE(QFile::link(path("B"), path("loop")));

    FileTreeMenu menu(m_dir.path(), {"stl", "obj"}, nullptr);
    QStringList titles;
    for (QAction* a : menu.actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles, QStringList({"a.stl", "B", "empty"}));

    auto* b = qobject_cast<FileTreeMenu*>(menu.actions()[1]->menu());
    ASSERT_TRUE(b);
    QStringList bTitles;
    for (QAction* a : b->actions()) {
        bTitles << a->text();
    }
    EXPECT_EQ(bTitles, QStringList({"b.STL", "C"}));
    auto* c = qobject_cast<FileTreeMenu*>(b->actions()[1]->menu());
    ASSERT_TRUE(c);
    ASSERT_EQ(c->actions().size(), 1) << "the link back to the top is not followed";
    EXPECT_EQ(menu.actions()[2]->menu()->actions().size(), 0);

    QSignalSpy chosen(&menu, SIGNAL(triggered(QString)));
    c->actions()[0]->trigger();
    menu.actions()[0]->trigger();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(QDir::cleanPath(chosen[0][0].toString()), path("B/C/deep.obj"));
    EXPECT_EQ(QDir::cleanPath(chosen[1][0].toString()), path("a.stl"));
}
