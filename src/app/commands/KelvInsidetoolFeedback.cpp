#include "KelvInsidetoolFeedback.h"

KelvInsidetoolFeedback::KelvInsidetoolFeedback(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("1CB9CDE9-B411-468E-8FF7-EF5695D14A3F"), QStringLiteral("Feedback"),
                                  QStringLiteral("Feedback")})
{
}
