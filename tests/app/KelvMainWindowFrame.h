#ifndef KELVMAINWINDOWFRAME_H
#define KELVMAINWINDOWFRAME_H

#include "KelvMessageSink.h"
#include "KelvTestDir.h"
#include "KelvTitleWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

// Shows the main window in its outer frame, as the program does at start-up. Like the
// main window, the frame lives until the process ends.
inline KelvWidget *kelvShowMainWindowFrame()
{
    KelvUI *window = KelvUI::getInstance();
    auto *frame = new KelvWidget(window, window->mainMenuBar(), KelvTitleWidget::TitleButtonFlag(15));
    frame->resize(1280, 800);
    frame->show();
    return frame;
}

// Copies a built plug-in into the application folder's plugin/<folder>/, where the
// program loads it from.
inline bool kelvInstallPlugin(const KelvTestDir &dir, const QString &folder, const QString &plugin)
{
    const QString target = dir.filePath(QStringLiteral("plugin/") + folder);
    return QDir().mkpath(target) && QFile::copy(plugin, target + QLatin1Char('/') + QFileInfo(plugin).fileName());
}

// Messages the test does not expect are warned about and answered with OK.
inline void kelvWarnOfUnexpectedMessages()
{
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &message) {
        qWarning("unexpected message: %s", qPrintable(message.text));
        return QMessageBox::Ok;
    });
}

#endif // KELVMAINWINDOWFRAME_H
