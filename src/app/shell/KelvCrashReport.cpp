/*
 * Records a fatal signal in a small text report and later offers such reports for sending.
 * installCrashHandler() prepares the file name, an alternate stack and the signal actions;
 * onFatalSignal() then only reads g_crash and writes header lines and a backtrace.
 * submitPendingCrashReports() finds the reports in a folder, takes product and version from those
 * header lines and passes each to submitCrashReport(), which asks the user, posts the report if
 * accepted and deletes it. The keys written by the handler and those looked up by headerValue()
 * must stay the same.
 */
#include "KelvCrashReport.h"

#include "KelvDialog.h"
#include "KelvIdeaBox.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;
constexpr int kUploadTimeoutMs = 30000;

// Everything the handler needs, prepared beforehand: it may not allocate.
struct CrashState {
    char fileName[96] = {};
    char product[64] = "Kelvari";
    char version[32] = "1.9.5";
    bool installed = false;
};
// Shared by ordinary code, which fills it, and the signal handler, which only reads it. The file
// name is empty until installCrashHandler() runs.
CrashState g_crash;

// Cuts the text to size - 1 bytes and always terminates it: a 40-byte version keeps 31 bytes in
// its 32-byte field. The size must be at least 1.
void copyText(char *target, size_t size, const QByteArray &text)
{
    const size_t length = qMin(size - 1, size_t(text.size()));
    memcpy(target, text.constData(), length);
    target[length] = '\0';
}

void writeText(int fd, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        // write() may take only part of the text, so the loop goes on from where it stopped; an
        // error ends it silently, as a handler has nobody to tell.
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

// Formats by hand because the printf family is not async-signal-safe. Digits come out lowest
// first, so 42 is stored as '2', '4' and then reversed.
void writeNumber(int fd, int number)
{
    char digits[16];
    int length = 0;
    unsigned value = number < 0 ? unsigned(-number) : unsigned(number);
    // The body runs at least once, so zero is written as "0".
    do {
        digits[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < 15);
    if (number < 0)
        digits[length++] = '-';
    char text[17];
    for (int i = 0; i < length; ++i)
        text[i] = digits[length - 1 - i];
    text[length] = '\0';
    writeText(fd, text);
}

void onFatalSignal(int signalNumber)
{
    // Creates the file but not its folder, and the relative name is resolved against the working
    // directory at the time of the crash. If opening fails, only the signal is raised again.
    const int fd = ::open(g_crash.fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "prod=");
        writeText(fd, g_crash.product);
        writeText(fd, "\nver=");
        writeText(fd, g_crash.version);
        writeText(fd, "\nsignal=");
        writeNumber(fd, signalNumber);
        writeText(fd, "\nbacktrace:\n");
        void *frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        // Writes the symbols straight to the descriptor, whereas backtrace_symbols() would
        // allocate memory.
        backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was reset on entry: the signal now ends the process as it would have.
    raise(signalNumber);
}

// "key=value" of the report's first lines; the fallback when it has none.
QString headerValue(const QByteArray &head, const QByteArray &key, const QString &fallback)
{
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray &line : lines) {
        // The '=' must follow the key directly, so "version=2" does not match "ver". A line with
        // nothing after the '=' is passed over as well.
        if (line.startsWith(key + '=') && line.size() > key.size() + 1)
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return fallback;
}

QHttpPart formField(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

// Posts the report and waits for the answer (which is not used), at most the time-out.
void sendCrashReport(const QString &product, const QString &version, const QString &idea, const QString &file)
{
    QFile dump(file);
    if (!dump.open(QIODevice::ReadOnly))
        return;
    auto multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    multiPart->append(formField(QStringLiteral("prod"), product));
    multiPart->append(formField(QStringLiteral("ver"), version));
    multiPart->append(formField(QStringLiteral("idea"), idea));
    QHttpPart dumpPart;
    dumpPart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    dumpPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"upload_file_minidump\"; filename=\"%1\"")
                           .arg(QFileInfo(file).fileName()));
    dumpPart.setBody(dump.readAll());
    multiPart->append(dumpPart);

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(KelvShellSettings::crashReportHost() + QStringLiteral("/report.php")));
    // Declared after the multipart body and the network manager, so the reply is destroyed before
    // them; the body must last as long as the reply reading from it.
    std::unique_ptr<QNetworkReply> reply(network.post(request, multiPart.get()));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timer still pending when the function returns
    // does not fire on a destroyed loop.
    QTimer::singleShot(kUploadTimeoutMs, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit its signal again, and the loop would wait
    // for the full time-out.
    if (!reply->isFinished())
        loop.exec();
    // Stops a post that is still running after the time-out; a finished reply is not affected.
    reply->abort();
}

} // namespace

// Works before or after installation, since the handler reads these fields only when a signal
// arrives.
void setCrashReportProduct(const QString &product, const QString &version)
{
    copyText(g_crash.product, sizeof(g_crash.product), product.toUtf8());
    copyText(g_crash.version, sizeof(g_crash.version), version.toUtf8());
}

QString crashReportFileName()
{
    return QString::fromLatin1(g_crash.fileName);
}

bool installCrashHandler()
{
    // A repeated call keeps the file name already chosen. After a partial failure the flag stays
    // false, so the next call tries again with a new name.
    if (g_crash.installed)
        return true;
    // The name takes 5 + 36 + 4 = 45 bytes, well within the 96 of the field.
    copyText(g_crash.fileName, sizeof(g_crash.fileName),
             "logs/" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + ".dmp");
    // The first backtrace loads the unwinder; later ones inside the handler need no allocation.
    void *frames[1];
    backtrace(frames, 1);

    // An alternate stack, so that a stack overflow can still be reported.
    static std::unique_ptr<char[]> stack(new char[SIGSTKSZ * 4]);
    stack_t alternate = {};
    alternate.ss_sp = stack.get();
    // Must match the size allocated above. The buffer is static because the system keeps using it
    // after this function returns.
    alternate.ss_size = SIGSTKSZ * 4;
    sigaltstack(&alternate, nullptr);

    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    // SA_ONSTACK selects the alternate stack. SA_RESETHAND restores the default action on entry,
    // without which the raise() in the handler would call it again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    bool installed = true;
    // sigaction() stands left of the && so that the remaining signals are still tried after one
    // has failed.
    for (int signalNumber : kFatalSignals)
        installed = sigaction(signalNumber, &action, nullptr) == 0 && installed;
    g_crash.installed = installed;
    return installed;
}

bool initCrashReport()
{
    setCrashReportProduct(QStringLiteral("Kelvari"), QStringLiteral("1.9.5"));
    return installCrashHandler();
}

void submitCrashReport(const QString &dumpFolder, const QString &dumpId, const QString &product,
                       const QString &version)
{
    auto *box = new KelvIdeaBox;
    // Has to live until the end of the function, because the box is still asked for its answer and
    // comment after the dialog closes.
    const std::unique_ptr<KelvDialog> frame(box->frame()); // owns the box
    KelvMessageSink::getInstance()->execDialog(frame.get());
    if (dumpFolder.isEmpty() || dumpId.isEmpty())
        return;
    const QString file = dumpFolder + QLatin1Char('/') + dumpId + QStringLiteral(".dmp");
    if (box->isAccepted())
        sendCrashReport(product, version, box->comment(), file);
    // Reached whether the user accepted or declined, and sendCrashReport() returns no result, so a
    // report is offered once even if the post failed.
    QFile::remove(file);
}

// Returns how many reports were found, not how many were sent. The list is taken beforehand, so
// deleting reports during the loop does not disturb it.
int submitPendingCrashReports(const QString &dumpFolder)
{
    const QFileInfoList reports =
        QDir(dumpFolder).entryInfoList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
    for (const QFileInfo &report : reports) {
        QFile file(report.filePath());
        // The handler's product and version lines need at most 5 + 63 + 1 + 4 + 31 = 104 bytes, so
        // 256 cover both. An unreadable report gives an empty head, and both values fall back to
        // the application's own.
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(256) : QByteArray();
        file.close();
        // Only the last suffix is dropped, and submitCrashReport() adds ".dmp" again to rebuild
        // the same path.
        submitCrashReport(dumpFolder, report.completeBaseName(),
                          headerValue(head, "prod", QCoreApplication::applicationName()),
                          headerValue(head, "ver", QCoreApplication::applicationVersion()));
    }
    return int(reports.size());
}
