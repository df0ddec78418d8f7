/*
 * Drives the New command, its form, Close Current Document and the welcome screen on the real main
 * window, with the user's part played by handlers and simulated input. The message handler set in
 * initTestCase() records each message in m_messages and replies with m_answer, so a test sets the
 * answer first, acts, and then reads the record. One main window, one command with its form and
 * one settings file serve the whole run. State therefore carries over between tests: init() and
 * cleanup() reset the record, the clipboard and the dialog, and each test sets the document's
 * modified mark or the form itself where it matters. Tests that need other handlers install them
 * for their own duration.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvInsideToolNew.h"
#include "KelvInsideToolNewWidget.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvStartup.h"
#include "KelvTestDir.h"
#include "KelvToolPlugin.h"
#include "KelvUI.h"
#include "KelvWelcomeScreen.h"
#include "KelvWizard.h"
#include "KelvX11Input.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

// The tests find these actions by name, so a test that uses a further action needs an entry here.
// Undo is in the list as the one action that closing a document must leave alone.
const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Save" guid="00000000-0000-0000-0000-00000000005A"/>
  <Action name="New" guid="39709A72-FCA3-4fd3-A800-162DE03F5835"/>
  <Action name="Open" guid="00000000-0000-0000-0000-00000000004F"/>
  <Action name="Print" guid="00000000-0000-0000-0000-000000000050"/>
  <Action name="Image Size" guid="00000000-0000-0000-0000-000000000049"/>
  <Action name="Undo" guid="00000000-0000-0000-0000-000000000055"/>
</Actions>
)";

// Asks the manager anew each time, because New puts another context in place of the current one.
// Keep the returned pointer only to compare it with a later document.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

template <typename T>
T *child(QWidget *form, const char *name)
{
    T *widget = form->findChild<T *>(QLatin1String(name));
    // Stops the whole program instead of failing one test, so callers can use the result without
    // checking it for null. A renamed widget in the form shows up here with its name.
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

quint32 firstPixel(KelvContext *context)
{
    auto *layer = qobject_cast<KelvLayer *>(context->getLayerManager()->getLayer(0));
    quint32 word;
    // Copies the four bytes, since the layer data need not be typed as 32-bit words. The document
    // must have a layer 0 with at least one pixel. The expected values, all ones and all zeros,
    // read the same in either byte order.
    std::memcpy(&word, layer->getPictureHost()->getData(), 4);
    return word;
}

// Types the text into the field and leaves it, as a user would.
void typeInto(QLineEdit *field, const QString &text)
{
    // Real key events pass through the field's validator, which setText() would not show. The
    // selected old text is deleted first, so the new text replaces it and is not appended.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // The focus does not actually move, so the signal that leaving the field would send is sent by
    // hand.
    emit field->editingFinished();
}

} // namespace

// The New command on the main window's document and its form: the save question, the
// built document, the presets and the checks of the fields.
class TestKelvNewDocument : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    // Filled by the message handler and emptied by init(), so a test sees just the messages of its
    // own row.
    QList<KelvMessageSink::Message> m_messages;
    // The reply to the next message. Discard lets New and Close Current Document go on.
    QMessageBox::StandardButton m_answer = QMessageBox::Discard;
    // Owned here and released in cleanupTestCase(), while the application still exists.
    std::unique_ptr<KelvInsideToolNew> m_command;
    // Counts how often "Save" was triggered. The connected slot does nothing more, so the document
    // stays modified, as after a cancelled save dialog.
    int m_saves = 0;

    // Valid only between initTestCase() and cleanupTestCase(), as it goes through m_command.
    KelvInsideToolNewWidget *form() const { return m_command->getForm(); }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A modified document of the main window.
    void modify() { document()->setSaveAble(true); }
    void choosePreset(const QString &preset, const QString &size = QString())
    {
        auto *presets = child<QComboBox>(form(), "presetBox");
        const int index = presets->findText(preset);
        QVERIFY2(index >= 0, qPrintable(preset));
        // The preset is chosen before the size is looked up, so the search runs on the size list
        // that belongs to this preset.
        presets->setCurrentIndex(index);
        // A null size leaves the size box alone, for a preset such as the default one that is
        // chosen without a size.
        if (!size.isNull()) {
            auto *sizes = child<QComboBox>(form(), "sizeBox");
            const int at = sizes->findText(size);
            QVERIFY2(at >= 0, qPrintable(size));
            sizes->setCurrentIndex(at);
        }
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        // A save whose dialog the user cancels: the document stays modified.
        connect(KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save")), &QAction::triggered, this,
                [this] { ++m_saves; });
        // This limit is the upper bound in fieldRanges(): 7200 pixels at 72 per inch are 100
        // inches, 254 cm or 2540 mm.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
        // The settings file, the action list, the size limit and the message handler are in place
        // before the main window is first asked for, so whatever it reads or reports while
        // starting already meets them.
        KelvUI *ui = KelvUI::getInstance();
        ui->resize(1024, 700);
        ui->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui));
        m_command = std::make_unique<KelvInsideToolNew>(ui);
    }
    void init()
    {
        m_messages.clear();
        m_saves = 0;
        m_answer = QMessageBox::Discard;
        // An image on the clipboard would become the first preset at the next refresh() and change
        // the form's starting size.
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // Runs after a failed check too, so a dialog left open by one row cannot make the next one
        // see it as shown.
        m_command->getDialog()->hide();
        form()->hide();
    }
    void cleanupTestCase()
    {
        m_command.reset();
        // The handler captures this object and must not stay installed once the object is gone.
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    void saveQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("saves");
        // The answer is Cancel although no question is expected: if one came after all, New would
        // stop and the row would fail on the hidden dialog as well.
        QTest::newRow("untouched") << false << int(QMessageBox::Cancel) << true << 0;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << 0;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << 0;
        // Answering Save triggers the action once, but the document is still modified afterwards,
        // and New has to notice that and stop.
        QTest::newRow("save cancelled") << true << int(QMessageBox::Save) << false << 1;
    }
    // A modified document asks first; Cancel or a cancelled save stop New.
    void saveQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, shown);
        QFETCH(int, saves);
        // Both cases set the mark explicitly, because the shared document may come modified or
        // unmodified from an earlier test.
        if (modified)
            modify();
        else
            document()->setSaveAble(false);
        m_answer = QMessageBox::StandardButton(answer);
        m_command->active(document(), KelvUI::getInstance());
        QCOMPARE(m_messages.size(), modified ? 1 : 0);
        if (modified) {
            QCOMPARE(m_messages.first().text, QStringLiteral("This document has been modified. Save it?"));
            QCOMPARE(m_messages.first().title, QStringLiteral("Alert"));
            QCOMPARE(m_messages.first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QCOMPARE(m_messages.first().defaultButton, QMessageBox::Save);
        }
        QCOMPARE(m_command->getDialog()->isVisible(), shown);
        QCOMPARE(m_saves, saves);
    }

    void createdDocument_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("pixel");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("language");
        QTest::newRow("white") << "White" << "Picture one" << quint32(0xffffffff) << "Picture one" << "";
        QTest::newRow("transparent") << "Transparent" << "" << quint32(0) << "Untitled Document" << "";
        // Without a name the document keeps the core's default one, in the user's language.
        QTest::newRow("unnamed, German") << "Transparent" << "" << quint32(0) << "Unbenanntes Dokument" << "de_DE";
    }
    // OK on a 1x1 form replaces the document: its pixel, its name, the modified mark and
    // "Save" enabled; the old document goes once control returns to the event loop.
    void createdDocument()
    {
        QFETCH(QString, background);
        QFETCH(QString, name);
        QFETCH(quint32, pixel);
        QFETCH(QString, expectedName);
        QFETCH(QString, language);
        // The translator has to be installed before the new document takes its default name, and
        // stay alive until the name is compared. Its destructor takes it out of the application
        // again at the end of the row.
        std::unique_ptr<QTranslator> core(language.isEmpty() ? nullptr
                                                              : kelvInstallTranslator(QStringLiteral("KelvCore"), language));
        // Makes a translation that failed to load show here and not as a wrong document name
        // later.
        QCOMPARE(core != nullptr, !language.isEmpty());
        document()->setSaveAble(false);
        // Switched off first, so that finding it enabled at the end proves that New did it.
        KelvActionManager::getInstance()->setEnabled(QStringLiteral("Save"), false);
        // Turns null when the context is deleted, which lets the last check see the deletion
        // without touching freed memory.
        QPointer<KelvContext> old = document();
        QSignalSpy installed(m_command.get(), &KelvInsideToolNew::newImage);
        m_command->active(document(), KelvUI::getInstance());
        QTRY_VERIFY(form()->isVisible());
        child<QComboBox>(form(), "bgSelect")->setCurrentText(background);
        child<QLineEdit>(form(), "lineEdit")->setText(name);
        typeInto(child<QLineEdit>(form(), "widthEdit"), QStringLiteral("1"));
        typeInto(child<QLineEdit>(form(), "heightEdit"), QStringLiteral("1"));
        QTest::keyClick(form(), Qt::Key_Return);

        // No event loop has run since the key press, so the document must have been installed
        // before keyClick() returned.
        QCOMPARE(installed.size(), 1);
        QVERIFY(!m_command->getDialog()->isVisible());
        QVERIFY(document() != old.data());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 1);
        QCOMPARE(document()->getCanvas()->getCanvasWidth(), 1);
        QCOMPARE(document()->getCanvas()->getCanvasHeight(), 1);
        QCOMPARE(firstPixel(document()), pixel);
        QCOMPARE(document()->getFileName(), expectedName);
        QVERIFY(document()->isSaveAble());
        QVERIFY(KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save"))->isEnabled());
        // Comes last and waits, because the deletion needs the event loop to run. The checks above
        // take place while the old context can still exist.
        QTRY_VERIFY(old.isNull());
    }

    // Escape closes the form and keeps the document.
    void escapeCancels()
    {
        // An unmodified document brings no save question, so the form opens at once.
        document()->setSaveAble(false);
        KelvContext *before = document();
        m_command->active(document(), KelvUI::getInstance());
        QTest::keyClick(form(), Qt::Key_Escape);
        QVERIFY(!m_command->getDialog()->isVisible());
        QCOMPARE(document(), before);
    }

    void presets_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("pixels");
        // A4 is 210 by 297 mm: 210 / 25.4 * 300 is 2480.3 and 297 / 25.4 * 300 is 3507.9, which
        // round to 2480 and 3508.
        QTest::newRow("A4 at 300") << "International Paper" << "A4" << QSize(2480, 3508);
        // Six inches wide and four high at 300 pixels per inch, though the name puts the 4 first.
        QTest::newRow("landscape 4x6") << "Photo" << "Landscape, 4 x 6" << QSize(1800, 1200);
        QTest::newRow("L portrait") << "Photo" << "L, Portrait" << QSize(1051, 1500);
        QTest::newRow("PAL") << "Film & Video" << "PAL D1/DV" << QSize(720, 576);
        // The null size makes choosePreset() skip the size box.
        QTest::newRow("default") << "Default Kelvari Size" << QString() << QSize(1024, 768);
    }
    void presets()
    {
        QFETCH(QString, preset);
        QFETCH(QString, size);
        QFETCH(QSize, pixels);
        // The form is shared by all rows; refresh() takes it back to its defaults, so a preset
        // from the row before does not count.
        form()->refresh();
        choosePreset(preset, size);
        QCOMPARE(QSize(form()->getWidth(), form()->getHeight()), pixels);
        QVERIFY(m_messages.isEmpty());
    }

    // Units change together; 1024 pixels at 72 ppi read 36.12 cm and back.
    void unitsChangeTogether()
    {
        form()->refresh();
        auto *widthUnit = child<QComboBox>(form(), "widthUnit");
        // The units are, from index 0: pixels, inches, centimetres and millimetres. The form
        // starts at 1024 x 768, and 1024 / 72 * 2.54 is 36.12 while 768 / 72 * 2.54 is 27.09.
        widthUnit->setCurrentIndex(2);
        QCOMPARE(child<QComboBox>(form(), "heightUnit")->currentIndex(), 2);
        QCOMPARE(child<QLineEdit>(form(), "widthEdit")->text(), QStringLiteral("36.12"));
        QCOMPARE(child<QLineEdit>(form(), "heightEdit")->text(), QStringLiteral("27.09"));
        // Goes back through the other box, so the link between the two is checked in both
        // directions.
        child<QComboBox>(form(), "heightUnit")->setCurrentIndex(0);
        QCOMPARE(widthUnit->currentIndex(), 0);
        // 36.12 cm is only 1023.87 pixels, so a conversion from the shown text that cut off the
        // fraction would give 1023.
        QCOMPARE(child<QLineEdit>(form(), "widthEdit")->text(), QStringLiteral("1024"));
    }

    void fieldRanges_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("pixels 0")
            << 0 << "0" << "An interger between 1 and 7200 is required. Closest value inserted." << "1";
        QTest::newRow("pixels too wide")
            << 0 << "9000" << "An interger between 1 and 7200 is required. Closest value inserted." << "7200";
        // Text that is no number counts as below the range and gets the lower bound.
        QTest::newRow("not a number")
            << 0 << "." << "An interger between 1 and 7200 is required. Closest value inserted." << "1";
        // The lower bounds are one pixel at 72 ppi: 1 / 72 inch is 0.0139, shown as 0.014, and the
        // same length is 0.04 cm or 0.35 mm.
        QTest::newRow("inches") << 1 << "0.001"
                                << "A number between 0.014 and 100 is required. Closest value inserted." << "0.014";
        QTest::newRow("cm") << 2 << "300" << "A number between 0.04 and 254 is required. Closest value inserted."
                            << "254";
        QTest::newRow("mm") << 3 << "0.1" << "A number between 0.35 and 2540 is required. Closest value inserted."
                            << "0.35";
        // The null string means that no message is expected and the typed text stays.
        QTest::newRow("in range") << 3 << "100" << QString() << "100";
    }
    // At 72 ppi under the 7200 limit: the warning names the range, the field gets the
    // closest value.
    void fieldRanges()
    {
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, field);
        form()->refresh();
        // The unit is set before the text, because a change of unit converts what is in the field.
        child<QComboBox>(form(), "widthUnit")->setCurrentIndex(unit);
        auto *width = child<QLineEdit>(form(), "widthEdit");
        // Taken away so that no row's text is held back before the range check sees it.
        width->setValidator(nullptr);
        width->setText(typed);
        // Called directly, so the result does not depend on focus changes. The argument 0 selects
        // the width field.
        form()->checkSizeField(0);
        QCOMPARE(m_messages.size(), message.isNull() ? 0 : 1);
        if (!message.isNull())
            QCOMPARE(m_messages.first().text, message);
        QCOMPARE(width->text(), field);
    }

    // An image on the clipboard becomes the first preset, "Clipboard", of its size.
    void clipboardPreset()
    {
        QImage picture(800, 600, QImage::Format_ARGB32);
        // A new QImage has undefined contents, so it is filled before use.
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);
        // The clipboard goes through the window system and may need a few events before it offers
        // the image. The refresh must wait for that, since it decides whether the "Clipboard"
        // preset appears.
        QTRY_VERIFY(QApplication::clipboard()->mimeData()->hasImage());
        form()->refresh();
        auto *presets = child<QComboBox>(form(), "presetBox");
        QCOMPARE(presets->itemText(0), QStringLiteral("Clipboard"));
        QCOMPARE(presets->itemText(1), QStringLiteral("Default Kelvari Size"));
        QCOMPARE(presets->currentIndex(), 0);
        QCOMPARE(QSize(form()->getWidth(), form()->getHeight()), QSize(800, 600));
        QApplication::clipboard()->clear();
    }

    void presetFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("zh_CN") << "zh_CN" << ":/Resources/zh_CN/doc_preset.xml";
        QTest::newRow("zh_TW") << "zh_TW" << ":/Resources/zh_TW/doc_preset.xml";
        // German has no preset file of its own and shares the general one with English; of the
        // languages here only the two Chinese ones have a copy.
        QTest::newRow("de_DE") << "de_DE" << ":/Resources/doc_preset.xml";
        QTest::newRow("en") << "en" << ":/Resources/doc_preset.xml";
    }
    void presetFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, path);
        // Through the settings object, whose cache would miss a rewrite of the same size
        // within the same second.
        const auto setLanguage = [](const QString &code) {
            // A local object: its destructor writes the value out before presetFilePath() looks up
            // the language.
            QSettings settings(QStringLiteral("settings/config.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("language"), code);
        };
        setLanguage(language);
        QCOMPARE(KelvInsideToolNewWidget::presetFilePath(QStringLiteral("doc_preset.xml")), path);
        // Guards the expected path itself, so that a resource that was moved or left out is
        // noticed even if the path text still matches.
        QVERIFY(QFile::exists(path));
        // Puts back the language that initTestCase() wrote, for the tests that follow.
        setLanguage(QStringLiteral("en"));
    }

    // A missing or broken preset file reports itself and keeps the lists.
    void brokenPresetFile()
    {
        form()->refresh();
        auto *presets = child<QComboBox>(form(), "presetBox");
        // The count after refresh() is the measure: neither failed load may add to the list or
        // empty it.
        const int count = presets->count();
        QVERIFY(m_dir->write(QStringLiteral("broken.xml"), "<Menus><Menu"));
        form()->loadPresets(path(QStringLiteral("broken.xml")), QString(), QString());
        // This file is never written, so the second message must be the one about opening, after
        // the parsing error of the first call.
        form()->loadPresets(path(QStringLiteral("missing.xml")), QString(), QString());
        QCOMPARE(m_messages.size(), 2);
        QVERIFY(m_messages.at(0).text.startsWith(QStringLiteral("Parsing error for file ")));
        QVERIFY(m_messages.at(1).text.startsWith(QStringLiteral("Cannot open file ")));
        QCOMPARE(presets->count(), count);
    }

    void closeCurrent_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("untouched") << false << int(QMessageBox::Cancel) << true;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << true;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("save cancelled") << true << int(QMessageBox::Save) << false;
    }
    // Close Current Document: after the question an empty document with only New and
    // Open enabled of the document actions; Undo keeps its state.
    void closeCurrent()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        KelvActionManager *actions = KelvActionManager::getInstance();
        // Each action starts in the state opposite to the one that closing gives it: these on, New
        // and Open off. A close must therefore flip them, and a cancelled one must leave them as
        // set here. Undo starts on and stays on in both cases.
        for (const char *name : {"Save", "Print", "Image Size", "Undo"})
            actions->setEnabled(QString::fromLatin1(name), true);
        for (const char *name : {"New", "Open"})
            actions->setEnabled(QString::fromLatin1(name), false);
        // The name marks the old document: it survives a cancelled close and gives way to the
        // default name after a real one.
        document()->setFileName(QStringLiteral("kept.png"));
        document()->setSaveAble(modified);
        m_answer = QMessageBox::StandardButton(answer);
        KelvUI::getInstance()->closeCurrent();

        QCOMPARE(m_messages.size(), modified ? 1 : 0);
        if (modified)
            QCOMPARE(m_messages.first().text, QStringLiteral("This document has been modified. Save it? "));
        QCOMPARE(document()->getFileName(), closed ? QStringLiteral("Untitled Document") : QStringLiteral("kept.png"));
        for (const char *name : {"Save", "Print", "Image Size"})
            QCOMPARE(actions->getActionByName(QString::fromLatin1(name))->isEnabled(), !closed);
        for (const char *name : {"New", "Open"})
            QCOMPARE(actions->getActionByName(QString::fromLatin1(name))->isEnabled(), closed);
        QVERIFY(actions->getActionByName(QStringLiteral("Undo"))->isEnabled());
        if (closed) {
            m_messages.clear();
            KelvUI::getInstance()->closeCurrent(); // the empty document closes without a question
            QVERIFY(m_messages.isEmpty());
        }
    }

    // The check box writes the start-up key at once, both ways.
    void welcomeCheckBox()
    {
        KelvWelcomeScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *check = child<QCheckBox>(&screen, "startShowCheck");
        QVERIFY(check->isChecked());
        const auto stored = [] {
            return QSettings(QStringLiteral("settings/config.ini"), QSettings::IniFormat)
                .value(QStringLiteral("Startup/Show_Wizard_When_Start"))
                .toString();
        };
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("false"));
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("true"));
    }

    // "Create an image" triggers New once the screen and its frame are hidden.
    void welcomeCreatesImage()
    {
        auto screen = std::make_unique<KelvWelcomeScreen>();
        KelvDialog frame(screen.get(), KelvTitleWidget::TitleButtonFlag(4), false);
        screen->setMainWindow(KelvUI::getInstance());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        saveShot(frame.grab().toImage(), QStringLiteral("welcome.png"));
        bool hiddenFirst = false;
        int triggered = 0;
        QAction *create = KelvActionManager::getInstance()->getActionByName(QStringLiteral("New"));
        const QMetaObject::Connection link = connect(create, &QAction::triggered, this, [&] {
            ++triggered;
            hiddenFirst = !frame.isVisible() && !screen->isVisible();
        });
        create->setEnabled(true);
        QTest::mouseClick(child<QPushButton>(screen.get(), "createBtn"), Qt::LeftButton);
        disconnect(link);
        QCOMPARE(triggered, 1);
        QVERIFY(hiddenFirst);
        screen.reset();
    }

    void tutorialUrl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("url");
        QTest::newRow("zh_TW") << "zh_TW" << "https://cn.tutorial.kelvari.invalid/tutorial";
        QTest::newRow("zh_CN") << "zh_CN" << "https://cn.tutorial.kelvari.invalid/tutorial";
        QTest::newRow("de_DE") << "de_DE" << "https://tutorial.kelvari.invalid/tutorial";
    }
    void tutorialUrl()
    {
        QFETCH(QString, language);
        QFETCH(QString, url);
        QCOMPARE(KelvWelcomeScreen::tutorialUrl(language), QUrl(url));
    }

    // The tutorial button hands the page for the window's language to the desktop.
    void tutorialButton()
    {
        QList<QUrl> opened;
        KelvMessageSink::getInstance()->setQueryHandler([&opened](const KelvMessageSink::Query &query) {
            if (query.kind == KelvMessageSink::Url)
                opened << query.url;
            return KelvMessageSink::Answer{true, {}, {}, {}, 0, {}};
        });
        KelvWelcomeScreen screen;
        screen.setMainWindow(KelvUI::getInstance());
        screen.show();
        QTest::mouseClick(child<QPushButton>(&screen, "tutorialBtn"), Qt::LeftButton);
        KelvMessageSink::getInstance()->setQueryHandler({});
        QVERIFY(!screen.isVisible());
        QCOMPARE(opened, QList<QUrl>{KelvWelcomeScreen::tutorialUrl(KelvUI::getInstance()->language())});
    }

    void welcomeAtStartup_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("any letter case") << "TRUE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("absent") << QString() << false;
    }
    // Start-up runs the screen modally in a frame over the canvas view, with the main
    // window set (its manual button reaches the window), only when the setting asks.
    void welcomeAtStartup()
    {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        {
            QSettings settings(QStringLiteral("settings/config.ini"), QSettings::IniFormat);
            const QString key = QStringLiteral("Startup/Show_Wizard_When_Start");
            if (setting.isNull())
                settings.remove(key);
            else
                settings.setValue(key, setting);
        }
        int runs = 0;
        bool framed = false;
        QList<QUrl> opened;
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setQueryHandler([&opened](const KelvMessageSink::Query &query) {
            opened << query.url;
            return KelvMessageSink::Answer{true, {}, {}, {}, 0, {}};
        });
        sink->setDialogHandler([&](QDialog *frame) {
            ++runs;
            auto *screen = frame->findChild<KelvWelcomeScreen *>();
            framed = qobject_cast<KelvDialog *>(frame) && screen && frame->isModal()
                     && frame->parentWidget() == KelvUI::getInstance()->getCanvas();
            if (screen)
                QTest::mouseClick(child<QPushButton>(screen, "documentBtn"), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        KelvStartup::showWelcomeScreen(KelvUI::getInstance());
        sink->setDialogHandler({});
        sink->setQueryHandler({});
        QCOMPARE(runs, shown ? 1 : 0);
        QCOMPARE(framed, shown);
        QCOMPARE(opened.size(), shown ? 1 : 0);
        QVERIFY(KelvUI::getInstance()->findChildren<KelvWelcomeScreen *>().isEmpty());
    }

    void welcomeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withWindow");
        QTest::addColumn<QString>("effect");
        const QString manual = QUrl::fromLocalFile(QDir::currentPath() + KelvUI::helpTarget(QStringLiteral("en")))
                                   .toString();
        QTest::newRow("open") << "openBtn" << true << "open dialog";
        QTest::newRow("wizard") << "wizardBtn" << true << "wizard";
        QTest::newRow("manual") << "documentBtn" << true << manual;
        for (const char *name : {"openBtn", "createBtn", "wizardBtn", "documentBtn", "tutorialBtn"})
            QTest::addRow("%s without a window", name) << name << false << QString();
    }
    // Each button hides the screen, then reaches the main window: the Open dialog, the
    // first-run wizard; the local manual hides it once a browser took it. Without a main
    // window they only hide it.
    void welcomeButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, withWindow);
        QFETCH(QString, effect);
        document()->setSaveAble(false);
        QStringList effects;
        bool hiddenFirst = true;
        auto screen = std::make_unique<KelvWelcomeScreen>();
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            const bool url = query.kind == KelvMessageSink::Url;
            hiddenFirst = hiddenFirst && (url || !screen->isVisible());
            effects << (url ? query.url.toString() : QStringLiteral("open dialog"));
            KelvMessageSink::Answer answer;
            answer.accepted = url; // a browser shows the page; the Open dialog is cancelled
            return answer;
        });
        QAction *create = KelvActionManager::getInstance()->getActionByName(QStringLiteral("New"));
        const QMetaObject::Connection link =
            connect(create, &QAction::triggered, this, [&] { effects << QStringLiteral("new"); });
        if (withWindow)
            screen->setMainWindow(KelvUI::getInstance());
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QObject guard;
        // The wizard runs its own event loop; this ends it from inside.
        QTimer::singleShot(0, &guard, [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *widget : windows) {
                if (auto *wizard = qobject_cast<KelvWizard *>(widget); wizard && wizard->isVisible()) {
                    hiddenFirst = hiddenFirst && !screen->isVisible();
                    effects << QStringLiteral("wizard");
                    wizard->reject();
                }
            }
        });
        QTest::mouseClick(child<QPushButton>(screen.get(), qPrintable(button)), Qt::LeftButton);
        disconnect(link);
        KelvMessageSink::getInstance()->setQueryHandler({});
        QVERIFY(!screen->isVisible());
        QVERIFY(hiddenFirst);
        QCOMPARE(effects, effect.isEmpty() ? QStringList() : QStringList{effect});
    }

    void welcomeWithoutBrowser_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de_DE"}) {
            QTest::addRow("manual, %s", language) << "documentBtn" << language;
            QTest::addRow("tutorials, %s", language) << "tutorialBtn" << language;
        }
    }
    // With no browser to show the manual or the tutorials, a box over the screen says so
    // in the user's language and gives the address to open by hand; after OK the screen,
    // modal as at start-up, is still there to choose again and has the keyboard back.
    void welcomeWithoutBrowser()
    {
        QFETCH(QString, button);
        QFETCH(QString, language);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/KelvUI/Resources/kelvui_") + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        QList<QUrl> handed;
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setQueryHandler([&handed](const KelvMessageSink::Query &query) {
            handed << query.url;
            return KelvMessageSink::Answer(); // no browser opened
        });
        sink->setMessageHandler({});
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            sink->setQueryHandler({});
            sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
                m_messages << message;
                return m_answer;
            });
        });
        auto *screen = new KelvWelcomeScreen;
        screen->setMainWindow(KelvUI::getInstance());
        KelvDialog frame(screen, KelvTitleWidget::TitleButtonFlag(4), true);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));

        // The box, answered as the user does once it has shown.
        QString title, text;
        bool overScreen = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowExposed(box))
                return;
            answer.stop();
            title = box->windowTitle();
            text = box->text();
            overScreen = box->parentWidget() && box->parentWidget()->window() == &frame;
            saveShot(box->grab().toImage(), QStringLiteral("no-browser-%1-%2.png").arg(button, language));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        answer.start(20);
        QTest::mouseClick(child<QPushButton>(screen, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(title, QCoreApplication::translate("KelvWebPage", "Cannot Open Page"));
        if (language != QLatin1String("en"))
            QVERIFY(title != QLatin1String("Cannot Open Page"));
        QVERIFY2(text.endsWith(QLatin1Char('\n') + handed[0].toDisplayString()), qPrintable(text));
        QVERIFY(overScreen);
        QVERIFY(frame.isVisible() && screen->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &frame);
        QTRY_COMPARE(kelvServerInputFocus(), quint32(frame.winId()));
    }

    // The form as the user sees it, for a look by hand.
    void screenshot()
    {
        document()->setSaveAble(false);
        m_command->active(document(), KelvUI::getInstance());
        QVERIFY(QTest::qWaitForWindowExposed(m_command->getDialog()));
        saveShot(m_command->getDialog()->grab().toImage(), QStringLiteral("new-document.png"));
    }
};

QTEST_MAIN(TestKelvNewDocument)
#include "tst_kelvnewdocument.moc"
