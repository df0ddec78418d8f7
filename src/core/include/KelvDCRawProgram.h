#ifndef KELVDCRAWPROGRAM_H
#define KELVDCRAWPROGRAM_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The outside dcraw program, which the picture wall and the raw image-format plug-in run
// to identify camera-raw files, extract their embedded previews and develop them. It is
// looked up in the application folder first, then on PATH, and started with an argument
// list, never through a shell. Every run is bounded in time; a run that overstays is
// killed. Safe to use from several threads at once.
class KELVCORE_EXPORT KelvDCRawProgram
{
public:
    static constexpr int kStartLimitMs = 30000;
    // Identification ("-i") and preview extraction ("-e").
    static constexpr int kQuickRunLimitMs = 30000;
    // Development of the whole sensor picture ("-c").
    static constexpr int kDevelopLimitMs = 300000;

    // The folder looked in before PATH: the program's own folder unless set.
    static QString applicationFolder();
    static void setApplicationFolder(const QString &folder);

    // The time limits of quick runs and of developments; tests shorten them.
    static int quickRunLimit();
    static int developLimit();
    static void setTimeLimits(int quickRunMs, int developMs);

    // The program's path; empty when there is none to run.
    static QString programPath();

    // Runs the program with the options followed by the absolute path of `file`, so that
    // a file name beginning with "-" is never taken for an option. Collects the standard
    // output into `output` and the exit code into `exitCode` (either may be null). False
    // when the program is missing, does not start, crashes or overstays `timeLimitMs`.
    static bool run(const QStringList &options, const QString &file, int timeLimitMs, QByteArray *output,
                    int *exitCode = nullptr);
};

#endif // KELVDCRAWPROGRAM_H
