#ifndef KELVTOOLHOME_H
#define KELVTOOLHOME_H

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

// A home of its own for a tool that starts the program as a user does: the picture wall
// shows its Pictures folder, and nothing of the user's settings takes part. Made before
// the application object, which it asks to share GL contexts as the program's does.
class KelvToolHome
{
public:
    KelvToolHome()
        : m_home(QDir::temp().filePath(QStringLiteral("kelvari-XXXXXX")))
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

    bool isValid() const { return m_home.isValid(); }
    QString filePath(const QString &name) const { return m_home.filePath(name); }

    // The Pictures folder, made when missing.
    QString pictures() const
    {
        const QString folder = m_home.filePath(QStringLiteral("Pictures"));
        QDir().mkpath(folder);
        return folder;
    }

private:
    QTemporaryDir m_home;
};

// Lets the program run for a while, as a window settles before it is grabbed.
inline void kelvSettle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

#endif // KELVTOOLHOME_H
