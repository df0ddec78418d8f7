// Makes the Theme page's preview of a skin: a screenshot of the program in that skin,
// started as a user starts it from a copy of the built application folder, on a drawn
// landscape with a few more in the picture wall. Run under an X server (xvfb-run);
// scripts/make-skin-previews.sh runs it for every shipped skin.
//
//   kelv_skin_preview <application folder> <skin> <preview.png>

#include "KelvStartedProgram.h"
#include "KelvToolHome.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kPreviewWidth = 400;
constexpr int kSettleMs = 2500;
constexpr int kTitleMs = 100;

// A landscape at dusk: sky, sun, two ranges of hills and a lake, tinted by `hue`.
QImage landscape(int hue)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 520);
    sky.setColorAt(0, QColor::fromHsv(hue, 150, 120));
    sky.setColorAt(1, QColor::fromHsv((hue + 30) % 360, 120, 250));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 180));
    painter.drawEllipse(QPointF(820, 330), 70, 70);
    const QColor hills[] = {QColor::fromHsv((hue + 200) % 360, 90, 110), QColor::fromHsv((hue + 140) % 360, 140, 70)};
    for (int range = 0; range < 2; ++range) {
        QPainterPath ridge(QPointF(0, 800));
        for (int x = 0; x <= 1200; x += 100)
            ridge.lineTo(x, 420 + range * 80 + ((x * (7 + range * 5)) % 130));
        ridge.lineTo(1200, 800);
        painter.setBrush(hills[range]);
        painter.drawPath(ridge);
    }
    QLinearGradient lake(0, 640, 0, 800);
    lake.setColorAt(0, QColor::fromHsv((hue + 180) % 360, 120, 150));
    lake.setColorAt(1, QColor::fromHsv((hue + 200) % 360, 160, 60));
    painter.fillRect(0, 640, 1200, 160, lake);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    const KelvToolHome home;
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4 || !home.isValid()) {
        std::fprintf(stderr, "usage: kelv_skin_preview <application folder> <skin> <preview.png>\n");
        return 2;
    }
    const QString pictures = home.pictures();
    for (int i = 0; i < 6; ++i)
        landscape(20 + i * 50).save(QStringLiteral("%1/landscape-%2.jpg").arg(pictures).arg(i), "JPEG", 90);

    KelvStartedProgram program;
    const QString picture = pictures + QStringLiteral("/landscape-0.jpg");
    if (!program.start(arguments[1], QStringLiteral("en"), arguments[2], picture)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    kelvSettle(kSettleMs);
    // The title names the picture by its file name, not by this run's temporary folder.
    program.outerWindow()->setWindowTitle(QStringLiteral("Kelvari - ") + QFileInfo(picture).fileName());
    kelvSettle(kTitleMs);
    const QImage shot = program.outerWindow()->grab().toImage();
    const QImage preview = shot.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation);
    if (!preview.save(arguments[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
