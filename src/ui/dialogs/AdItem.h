#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

// One advertisement of the stored index: when and how often it may be shown,
// and its link and picture per locale, keyed by the full key names
// ("url_en_US", "img_en_US").
struct AdItem {
    int id = 0;
    QDateTime beginTime;
    QDateTime endTime;
    qint64 showInterval = 0;
    bool canDisable = false;
    QMap<QString, QString> urls;
    QMap<QString, QString> imgs;
};
