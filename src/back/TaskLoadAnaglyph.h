#pragma once

#include "src/back/TaskBase.h"

#include "graph/src/AnaglyphParam.h"
#include "graph/src/ExtruderType.h"

#include <QImage>

#include <memory>

// Turns a picture into a relief model on the task thread; the model enters
// the document through the graph facade's result slot as the only picked
// model, removed again by one undo.
class TaskLoadAnaglyph : public TaskBase {
    Q_OBJECT
public:
    TaskLoadAnaglyph();
    ~TaskLoadAnaglyph() override;

    // Takes the picture over (the caller is left with an empty image) and
    // copies the rest. Called on the GUI thread.
    void setArgs(QImage& image, const QString& name, const graph::AnaglyphParam& param,
                 graph::ExtruderType extruder);
    // The picture is freed at the end of every run.
    bool holdsImage() const { return m_image != nullptr; }

    bool blocksNewProj() const override;
    // Reads its files only; the models come in through the facade's result slot.
    bool readsDocument() const override;
    QString description() const override;
    void run() override;

private:
    std::unique_ptr<QImage> m_image;
    QString m_name;
    graph::AnaglyphParam m_param;
    graph::ExtruderType m_extruder = graph::ET_NONE;
};
