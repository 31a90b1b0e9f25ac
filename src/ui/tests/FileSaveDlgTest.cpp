#include "src/ui/frame/FileSaveDlg.h"

#include "support/UiTestApp.h"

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
