#ifndef KELVVERSION_H
#define KELVVERSION_H

#include <QString>

#include <optional>

// Version and revision numbers ("1.9.6", "5236") compared part by part as numbers: a
// missing part counts as 0 and leading zeros do not count, so 1.10 is newer than 1.9.6,
// 2.0 is 2.0.0 and 02.1 is 2.1. A version is parts of digits joined by single dots, at
// most kMostParts of them up to its last part that is not 0; empty text, anything else,
// or a part beyond 64 bits is none and compares with nothing.
class KelvVersion
{
public:
    static constexpr int kMostParts = 16;

    // Negative when a is older than b, 0 when both are the same version, positive when a
    // is newer; nothing when either is no version.
    static std::optional<int> compare(const QString &a, const QString &b);
    static bool isVersion(const QString &text);
    // The one spelling of a version: its parts without leading zeros and without the
    // trailing parts that are 0 (one part stays), so "005236.0" is "5236"; empty when text
    // is no version.
    static QString normalised(const QString &text);
};

#endif // KELVVERSION_H
