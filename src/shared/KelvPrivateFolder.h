#ifndef KELVPRIVATEFOLDER_H
#define KELVPRIVATEFOLDER_H

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// A folder that only the user can reach: a directory (not a link) that the user owns,
// with mode 0700, checked through the handle that stays open. Its paths go through that
// handle, so a folder renamed or replaced after the check is never used in its place.
class KelvPrivateFolder
{
public:
    // Opens path when it is such a folder; with create, a missing one is made 0700 first.
    explicit KelvPrivateFolder(const QString &path, bool create = false);
    KelvPrivateFolder(KelvPrivateFolder &&other) noexcept;
    KelvPrivateFolder &operator=(KelvPrivateFolder &&other) noexcept;
    KelvPrivateFolder(const KelvPrivateFolder &) = delete;
    KelvPrivateFolder &operator=(const KelvPrivateFolder &) = delete;
    ~KelvPrivateFolder();

    // Whether a folder is the one the user's programs use now.
    using InUse = std::function<bool(const KelvPrivateFolder &)>;

    // The user's runtime folder when XDG_RUNTIME_DIR names one of theirs alone. Else, in
    // the temporary folder: the first folder of the user's alone that inUse accepts
    // ("runtime-<user>", then those under names nobody can foresee, by name); else
    // "runtime-<user>", made when missing; else, when another user holds that name, a
    // folder of the user's under a name nobody can foresee.
    static KelvPrivateFolder runtime(const InUse &inUse = {});
    // The name of the runtime folder in the temporary folder when XDG_RUNTIME_DIR is unset.
    static QString fallbackName();

    bool isValid() const { return m_fd >= 0; }
    // Reaches the checked folder itself; empty when not valid.
    QString path() const;
    QString filePath(const QString &name) const;
    // Who the entry name is: none, a file (not a link) that the user owns, or anything
    // else. Looked at once, through one handle: an entry that goes and comes back between
    // two looks is never read as both.
    enum class Entry { None, UsersFile, Other };
    Entry entry(const QString &name) const;
    // The first maxBytes bytes of the user's file name, read through the handle that was
    // checked; none when it is not such a file. Nothing is made, locked or changed.
    std::optional<QByteArray> readUsersFile(const QString &name, int maxBytes) const;

private:
    KelvPrivateFolder() = default;
    static KelvPrivateFolder openAt(int parent, const QByteArray &name, bool create);
    static KelvPrivateFolder unforeseenIn(int parent);
    static KelvPrivateFolder usedIn(int parent, const InUse &inUse);
    // A handle of the user's file name (no link), or -1 with errno telling why.
    int openUsersFile(const QString &name) const;

    int m_fd = -1;
};

#endif // KELVPRIVATEFOLDER_H
