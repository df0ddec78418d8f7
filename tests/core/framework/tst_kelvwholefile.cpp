#include "KelvFullDisk.h"
#include "KelvWholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

int fileMode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Files replaced whole or not at all: what a failed write leaves, and the permissions of
// the file written.
class TestKelvWholeFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        for (const QString &name : files())
            QFile::remove(path(name));
    }

    // A replaced file keeps its permissions; a new one gets what the umask allows.
    void keepsPermissions()
    {
        const QString kept = path(QStringLiteral("kept"));
        QVERIFY(KelvWholeFile::write(kept, QByteArray("old")));
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
        QVERIFY(KelvWholeFile::write(kept, QByteArray("new and longer")));
        QCOMPARE(contents(kept), QByteArray("new and longer"));
        QCOMPARE(fileMode(kept), 0640);

        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString fresh = path(QStringLiteral("fresh"));
        QVERIFY(KelvWholeFile::write(fresh, QByteArray("x")));
        QCOMPARE(fileMode(fresh), int(0666 & ~mask));
        QCOMPARE(files(), QStringList({QStringLiteral("fresh"), QStringLiteral("kept")}));
    }

    // Every way a write fails is told, and leaves the file there as it was with nothing
    // beside it.
    void failureKeepsTheFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the filler fails half-way") << "filler";
        QTest::newRow("a full disk") << "full";
        QTest::newRow("a full disk under a small file") << "small";
    }
    void failureKeepsTheFile()
    {
        QFETCH(QString, how);
        const QString target = path(QStringLiteral("target"));
        const QByteArray before(100, 'a');
        QVERIFY(KelvWholeFile::write(target, before));
        const QByteArray big(64 * 1024, 'b');
        bool written = true;
        if (how == QLatin1String("full") || how == QLatin1String("small")) {
            const KelvFullDisk full(how == QLatin1String("full") ? 1024 : 10);
            written = KelvWholeFile::write(target, how == QLatin1String("full") ? big : before + before);
        } else {
            written = KelvWholeFile::write(target, [&](QIODevice *device) {
                device->write(big);
                return false;
            });
        }
        QVERIFY(!written);
        QCOMPARE(contents(target), before);
        QCOMPARE(files(), QStringList({QStringLiteral("target")}));
    }

    // Nothing is made where the folder is missing.
    void missingFolderFails()
    {
        QVERIFY(!KelvWholeFile::write(path(QStringLiteral("missing/file")), QByteArray("x")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
    }
};

QTEST_GUILESS_MAIN(TestKelvWholeFile)
#include "tst_kelvwholefile.moc"
