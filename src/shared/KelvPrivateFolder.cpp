#include "KelvPrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr mode_t kPrivateMode = 0700;
// Tries at a name nobody can foresee before giving up.
constexpr int kUnforeseenTries = 8;

// Folders of the user's under names nobody can foresee start so, their uid and a dash following.
QByteArray unforeseenPrefix()
{
    return "kelvari-runtime-" + QByteArray::number(::geteuid()) + '-';
}

QByteArray unforeseenName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = unforeseenPrefix();
    for (int i = 0; i < 16; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof(letters) - 1))];
    return name;
}

// The names in the folder of the user's folders under names nobody can foresee, in order.
QList<QByteArray> unforeseenNames(int parent)
{
    QList<QByteArray> names;
    // A handle of the listing's own: a copy of the folder's would share its place in the
    // listing, which an earlier listing left at the end.
    const int handle = ::openat(parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = handle < 0 ? nullptr : ::fdopendir(handle);
    if (!entries) {
        if (handle >= 0)
            ::close(handle);
        return names;
    }
    const QByteArray prefix = unforeseenPrefix();
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix))
            names << name;
    }
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

bool isPrivate(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & 0777) == kPrivateMode;
}

} // namespace

KelvPrivateFolder::KelvPrivateFolder(const QString &path, bool create)
{
    const QFileInfo info(QDir::cleanPath(path));
    const int parent = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    *this = openAt(parent, QFile::encodeName(info.fileName()), create);
    ::close(parent);
}

KelvPrivateFolder::KelvPrivateFolder(KelvPrivateFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

KelvPrivateFolder &KelvPrivateFolder::operator=(KelvPrivateFolder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

KelvPrivateFolder::~KelvPrivateFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

KelvPrivateFolder KelvPrivateFolder::openAt(int parent, const QByteArray &name, bool create)
{
    KelvPrivateFolder folder;
    if (name.isEmpty() || name.contains('/'))
        return folder;
    const bool made = create && ::mkdirat(parent, name.constData(), kPrivateMode) == 0;
    folder.m_fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder.m_fd < 0)
        return folder;
    // The user's mask may have taken bits off a folder made here: its mode is set whole.
    struct stat status {};
    if (made && ::fstat(folder.m_fd, &status) == 0 && status.st_uid == ::geteuid())
        ::fchmod(folder.m_fd, kPrivateMode);
    if (!isPrivate(folder.m_fd)) {
        ::close(folder.m_fd);
        folder.m_fd = -1;
    }
    return folder;
}

KelvPrivateFolder KelvPrivateFolder::unforeseenIn(int parent)
{
    // One made by an earlier start is taken again, so that starts still find each other;
    // the first by name, that all starts take the same.
    const QList<QByteArray> names = unforeseenNames(parent);
    for (const QByteArray &name : names) {
        KelvPrivateFolder folder = openAt(parent, name, false);
        if (folder.isValid())
            return folder;
    }
    for (int i = 0; i < kUnforeseenTries; ++i) {
        KelvPrivateFolder folder = openAt(parent, unforeseenName(), true);
        if (folder.isValid())
            return folder;
    }
    return {};
}

std::vector<KelvPrivateFolder> KelvPrivateFolder::usersFoldersIn(int parent)
{
    QList<QByteArray> names{QFile::encodeName(fallbackName())};
    names += unforeseenNames(parent);
    std::vector<KelvPrivateFolder> folders;
    for (const QByteArray &name : std::as_const(names)) {
        KelvPrivateFolder folder = openAt(parent, name, false);
        if (folder.isValid())
            folders.push_back(std::move(folder));
    }
    return folders;
}

std::vector<KelvPrivateFolder> KelvPrivateFolder::temporaryFolders()
{
    const int temporary = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temporary < 0)
        return {};
    std::vector<KelvPrivateFolder> folders = usersFoldersIn(temporary);
    ::close(temporary);
    return folders;
}

KelvPrivateFolder KelvPrivateFolder::runtime(const InUse &inUse)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        KelvPrivateFolder folder(runtime);
        if (folder.isValid())
            return folder;
    }
    const int temporary = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temporary < 0)
        return {};
    // The usual name may have come free since an earlier start took another folder.
    KelvPrivateFolder folder;
    if (inUse) {
        for (KelvPrivateFolder &candidate : usersFoldersIn(temporary)) {
            if (inUse(candidate)) {
                folder = std::move(candidate);
                break;
            }
        }
    }
    if (!folder.isValid())
        folder = openAt(temporary, QFile::encodeName(fallbackName()), true);
    if (!folder.isValid())
        folder = unforeseenIn(temporary);
    ::close(temporary);
    return folder;
}

QString KelvPrivateFolder::fallbackName()
{
    // The name the toolkit's own fallback uses, shared with the user's other programs.
    const uid_t uid = ::geteuid();
    char buffer[4096];
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer, sizeof(buffer), &found) == 0 && found && found->pw_name[0]
        && !std::strchr(found->pw_name, '/'))
        return QStringLiteral("runtime-") + QFile::decodeName(found->pw_name);
    return QStringLiteral("runtime-") + QString::number(uid);
}

QString KelvPrivateFolder::path() const
{
    // The process's link to the open handle: whatever lives at the folder's name now,
    // what is made or opened here lands in the folder that was checked.
    return m_fd < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

QString KelvPrivateFolder::filePath(const QString &name) const
{
    return m_fd < 0 ? QString() : path() + QLatin1Char('/') + name;
}

bool KelvPrivateFolder::isSameAs(const KelvPrivateFolder &other) const
{
    struct stat mine {};
    struct stat theirs {};
    return m_fd >= 0 && other.m_fd >= 0 && ::fstat(m_fd, &mine) == 0 && ::fstat(other.m_fd, &theirs) == 0
           && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}
