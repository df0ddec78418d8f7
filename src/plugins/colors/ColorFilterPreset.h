#ifndef COLORFILTERPRESET_H
#define COLORFILTERPRESET_H

#include <QColor>
#include <QString>

// One preset of the digital colour filter, as its resource stores it.
struct ColorFilterPreset {
    QString name;
    int transparent = 50; // weight of the filter colour, percent
    bool mono = false;    // the source reduced to its luminance first
    int method = 0;       // 0 overlay, 1 the filter colour, 2 multiply
    int type = 1;         // 0 one colour, 1 two, 2 three
    QColor c1;            // dark
    QColor c2;            // middle
    QColor c3;            // bright
};

#endif // COLORFILTERPRESET_H
