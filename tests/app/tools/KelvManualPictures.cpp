// Takes the quick-start guide's pictures of the real program's windows: the program is
// started as a user starts it, from a copy of the built application folder, on a photo
// with a few more in the picture wall, and each window is grabbed as it shows. Run under
// an X server of 1600 x 1000 (xvfb-run); scripts/make-manual-pictures.sh runs it and
// shrinks the pictures into docs/manual/pictures/.
//
//   kelv_manual_pictures <application folder> <photo folder> <output folder>
//
// The photo folder must hold Aqua.jpg, Garden.jpg, LadyBird.jpg and YellowFlower.jpg.
// Windows that list files show their whole paths: the photos lie in folders whose names
// tell the reader what they hold, "Holiday photos" and "Exposures" (three exposures of
// Garden.jpg for Merge to HDR), made in the system's temporary folder for the run.

#include "KelvActionManager.h"
#include "KelvChooserAnswer.h"
#include "KelvInputDialog.h"
#include "KelvLayersWidget.h"
#include "KelvMessageSink.h"
#include "KelvRawUI.h"
#include "KelvSettingsDialog.h"
#include "KelvStartedProgram.h"
#include "KelvTestDngWriter.h"
#include "KelvToolHDR.h"
#include "KelvToolHDRWidget.h"
#include "KelvToolHome.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWelcomeScreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <QSettings>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

const QStringList kPhotos{QStringLiteral("Aqua.jpg"), QStringLiteral("Garden.jpg"), QStringLiteral("LadyBird.jpg"),
                          QStringLiteral("YellowFlower.jpg")};

// A folder of the system's temporary folder under a name that means something to the
// reader of the pictures, made for this run alone and removed after it.
class ShownFolder
{
public:
    explicit ShownFolder(const QString &name)
        : m_path(QDir::temp().filePath(name))
    {
        // Made here or not at all: a folder of that name that is there already is another's.
        m_made = QDir().mkdir(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!m_made)
            std::fprintf(stderr, "%s is there already: remove it, then run again\n", qPrintable(m_path));
    }
    ~ShownFolder()
    {
        if (m_made)
            QDir(m_path).removeRecursively();
    }
    ShownFolder(const ShownFolder &) = delete;
    ShownFolder &operator=(const ShownFolder &) = delete;

    bool isValid() const { return m_made; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_made = false;
};

// The photo as the camera would have taken it `stops` exposure values brighter (darker
// when negative): its light scaled by 2^stops, read through a display curve of 2.2.
QImage exposed(const QImage &photo, double stops)
{
    std::array<uchar, 256> level{};
    for (int value = 0; value < 256; ++value) {
        const double light = std::pow(value / 255.0, 2.2) * std::pow(2.0, stops);
        level[size_t(value)] = uchar(qBound(0.0, std::pow(light, 1 / 2.2) * 255.0 + 0.5, 255.0));
    }
    QImage image = photo.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(level[size_t(qRed(line[x]))], level[size_t(qGreen(line[x]))], level[size_t(qBlue(line[x]))]);
    }
    return image;
}

class Pictures
{
public:
    explicit Pictures(const QString &output)
        : m_output(output)
    {
    }

    bool save(const QImage &image, const char *name, int width = 0)
    {
        const QImage shown = width > 0 && image.width() > width ? image.scaledToWidth(width, Qt::SmoothTransformation)
                                                                 : image;
        const QString path = m_output.filePath(QLatin1String(name));
        if (shown.isNull() || !shown.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_failed = true;
            return false;
        }
        std::fprintf(stderr, "wrote %s\n", qPrintable(path));
        return true;
    }

    bool failed() const { return m_failed; }

private:
    QDir m_output;
    bool m_failed = false;
};

void trigger(const char *name)
{
    if (QAction *action = KelvActionManager::getInstance()->getActionByName(QLatin1String(name)))
        action->trigger();
    else
        std::fprintf(stderr, "no action %s\n", name);
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage grabWindow(QWidget *window)
{
    return window->grab().toImage();
}

// The window of the current filter's panel: the one with the presets button.
QWidget *filterPanel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text() == QLatin1String("Presets>>>"))
                return button->window();
        }
    }
    return nullptr;
}

void clickButton(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == text) {
            button->click();
            return;
        }
    }
    std::fprintf(stderr, "no button %s\n", qPrintable(text));
}

// The part of the outer window from the widget's top left to the window's right edge,
// `above` pixels higher.
QImage grabToRightEdge(QWidget *outer, QWidget *part, int above)
{
    const QPoint corner = part->mapTo(outer, QPoint(0, -above));
    return outer->grab(QRect(corner, QSize(outer->width() - corner.x(), part->height() + above))).toImage();
}

// A camera-raw file of a photo: its pixels as linear samples, as a camera would store them.
bool writeRawOf(const QString &photo, const QString &raw)
{
    const QImage picture = QImage(photo).scaledToWidth(1200, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    KelvTestDngWriter writer;
    writer.layout = KelvTestDngWriter::Linear;
    writer.width = picture.width();
    writer.height = picture.height();
    writer.asShotNeutral = {0.5f, 1.0f, 0.7f};
    writer.sample = [&picture](int row, int col, int plane) {
        const QRgb pixel = picture.pixel(col, row);
        const int value = plane == 0 ? qRed(pixel) : plane == 1 ? qGreen(pixel) : qBlue(pixel);
        // Undo the display curve roughly: raw samples are linear.
        const double linear = std::pow(value / 255.0, 2.2);
        const double neutral = plane == 0 ? 0.5 : plane == 1 ? 1.0 : 0.7;
        return uint16_t(qBound(0.0, linear * neutral * 65535.0, 65535.0));
    };
    return writer.write(raw);
}

} // namespace

int main(int argc, char **argv)
{
    const KelvToolHome home;
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4 || !home.isValid()) {
        std::fprintf(stderr, "usage: kelv_manual_pictures <application folder> <photo folder> <output folder>\n");
        return 2;
    }
    const ShownFolder holiday(QStringLiteral("Holiday photos"));
    const ShownFolder exposures(QStringLiteral("Exposures"));
    if (!holiday.isValid() || !exposures.isValid())
        return 1;
    const QString pictures = holiday.path();
    for (const QString &photo : kPhotos) {
        if (!QFile::copy(QDir(arguments[2]).filePath(photo), QDir(pictures).filePath(photo))) {
            std::fprintf(stderr, "no %s in %s\n", qPrintable(photo), qPrintable(arguments[2]));
            return 1;
        }
    }
    // Three exposures of one scene, a stop apart, as a camera brackets them; numbered, as
    // the dialog lists them by name.
    const QImage garden(QDir(pictures).filePath(QStringLiteral("Garden.jpg")));
    const QStringList bracketed{exposures.filePath(QStringLiteral("Garden 1 -1EV.jpg")),
                                exposures.filePath(QStringLiteral("Garden 2 0EV.jpg")),
                                exposures.filePath(QStringLiteral("Garden 3 +1EV.jpg"))};
    for (int shot = 0; shot < int(bracketed.size()); ++shot) {
        if (!exposed(garden, shot - 1).save(bracketed[shot], "JPEG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(bracketed[shot]));
            return 1;
        }
    }
    // The picture wall shows the holiday photos, as the folder the user chose last.
    QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).setValue(QStringLiteral("PictureWall"), pictures);
    QDir().mkpath(arguments[3]);
    Pictures out(arguments[3]);

    // The welcome screen, as the first start shows it.
    KelvMessageSink *sink = KelvMessageSink::getInstance();
    QStringList presetNames;
    sink->setDialogHandler([&out, &presetNames](QDialog *dialog) {
        if (auto *input = qobject_cast<KelvInputDialog *>(dialog)) {
            if (presetNames.isEmpty())
                return int(QDialog::Rejected);
            input->setTextValue(presetNames.takeFirst());
            return int(QDialog::Accepted);
        }
        dialog->show();
        kelvSettle(800);
        if (dialog->findChild<KelvWelcomeScreen *>())
            out.save(grabWindow(dialog), "welcome-screen.png");
        else if (auto *develop = qobject_cast<KelvRawUI *>(dialog))
            out.save(grabWindow(develop), "raw-develop.png", 1000);
        dialog->hide();
        return int(QDialog::Rejected);
    });
    // A message would wait for its user: it is told on standard error.
    sink->setMessageHandler([](const KelvMessageSink::Message &message) {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
        return QMessageBox::Discard; // a changed picture is given up

    });
    KelvStartedProgram program;
    const QString photo = QDir(pictures).filePath(QStringLiteral("LadyBird.jpg"));
    if (!program.start(QFileInfo(arguments[1]).absoluteFilePath(), QStringLiteral("en"), QStringLiteral("Metro"), photo,
                       {{QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("true")}})) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    QWidget *outer = program.outerWindow();
    KelvUI *ui = KelvUI::getInstance();
    kelvSettle(2500);
    outer->setWindowTitle(QStringLiteral("Kelvari - LadyBird.jpg"));
    kelvSettle(200);
    out.save(grabWindow(outer), "main-window.png", 1000);

    // A filter's panel with its presets, previewed on the canvas.
    trigger("Digital Color Filter");
    kelvSettle(1500);
    if (QWidget *panel = filterPanel()) {
        // Three presets of the user's, each of another filter type, then the list shown.
        presetNames = QStringList{QStringLiteral("Warm"), QStringLiteral("Cool"), QStringLiteral("Soft")};
        const int names = int(presetNames.size());
        QComboBox *type = panel->findChildren<QComboBox *>().value(1);
        clickButton(panel, QStringLiteral("Presets>>>"));
        for (int preset = 0; preset < names; ++preset) {
            if (type)
                type->setCurrentIndex(preset % type->count());
            kelvSettle(500);
            clickButton(panel, QStringLiteral("+"));
            kelvSettle(500);
        }
        if (type)
            type->setCurrentIndex(0);
        panel->move(560, 80);
    }
    kelvSettle(2500);
    // The panel is a window of its own over the main window.
    out.save(grabScreen(), "filter-panel.png", 1000);
    QTest::keyClick(outer, Qt::Key_Escape);
    kelvSettle(500);

    // Settings.
    trigger("Settings");
    kelvSettle(800);
    if (auto *settings = ui->findChild<KelvSettingsDialog *>()) {
        out.save(grabWindow(settings->window()), "settings.png");
        settings->window()->hide();
    }

    // Merge to HDR with the three exposures.
    trigger("Merge to HDR");
    kelvSettle(800);
    if (auto *hdr = ui->findChild<KelvToolHDR *>()) {
        for (const QString &shot : bracketed)
            hdr->addFile(shot);
        kelvSettle(800);
    }
    if (auto *form = outer->findChild<KelvToolHDRWidget *>(); form && form->isVisible()) {
        out.save(grabWindow(form->window()), "hdr-merge.png");
        form->on_cancelBtn_clicked();
    }

    // Batch mode.
    trigger("Batch");
    kelvSettle(1000);
    answerChoosersWith(KelvMessageSink::Directory, {pictures});
    if (auto *add = outer->findChild<QPushButton *>(QStringLiteral("addFolderBtn")))
        add->click();
    sink->setQueryHandler({});
    kelvSettle(2500);
    outer->setWindowTitle(QStringLiteral("Kelvari - Aqua.jpg"));
    kelvSettle(200);
    out.save(grabWindow(outer), "batch.png", 1000);
    ui->batchFinished();
    kelvSettle(800);

    // Layers: a copy of the photo above it with a mask.
    ui->loadFile(photo);
    kelvSettle(1500);
    KelvLayersWidget *layers = ui->sideBar()->layersWidget();
    layers->duplicateLayer();
    kelvSettle(300);
    layers->createLayerMask();
    kelvSettle(800);
    out.save(grabToRightEdge(outer, layers->parentWidget(), 30), "layers.png");

    // The develop dialog of a camera-raw file.
    const QString raw = home.filePath(QStringLiteral("Garden.dng"));
    if (writeRawOf(QDir(pictures).filePath(QStringLiteral("Garden.jpg")), raw))
        ui->loadFile(raw);
    kelvSettle(500);
    sink->setDialogHandler({});
    return out.failed() ? 1 : 0;
}
