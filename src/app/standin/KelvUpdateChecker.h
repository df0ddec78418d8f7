#ifndef KELVUPDATECHECKER_H
#define KELVUPDATECHECKER_H

#include <QObject>

// Stands in for the online update check until it is built: it asks no server; what the
// last answer said is set from outside.
class KelvUpdateChecker : public QObject
{
    Q_OBJECT

public:
    static KelvUpdateChecker *getInstance();

    // Would send the update query in the background; userAsked is false at start-up.
    void check(bool userAsked);
    // Whether the last answer of the update server said the running version is the
    // newest; false before any answer.
    bool isNewest() const { return m_newest; }
    void setNewest(bool newest) { m_newest = newest; }
    // How many checks were asked for.
    int checkCount() const { return m_checks; }

private:
    KelvUpdateChecker() = default;
    int m_checks = 0;
    bool m_newest = false;
};

#endif // KELVUPDATECHECKER_H
