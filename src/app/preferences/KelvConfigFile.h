#ifndef KELVCONFIGFILE_H
#define KELVCONFIGFILE_H

#include <QString>

// The keys of ./settings/config.ini (relative to the current folder) that the
// preferences write themselves at the moment they change, outside the global settings.
// A file that cannot be written fails silently, as the toolkit's settings do.
class KelvConfigFile
{
public:
    // The text of a key ("Group/Key" for a grouped one); empty when absent.
    static QString read(const QString &key);
    // Sets the key and writes the file at once.
    static void write(const QString &key, const QString &value);
};

#endif // KELVCONFIGFILE_H
