#ifndef KELVPRIVATEFOLDER_H
#define KELVPRIVATEFOLDER_H

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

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
    // the temporary folder: the first of the user's folders there (temporaryFolders())
    // that inUse accepts; else "runtime-<user>", made when missing; else, when another
    // user holds that name, a folder of the user's under a name nobody can foresee.
    static KelvPrivateFolder runtime(const InUse &inUse = {});
    // The user's folders alone in the temporary folder that starts look in when no
    // runtime folder is set, in the order they look: "runtime-<user>", then those under
    // names nobody can foresee, by name.
    static std::vector<KelvPrivateFolder> temporaryFolders();
    // The name of the runtime folder in the temporary folder when XDG_RUNTIME_DIR is unset.
    static QString fallbackName();

    bool isValid() const { return m_fd >= 0; }
    // The open folder, which names are looked up in (openat and the like); -1 when not valid.
    int handle() const { return m_fd; }
    // Whether both are the same folder, whatever their names.
    bool isSameAs(const KelvPrivateFolder &other) const;
    // Reaches the checked folder itself; empty when not valid.
    QString path() const;
    QString filePath(const QString &name) const;

private:
    KelvPrivateFolder() = default;
    static KelvPrivateFolder openAt(int parent, const QByteArray &name, bool create);
    static KelvPrivateFolder unforeseenIn(int parent);
    static std::vector<KelvPrivateFolder> usersFoldersIn(int parent);

    int m_fd = -1;
};

#endif // KELVPRIVATEFOLDER_H
