#ifndef KELVINSIDETOOLABOUT_H
#define KELVINSIDETOOLABOUT_H

#include "KelvInsideToolBase.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The built-in command "About": shows the About box centred on the whole desktop.
class KelvInsideToolAbout : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolAbout(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

    // Where a box of the given size is centred on the desktop of all screens together.
    static QPoint centredOn(const QRect &desktop, const QSize &box);
    // All screens together.
    static QRect virtualDesktop();
};

#endif // KELVINSIDETOOLABOUT_H
