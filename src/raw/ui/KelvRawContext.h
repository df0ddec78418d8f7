#ifndef KELVRAWCONTEXT_H
#define KELVRAWCONTEXT_H

#include "KelvRawGlobal.h"

#include <QObject>

class KelvRaw;
class KelvRawData;
class KelvRawHistory;
class KelvRawParamHandler;

// The develop state of one opened raw picture: the developed picture (may be null), its
// develop parameters and its history, all owned. The white balance parameters start at
// the picture's as-shot values.
class KELVRAW_EXPORT KelvRawContext : public QObject
{
    Q_OBJECT

public:
    // `owner` is not consulted; the context has no parent.
    KelvRawContext(KelvRawData *data, KelvRaw *owner);
    ~KelvRawContext() override;

    KelvRawData *getRawData() const { return m_data; }
    KelvRawParamHandler *getParamHandler() const { return m_params; }
    KelvRawHistory *getHistory() const { return m_history; }

    // The tint a picture's as-shot green gives: 1 for a green of 0.1 or less.
    static double asShotTint(double green);

    KelvRawContext(const KelvRawContext &) = delete;
    KelvRawContext &operator=(const KelvRawContext &) = delete;

private:
    KelvRawData *m_data;
    KelvRawParamHandler *m_params;
    KelvRawHistory *m_history;
};

#endif // KELVRAWCONTEXT_H
