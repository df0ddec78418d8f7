/*
 * Takes the presets of the test invert filter through their whole life, by way of the tool, the
 * slots of its preset panel and the files in its folder. Before each test init() sets up a new
 * directory and picture and puts handlers in place of dialogs and message boxes. Names for the
 * input come from a queue, questions get a fixed reply, and what was offered, asked or reported is
 * recorded for the checks. The tool itself is not made anew, so its parameters are reset instead.
 * Most tests give the tool a different amount before loading, so that the amount found afterwards
 * tells whether the preset was applied.
 */
#include "KelvFilterFixture.h"
#include "KelvFilterPresetsWidget.h"
#include "KelvFullDisk.h"
#include "KelvInputDialog.h"
#include "KelvTestDir.h"
#include "KelvX11Input.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Saving, listing, loading, renaming and deleting presets of the test invert filter, and
// their thumbnails in the preset panel.
class TestKelvFilterPresets : public QObject
{
    Q_OBJECT

private:
    // This and the directory below live for one test: made in init(), deleted in cleanup().
    KelvFilterFixture *m_fixture = nullptr;
    KelvTestDir *m_dir = nullptr;
    QStringList m_offered;                  // default names the input showed
    QStringList m_answers;                  // names typed, one per input; none left: Cancel
    // Answers questions alone; other messages get Ok.
    QMessageBox::StandardButton m_reply = QMessageBox::Yes;
    QStringList m_questions;

    static KelvToolBase *tool() { return KelvFilterFixture::invert(); }
    // Relative, and used both through the test directory and with QFile and QDir directly, so it
    // relies on the test directory being the current one.
    static QString folder() { return QStringLiteral("data/presets/filters/Test Invert/"); }
    static double amountOf() { return KelvFilterFixture::amountOf(tool()); }
    // Goes through the same bytes that a preset file holds, so no separate setter is needed.
    static void setAmount(double amount) { tool()->readParamBytes(KelvFilterFixture::amountBytes(amount)); }
    // The name is queued before the save because the dialog handler takes it during that call.
    // Names queued earlier are used up first, which lets a test answer a repeated input.
    void savePreset(const QString &name, double amount)
    {
        setAmount(amount);
        m_answers << name;
        tool()->saveCurrentPreset();
    }
    KelvFilterPresetsWidget *panel() { return qobject_cast<KelvFilterPresetsWidget *>(tool()->getPresetsWidget()); }
    QTableWidget *table() { return panel()->findChild<QTableWidget *>(); }
    // Goes row by row and leaves out empty cells, so the indices follow the order in which the
    // presets are shown.
    QList<QTableWidgetItem *> items()
    {
        QList<QTableWidgetItem *> all;
        for (int r = 0; r < table()->rowCount(); ++r)
            for (int c = 0; c < table()->columnCount(); ++c)
                if (QTableWidgetItem *item = table()->item(r, c))
                    all << item;
        return all;
    }
    // Shows the panel's thumbnails of the active layer.
    void expandPanel()
    {
        // Comes before the first use of panel(), and is repeated at the end so that the expanded
        // panel gets its thumbnails.
        tool()->updatePresetThumbs(m_fixture->layer());
        // Presses the button only while the panel is collapsed. The slot is called by name, which
        // works whatever its access.
        if (!panel()->expanded())
            QMetaObject::invokeMethod(panel(), "on_presetsButton_clicked");
        tool()->updatePresetThumbs(m_fixture->layer());
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // A failure here keeps the other tests from running, so they can use tool() without a
        // check of their own.
        QVERIFY2(tool(), "the test filter plug-in did not load");
    }
    void init()
    {
        // The directory comes first and goes last, so the fixture works inside it for its whole
        // life.
        m_dir = new KelvTestDir;
        m_fixture = new KelvFilterFixture;
        // The 300 x 200 picture is what the expected thumbnail sizes further down are worked out
        // from.
        m_fixture->open(KelvGLTest::patternImage(300, 200));
        m_offered.clear();
        m_answers.clear();
        m_questions.clear();
        m_reply = QMessageBox::Yes;
        // Stands in for running the dialog. Each input uses up one queued name; an empty queue, or
        // a dialog of another kind, counts as Cancel.
        KelvMessageSink::getInstance()->setDialogHandler([this](QDialog *dialog) {
            auto *input = qobject_cast<KelvInputDialog *>(dialog);
            if (!input || m_answers.isEmpty())
                return int(QDialog::Rejected);
            // Noted before the next line replaces the text, so it is the name the tool itself
            // proposed.
            m_offered << input->textValue();
            input->setTextValue(m_answers.takeFirst());
            return int(QDialog::Accepted);
        });
        // Records each message as "title: text". Questions land in that list as well as in their
        // own, so a test that provokes a question cannot expect the list to be empty.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_fixture->messages() << message.title + QStringLiteral(": ") + message.text;
            if (message.kind == KelvMessageSink::Question) {
                m_questions << message.text;
                return m_reply;
            }
            return QMessageBox::Ok;
        });
        // The tool keeps its state between tests; without this the amount left by one would be the
        // starting point of the next.
        tool()->initParams();
        tool()->clearParamBuffers();
    }
    void cleanup()
    {
        // The handlers refer to this object, and one test installs a handler that refers to its
        // own local variables. Dropping it here keeps later dialogs from reaching them.
        KelvMessageSink::getInstance()->setDialogHandler({});
        delete m_fixture;
        m_fixture = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void listingSkipsNameFilesFoldersAndHiddenFiles()
    {
        QVERIFY(m_dir->write(folder() + "Soft", KelvFilterFixture::amountBytes(0.5)));
        QVERIFY(m_dir->write(folder() + "Soft.name", "en:Weich"));
        QVERIFY(m_dir->write(folder() + "alpha", KelvFilterFixture::amountBytes(0.1)));
        QVERIFY(m_dir->write(folder() + ".hidden", KelvFilterFixture::amountBytes(0.1)));
        QVERIFY(m_dir->write(folder() + "sub/x", KelvFilterFixture::amountBytes(0.1)));
        // The files were written behind the tool's back, so it has to read the folder again.
        tool()->initAllPresets();
        // Upper and lower case sort together: by character code "Soft" would come before "alpha".
        QCOMPARE(tool()->getPresetNames(), QStringList({"alpha", "Soft"}));
        QCOMPARE(tool()->getPresetCount(), 2);
    }

    void saveWritesParametersAndNamesThenLoads()
    {
        savePreset("Mine", 0.25);
        QCOMPARE(m_offered, QStringList({"Default Name"}));
        QCOMPARE(m_dir->read(folder() + "Mine"), KelvFilterFixture::amountBytes(0.25));
        // The typed name is entered for each language, with a line break between the entries and
        // none after the last.
        QCOMPARE(m_dir->read(folder() + "Mine.name"),
                 QByteArray("en:Mine\r\nzh_CN:Mine\r\nzh_TW:Mine\r\nde_DE:Mine\r\nes_ES:Mine\r\nfr_FR:Mine\r\n"
                            "ja_JP:Mine\r\nko_KR:Mine"));
        // Differs from the saved amount, so 0.25 can only come from the file.
        setAmount(0.9);
        tool()->initAllPresets();
        // The index refers to the list that the line above has just read.
        tool()->loadPreset(0);
        QCOMPARE(amountOf(), 0.25);
        QVERIFY(m_fixture->messages().isEmpty());
    }

    // "+" clicked in the presets panel, then a name typed with the keys in the name box as
    // it opens, and Return: the free name offered shows selected, the typed name replaces
    // it, and the preset is saved under exactly that name. Space alone leaves a blank
    // name and Backspace an empty one: both are refused, and said to be.
    void typedNameReplacesTheOfferedOne_data()
    {
        // "saved" is empty where the name has to be refused, and "held" is what the field contains
        // on Return, as the refusal quotes it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("held");
        QTest::newRow("a name") << "Soft 2" << "Soft 2" << "Soft 2";
        QTest::newRow("Space") << " " << "" << " ";
        // keyClicks() sends this character as the Backspace key, which deletes the selected
        // proposal and leaves the field empty.
        QTest::newRow("Backspace") << "\b" << "" << "";
    }
    void typedNameReplacesTheOfferedOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, held);
        QString offered, selected;
        // Replaces the handler from init(), which would set the text without any keys. This one
        // shows the real dialog and types into it.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            dialog->show();
            // Given the keyboard as a click on it would: no window manager hands it over.
            if (!QTest::qWaitForWindowExposed(dialog) || !kelvActivate(dialog))
                return int(QDialog::Rejected);
            // The focus is looked up and not set, so the test fails if the dialog opens with the
            // keyboard anywhere but in the name field.
            auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (!name)
                return int(QDialog::Rejected);
            // Text and selection are read before the first key changes them.
            offered = name->text();
            selected = name->selectedText();
            // No clearing beforehand: the typed characters replace the proposal just because it is
            // selected.
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
            // Return has closed the dialog by now, so this is its own verdict, handed to the tool
            // as if the dialog had been run.
            return dialog->result();
        });
        setAmount(0.4);
        tool()->updatePresetThumbs(m_fixture->layer());
        QVERIFY(panel());
        // Mouse clicks need a visible button, so the window holding the panel is shown for the
        // length of the test.
        QWidget *shown = panel()->window();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Finds a button by its label and gives null if there is none, as when the label has
        // changed.
        const auto button = [this](const QString &text) {
            QPushButton *found = nullptr;
            for (QPushButton *one : panel()->findChildren<QPushButton *>())
                found = one->text() == text ? one : found;
            return found;
        };
        if (!panel()->expanded())
            QTest::mouseClick(button(QStringLiteral("Presets>>>")), Qt::LeftButton);
        QPushButton *plus = button(QStringLiteral("+"));
        QVERIFY(plus);
        // Waits for the button to appear, since the panel may need the event loop to finish
        // expanding.
        QTRY_VERIFY(plus->isVisible());
        // The dialog runs inside this click, so its results can be checked as soon as it returns.
        QTest::mouseClick(plus, Qt::LeftButton);
        shown->hide();
        QCOMPARE(offered, QStringLiteral("Default Name"));
        QCOMPARE(selected, offered);
        tool()->initAllPresets();
        if (saved.isEmpty()) {
            QCOMPARE(tool()->getPresetCount(), 0);
            // The name is quoted untrimmed: for Space the message ends in a blank after the colon
            // and its own space.
            QCOMPARE(m_fixture->messages(), QStringList({"Failed: Invalid preset name: " + held}));
            return;
        }
        QCOMPARE(tool()->getPresetNames(), QStringList({saved}));
        QCOMPARE(m_dir->read(folder() + saved), KelvFilterFixture::amountBytes(0.4));
        QVERIFY(m_dir->read(folder() + saved + ".name").startsWith(("en:" + saved + "\r\n").toUtf8()));
        QVERIFY(m_fixture->messages().isEmpty());
    }

    void saveOffersFreeDefaultNameAndAsksBeforeOverwriting()
    {
        // The proposals move on as names are taken: "Default Name" first, then "Default Name 1",
        // then "Default Name 2".
        savePreset("Default Name", 0.1);
        savePreset("Default Name 1", 0.2);
        // No to the overwrite question: the input comes back with the default name.
        m_reply = QMessageBox::No;
        // Queued ahead of "Kept", so the next save first tries the taken name, gets No, and then
        // uses "Kept" in the input that comes back.
        m_answers << "Default Name";
        savePreset("Kept", 0.3);
        // Four inputs for three saves. The last proposal appears twice because the refused
        // overwrite saved nothing.
        QCOMPARE(m_offered, QStringList({"Default Name", "Default Name 1", "Default Name 2", "Default Name 2"}));
        QCOMPARE(m_questions, QStringList({"\"Default Name\" already exists, overwrite it?"}));
        QCOMPARE(m_dir->read(folder() + "Default Name"), KelvFilterFixture::amountBytes(0.1));
        // Yes overwrites.
        m_reply = QMessageBox::Yes;
        savePreset("Kept", 0.7);
        QCOMPARE(m_dir->read(folder() + "Kept"), KelvFilterFixture::amountBytes(0.7));
        // Cancel saves nothing.
        setAmount(0.5);
        // No name is queued, which the handler turns into Cancel.
        tool()->saveCurrentPreset();
        tool()->initAllPresets();
        // "Default Name", "Default Name 1" and "Kept"; overwriting added none.
        QCOMPARE(tool()->getPresetCount(), 3);
    }

    // A preset saved over another on a full disk: the failure is told, and the preset and
    // its names stay as they were, with nothing left beside them.
    void failedSaveOverAPresetKeepsIt()
    {
        savePreset("Mine", 0.25);
        const QByteArray params = m_dir->read(folder() + "Mine"), names = m_dir->read(folder() + "Mine.name");
        // Hidden files are included so that a temporary file left by the failed save would show
        // up.
        const QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        m_reply = QMessageBox::Yes;
        {
            // The disk counts as full inside this block only; the checks after it need to read
            // files normally.
            const KelvFullDisk full(4);
            savePreset("Mine", 0.75);
        }
        QCOMPARE(m_questions, QStringList({"\"Mine\" already exists, overwrite it?"}));
        // The last message, because the overwrite question was recorded before it.
        QCOMPARE(m_fixture->messages().last(), QStringLiteral("Failed: Failed to save preset: Mine"));
        QCOMPARE(m_dir->read(folder() + "Mine"), params);
        QCOMPARE(m_dir->read(folder() + "Mine.name"), names);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), files);
        // The failed save left 0.75 in the tool. Another value here makes sure the 0.25 comes from
        // the kept file.
        setAmount(0.9);
        tool()->loadPreset("Mine");
        QCOMPARE(amountOf(), 0.25);
    }

    void saveRefusesNamesThatAreNoPlainFileName()
    {
        // Followed literally, this path would end one level up, beside the filter's folder, and
        // the next one in a sub folder "a". Those are the two places checked.
        savePreset("../escape", 0.4);
        savePreset("a/b", 0.4);
        QVERIFY(!QFile::exists("data/presets/filters/escape"));
        QVERIFY(!QFile::exists(folder() + "a"));
        tool()->initAllPresets();
        QCOMPARE(tool()->getPresetCount(), 0);
        QCOMPARE(m_fixture->messages().size(), 2);
    }

    void missingOrShortPresetIsReportedAndNotApplied_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Cut to five bytes, too few for the amount.
        QTest::newRow("truncated") << "Short" << KelvFilterFixture::amountBytes(0.2).left(5);
        QTest::newRow("empty") << "Empty" << QByteArray();
        // The dash is a mark for the test function: no file is written for this row.
        QTest::newRow("missing") << "Missing" << QByteArray("-");
        // The file exists and its bytes are valid, so the name alone has to be the reason for
        // refusing it.
        QTest::newRow("outside the folder") << "../Outside" << KelvFilterFixture::amountBytes(0.2);
    }
    void missingOrShortPresetIsReportedAndNotApplied()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        tool()->getPresetsPath();
        if (bytes != "-")
            QVERIFY(m_dir->write(folder() + name, bytes));
        setAmount(0.6);
        tool()->loadPreset(name);
        // A preset that fails to load must not leave a half-read or default amount behind.
        QCOMPARE(amountOf(), 0.6);
        QCOMPARE(m_fixture->messages(), QStringList({"Failed: Failed to load preset: " + name}));
    }

    // Names of any script are saved, listed, shown, loaded and deleted.
    void namesInEveryScript()
    {
        const QStringList names = {QString::fromUtf8("Weiß"), QString::fromUtf8("Café doux"),
                                   QString::fromUtf8("柔和-ソフト 부드러움")};
        // The amounts 0.1, 0.2 and 0.3 follow the position in the list, so the check below can
        // work out each from its name.
        for (int i = 0; i < names.size(); ++i)
            savePreset(names[i], 0.1 * (i + 1));
        QVERIFY(m_fixture->messages().isEmpty());
        tool()->initAllPresets();
        QCOMPARE(tool()->getPresetCount(), 3);
        // Sets a language, so that the display names are looked up in the companion files.
        QVERIFY(m_dir->write("settings/config.ini", "language=ja_JP\n"));
        expandPanel();
        const QList<QTableWidgetItem *> shown = items();
        QCOMPARE(shown.size(), 3);
        for (QTableWidgetItem *item : shown) {
            // Role 8888 holds the file name that loading needs, while the item's text is the name
            // for display.
            const QString name = item->data(8888).toString();
            QVERIFY2(names.contains(name), qPrintable(name));
            QCOMPARE(item->text(), name); // the display name read back from its ".name" file
            setAmount(0.9);
            tool()->loadPreset(name);
            QCOMPARE(amountOf(), 0.1 * (names.indexOf(name) + 1));
        }
        for (int i = 0; i < names.size(); ++i) {
            // Asked for anew each time, because a deletion refreshes the table and items from
            // before it may be gone.
            items().first()->setSelected(true);
            QMetaObject::invokeMethod(panel(), "on_deleteButton_clicked");
        }
        // Covers the companion files as well, so a deletion has to remove both.
        QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
        // The delete questions are in this list too, hence the filter instead of a check for an
        // empty list.
        QCOMPARE(m_fixture->messages().filter("Failed").size(), 0);
    }

    // Presets installed by other means are found by their file name alone; names that
    // are no plain file name of the folder, and oversized files, are no presets: they are
    // neither listed nor read nor deleted.
    void installedPresetsByFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("preset");
        QTest::newRow("brackets") << "Soft (warm)" << 8 << true;
        QTest::newRow("dots inside") << "v1.2" << 8 << true;
        // The limit itself is still accepted, and one byte more, in the next row, is not.
        QTest::newRow("largest") << "Big" << int(KelvToolBase::kMaxPresetBytes) << true;
        QTest::newRow("too large") << "Huge" << int(KelvToolBase::kMaxPresetBytes) + 1 << false;
        QTest::newRow("backslash") << "a\\b" << 8 << false;
        QTest::newRow("leading dot") << ".hidden" << 8 << false;
        QTest::newRow("companion") << "x.name" << 8 << false;
    }
    void installedPresetsByFileName()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, preset);
        QByteArray bytes = KelvFilterFixture::amountBytes(0.375);
        // Zeros fill the file up to the size of the row. They follow the amount, so a preset of
        // the largest size still reads as 0.375.
        bytes.append(QByteArray(size - bytes.size(), 0));
        QVERIFY(m_dir->write(folder() + name, bytes));
        tool()->initAllPresets();
        // Listing and reading by name have to agree: a file that is not listed cannot be read by
        // giving its name either.
        QCOMPARE(tool()->getPresetNames().contains(name), preset);
        setAmount(0.5);
        QCOMPARE(tool()->readPreset(name), preset);
        QCOMPARE(amountOf(), preset ? 0.375 : 0.5);
        // Only presets are deleted through the panel.
        expandPanel();
        QCOMPARE(items().size(), preset ? 1 : 0);
        if (preset) {
            items().first()->setSelected(true);
            QMetaObject::invokeMethod(panel(), "on_deleteButton_clicked");
            QVERIFY(!QFile::exists(folder() + name));
        }
    }

    void thumbnailsShowEachPresetOnTheVisiblePart()
    {
        // An amount of 1 inverts the picture fully and 0 leaves it alone, which gives two results
        // that are easy to compute.
        savePreset("Full", 1.0);
        savePreset("None", 0.0);
        // A single byte is too short to be read as parameters, yet the name is a valid one.
        QVERIFY(m_dir->write(folder() + "Broken", QByteArray("\x01", 1)));
        setAmount(0.5);
        expandPanel();
        QCOMPARE(amountOf(), 0.5); // the caller's parameters come back
        const QList<QTableWidgetItem *> shown = items();
        QCOMPARE(shown.size(), 2); // the short file gets no thumbnail
        QCOMPARE(shown.at(0)->data(8888).toString(), QString("Full"));
        // The longer side shrinks from 300 to 120, a factor of 0.4, which takes the height from
        // 200 to 80.
        QCOMPARE(table()->iconSize(), QSize(120, 80));

        // Each thumbnail is the preset's filter over the scaled visible part.
        const QImage scaled = KelvGLTest::patternImage(300, 200).scaled(120, 80, Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation);
        KelvGLTexture2D source(scaled.convertToFormat(QImage::Format_ARGB32), GL_RGBA8, true);
        // The preview uses the parameters the tool holds at the moment, so each preset is read
        // just before its picture is made.
        QVERIFY(tool()->readPreset("None"));
        const QImage none = tool()->getPresetPreview(m_fixture->layer(), &source);
        QVERIFY(tool()->readPreset("Full"));
        const QImage full = tool()->getPresetPreview(m_fixture->layer(), &source);
        QCOMPARE(none.size(), QSize(120, 80));
        // Allows a difference of one step for rounding on the way through the graphics card.
        QVERIFY(KelvGLTest::maxDifference(none, scaled) <= 1);
        QImage inverted = scaled;
        // Colours only: alpha has to stay as it was.
        inverted.invertPixels(QImage::InvertRgb);
        QVERIFY(KelvGLTest::maxDifference(full, inverted) <= 1);
    }

    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSize>("thumb");
        // The longer side is limited to 120 and the other follows in proportion. The 100 x 50
        // picture is below the limit and keeps its size; a part of 100 x 200 shrinks by 0.6 to 60
        // x 120.
        QTest::newRow("scaled") << QSize(300, 200) << QPointF() << QSize(120, 80);
        QTest::newRow("no enlargement") << QSize(100, 50) << QPointF() << QSize(100, 50);
        // Only the 100 x 200 part inside the canvas counts.
        QTest::newRow("partly outside") << QSize(300, 200) << QPointF(-200, 0) << QSize(60, 120);
    }
    void thumbnailSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QPointF, position);
        QFETCH(QSize, thumb);
        // Takes the place of the picture opened in init(). It and its position have to be set
        // before the panel makes its thumbnails.
        m_fixture->open(KelvGLTest::patternImage(picture.width(), picture.height()));
        m_fixture->layer()->setPosition(position);
        savePreset("One", 1.0);
        expandPanel();
        QCOMPARE(table()->iconSize(), thumb);
    }

    void displayNameFollowsConfiguredLanguage()
    {
        // The first "en" line has no name after the colon and must be passed over in favour of the
        // later one. No preset file is needed, since the lookup goes by folder and name.
        QVERIFY(m_dir->write(folder() + "Soft.name", "en:\r\nde_DE:Weich\r\nen:Soft one"));
        const QString path = tool()->getPresetsPath();
        QCOMPARE(KelvFilterPresetsWidget::getDisplayName(path, "Soft"), QString("Soft")); // no language
        QVERIFY(m_dir->write("settings/config.ini", "language=en\n"));
        QCOMPARE(KelvFilterPresetsWidget::getDisplayName(path, "Soft"), QString("Soft one"));
        // The new setting counts from the next call on. There is no Korean entry in the file, so
        // the file name is shown.
        QVERIFY(m_dir->write("settings/config.ini", "language=ko_KR\n"));
        QCOMPARE(KelvFilterPresetsWidget::getDisplayName(path, "Soft"), QString("Soft"));
        QCOMPARE(KelvFilterPresetsWidget::getDisplayName(path, "Absent"), QString("Absent"));
    }

    void renameMovesBothFilesAndRefusesPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("plain") << "Renamed one" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("sub folder") << "a/b" << false;
        // Valid as a name but taken: renaming must not overwrite another preset.
        QTest::newRow("other preset") << "Other" << false;
    }
    void renameMovesBothFilesAndRefusesPaths()
    {
        QFETCH(QString, name);
        QFETCH(bool, renamed);
        savePreset("Mine", 0.25);
        savePreset("Other", 0.75);
        expandPanel();
        QTableWidgetItem *item = items().first();
        QCOMPARE(item->data(8888).toString(), QString("Mine"));
        m_fixture->messages().clear();
        // Setting the text signals a changed item, as an edit in the table does, and so starts the
        // rename. The blanks around the name have to be trimmed: " Renamed one " becomes the file
        // "Renamed one".
        item->setText(" " + name + " ");
        QCOMPARE(QFile::exists(folder() + "Mine"), !renamed);
        // Holds in each row, above all in the one that aims at this very name.
        QCOMPARE(m_dir->read(folder() + "Other"), KelvFilterFixture::amountBytes(0.75));
        if (renamed) {
            QCOMPARE(m_dir->read(folder() + name), KelvFilterFixture::amountBytes(0.25));
            QVERIFY(m_dir->read(folder() + name + ".name").startsWith("en:" + name.toUtf8() + "\r\nzh_CN:"));
            // The stored file name has to follow, or later loading and deleting through this item
            // would look for the old file.
            QCOMPARE(item->data(8888).toString(), name);
            QVERIFY(m_fixture->messages().isEmpty());
        } else {
            // The cell goes back to the old name. That is a changed text as well, but it must not
            // start another rename: one message is expected below.
            QCOMPARE(item->text(), QString("Mine"));
            QCOMPARE(m_dir->read(folder() + "Mine.name").left(9), QByteArray("en:Mine\r\n"));
            QCOMPARE(m_fixture->messages(), QStringList({"Failed: Failed to rename preset to: " + name}));
        }
    }

    void renameWithoutNameFileLeavesAnEmptyOne()
    {
        savePreset("Mine", 0.25);
        // As with a preset that was copied into the folder without its companion file.
        QVERIFY(QFile::remove(folder() + "Mine.name"));
        expandPanel();
        items().first()->setText("Fresh");
        QVERIFY(QFile::exists(folder() + "Fresh.name"));
        QCOMPARE(m_dir->read(folder() + "Fresh.name"), QByteArray());
    }

    void hoverPreviewsAndClickKeeps()
    {
        savePreset("Quarter", 0.25);
        setAmount(0.5);
        expandPanel();
        QTableWidgetItem *item = items().first();
        // Entering the panel comes before entering an item, and leaving brings back the 0.5 from
        // before. The second round adds a click, after which leaving keeps 0.25.
        QMetaObject::invokeMethod(panel(), "onEnteredIn");
        QMetaObject::invokeMethod(panel(), "onItemEntered", Q_ARG(QTableWidgetItem *, item));
        QCOMPARE(amountOf(), 0.25);
        QMetaObject::invokeMethod(panel(), "onLeftOut");
        QCOMPARE(amountOf(), 0.5);
        QMetaObject::invokeMethod(panel(), "onEnteredIn");
        QMetaObject::invokeMethod(panel(), "onItemEntered", Q_ARG(QTableWidgetItem *, item));
        QMetaObject::invokeMethod(panel(), "onItemClicked", Q_ARG(QTableWidgetItem *, item));
        QMetaObject::invokeMethod(panel(), "onLeftOut");
        QCOMPARE(amountOf(), 0.25);
    }

    void deleteRemovesSelectedPresetAndRefreshes()
    {
        savePreset("Gone", 0.25);
        savePreset("Stays", 0.75);
        expandPanel();
        m_fixture->messages().clear();
        // Nothing is selected yet, so there is an error and no question.
        QMetaObject::invokeMethod(panel(), "on_deleteButton_clicked");
        QCOMPARE(m_fixture->messages(), QStringList({"Error: Please select a preset to delete."}));
        items().first()->setSelected(true);
        // With No the files stay, and the same preset can then be deleted with Yes.
        m_reply = QMessageBox::No;
        QMetaObject::invokeMethod(panel(), "on_deleteButton_clicked");
        QVERIFY(QFile::exists(folder() + "Gone"));
        m_reply = QMessageBox::Yes;
        items().first()->setSelected(true);
        QMetaObject::invokeMethod(panel(), "on_deleteButton_clicked");
        QVERIFY(!QFile::exists(folder() + "Gone") && !QFile::exists(folder() + "Gone.name"));
        // The list is not read again by the test, so the deletion itself has to refresh it, and
        // the table with it.
        QCOMPARE(tool()->getPresetNames(), QStringList({"Stays"}));
        QCOMPARE(items().size(), 1);
    }
};

// The tests need widgets, so the main() made here creates a full application object. The include
// supplies the meta-object code through which the private slots are found and run as tests.
QTEST_MAIN(TestKelvFilterPresets)
#include "tst_kelvfilterpresets.moc"
