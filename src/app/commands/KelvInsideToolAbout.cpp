/*
 * Shows the shared About box in the middle of the area covered by all screens, creating no
 * document change.
 */
#include "KelvInsideToolAbout.h"

#include "KelvAboutWidget.h"
#include "KelvGpuManager.h"

#include <QGuiApplication>
#include <QScreen>

KelvInsideToolAbout::KelvInsideToolAbout(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("6D0CF246-9686-4d15-9918-59DDD994A401"), QStringLiteral("About"),
                                  QStringLiteral("About")})
{
}

void KelvInsideToolAbout::active(KelvContext *, IKelvUIManager *)
{
    KelvAboutWidget *box = KelvAboutWidget::getInstance(KelvGpuManager::getInstance()->getVendor().toUpper(), nullptr);
    box->show();
    // Moved after show, because a window's size may not be settled before it is first shown.
    box->move(centredOn(virtualDesktop(), box->size()));
    // It takes the keyboard, for its Escape: the window system gives a tool window none.
    box->raise();
    box->activateWindow();
}

QPoint KelvInsideToolAbout::centredOn(const QRect &desktop, const QSize &box)
{
    // The desktop's origin counts, as it can be negative: a 3840 by 1080 desktop starting at
    // (-1920, 0) puts a 400 by 300 box at (-200, 390).
    return QPoint(desktop.x() + (desktop.width() - box.width()) / 2,
                  desktop.y() + (desktop.height() - box.height()) / 2);
}

QRect KelvInsideToolAbout::virtualDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}
