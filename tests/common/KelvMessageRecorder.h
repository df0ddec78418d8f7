#ifndef KELVMESSAGERECORDER_H
#define KELVMESSAGERECORDER_H

#include "KelvMessageSink.h"

#include <QList>

// Records every message of the core's sink while it lives, answering each with OK,
// so that a test sees what the user would have been told and never blocks.
class KelvMessageRecorder
{
public:
    KelvMessageRecorder()
    {
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &m) {
            messages << m;
            return QMessageBox::Ok;
        });
    }
    ~KelvMessageRecorder() { KelvMessageSink::getInstance()->setMessageHandler({}); }

    KelvMessageRecorder(const KelvMessageRecorder &) = delete;
    KelvMessageRecorder &operator=(const KelvMessageRecorder &) = delete;

    QList<KelvMessageSink::Message> messages;
};

#endif // KELVMESSAGERECORDER_H
