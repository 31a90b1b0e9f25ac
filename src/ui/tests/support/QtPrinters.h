#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// How failure messages of the window's tests show Qt's texts: as quoted text,
// not as bytes. Every test file of the window's test program shares these.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{" << list.join(", ").toStdString() << "}";
}
