#ifndef KELVXMLFILEREADER_H
#define KELVXMLFILEREADER_H

#include <QCoreApplication>

class QDomDocument;

// Reads the shell's design files (menus, tool bar, hot keys): a file that cannot be
// opened or parsed is reported in the critical box and gives false.
class KelvXmlFileReader
{
    Q_DECLARE_TR_FUNCTIONS(KelvXmlFileReader)

public:
    static bool read(const QString &path, QDomDocument &document);
};

#endif // KELVXMLFILEREADER_H
