#pragma once

#include <QString>
#include <QWidget>

class ImgPushBtn;

// A printer's picture with six buttons over it, one per axis direction. The
// picture and the buttons' places follow the current printer's model; the
// widget only reports what the user does with the buttons. Jog types: 0 +X,
// 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z. Every press ends with stopPressJog, also when
// the mouse is let go outside the button (which a button alone does not
// report), so a continuous jog never goes on unnoticed.
class CtrlJogImgWgt : public QWidget {
    Q_OBJECT

public:
    CtrlJogImgWgt();

    // The picture and the geometry for a machine id.
    void setImgLayout(int id);

    // What a machine id shows: the picture's resource path and its layout
    // (1 to 7).
    struct Look {
        QString picture;
        int layout;
    };
    static Look lookOf(int id);

    ImgPushBtn* button(int type) const { return m_btns[type]; }

signals:
    void clickJog(int type);
    void startPressJog(int type);
    void stopPressJog();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void connectEvent();
    void endPress();

    ImgPushBtn* m_btns[6];
    // The jog type whose press has not ended yet, else -1.
    int m_pressed = -1;
};
