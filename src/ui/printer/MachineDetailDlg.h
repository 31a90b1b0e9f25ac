#pragma once

#include "src/back/TextId.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

struct ComFileInfo;
struct ComFileList;
class FileInfoTabWidget;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TransVideo;

// The modal dialog that shows one connected network printer in detail: its
// picture, name and address, the files stored on it (with the thumbnails of
// sliced ".gx" files) and a button that starts one, a light switch and a
// camera view with a snapshot button. While the printer is busy with a job
// the file list gives way to the job tab. The dialog closes itself when its
// printer's connection ends. GUI thread only.
class MachineDetailDlg : public QDialog {
    Q_OBJECT

public:
    MachineDetailDlg(int id, QWidget* parent = nullptr);
    ~MachineDetailDlg() override;

    // Chooses the file view or the job view for the connection and, in the
    // file view, asks for a fresh file list; a negative id does nothing.
    void checkPrintStatus(int id);

    // The resource path of the picture for a USB product id or a network
    // printer's model code. One printer model is known, so every value gives
    // its picture.
    static QString getMachineIcon(unsigned short pid);

    // The parts a test or the row reads back.
    QLabel* pictureLabel() const { return m_picture; }
    QListWidget* fileList() const { return m_list; }
    FileInfoTabWidget* jobTab() const { return m_tab; }
    QLabel* headingLabel() const { return m_heading; }
    QLabel* tipLabel() const { return m_tip; }
    QLabel* cameraView() const { return m_view; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* addressLabel() const { return m_address; }
    QPushButton* printButton() const { return m_printBtn; }
    QPushButton* refreshButton() const { return m_refreshBtn; }
    QPushButton* lightButton() const { return m_lightBtn; }
    QPushButton* cameraButton() const { return m_cameraBtn; }
    QPushButton* photoButton() const { return m_photoBtn; }
    TransVideo* videoReader() const { return m_video.get(); }
    bool isLightOn() const { return m_lightOn; }
    bool isCameraOn() const { return m_cameraOn; }

    void onPrint();
    void onRefreshFileList();
    void onLightOn();
    void onVideoOn();
    void onCameraOn();
    void onGetFileListDone(int id, const ComFileList& ret);
    void onGetFileInfoDone(int id, const ComFileInfo& ret);
    void onDatStatusUpdated(int id);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    void setStyleSheet();
    void setupLayout();
    void connectEvent();
    void adjustWgtSize(int fontSize);
    // Fixes the width to what the dialog shows needs, the job tab's tabs
    // whole included, so that the file list and the job tab share one width.
    void fitWidth();
    void lightInit();
    void setStyleSheetForBtn(QPushButton* button, const QString& normal, const QString& hover,
                             const QString& pressed, const QString& disabled);
    void setLightLook(bool on);
    void setPhotoLook(bool on, bool enabled);
    // Whether the camera answered after it was turned on.
    void onVideoAnswer(bool connected);
    void addItems();
    void updateFileIcon();
    void recoverFileList();
    void onConnectionEnded(int id);
    static QString removePathForFileName(const QString& path);
    // The tip over the file list, kept as its text id so that a change of
    // language says the same in the new one.
    void setTip(TextId text);
    static bool isGxFile(const QString& name);

    QLabel* m_picture;
    QLabel* m_name;
    QLabel* m_address;
    QLabel* m_heading;
    QListWidget* m_list;
    FileInfoTabWidget* m_tab;
    QPushButton* m_printBtn;
    QPushButton* m_lightBtn;
    QPushButton* m_cameraBtn;
    QPushButton* m_photoBtn;
    QPushButton* m_refreshBtn;
    QLabel* m_view;
    QLabel* m_tip;
    TextId m_tipText = TextId::ConnWaitForFileList;
    QVBoxLayout* m_left = nullptr; // the column beside the camera

    QList<QString> m_names;
    QList<QPixmap> m_pictures;
    QList<QString> m_backupNames;
    QList<QPixmap> m_backupPictures;
    QSharedPointer<QStringList> m_backupPaths;
    int m_id = -1;
    bool m_jobShown = false;
    bool m_lightOn = false;
    bool m_cameraOn = false;
    bool m_lightPending = false;
    std::unique_ptr<TransVideo> m_video;
    int m_fetchIndex = 0;
    QSharedPointer<QStringList> m_paths;
    bool m_printStarted = false;
    // The thumbnail request a reply must answer (0: none outstanding), and
    // the last number given out.
    int m_pendingRequest = 0;
    int m_lastRequest = 0;
};
