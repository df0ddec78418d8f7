#pragma once
// Answers the program's file choosers as a user picking `files` would; every other
// question is cancelled.

#include "KelvMessageSink.h"

#include <QStringList>

inline void answerChoosersWith(KelvMessageSink::QueryKind kind, const QStringList &files)
{
    KelvMessageSink::getInstance()->setQueryHandler([kind, files](const KelvMessageSink::Query &query) {
        KelvMessageSink::Answer answer;
        answer.accepted = query.kind == kind;
        if (answer.accepted)
            answer.files = files;
        return answer;
    });
}
