#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSizeWatch.h"
#include "KelvStartedProgram.h"
#include "KelvUI.h"
#include "KelvWindowUsers.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

QString saveText(const char *text)
{
    return QCoreApplication::translate("KelvInsideToolSave", text);
}

// The file chooser's own question before it replaces a file, in the toolkit's words.
QString replaceQuestion(const QString &fileName)
{
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg(fileName);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The current picture's only layer as its host holds it, with the newest GPU pixels.
QByteArray layerPixels()
{
    auto *layer = qobject_cast<KelvLayer *>(document()->getLayerManager()->getLayer(0));
    if (!layer)
        return QByteArray();
    layer->readBackIfNewer();
    const KelvPictureHost *host = layer->getPictureHost();
    return QByteArray(reinterpret_cast<const char *>(host->getData()), qsizetype(host->byteSize()));
}

// The answers to a question as the tests give them, by name.
MessageBoxUser::Answer answerNamed(const QString &name, const QString &shot)
{
    if (name == QLatin1String("Return") || name == QLatin1String("Escape"))
        return MessageBoxUser::serverKeys(name, shot);
    return MessageBoxUser::serverClick(name == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No, shot);
}

// The key a button's text underlines, as xdotool names it; empty when none is.
QString underlinedKey(const QString &text)
{
    const int mark = text.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < text.size() ? text.mid(mark + 1, 1).toLower() : QString();
}

// A button by the key its text underlines (Yes so: Return would take No, the question's
// default).
MessageBoxUser::Answer byItsKey(QMessageBox::StandardButton button, const QString &shot)
{
    return [button, shot](QMessageBox *box) {
        QAbstractButton *target = box->button(button);
        const QString key = target ? underlinedKey(target->text()) : QString();
        if (key.isEmpty())
            box->reject();
        else
            MessageBoxUser::serverKeys(key, shot)(box);
    };
}

} // namespace

// What could still lose work while saving, in the program started as a user starts it,
// in the language of KELV_TEST_LANGUAGE (English when unset): a name typed without its
// type that completes to a file that exists is replaced only when the user says so, and
// a merge to HDR never replaces a document whose changes the user meant to save but did
// not.
class TestKelvSaveKeepsWork : public QObject
{
    Q_OBJECT

private:
    QString shotName(const QString &what) const { return QStringLiteral("savekeeps-%1-%2.png").arg(m_language, what); }

    void activateWindow()
    {
        QVERIFY(kelvActivate(m_program.outerWindow()));
    }

    // Inverts the picture with Ctrl+I typed as the window system delivers it.
    void changePicture()
    {
        const QByteArray before = layerPixels();
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+i")));
        QTRY_VERIFY(document()->isSaveAble());
        QTRY_VERIFY(layerPixels() != before);
    }

    // A new picture made with New, its form confirmed; a changed picture is given up.
    void newPicture()
    {
        WindowUser form(
            [](QWidget *window) { return window->findChild<QWidget *>(QStringLiteral("KelvInsideToolNewWidgetClass")); },
            [](QWidget *window) { kelvClickButton(window, "okBtn"); });
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Discard)};
        const QPointer<KelvContext> before = document();
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+n")));
        QTRY_COMPARE(form.used, 1);
        QTRY_VERIFY(document() != before.data());
        waitForQuiet();
    }

    // Once the command has run to its end: no modal window is left.
    static void waitForQuiet()
    {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(200); // anything the command still posted
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The three exposures listed in the picture wall and selected with clicks there.
    void selectExposuresInTheWall() { kelvSelectAllInWall(m_exposures.path(), 3); }

    // Opens the menu that holds the action with the key its title underlines, as the window
    // system delivers it, again until it shows, and clicks the action there.
    void chooseFromMenu(QAction *action)
    {
        QMenu *menu = nullptr;
        for (QObject *holder : action->associatedObjects()) {
            if (auto *found = qobject_cast<QMenu *>(holder))
                menu = found;
        }
        QVERIFY(menu);
        const QString key = underlinedKey(menu->title());
        QVERIFY(!key.isEmpty());
        activateWindow();
        const bool shown = QTest::qWaitFor(
            [&] {
                if (!kelvServerKeys(QStringLiteral("alt+") + key))
                    return false;
                return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
            },
            30000);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        kelvShootScreen(shotName(QStringLiteral("menu")), 100);
        QVERIFY(kelvServerClick(menu, menu->actionGeometry(action).center()));
    }

    QString m_language;
    QString m_picture;
    QTemporaryDir m_pictures;
    QTemporaryDir m_exposures;
    KelvStartedProgram m_program;
    MessageBoxUser m_boxes;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        m_picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(writeQuadrantJpeg(m_exposures.filePath(QStringLiteral("exposure%1.jpg").arg(i))));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), m_picture));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
        QCOMPARE(document()->getFileName(), m_picture);
    }

    // Save As PDF and Save As EPS from the File menu: the chooser names its type in the
    // user's language and lists the files of that type already in the picture's folder.
    void pdfAndEpsChoosersNameTheirType_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("PDF") << "CD556497-37E3-4ba5-A468-D5CF05BF857C" << "pdf" << QByteArray("PDF Document");
        QTest::newRow("EPS") << "CD556497-37E3-4ba5-A468-D5CF05BF857D" << "eps" << QByteArray("PostScript Document");
    }
    void pdfAndEpsChoosersNameTheirType()
    {
        QFETCH(QString, command);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, type);
        const QString old = QStringLiteral("old.") + suffix;
        QVERIFY(writeFile(m_pictures.filePath(old), "the old export\n"));
        QCOMPARE(QFileInfo(document()->getFileName()).absolutePath(), QDir(m_pictures.path()).absolutePath());
        bool listed = false;
        QString shown;
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            listed = QTest::qWaitFor([&] { return kelvChooserLists(window, old); });
            shown = kelvChooserType(window);
            kelvShootScreen(shotName(QStringLiteral("type-") + suffix), 100);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QAction *action = KelvActionManager::getInstance()->getAction(command);
        QVERIFY(action);
        chooseFromMenu(action);
        QTRY_COMPARE(chooser.used, 1);
        waitForQuiet();
        QVERIFY(listed);
        QCOMPARE(shown, QCoreApplication::translate("KelvInsideToolSaveAsPdf", type.constData()));
        QVERIFY(QFile::remove(m_pictures.filePath(old)));
    }

    // Save As in the real chooser over a victim.jpg that exists: the bare name "victim"
    // with the JPEG type completes to victim.jpg, and the chooser's question comes before
    // it is replaced. No, Return (No is the default) and Escape leave the file as it was
    // and open the chooser again with the name typed, in the same folder and type, where
    // Escape ends Save As with the picture unsaved; Yes replaces it. Typed with its type,
    // or picked in the chooser's list and Save clicked, the chooser asks itself, and only
    // once.
    void bareNameOverAnExistingFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("picked");
        QTest::newRow("No") << "victim" << "No" << false << false;
        QTest::newRow("Return") << "victim" << "Return" << false << false;
        QTest::newRow("Escape") << "victim" << "Escape" << false << false;
        QTest::newRow("Yes") << "victim" << "Yes" << true << false;
        QTest::newRow("typed whole, No") << "victim.jpg" << "No" << false << false;
        QTest::newRow("typed whole, Yes") << "victim.jpg" << "Yes" << true << false;
        QTest::newRow("picked, No") << "victim.jpg" << "No" << false << true;
        QTest::newRow("picked, Yes") << "victim.jpg" << "Yes" << true << true;
    }
    void bareNameOverAnExistingFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, picked);
        const QString victim = m_pictures.filePath(QStringLiteral("victim.jpg"));
        QFile::remove(victim);
        QVERIFY(writeQuadrantJpeg(victim, QSize(64, 48)));
        const QByteArray before = contents(victim);
        if (!document()->isSaveAble())
            changePicture();
        const QString name = document()->getFileName();
        const int boxes = m_boxes.seen.size();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

        QString shownAgain, folderAgain, typeAgain;
        int opened = 0;
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            if (opened++ == 0 && picked) {
                kelvPickJpegType(window);
                kelvPickInChooser(window, typed);
                return;
            }
            if (opened == 1) {
                kelvTypeJpegName(window, typed, shotName(QStringLiteral("chooser-") + tag));
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(window);
            shownAgain = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            folderAgain = dialog->directory().absolutePath();
            typeAgain = dialog->selectedNameFilter();
            kelvShootScreen(shotName(QStringLiteral("chooser-again-") + tag), 100);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        WindowUser options(kelvIsJpegOptions, [](QWidget *window) { kelvClickButton(window, "okBtn"); });
        m_boxes.answers = {answerNamed(answer, shotName(QStringLiteral("question-") + tag))};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+s")));
        const int choosers = replaced || typed.endsWith(QLatin1String(".jpg")) ? 1 : 2;
        QTRY_COMPARE(chooser.used, choosers);
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 1);
        waitForQuiet();
        QCOMPARE(chooser.used, choosers);
        QCOMPARE(m_boxes.seen.size(), boxes + 1);
        if (choosers == 2) {
            QCOMPARE(shownAgain, typed);
            QCOMPARE(folderAgain, QDir(m_pictures.path()).absolutePath());
            QCOMPARE(typeAgain, QStringLiteral("JPEG"));
        }

        const MessageBoxUser::Seen &question = m_boxes.seen.last();
        QCOMPARE(question.title, saveText("Save image"));
        QCOMPARE(question.text, replaceQuestion(QStringLiteral("victim.jpg")));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(options.used, replaced ? 1 : 0);
        if (replaced) {
            QCOMPARE(document()->getFileName(), victim);
            QVERIFY(!document()->isSaveAble());
            QCOMPARE(QImage(victim).size(), QSize(240, 176));
            return;
        }
        QCOMPARE(contents(victim), before);
        QCOMPARE(document()->getFileName(), name);
        QVERIFY(document()->isSaveAble());
    }

    // Save As in the real chooser with "old.pdf" typed under the JPEG type: the picture is
    // written as old.pdf.jpg, so that is the file asked about, once, and old.pdf is never
    // asked about nor touched. Yes replaces old.pdf.jpg; No opens the chooser again on the
    // name typed, where Escape ends Save As with nothing written. With no old.pdf.jpg
    // there, nothing is asked and old.pdf.jpg is written.
    void typedTypeOtherThanTheChosenOne_data()
    {
        QTest::addColumn<bool>("completedThere");
        QTest::addColumn<QString>("answer");
        QTest::newRow("old.pdf.jpg there, Yes") << true << "Yes";
        QTest::newRow("old.pdf.jpg there, No") << true << "No";
        QTest::newRow("only old.pdf there") << false << "";
    }
    void typedTypeOtherThanTheChosenOne()
    {
        QFETCH(bool, completedThere);
        QFETCH(QString, answer);
        const QString typed = QStringLiteral("old.pdf");
        const QString pdf = m_pictures.filePath(typed);
        const QString written = m_pictures.filePath(QStringLiteral("old.pdf.jpg"));
        const QByteArray pdfBefore = "%PDF-1.4 the old document\n";
        QVERIFY(writeFile(pdf, pdfBefore));
        QFile::remove(written);
        if (completedThere)
            QVERIFY(writeQuadrantJpeg(written, QSize(64, 48)));
        const QByteArray before = contents(written);
        if (!document()->isSaveAble())
            changePicture();
        const QString name = document()->getFileName();
        const int boxes = m_boxes.seen.size();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[ ,]+")), QStringLiteral("-"));

        int opened = 0;
        QString shownAgain;
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            if (opened++ == 0) {
                kelvTypeJpegName(window, typed, shotName(QStringLiteral("typed-type-chooser-") + tag));
                return;
            }
            shownAgain = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        WindowUser options(kelvIsJpegOptions, [](QWidget *window) { kelvClickButton(window, "okBtn"); });
        if (!answer.isEmpty())
            m_boxes.answers = {answerNamed(answer, shotName(QStringLiteral("typed-type-question-") + tag))};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+s")));
        const bool replaced = !completedThere || answer == QLatin1String("Yes");
        const int choosers = replaced ? 1 : 2;
        QTRY_COMPARE(chooser.used, choosers);
        if (replaced)
            QTRY_COMPARE(options.used, 1);
        waitForQuiet();

        QCOMPARE(chooser.used, choosers);
        QCOMPARE(m_boxes.seen.size(), boxes + (completedThere ? 1 : 0));
        if (completedThere) {
            QCOMPARE(m_boxes.seen.last().title, saveText("Save image"));
            QCOMPARE(m_boxes.seen.last().text, replaceQuestion(QStringLiteral("old.pdf.jpg")));
            QCOMPARE(m_boxes.seen.last().defaultButton, QMessageBox::No);
        }
        QCOMPARE(contents(pdf), pdfBefore);
        if (replaced) {
            QCOMPARE(document()->getFileName(), written);
            QVERIFY(!document()->isSaveAble());
            QCOMPARE(QImage(written).size(), QSize(240, 176));
            return;
        }
        QCOMPARE(shownAgain, typed);
        QCOMPARE(contents(written), before);
        QCOMPARE(document()->getFileName(), name);
        QVERIFY(document()->isSaveAble());
    }

    // With the merge form open on a saved picture, the picture is changed again; OK in the
    // form asks about it before the merge: Cancel brings the form back with its exposures
    // and keeps the changed picture.
    void hdrMergeAsksAboutChangesMadeWhileOpen()
    {
        if (!document()->isSaveAble())
            changePicture();
        selectExposuresInTheWall();
        const int boxes = m_boxes.seen.size();
        WindowUser options(kelvIsJpegOptions, [](QWidget *window) { kelvClickButton(window, "okBtn"); });
        m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Save)};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+h")));
        QTRY_COMPARE(options.used, 1);
        QTRY_VERIFY(kelvHdrForm() && kelvHdrForm()->isVisible());
        QVERIFY(!document()->isSaveAble());
        QTRY_COMPARE(kelvHdrForm()->findChild<QListWidget *>(QStringLiteral("fileList"))->count(), 3);

        changePicture();
        const QPointer<KelvContext> picture = document();
        const int memos = picture->getHistory()->getMemoCount();
        auto *ok = kelvHdrForm()->findChild<QPushButton *>(QStringLiteral("okBtn"));
        QVERIFY(ok && ok->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(kelvHdrForm()));
        m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Cancel, shotName(QStringLiteral("hdr-asked-again")))};
        QVERIFY(kelvServerClick(ok, ok->rect().center()));
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 2);
        QTRY_VERIFY(kelvHdrForm()->isVisible());
        waitForQuiet();
        QCOMPARE(m_boxes.seen.last().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QVERIFY(picture);
        QCOMPARE(document(), picture.data());
        QVERIFY(document()->isSaveAble());
        QCOMPARE(document()->getHistory()->getMemoCount(), memos);
        QCOMPARE(kelvHdrForm()->findChild<QListWidget *>(QStringLiteral("fileList"))->count(), 3);
        kelvShootScreen(shotName(QStringLiteral("hdr-back")), 300);
        kelvClickButton(kelvHdrForm(), "cancelBtn");
        QTRY_VERIFY(!kelvHdrForm()->isVisible());
    }
    // Merge to HDR over three exposures selected in the picture wall, on a changed picture:
    // Save in the save question, then the save cancelled (the JPEG options of a picture
    // with a name, the chooser of an untitled one, made with New). The merge does not go
    // on: the changed picture stays with its Undo, and no merge form is shown.
    void hdrMergeAfterACancelledSave_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::newRow("JPEG options cancelled") << false;
        QTest::newRow("chooser cancelled") << true;
    }
    void hdrMergeAfterACancelledSave()
    {
        QFETCH(bool, untitled);
        if (untitled)
            newPicture();
        changePicture();
        const QPointer<KelvContext> picture = document();
        const QString name = picture->getFileName();
        const QByteArray pixels = layerPixels();
        const int memos = picture->getHistory()->getMemoCount();
        QVERIFY(picture->getHistory()->isUndoAble());
        selectExposuresInTheWall();
        const int boxes = m_boxes.seen.size();

        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            kelvShootScreen(shotName(QStringLiteral("hdr-chooser")), 100);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        WindowUser options(kelvIsJpegOptions, [&](QWidget *window) {
            kelvShootScreen(shotName(QStringLiteral("hdr-options")), 100);
            kelvClickButton(window, "cancelBtn");
        });
        m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Save, shotName(QStringLiteral("hdr-") + tag))};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+h")));
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 1);
        QTRY_COMPARE(untitled ? chooser.used : options.used, 1);
        waitForQuiet();

        QVERIFY(kelvHdrForm());
        QVERIFY(!kelvHdrForm()->isVisible());
        QVERIFY(picture);
        QCOMPARE(document(), picture.data());
        QCOMPARE(document()->getFileName(), name);
        QVERIFY(document()->isSaveAble());
        QCOMPARE(layerPixels(), pixels);
        QCOMPARE(document()->getHistory()->getMemoCount(), memos);
        QVERIFY(document()->getHistory()->isUndoAble());
    }

    // Save As PDF from the File menu over an old.pdf, of a picture large enough that the
    // export takes a while, the name typed whole (the chooser asks) or bare (the command
    // asks), Yes given with its key: the file is never missing nor empty nor anything but
    // the old file or the new one, and ends a whole PDF with nothing left beside it.
    void pdfReplacedFromTheMenuIsNeverEmptied_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed whole") << "old.pdf";
        QTest::newRow("bare name") << "old";
    }
    void pdfReplacedFromTheMenuIsNeverEmptied()
    {
        QFETCH(QString, typed);
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("large.jpg"));
        QVERIFY(writeQuadrantJpeg(picture, QSize(4000, 3000)));
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Discard)};
        KelvUI::getInstance()->loadFile(picture);
        QTRY_COMPARE(document()->getFileName(), picture);
        waitForQuiet();
        const QString old = folder.filePath(QStringLiteral("old.pdf"));
        const QByteArray before = "%PDF-1.4 the old document\n";
        QVERIFY(writeFile(old, before));
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        const int boxes = m_boxes.seen.size();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            // The old PDF is there to pick: the chooser's type lists PDFs.
            QTRY_VERIFY(kelvChooserLists(window, QStringLiteral("old.pdf")));
            kelvTypeInChooser(window, typed, shotName(QStringLiteral("pdf-chooser-") + tag));
        });
        m_boxes.answers = {byItsKey(QMessageBox::Yes, shotName(QStringLiteral("pdf-question-") + tag))};
        KelvSizeWatch watch(old);
        QTRY_VERIFY(watch.looks() > 0);
        QAction *pdf = KelvActionManager::getInstance()->getAction(QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857C"));
        QVERIFY(pdf);
        chooseFromMenu(pdf);
        QTRY_COMPARE(chooser.used, 1);
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 1);
        QTRY_VERIFY_WITH_TIMEOUT(contents(old) != before, 60000);
        waitForQuiet();
        const std::set<qint64> seen = watch.stop();

        QCOMPARE(chooser.used, 1);
        QCOMPARE(m_boxes.seen.size(), boxes + 1);
        QCOMPARE(m_boxes.seen.last().text, replaceQuestion(QStringLiteral("old.pdf")));
        QCOMPARE(m_boxes.seen.last().defaultButton, QMessageBox::No);
        const QByteArray after = contents(old);
        QVERIFY(after.startsWith("%PDF"));
        QVERIFY(after.endsWith("%%EOF") || after.endsWith("%%EOF\n"));
        QVERIFY(seen.count(before.size()));
        for (const qint64 size : seen)
            QVERIFY2(size == before.size() || size == after.size(), qPrintable(QString::number(size)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
        QCOMPARE(document()->getFileName(), picture);
    }

    // Save As PDF with an old.pdf typed whole: the chooser asks itself, and No there, given
    // by its key with the pointer away from the chooser, leaves the chooser with the X
    // server's keyboard, no click needed: keys typed next reach its name field, and Escape
    // typed there ends Save As with the old file as it was.
    void chooserHasTheKeyboardAfterNo()
    {
        QTemporaryDir folder;
        const QString old = folder.filePath(QStringLiteral("old.pdf"));
        const QByteArray before = "%PDF-1.4 the old document\n";
        QVERIFY(writeFile(old, before));
        const int boxes = m_boxes.seen.size();
        QString typedAfterNo;
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            auto *name = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            const QPoint away(0, 0);
            QVERIFY(!window->frameGeometry().contains(away));
            QVERIFY(kelvServerPointTo(away));
            kelvTypeInChooser(window, old); // the question, answered No, comes and goes
            QVERIFY(window->isVisible());
            QTRY_COMPARE(kelvServerInputFocus(), quint32(window->winId()));
            QCOMPARE(name->text(), old);
            QVERIFY(kelvServerKeys(QStringLiteral("BackSpace")));
            QTRY_COMPARE(name->text(), old.chopped(1));
            typedAfterNo = name->text();
            kelvShootScreen(shotName(QStringLiteral("chooser-after-no")), 100);
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!window->isVisible());
        });
        m_boxes.answers = {byItsKey(QMessageBox::No, shotName(QStringLiteral("chooser-question")))};
        QAction *pdf = KelvActionManager::getInstance()->getAction(QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857C"));
        QVERIFY(pdf);
        chooseFromMenu(pdf);
        QTRY_COMPARE(chooser.used, 1);
        waitForQuiet();
        QCOMPARE(m_boxes.seen.size(), boxes + 1);
        QCOMPARE(m_boxes.seen.last().text, replaceQuestion(QStringLiteral("old.pdf")));
        QCOMPARE(typedAfterNo, old.chopped(1));
        QCOMPARE(contents(old), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvSaveKeepsWork)
#include "tst_kelvsavekeepswork.moc"
