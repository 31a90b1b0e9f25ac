#pragma once

#include "src/back/CfgFeedback.h"
#include "src/back/CfgImg2Stl.h"
#include "src/back/CfgPrimeTower.h"
#include "src/back/CfgSliceExpert.h"
#include "src/back/CfgSliceSimple.h"
#include "src/back/CfgSupport.h"
#include "src/back/ConfigRules.h"
#include "src/back/Singleton.h"
#include "src/back/SliceProfile.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QSettings;
struct DatMachine;

// The user's settings from one run to the next, kept in the INI file "config"
// of the user folder: language, font size, theme, window geometry, recent
// files and printer addresses, the current machine and nozzles, view options,
// support, prime-tower and relief settings, and per machine and nozzle the
// last choices of the slicing dialogs; beside it, in "slice_profile_def", the
// user's edits of the built-in expert profiles.
//
// The constructor reads every group, repairs what does not fit the built-in
// data or the screen, and starts the file afresh when it was written by
// another configuration version (keeping the general settings, the history
// and the advertisement records). Afterwards the user interface reads and
// changes the public members in place, on the GUI thread only, and stores a
// group with its sync operation. Every sync flushes the file and returns
// false, with a log line, when the file could not be written, and tells the
// write-failure handler (the main window, which tells the user); the members
// keep their values either way, so the change holds for the rest of the run.
class ConfigMgr : public Singleton<ConfigMgr> {
    friend class Singleton<ConfigMgr>;

public:
    // Everything the configuration reads from outside: its files, the screen,
    // the system locale and the built-in data.
    struct Sources {
        QString configFile;         // the INI file
        QString sliceProfileDefDir; // the folder of the edited expert profiles
        QString documentDir;        // the first folder of the open and save dialogs
        ConfigRules::ScreenInfo screen;
        QString systemLocale;  // such as "de_AT"
        QStringList languages; // the built-in language codes, in table order
        const std::vector<DatMachine>* machines = nullptr; // the built-in machines
        CfgSupport supportDefaults;
        CfgPrimeTower primeTowerDefaults;

        // The running program's: PathMgr's folders, the primary screen, the
        // system locale and DataMgr's tables.
        static Sources fromSystem();
    };

    // The configuration version; a file of another version is reset.
    static constexpr const char* kVersion = "5.4.0";

    bool configReset = false; // the file held another version (or none) at start
    QString version;

    // Group "general_".
    QString imaginaryVer;
    QString language;
    int fontSize = 0;
    int uiThemeType = 0;
    bool autoCheckUpdate = true;
    bool autoLayout = true;
    int defExtruder = 0;
    float overhangThresh = 45;
    bool showOpenGLExcept = true;
    bool hideScanTip = false;
    bool hideBoardTip = false;
    QString supportPage; // the web page "Contact Us" opens
    // The candidate servers of the maker's web service, base addresses ending
    // in "/" (http or https), and the usage report's upload address. The
    // defaults lie in a domain reserved for examples, which the program never
    // asks: a build talks to no server until these are set.
    QStringList serverUrls;
    QString usageUrl;

    // Group "history".
    QRect windowRect;
    QString loadFileDir;
    QStringList recentFile;   // oldest first
    QStringList recentIpPort; // oldest first
    int machineId = 34;
    bool expertSliceMode = false;
    bool orthographicView = false;
    bool showOutline = false;
    bool showSliceOutline = false;
    bool showSteepOverhang = false;
    std::set<QString> machineInfos;
    std::map<int, float> nozzleSizes; // by machine id, one per built-in machine

    // Group "ad".
    std::map<int, QDateTime> lastShowTimeMap;
    QList<int> disabledList;

    CfgSupport supportCfg;
    CfgPrimeTower primeTowerCfg;
    CfgImg2Stl img2stlCfg;
    CfgFeedback feedbackCfg;

    // The slicing dialogs' last choices by machine id and nozzle size, and the
    // built-in expert profiles with the user's edits, by machine id, nozzle
    // size and profile key. Nozzle sizes are compared exactly: pass the sizes
    // of the machine record unchanged.
    std::map<int, std::map<float, CfgSliceSimple>> sliceSimpleCfgs;
    std::map<int, std::map<float, CfgSliceExpert>> sliceExpertCfgs;
    std::map<int, std::map<float, std::map<QString, SliceProfile>>> sliceExpertProfiles;

    // A configuration over the given sources (tools and tests); the program
    // has its one instance through instance().
    explicit ConfigMgr(const Sources& sources);
    ~ConfigMgr();
    ConfigMgr(const ConfigMgr&) = delete;
    ConfigMgr& operator=(const ConfigMgr&) = delete;

    // Write one group of the one instance from its members and flush the
    // file; false (a log line, and the write-failure handler told) when the
    // file could not be written. Callers need not act on it: the handler
    // speaks for every write.
    static bool syncGeneral();
    static bool syncHistory();
    static bool syncAd();
    static bool syncSupport();
    static bool syncPrimeTower();
    static bool syncImg2Stl();

    // Called with the configuration file's path after each flush that failed,
    // on the thread that wrote (the GUI thread); an empty function (the
    // default) leaves the failure to the log.
    using WriteFailedHandler = std::function<void(const QString& file)>;
    void setWriteFailedHandler(WriteFailedHandler handler);
    // Another settings file of the user folder (the printer groups) that
    // could not be written: told through the same handler.
    void reportWriteFailed(const QString& file);

    // The same on this object.
    bool writeGeneral();
    bool writeHistory();
    bool writeAd();
    bool writeSupport();
    bool writePrimeTower();
    bool writeImg2Stl();

    // The built-in language that best fits the system locale; empty when none.
    static QString defaultLanguage();
    // The centred main-window rectangle for the primary screen.
    static QRect defaultWindowRect();
    // The font-size step 0, 1 or 2 for the primary screen's dpi.
    static int defaultFontSize();

    // Copies of `language`, `imaginaryVer` and `serverUrls` for other threads (the firmware,
    // service-address and update-check threads), taken under a lock. They
    // follow the members at start and with every syncGeneral.
    static QString sharedLanguage();
    static QString sharedImaginaryVer();
    static QStringList sharedServerUrls();

    // The last choices of the slicing dialogs, changed in place by the
    // caller. A machine or nozzle size without an entry throws
    // std::out_of_range.
    static CfgSliceSimple& cfgSliceSimple(int machineId, float nozzleSize);
    static CfgSliceExpert& cfgSliceExpert(int machineId, float nozzleSize);
    // A built-in expert profile with the user's edits; throws
    // std::out_of_range for a combination without a built-in profile.
    static SliceProfile& cfgSliceExpertProfile(int machineId, float nozzleSize, int materialId,
                                               float filamentSize, const QString& qualityName);
    static SliceProfile& cfgSliceExpertProfile2(int machineId, float nozzleSize,
                                                const int materialIds[2],
                                                const float filamentSizes[2],
                                                const QString& qualityName);
    // Store a choice group ("sliceSimple_%1_%2", "sliceExpert_%1_%2"), told
    // as the groups above when it fails; throw std::out_of_range, before
    // writing, for a missing entry.
    static bool syncSliceSimple(int machineId, float nozzleSize);
    static bool syncSliceExpert(int machineId, float nozzleSize);
    // Store an edited expert profile, every key, in its file (replaced whole,
    // never half written); false when it could not be written. Throw
    // std::out_of_range for a missing entry.
    [[nodiscard]] static bool syncSliceExpertProfile(int machineId, float nozzleSize,
                                                     int materialId, float filamentSize,
                                                     const QString& qualityName);
    [[nodiscard]] static bool syncSliceExpertProfile2(int machineId, float nozzleSize,
                                                      const int materialIds[2],
                                                      const float filamentSizes[2],
                                                      const QString& qualityName);

    static QString sliceProfileKey(int materialId, float filamentSize, const QString& qualityName);
    static QString sliceProfileKey(const int materialIds[2], const float filamentSizes[2],
                                   const QString& qualityName);
    // The full path of an edited expert profile's file.
    static QString sliceProfileFileName(int machineId, float nozzleSize, const QString& key);

    // The same on this object.
    bool writeSliceSimple(int machineId, float nozzleSize);
    bool writeSliceExpert(int machineId, float nozzleSize);
    bool writeSliceExpertProfile(int machineId, float nozzleSize, const QString& key);
    QString profileFilePath(int machineId, float nozzleSize, const QString& key) const;

private:
    ConfigMgr();

    void initGeneral();
    void initHistory();
    void initAd();
    void initFeedback();
    void checkValid();
    void checkResetConfig();
    void initSupport();
    void initPrimeTower();
    void initImg2Stl();
    void initSliceSimple();
    void initSliceExpert();
    void initSliceExpertProfile();

    // Flushes the file and reports whether this very flush failed.
    bool flush(const char* what);
    void publishShared();

    Sources m_src;
    std::unique_ptr<QSettings> settings; // open on the file for the object's life
    WriteFailedHandler m_writeFailed;

    mutable QMutex m_sharedMutex;
    QString m_sharedLanguage;
    QString m_sharedImaginaryVer;
    QStringList m_sharedServerUrls;
};
