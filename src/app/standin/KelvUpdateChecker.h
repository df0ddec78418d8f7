#ifndef KELVUPDATECHECKER_H
#define KELVUPDATECHECKER_H

#include <QObject>

// Stands in for the online update check until it is built: it asks no server, so no
// answer ever says the running version is the newest.
class KelvUpdateChecker : public QObject
{
    Q_OBJECT

public:
    static KelvUpdateChecker *getInstance();

    // Would send the update query in the background; userAsked is false at start-up.
    void check(bool userAsked);
    static bool isNewest() { return false; }
    // How many checks were asked for.
    int checkCount() const { return m_checks; }

private:
    KelvUpdateChecker() = default;
    int m_checks = 0;
};

#endif // KELVUPDATECHECKER_H
