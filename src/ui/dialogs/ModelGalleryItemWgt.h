#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedLayout;
class QTextEdit;

// One tile of the model gallery: the model's thumbnail (or, while its file is
// being added, a loading text and a progress bar) above its name. Selected,
// the thumbnail gets the accent border; hovered, a light background.
class ModelGalleryItemWgt : public QWidget {
    Q_OBJECT
public:
    // Without a picture the tile shows its progress page.
    explicit ModelGalleryItemWgt(const QImage& image = QImage(), const QString& name = QString(),
                                 int width = 180, int height = 180);

    QString name() const { return m_name; }
    QImage image() const { return m_image; }
    bool isSelected() const { return m_selected; }
    // Whether the thumbnail page (rather than the progress page) shows.
    bool showsImage() const;
    QLabel* imageLabel() const { return m_imageLbl; }
    QLabel* progressLabel() const { return m_progressLbl; }
    QProgressBar* progressBar() const { return m_progressBar; }

    // Shows the picture on the thumbnail page.
    void setImage(const QImage& image);
    // A value above 0 shows in the bar; 0 or less hides the bar.
    void setPercent(int percent);
    void setSelected(bool selected);
    // Takes over the other tile's picture and name.
    void copy(const ModelGalleryItemWgt& other);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void setupImgStylesheet();
    void setName(const QString& name);

    QImage m_image;
    QString m_name;
    QStackedLayout* m_pages = nullptr;
    QLabel* m_imageLbl = nullptr;
    QWidget* m_progressPage = nullptr;
    QLabel* m_progressLbl = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTextEdit* m_nameEdit = nullptr;
    bool m_hovered = false;
    bool m_selected = false;
    bool m_percentShown = false;
};
