/*
 * Writes printf-like messages to the console, a log file and a master log, as chosen by flags.
 * Log() and LogEx() only gather their arguments; LogV() opens the files it needs, walks the format
 * through writeFormat(), flushes and, if asked, closes. A file is opened by the first write that
 * wants it and stays open between calls until CloseAfter. The file handles are globals guarded by
 * g_logMutex, which LogV() takes, so the helpers rely on their caller holding it.
 */
#include "KelvLog.h"

#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char kDefaultLogName[] = "ConsoleLog.txt";
const char kMasterLogName[] = "MasterLog.csv";
// In bytes, and tested only when the file is opened: a log of 50001 bytes is started afresh, one
// of 50000 is appended to.
constexpr long kMasterLogCap = 50000;

QMutex g_logMutex;
FILE *g_logFile = nullptr;
FILE *g_masterFile = nullptr;

// The sinks one write goes to.
struct Sinks {
    bool console = false;
    bool file = false;
    bool master = false;

    void write(const char *data, size_t size) const
    {
        if (console)
            fwrite(data, 1, size, stdout);
        if (file && g_logFile)
            fwrite(data, 1, size, g_logFile);
        if (master && g_masterFile)
            fwrite(data, 1, size, g_masterFile);
    }
    void write(const char *text) const { write(text, strlen(text)); }
};

// Formats one conversion with the C library into a small buffer; texts may be long.
template <typename T>
void writeFormatted(const Sinks &sinks, const char *pattern, T value)
{
    char small[128];
    // snprintf returns the full length without the terminator: 127 fits the small buffer, while
    // 128 needs a second pass into 129 bytes.
    const int needed = snprintf(small, sizeof small, pattern, value);
    if (needed < 0)
        return;
    if (size_t(needed) < sizeof small) {
        sinks.write(small, size_t(needed));
        return;
    }
    std::unique_ptr<char[]> big(new char[size_t(needed) + 1]);
    snprintf(big.get(), size_t(needed) + 1, pattern, value);
    sinks.write(big.get(), size_t(needed));
}

// A null pointer for %s is undefined in C, so a fixed text stands in for it. The list comes by
// reference so that each va_arg moves the caller's list on to the next argument.
const char *textArgument(va_list &args)
{
    const char *text = va_arg(args, const char *);
    return text ? text : "(null)";
}

// Prints one argument for the conversion character c with the given printf pattern.
// Returns false for a character that is not a conversion.
bool writeConversion(const Sinks &sinks, char c, const char *pattern, va_list &args)
{
    switch (c) {
    case 'd':
    case 'i':
        writeFormatted(sinks, pattern, va_arg(args, int));
        return true;
    case 'u':
        writeFormatted(sinks, pattern, va_arg(args, unsigned int));
        return true;
    case 's':
        writeFormatted(sinks, pattern, textArgument(args));
        return true;
    case 'f':
    case 'e':
    case 'E':
        writeFormatted(sinks, pattern, va_arg(args, double));
        return true;
    default:
        return false;
    }
}

bool isPrecisionConversion(char c)
{
    // strchr also finds the terminating zero of its text, so c is tested first.
    return c && strchr("eEfdisu", c) != nullptr;
}

// Walks the format text as the log's own small printf language.
void writeFormat(const Sinks &sinks, const char *format, va_list &args)
{
    const char *p = format;
    while (*p) {
        if (*p != '%') {
            const char *run = p;
            while (*p && *p != '%')
                ++p;
            sinks.write(run, size_t(p - run));
            continue;
        }
        const char c = p[1];
        if (!c)
            return; // a lone % at the very end ends the output
        if (c == '.') {
            if (!p[2] || !p[3])
                return; // an incomplete %. sequence at the end ends the output
            // Exactly one digit of precision, then a conversion; anything else prints nothing.
            if (p[2] >= '0' && p[2] <= '9' && isPrecisionConversion(p[3])) {
                const char pattern[5] = {'%', '.', p[2], p[3], '\0'};
                writeConversion(sinks, p[3], pattern, args);
            }
            // Skips all four characters even when nothing was printed: %.2f consumes a double,
            // while %.2x is dropped and consumes no argument.
            p += 4;
            continue;
        }
        // Widths, flags and length modifiers are not understood: %5d prints 5 and then d as plain
        // text, and its argument is left for the next conversion.
        const char pattern[3] = {'%', c == 'E' ? 'e' : c, '\0'};
        if (!writeConversion(sinks, c, pattern, args))
            sinks.write(&c, 1); // %% prints %, %x prints x
        p += 2;
    }
}

// Returns 0 or the negated errno, which LogV() passes on to its caller.
int openLogFile(const QByteArray &name, bool append)
{
    g_logFile = fopen(name.constData(), append ? "a+" : "w");
    return g_logFile ? 0 : -errno;
}

int openMasterLog()
{
    g_masterFile = fopen(kMasterLogName, "a+");
    if (!g_masterFile)
        return -errno;
    // The C standard leaves the starting position of an append stream to the library, so ftell
    // gives the size only after this seek.
    fseek(g_masterFile, 0, SEEK_END);
    if (ftell(g_masterFile) > kMasterLogCap) {
        fclose(g_masterFile);
        g_masterFile = fopen(kMasterLogName, "w");
    }
    return 0;
}

void closeFile(FILE *&file)
{
    if (file)
        fclose(file);
    // The null pointer makes the next LogV() that wants this file open it again.
    file = nullptr;
}

} // namespace

KelvLog *KelvLog::Instance()
{
    static std::unique_ptr<KelvLog> instance(new KelvLog);
    return instance.get();
}

KelvLog::~KelvLog() = default;

void KelvLog::SetLogFileName(const char *name)
{
    QMutexLocker lock(&g_logMutex);
    // Takes effect when the log file is next opened; one already open stays in use. A null name
    // brings back the default name.
    m_fileName = name ? QByteArray(name) : QByteArray();
}

int KelvLog::Log(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = LogV(ToConsole | ToFile, 0, format, args);
    va_end(args);
    return result;
}

int KelvLog::LogEx(int flags, int errorNumber, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = LogV(flags, errorNumber, format, args);
    va_end(args);
    return result;
}

int KelvLog::LogV(int flags, int errorNumber, const char *format, va_list args)
{
    // The mutex is not recursive, so Log() and LogEx() must not lock it before they call in here.
    QMutexLocker lock(&g_logMutex);
    Sinks sinks;
    sinks.console = flags & ToConsole;
    sinks.file = flags & ToFile;
    // ToMaster counts only together with ToFile; on its own it selects no sink.
    sinks.master = (flags & ToFile) && (flags & ToMaster);

    if (sinks.file && !g_logFile) {
        if (m_fileName.isNull())
            m_fileName = kDefaultLogName;
        if (const int error = openLogFile(m_fileName, flags & AppendOnOpen))
            return error;
    }
    if (sinks.master && !g_masterFile) {
        if (const int error = openMasterLog())
            return error;
    }

    if (flags & ErrorHeader) {
        const Sinks headerSinks{sinks.console, sinks.file, false};
        writeFormatted(headerSinks, "\n !!! Error # %i at ", errorNumber);
    }

    // Where va_list is an array type, the parameter has decayed to a pointer and would not bind to
    // the helpers' va_list reference; a local copy does.
    va_list walk;
    va_copy(walk, args);
    writeFormat(sinks, format ? format : "", walk);
    va_end(walk);

    if (flags & CloseAfter) {
        const Sinks separatorSinks{sinks.console, sinks.file, false};
        separatorSinks.write("-----------------------------------------------------------\n");
    }

    if (sinks.console)
        fflush(stdout);
    if (sinks.file && g_logFile)
        fflush(g_logFile);
    if (sinks.master && g_masterFile)
        fflush(g_masterFile);

    if (flags & CloseAfter) {
        closeFile(g_logFile);
        closeFile(g_masterFile);
    }
    // With ErrorHeader the caller's own number comes back, so an error can be logged and returned
    // in one statement.
    return (flags & ErrorHeader) ? errorNumber : 0;
}
