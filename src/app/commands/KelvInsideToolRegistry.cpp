/*
 * Maps the names of the built-in commands to functions that create them. One static table feeds
 * both public functions: insideToolNames copies its names once, and createInsideTool searches it
 * and calls the maker that it finds. A name from the list can therefore be passed straight back to
 * create its command. Adding a row to the table extends both at once, and its position sets the
 * place in the list.
 */
#include "KelvInsideToolRegistry.h"

#include "KelvInsideToolAbout.h"
#include "KelvInsideToolCopy.h"
#include "KelvInsideToolCut.h"
#include "KelvInsideToolDelete.h"
#include "KelvInsideToolDeselect.h"
#include "KelvInsideToolImageMirror.h"
#include "KelvInsideToolImageRotation.h"
#include "KelvInsideToolImageSize.h"
#include "KelvInsideToolNew.h"
#include "KelvInsideToolOpenAsLayer.h"
#include "KelvInsideToolPaste.h"
#include "KelvInsideToolPrint.h"
#include "KelvInsideToolSave.h"
#include "KelvInsideToolSaveAsPdf.h"
#include "KelvInsideToolSelectAll.h"
#include "KelvInsideToolSelectionDisplay.h"
#include "KelvInsideToolSelectionFeather.h"
#include "KelvInsideToolSelectionInverse.h"
#include "KelvInsideToolZoom.h"
#include "KelvInsidetoolFeedback.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using Factory = std::function<IKelvTool *(QObject *)>;

// Factory name and maker, in registration order.
const std::vector<std::pair<QString, Factory>> &factories()
{
    // Built on the first call and kept until the program ends. The strings here are the lookup
    // keys, not the names the commands give themselves: "Select All" creates a tool whose own name
    // is "SelectAll". Several rows share a class and differ only in the argument, as with Save
    // (false) and Save As (true). Rotation angles count counter-clockwise, so the CW row passes
    // -90.
    static const std::vector<std::pair<QString, Factory>> table{
        {QStringLiteral("New"), [](QObject *p) { return new KelvInsideToolNew(p); }},
        {QStringLiteral("Save"), [](QObject *p) { return new KelvInsideToolSave(p, false); }},
        {QStringLiteral("Copy"), [](QObject *p) { return new KelvInsideToolCopy(p); }},
        {QStringLiteral("Cut"), [](QObject *p) { return new KelvInsideToolCut(p); }},
        {QStringLiteral("Delete"), [](QObject *p) { return new KelvInsideToolDelete(p); }},
        {QStringLiteral("Paste"), [](QObject *p) { return new KelvInsideToolPaste(p); }},
        {QStringLiteral("Save As"), [](QObject *p) { return new KelvInsideToolSave(p, true); }},
        {QStringLiteral("Image Size"), [](QObject *p) { return new KelvInsideToolImageSize(p); }},
        {QStringLiteral("90 Degrees CW"), [](QObject *p) { return new KelvInsideToolImageRotation(p, -90); }},
        {QStringLiteral("90 Degrees CCW"), [](QObject *p) { return new KelvInsideToolImageRotation(p, 90); }},
        {QStringLiteral("180 Degrees"), [](QObject *p) { return new KelvInsideToolImageRotation(p, 180); }},
        {QStringLiteral("Flip Canvas Horizontal"), [](QObject *p) { return new KelvInsideToolImageMirror(p, true); }},
        {QStringLiteral("Flip Canvas Vertical"), [](QObject *p) { return new KelvInsideToolImageMirror(p, false); }},
        {QStringLiteral("Deselect"), [](QObject *p) { return new KelvInsideToolDeselect(p); }},
        {QStringLiteral("Select All"), [](QObject *p) { return new KelvInsideToolSelectAll(p); }},
        {QStringLiteral("Inverse"), [](QObject *p) { return new KelvInsideToolSelectionInverse(p); }},
        {QStringLiteral("Feather"), [](QObject *p) { return new KelvInsideToolSelectionFeather(p); }},
        {QStringLiteral("Marching Ants Line Only"),
         [](QObject *p) { return new KelvInsideToolSelectionDisplay(p, 0); }},
        {QStringLiteral("Mask Only"), [](QObject *p) { return new KelvInsideToolSelectionDisplay(p, 1); }},
        {QStringLiteral("Marching Ants Line and Mask"),
         [](QObject *p) { return new KelvInsideToolSelectionDisplay(p, 2); }},
        {QStringLiteral("Open as a Layer"), [](QObject *p) { return new KelvInsideToolOpenAsLayer(p); }},
        {QStringLiteral("Feedback"), [](QObject *p) { return new KelvInsidetoolFeedback(p); }},
        {QStringLiteral("About"), [](QObject *p) { return new KelvInsideToolAbout(p); }},
        {QStringLiteral("Print"), [](QObject *p) { return new KelvInsideToolPrint(p); }},
        {QStringLiteral("Save As PDF"), [](QObject *p) { return new KelvInsideToolSaveAsPdf(p, false); }},
        {QStringLiteral("Save As EPS"), [](QObject *p) { return new KelvInsideToolSaveAsPdf(p, true); }},
        {QStringLiteral("Zoom to 100%"), [](QObject *p) { return new KelvInsideToolZoom(p, true); }},
        {QStringLiteral("Adapt to the screen"), [](QObject *p) { return new KelvInsideToolZoom(p, false); }},
    };
    return table;
}

// Keeps the table's order, which callers of insideToolNames rely on.
QStringList namesOf(const std::vector<std::pair<QString, Factory>> &table)
{
    QStringList names;
    for (const auto &entry : table)
        names << entry.first;
    return names;
}

} // namespace

const QStringList &insideToolNames()
{
    // Filled once from the table, so the returned reference stays valid and its content never
    // changes while the program runs.
    static const QStringList names = namesOf(factories());
    return names;
}

IKelvTool *createInsideTool(QObject *parent, const QString &name)
{
    // The first equal name wins, so a second row with the same name would be listed but could
    // never be created. The maker runs only for the match; no other command is constructed on the
    // way.
    for (const auto &entry : factories()) {
        if (entry.first == name)
            return entry.second(parent);
    }
    return nullptr;
}
