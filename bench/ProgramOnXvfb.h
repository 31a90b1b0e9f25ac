#pragma once

// The program started in a process of its own on an X server of its own
// (Xvfb), as a returning user with a fresh home: no first-run question and
// no web service to ask. Its log ("ui.log") and X tools (xdotool) on its
// server are at hand; both processes end with the object.
#include "src/back/ConfigMgr.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

class ProgramOnXvfb {
public:
    ProgramOnXvfb() = default;
    ~ProgramOnXvfb() {
        m_app.kill();
        m_app.waitForFinished(10000);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
    ProgramOnXvfb(const ProgramOnXvfb&) = delete;
    ProgramOnXvfb& operator=(const ProgramOnXvfb&) = delete;

    // Starts the server, then the program with `args`; false when either did
    // not start.
    bool start(const QString& program, const QStringList& args) {
        QDir().mkpath(home() + "/.Quovin3DSlicer");
        QDir().mkpath(temp());
        {
            QSettings config(home() + "/.Quovin3DSlicer/config", QSettings::IniFormat);
            config.setValue("version", QString::fromLatin1(ConfigMgr::kVersion));
            config.setValue("general_/serverUrls", QStringList{"http://127.0.0.1:9/"});
        }
        // No reset when the last client leaves: it would drop a program
        // that connects meanwhile.
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
                              "-noreset"});
        if (!m_xvfb.waitForStarted(10000) || !m_xvfb.waitForReadyRead(20000)) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", ":" + QString::fromLatin1(m_xvfb.readLine()).trimmed());
        m_env.insert("HOME", home());
        m_env.insert("TMPDIR", temp());
        m_env.insert("XDG_CONFIG_HOME", home() + "/.config");
        m_env.insert("XDG_RUNTIME_DIR", temp());
        m_env.insert("QT_QPA_PLATFORM", "xcb");
        m_env.remove("QX_APP_DIR"); // the program finds its files beside itself
        m_app.setProcessEnvironment(m_env);
        m_app.setWorkingDirectory(temp());
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.setStandardOutputFile(QProcess::nullDevice());
        m_app.start(program, args);
        return m_app.waitForStarted(10000);
    }

    QProcess& app() { return m_app; }
    QString home() const { return m_root.filePath("home"); }
    QString temp() const { return m_root.filePath("tmp"); }
    // The program's log so far.
    QByteArray log() const {
        QFile file(temp() + "/.Quovin3DSlicer/ui.log");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // An X tool's output on the program's server.
    QString tool(const QString& program, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(program, args);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

private:
    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QProcess m_xvfb;
    QProcess m_app;
};

} // namespace bench
