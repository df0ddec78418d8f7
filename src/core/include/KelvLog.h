#ifndef KELVLOG_H
#define KELVLOG_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <cstdarg>

// The process-wide diagnostic log. A small printf-like language writes to the
// console, the log file and the size-capped master log "MasterLog.csv".
// Safe to call from several threads: one lock keeps every write whole.
class KELVCORE_EXPORT KelvLog
{
public:
    // Bits of a write's flags.
    enum Flag {
        ToConsole = 1,
        ToFile = 2,
        AppendOnOpen = 4,
        ToMaster = 8,      // only together with ToFile
        ErrorHeader = 16,  // starts with the error header and returns the error number
        CloseAfter = 32    // ends with a separator line and closes both files
    };

    static KelvLog *Instance();
    ~KelvLog();

    // Takes effect at the next opening of the log file; an open file stays in use.
    void SetLogFileName(const char *name);

    // Console and log file (truncated on its first opening).
    int Log(const char *format, ...);
    int LogEx(int flags, int errorNumber, const char *format, ...);
    // Returns 0, the error number (ErrorHeader), or the negated errno of a failed open.
    int LogV(int flags, int errorNumber, const char *format, va_list args);

    KelvLog(const KelvLog &) = delete;
    KelvLog &operator=(const KelvLog &) = delete;

private:
    KelvLog() = default;

    QByteArray m_fileName; // null until set
};

#endif // KELVLOG_H
