#pragma once

#include <QObject>

// Carries a loaded project's support type over into the user's support
// settings, or tells the user that pillar supports (of the brand's resin
// printer) are no longer served here. Owned by the main window.
class UiStateAid : public QObject {
    Q_OBJECT
public:
    explicit UiStateAid(QObject* parent = nullptr);

public slots:
    void onProjLoaded();
};
