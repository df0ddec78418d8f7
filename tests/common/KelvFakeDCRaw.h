#ifndef KELVFAKEDCRAW_H
#define KELVFAKEDCRAW_H

#include "KelvDCRawProgram.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in dcraw in an application folder of its own, made the folder dcraw is looked
// up in for the life of the object. It records every call as a line: the argument count,
// then each argument in brackets. "-e" writes the preview set, "-c" the development set,
// "-i" exits with the identification code set (0 at first). A hanging stand-in sleeps
// until it is killed.
class KelvFakeDCRaw
{
public:
    KelvFakeDCRaw()
    {
        write(QStringLiteral("dcraw"), QByteArray(R"sh(#!/bin/sh
dir=$(dirname "$0")
{ printf '%s' "$#"; for a in "$@"; do printf ' [%s]' "$a"; done; printf '\n'; } >> "$dir/calls.txt"
[ -e "$dir/hang" ] && exec sleep 600
case "$1" in
  -i) exit "$(cat "$dir/identify.code" 2>/dev/null || echo 0)" ;;
  -e) cat "$dir/preview.out" 2>/dev/null ;;
  -c) cat "$dir/develop.out" 2>/dev/null ;;
esac
exit 0
)sh"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("dcraw")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        KelvDCRawProgram::setApplicationFolder(m_dir.path());
    }
    ~KelvFakeDCRaw()
    {
        KelvDCRawProgram::setApplicationFolder(QString());
        KelvDCRawProgram::setTimeLimits(KelvDCRawProgram::kQuickRunLimitMs, KelvDCRawProgram::kDevelopLimitMs);
    }
    KelvFakeDCRaw(const KelvFakeDCRaw &) = delete;
    KelvFakeDCRaw &operator=(const KelvFakeDCRaw &) = delete;

    QString folder() const { return m_dir.path(); }
    void setPreview(const QByteArray &bytes) { write(QStringLiteral("preview.out"), bytes); }
    void setDevelopment(const QByteArray &bytes) { write(QStringLiteral("develop.out"), bytes); }
    void setIdentifyCode(int code) { write(QStringLiteral("identify.code"), QByteArray::number(code)); }
    // Every later call hangs; the time limits are cut to a fraction of a second.
    void setHanging()
    {
        write(QStringLiteral("hang"), QByteArray());
        KelvDCRawProgram::setTimeLimits(300, 300);
    }
    QStringList calls() const
    {
        QFile file(m_dir.filePath(QStringLiteral("calls.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QChar('\n'), Qt::SkipEmptyParts);
    }
    void clearCalls() { QFile::remove(m_dir.filePath(QStringLiteral("calls.txt"))); }

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir m_dir;
};

// No dcraw anywhere for the life of the object: an empty application folder and PATH.
class KelvNoDCRaw
{
public:
    KelvNoDCRaw()
        : m_path(qgetenv("PATH"))
    {
        KelvDCRawProgram::setApplicationFolder(m_dir.path());
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~KelvNoDCRaw()
    {
        qputenv("PATH", m_path);
        KelvDCRawProgram::setApplicationFolder(QString());
    }
    KelvNoDCRaw(const KelvNoDCRaw &) = delete;
    KelvNoDCRaw &operator=(const KelvNoDCRaw &) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

#endif // KELVFAKEDCRAW_H
