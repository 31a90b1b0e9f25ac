#pragma once

#include "src/ui/frame/IntValidator.h"

#include <QLineEdit>

// Digits only, as many as the range allows and never above its top. Decimal
// digits of other scripts are taken and stored as ASCII digits, the only
// ones an address reader understands.
class IpValidator : public IntValidator {
public:
    IpValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

// One number of an address: hands the input on to the next part when it is
// complete, and the cursor across parts with the arrow keys, Home and End.
class _Ip4PartEdit : public QLineEdit {
    Q_OBJECT

public:
    _Ip4PartEdit(int bottom, int top);

    // Only a text the part's validator accepts.
    void setText(const QString& text);

signals:
    void curToHome();
    void curToEnd();
    void curToPre();
    void curToNext();
    void textFinished();

public slots:
    void curInHead();
    void curInLast();
    void select();
    void onTextEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Cleared while the part's text was selected by the previous part, so
    // that the "." typed after a complete part does not skip this one too.
    bool m_ready = true;
    IpValidator* m_validator;
};

// An IPv4 address and a port, typed into five small fields that act as one.
// The texts are returned as typed (a part may be empty); the user of the
// editor checks the address.
class Ip4Edit : public QLineEdit {
public:
    Ip4Edit(const QString& ip, const QString& port);

    // Four dot-separated pieces, or nothing changes.
    void setIp(const QString& ip);
    void setPort(const QString& port);
    // "a.b.c.d:port", or nothing changes.
    void setText(const QString& text);
    QString ip() const;
    QString port() const;
    QString text() const;

    // Parts 0 to 3 of the address, 4 the port.
    _Ip4PartEdit* part(int i) const { return m_parts[i]; }

private:
    _Ip4PartEdit* m_parts[5];
};
