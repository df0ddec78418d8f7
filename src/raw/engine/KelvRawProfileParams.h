#ifndef KELVRAWPROFILEPARAMS_H
#define KELVRAWPROFILEPARAMS_H

#include <QString>

// The colour profiles of a raw develop by name: input, working and output, with the
// rendering intent between them. The develop parameter block holds one, empty.
struct KelvRawProfileParams
{
    QString inputProfile;
    qint32 renderingIntent = 0;
    QString workingProfile;
    QString outputProfile;
};

#endif // KELVRAWPROFILEPARAMS_H
