#ifndef KELVINSIDETOOLFEEDBACK_H
#define KELVINSIDETOOLFEEDBACK_H

#include "KelvInsideToolBase.h"

// The built-in command "Feedback": sends the user's feedback.
class KelvInsidetoolFeedback : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsidetoolFeedback(QObject *parent);
};

#endif // KELVINSIDETOOLFEEDBACK_H
