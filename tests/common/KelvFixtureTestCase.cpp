/*
 * Wraps each test function in a new folder and its fixture, which are torn down in reverse order.
 */
#include "KelvFixtureTestCase.h"

#include "KelvGLTestContext.h"
#include "KelvTestActions.h"

void KelvFixtureTestCase::initTestCase()
{
    KELV_REQUIRE_GL();
    QVERIFY(kelvLoadTestActions());
}

void KelvFixtureTestCase::init()
{
    m_dir = std::make_unique<KelvTestDir>();
    makeFixture();
}

void KelvFixtureTestCase::cleanup()
{
    dropFixture();
    m_dir.reset();
}
