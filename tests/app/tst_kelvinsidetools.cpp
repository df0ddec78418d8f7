/*
 * Builds the built-in commands by name and checks them against a table, then checks the name list
 * and the loading of command translations. The table row carries the expected class, mode
 * property, identity texts and list position, and the test function turns the factory name into a
 * tool and compares it field by field. The remaining tests cover names that must build nothing and
 * the places where a translation file is looked up. The tests share no members; what they depend
 * on is the order of the name list and the application's installed translators.
 */
#include "IKelvInsideTool.h"
#include "KelvInsideToolRegistry.h"
#include "KelvInsideToolTranslator.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

// The registry of the 28 built-in commands and their translator.
class TestKelvInsideTools : public QObject
{
    Q_OBJECT

private slots:
    // The mode column is a QVariant so that one column can carry a bool, an int or nothing. An
    // empty modeName marks a command without a mode, and its mode is then not compared.
    void commands_data()
    {
        QTest::addColumn<QString>("factoryName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("modeName");
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("position");
        const QVariant none;
        // In registration order.
        int position = 0;
        // The counter is captured by reference and rises by one for each call, so the order of the
        // calls below is itself the expected data: "New" gets 0, "Save" 1 and "Save As" 6. A
        // command inserted in the middle shifts the positions of all rows after it, and the
        // registry must shift the same way.
        auto row = [&position](const char *factory, const char *cls, const char *modeName, const QVariant &mode,
                               const char *name, const char *guid, const char *info) {
            QTest::newRow(factory) << factory << cls << modeName << mode << name << guid << info << position++;
        };
        row("New", "KelvInsideToolNew", "", none, "New", "39709A72-FCA3-4fd3-A800-162DE03F5835",
            "Create new project");
        // "Save" and "Save As" are built from one class and have the same info text; the saveAs
        // property, the name and the GUID tell them apart.
        row("Save", "KelvInsideToolSave", "saveAs", false, "Save", "3D4282B6-32E0-425a-A358-56653768C1C2",
            "Save the document");
        row("Copy", "KelvInsideToolCopy", "", none, "Copy", "AEF8BDE8-BB8C-49ED-97D8-9F881EAE1985", "Copy");
        row("Cut", "KelvInsideToolCut", "", none, "Cut", "AEF8BDE8-BB8C-49ED-97D8-9F881EAE1986", "Cut");
        row("Delete", "KelvInsideToolDelete", "", none, "Delete", "AEF8BDE8-BB8C-49ED-97D8-9F881EAE1987", "Delete");
        row("Paste", "KelvInsideToolPaste", "", none, "Paste", "AEF8BDE8-BB8C-49ED-97D8-9F881EAE1988", "Paste");
        row("Save As", "KelvInsideToolSave", "saveAs", true, "Save As", "CD556497-37E3-4ba5-A468-D5CF05BF857A",
            "Save the document");
        row("Image Size", "KelvInsideToolImageSize", "", none, "Image Size", "DA6C755A-D795-4c41-A7AB-35EB1FE70001",
            "Resize the image");
        // The angle is in degrees with clockwise negative, so the CW row expects -90 and the CCW
        // row 90.
        row("90 Degrees CW", "KelvInsideToolImageRotation", "angle", -90, "90 Degrees CW",
            "DA6C755A-D795-4c41-A7AB-35EB1FE70031", "Rotate the image");
        row("90 Degrees CCW", "KelvInsideToolImageRotation", "angle", 90, "90 Degrees CCW",
            "DA6C755A-D795-4c41-A7AB-35EB1FE70032", "Rotate the image");
        row("180 Degrees", "KelvInsideToolImageRotation", "angle", 180, "180 Degrees",
            "DA6C755A-D795-4c41-A7AB-35EB1FE70033", "Rotate the image");
        row("Flip Canvas Horizontal", "KelvInsideToolImageMirror", "horizontal", true, "Flip Canvas Horizontal",
            "DA6C755A-D795-4c41-A7AB-35EB1FE70041", "Flip the image");
        row("Flip Canvas Vertical", "KelvInsideToolImageMirror", "horizontal", false, "Flip Canvas Vertical",
            "DA6C755A-D795-4c41-A7AB-35EB1FE70042", "Flip the image");
        // The identifiers are compared as plain text. Some hold letters that are not hexadecimal
        // digits, like the S here, so they would not survive a trip through QUuid, and letter case
        // counts too.
        row("Deselect", "KelvInsideToolDeselect", "", none, "Deselect", "DA6C755A-D795-4c41-A7AB-35EB1FE7SE01",
            "Deselect");
        // The factory name and the tool's own name differ here: "Select All" builds the tool,
        // which then calls itself "SelectAll". Code that looks a tool up must know which of the
        // two it holds.
        row("Select All", "KelvInsideToolSelectAll", "", none, "SelectAll", "DA6C755A-D795-4c41-A7AB-35EB1FE7SX35",
            "Select All");
        row("Inverse", "KelvInsideToolSelectionInverse", "", none, "Inverse",
            "DA6C755A-D795-4c41-A7AB-35EB1FE7SE02", "Selection Inverse");
        row("Feather", "KelvInsideToolSelectionFeather", "", none, "Feather",
            "DA6C755A-D795-4c41-A7AB-35EB1FE7SEX3", "Selection Feathering");
        row("Marching Ants Line Only", "KelvInsideToolSelectionDisplay", "displayMode", 0, "Marching Ants Line Only",
            "SEL755A-D795-4c41-A7AB-35EB1FE70031", "Selection Display Mode");
        row("Mask Only", "KelvInsideToolSelectionDisplay", "displayMode", 1, "Mask Only",
            "SEL755A-D795-4c41-A7AB-35EB1FE70032", "Selection Display Mode");
        row("Marching Ants Line and Mask", "KelvInsideToolSelectionDisplay", "displayMode", 2,
            "Marching Ants Line and Mask", "SEL755A-D795-4c41-A7AB-35EB1FE70033", "Selection Display Mode");
        row("Open as a Layer", "KelvInsideToolOpenAsLayer", "", none, "Open as a Layer",
            "AEF8BDE8-BB8C-49ed-97D8-9F881EAE77F1", "Open as a Layer");
        // The class name is matched exactly as the meta-object reports it, including the small t
        // in the middle.
        row("Feedback", "KelvInsidetoolFeedback", "", none, "Feedback", "1CB9CDE9-B411-468E-8FF7-EF5695D14A3F",
            "Feedback");
        row("About", "KelvInsideToolAbout", "", none, "About", "6D0CF246-9686-4d15-9918-59DDD994A401", "About");
        row("Print", "KelvInsideToolPrint", "", none, "Print", "CD556497-37E3-4ba5-A468-D5CF05BF8111",
            "Print the document");
        row("Save As PDF", "KelvInsideToolSaveAsPdf", "eps", false, "Save As PDF",
            "CD556497-37E3-4ba5-A468-D5CF05BF857C", "Save as a PDF document");
        row("Save As EPS", "KelvInsideToolSaveAsPdf", "eps", true, "Save As EPS",
            "CD556497-37E3-4ba5-A468-D5CF05BF857D", "Save as a PostScript document");
        row("Zoom to 100%", "KelvInsideToolZoom", "actualPixels", true, "Zoom to 100%",
            "6D0CF246-9686-4d15-9918-59DDD994ADP9", "Zoom to 100%");
        row("Adapt to the screen", "KelvInsideToolZoom", "actualPixels", false, "Adapt to the screen",
            "6D0CF246-9686-4d15-9918-59DDD994ADP8", "Adapt to the screen");
    }

    // Each factory name builds its command with the table's class, mode and identity,
    // in registration order.
    void commands()
    {
        QFETCH(QString, factoryName);
        QFETCH(QString, className);
        QFETCH(QString, modeName);
        QFETCH(QVariant, mode);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        QFETCH(QString, info);
        QFETCH(int, position);
        // The parent lives on the stack and deletes the tool when the function ends, also when a
        // failed check returns early.
        QObject parent;
        IKelvTool *tool = createInsideTool(&parent, factoryName);
        QVERIFY(tool);
        QCOMPARE(tool->parent(), &parent);
        // The meta-object gives the most derived class that declares Q_OBJECT, so a command
        // returned as a base pointer still reports its own class.
        QCOMPARE(QString::fromLatin1(tool->metaObject()->className()), className);
        QVERIFY(qobject_cast<IKelvInsideTool *>(tool));
        // A property the class does not have comes back as an invalid QVariant, which differs from
        // the expected bool or int and fails the row.
        if (!modeName.isEmpty())
            QCOMPARE(tool->property(modeName.toLatin1()), mode);
        QCOMPARE(tool->getName(), name);
        QCOMPARE(tool->getGUID(), guid);
        QCOMPARE(tool->getInfo(), info);
        QCOMPARE(tool->getToolType(), QStringLiteral("inside"));
        QCOMPARE(tool->getVersion(), QStringLiteral("1.0"));
        // indexOf gives -1 for a name missing from the list, which matches no row, as positions
        // run from 0 to 27.
        QCOMPARE(insideToolNames().indexOf(factoryName), position);
    }

    void namesAreTheTwentyEight()
    {
        QCOMPARE(insideToolNames().size(), 28);
        // Two calls must return a reference to the same list, not a list built afresh for each
        // call.
        QCOMPARE(&insideToolNames(), &insideToolNames());
    }

    // Names are exact: another letter case, a blank or an unknown name give nothing.
    void otherNamesGiveNothing()
    {
        // The parent is null because no object should come back that would need an owner. The name
        // serves as the failure message, since the loop has no data rows to tell the cases apart.
        for (const char *name : {"new", "SELECT ALL", "Select all", "Save ", "", "Zoom In", "HDR"})
            QVERIFY2(!createInsideTool(nullptr, QString::fromLatin1(name)), name);
    }

    // The second column holds the translated text that tells which file was loaded; an empty text
    // means that no translator is expected.
    void translatorLookUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("where");
        // xx_XX has a file in both places, yy_YY only at the resource root.
        QTest::newRow("resources folder first") << "xx_XX" << "resources folder";
        QTest::newRow("root second") << "yy_YY" << "resource root";
        QTest::newRow("english has none") << "en" << "";
    }

    void translatorLookUp()
    {
        QFETCH(QString, language);
        QFETCH(QString, where);
        // The pointer owns the translator for this row, so a file loaded for one language cannot
        // answer the look-up of the next.
        std::unique_ptr<QTranslator> translator(loadInsideToolsTranslator(language));
        QCOMPARE(bool(translator), !where.isEmpty());
        // When no installed translator knows the text, translate returns the source text itself,
        // which is why the English row expects "where".
        const QString found = QCoreApplication::translate("KelvInsideToolFixture", "where");
        QCOMPARE(found, where.isEmpty() ? QStringLiteral("where") : where);
        // Deleting it takes it out of the application again.
    }
};

QTEST_MAIN(TestKelvInsideTools)
#include "tst_kelvinsidetools.moc"
