#pragma once

#include "src/ui/frame/IntValidator.h"

#include <QLineEdit>

// Digits only, as many as the range allows and never above its top. Decimal
// digits of other scripts are taken and stored as ASCII digits, the only
// ones an address reader understands. An address part is no decimal number:
// its part refuses a keystroke that would break these rules, and says so
// under the part (_Ip4PartEdit), rather than reading it as a number.
class IpValidator : public IntValidator {
public:
    IpValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

// One number of an address: hands the input on to the next part when it is
// complete, and the cursor across parts with the arrow keys, Home and End. A
// whole address pasted or dropped into any part is handed to the editor.
class _Ip4PartEdit : public QLineEdit {
    Q_OBJECT

public:
    _Ip4PartEdit(int bottom, int top);

    // Only a text the part's validator accepts, written without leading zeros.
    void setText(const QString& text);

signals:
    void curToHome();
    void curToEnd();
    void curToPre();
    void curToNext();
    void textFinished();
    // ":" was typed into an address part: the port comes next.
    void curToPort();
    // A text of the form "a.b.c.d" or "a.b.c.d:port" was pasted or dropped.
    void addressPasted(const QString& text);

public slots:
    void curInHead();
    void curInLast();
    void select();
    void onTextEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Emits addressPasted when `text` is a whole address; false otherwise,
    // and the part then takes the text as a line edit does (its validator
    // refuses what is not a number).
    bool takeAddress(const QString& text);
    // Shows a note under the part when its validator refuses `inserted` at
    // `at` (or over the selection) and returns true; the part's text stays.
    bool tellIfRefused(const QString& inserted, int at);

    // Cleared while the part's text was selected by the previous part, so
    // that the "." typed after a complete part does not skip this one too.
    bool m_ready = true;
    IpValidator* m_validator;
};

// An IPv4 address and a port, typed into five small fields that act as one.
// Each number is returned written plainly, without leading zeros, as a part
// shows it once its edit has ended; a part may be empty, and the user of the
// editor checks the address. The editor's own line-edit text stays empty:
// Tab or a click on the editor puts the cursor into the first part.
class Ip4Edit : public QLineEdit {
public:
    Ip4Edit(const QString& ip, const QString& port);

    // Four dot-separated pieces, or nothing changes.
    void setIp(const QString& ip);
    void setPort(const QString& port);
    // "a.b.c.d:port", or nothing changes.
    void setText(const QString& text);
    // "a.b.c.d" or "a.b.c.d:port" with blanks around it, every number within
    // its part's range: all parts it names are set and true is returned; any
    // other text changes nothing. What a paste into the editor does.
    bool setAddress(const QString& text);
    // The numbers of such a text, four or five; empty when it is none.
    static QStringList addressPieces(const QString& text);
    QString ip() const;
    QString port() const;
    QString text() const;

    // Parts 0 to 3 of the address, 4 the port.
    _Ip4PartEdit* part(int i) const { return m_parts[i]; }

private:
    _Ip4PartEdit* m_parts[5];
};
