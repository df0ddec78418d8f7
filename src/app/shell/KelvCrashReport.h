#ifndef KELVCRASHREPORT_H
#define KELVCRASHREPORT_H

#include <QString>

// Crash reporting. A fatal signal (segmentation fault, bus error, floating-point error,
// illegal instruction, abort) makes the handler write a report to logs/<id>.dmp, relative
// to the current folder at the time of the crash: the product, version, signal number and
// the raw backtrace, written with async-signal-safe calls only. The process then dies
// of the signal as before. The next start offers each report it finds to the user, who
// may send it with a comment; every report is deleted once offered.

// Sets the preset product and version and installs the handler; false without one.
bool initCrashReport();
// The product and version written into reports (preset "Kelvari" and "1.9.5").
void setCrashReportProduct(const QString &product, const QString &version);
bool installCrashHandler();
// The report file the handler would write now, relative to the current folder.
QString crashReportFileName();

// Offers one report: the dialog, then, on OK, the upload of the fields "prod", "ver" and
// "idea" and the file part "upload_file_minidump" to the crash host's "/report.php";
// the report file is deleted either way.
void submitCrashReport(const QString &dumpFolder, const QString &dumpId, const QString &product,
                       const QString &version);
// Offers every report of the folder (its product and version read from the report);
// returns how many there were.
int submitPendingCrashReports(const QString &dumpFolder = QStringLiteral("logs"));

#endif // KELVCRASHREPORT_H
