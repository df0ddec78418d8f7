#ifndef KELVFUZZSETUP_H
#define KELVFUZZSETUP_H

#include "KelvGLContext.h"
#include "KelvMessageSink.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// What every fuzz target needs once: an application object, a private folder as the
// current directory (settings, logs and presets are relative to it), questions and
// messages answered without a window, and, for readers that build textures, the
// process's GL context (run under xvfb-run -a).
inline void kelvFuzzSetup(int *argc, char ***argv, bool needsGL)
{
    // Both live until the process ends: libFuzzer leaves through exit(), and static
    // destructors would tear the application down before the library's singletons.
    static QApplication *application = new QApplication(*argc, *argv);
    static QTemporaryDir *folder = new QTemporaryDir;
    Q_UNUSED(application);
    QDir::setCurrent(folder->path());
    KelvMessageSink::getInstance()->setMessageHandler(
        [](const KelvMessageSink::Message &) { return QMessageBox::Ok; });
    KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return int(QDialog::Rejected); });
    if (needsGL && !KelvGLContext::getInstance()->makeCurrent())
        abort(); // no X server: nothing this target reads can be built
}

inline QByteArray kelvFuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

#endif // KELVFUZZSETUP_H
