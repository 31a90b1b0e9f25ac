#pragma once

namespace graph {

// An undoable edit. start() performs it (at the first run and at every redo),
// cancel() reverses it; the command keeps in its own fields whatever both need.
class Command {
public:
    virtual ~Command() = default;
    virtual void start() = 0;
    virtual void cancel() = 0;
};

} // namespace graph
