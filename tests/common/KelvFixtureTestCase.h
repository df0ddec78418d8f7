#ifndef KELVFIXTURETESTCASE_H
#define KELVFIXTURETESTCASE_H

#include "KelvTestDir.h"

#include <QObject>

#include <memory>

// The test case of suites that work on a current document: GL and the test actions are
// checked once, then each test function runs in a fresh temporary current folder with
// the fixture the suite makes there. A derived init() or cleanup() calls this one.
class KelvFixtureTestCase : public QObject
{
    Q_OBJECT

protected:
    // The suite's fixture, made in the new folder and dropped before the folder goes.
    virtual void makeFixture() = 0;
    virtual void dropFixture() = 0;

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

#endif // KELVFIXTURETESTCASE_H
