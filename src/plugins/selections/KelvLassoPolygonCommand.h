#ifndef KELVLASSOPOLYGONCOMMAND_H
#define KELVLASSOPOLYGONCOMMAND_H

#include <QUndoCommand>

#include <memory>

class KelvSelectionPath;
class KelvToolLassoPolygon;

// One change of the polygon being drawn: the outline before it and after it, as copies
// the command owns. Undo and redo give the tool a copy of one of them. Pushing the
// command runs its redo, which replaces the tool's outline by a copy of itself.
class KelvLassoPolygonCommand : public QUndoCommand
{
public:
    // Takes `before`; the tool's current outline is copied as the state after.
    KelvLassoPolygonCommand(KelvToolLassoPolygon *tool, KelvSelectionPath *before);
    ~KelvLassoPolygonCommand() override;

    void undo() override;
    void redo() override;

private:
    KelvToolLassoPolygon *m_tool;
    std::unique_ptr<KelvSelectionPath> m_before;
    std::unique_ptr<KelvSelectionPath> m_after;
};

#endif // KELVLASSOPOLYGONCOMMAND_H
