#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QTimer;

// Answers the message boxes a call shows, one after another, while it runs:
// the n-th box gets the button whose text (without its "&") is the n-th
// answer. Every box is recorded with its title and text. A box beyond the
// script is recorded and closed with its "No" button, or else its first one.
// Only the script made last answers, so scripts may nest in a test.
class BoxScript : public QObject {
public:
    explicit BoxScript(QStringList answers);
    ~BoxScript() override;

    struct Box {
        QString title;
        QString text;
    };
    std::vector<Box> boxes;
    // Boxes that found no scripted answer, or whose answer was no button.
    int unexpected = 0;

    QStringList texts() const;

private:
    void poll();

    QStringList m_answers;
    QTimer* m_timer;
    BoxScript* m_previous;
    static BoxScript* s_current;
};
