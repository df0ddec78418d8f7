// Not a test: one start of a program that runs once per user, deciding as the main program
// does, for tst_kelvsingleinstance to make many at once.
//
//   kelv_instance_starter <identity>
//
// It says "ready" and waits for a line on its input, so that starts made one by one decide
// at the same moment. Then it hands "raise" to the running instance as a later start does
// and says "handed" when that took it, "unanswered" when nobody took it and the lock stayed
// held, or "running" when this start is the running instance; that one says
// "received <text>" for each message until its input closes.
#include "KelvSingleInstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    say("ready");
    char go[16];
    if (!std::fgets(go, sizeof(go), stdin))
        return 1;

    KelvSingleInstance instance(QString::fromLocal8Bit(argv[1]));
    switch (instance.handOver(QStringLiteral("raise"), 5000, 5000)) {
    case KelvSingleInstance::HandOver::Delivered:
        say("handed");
        return 0;
    case KelvSingleInstance::HandOver::NoAnswer:
        say("unanswered");
        return 0;
    case KelvSingleInstance::HandOver::RunsHere:
        break;
    }
    say("running");
    QObject::connect(&instance, &KelvSingleInstance::messageReceived,
                     [](const QString &text) { say("received " + text.toUtf8()); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}
