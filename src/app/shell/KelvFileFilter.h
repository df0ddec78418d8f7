#ifndef KELVFILEFILTER_H
#define KELVFILEFILTER_H

#include <QString>
#include <QStringList>

// The file types the program opens, for its open-file dialogs and folder listings.

// The toolkit's readable image formats in its order, then the camera-raw suffixes not
// listed yet (ignoring case), then "kvd"; without dots.
QStringList supportedSuffixes();
// "*." and each suffix of supportedSuffixes().
QStringList supportedNameFilters();
// The filter text of the Open dialogs; its first entry, every openable type, is the default.
QString openFileDialogFilter();
// The filter of the batch logo editor's browse dialog.
QString logoImageFilter();

#endif // KELVFILEFILTER_H
