#ifndef KELVWEBPAGE_H
#define KELVWEBPAGE_H

#include <QCoreApplication>
#include <QUrl>

class QWidget;

// A page (or a local manual) handed to the desktop's web browser. When none opens, a
// box over the window the user acted in says so and gives the address to open by hand:
// nothing else would show that the click did anything.
class KelvWebPage
{
    Q_DECLARE_TR_FUNCTIONS(KelvWebPage)

public:
    // False when no browser took the address; the user has then been told.
    static bool open(const QUrl &url, QWidget *parent);
};

#endif // KELVWEBPAGE_H
