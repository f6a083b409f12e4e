#pragma once

#include <nuvtest/TestRoot.h>

#include <QTest>

#include <chrono>

// The program-wide set-up of the notifier's tests: a QApplication on the
// offscreen platform and one private NUVARA_ROOT whose service properties
// name the request socket "Trmx2Server00" (the settings objects of the
// desktop programs are made once per process).
const nuvtest::TestRoot& notifyTestRoot();

// Runs the event loop until `predicate` holds; a guard against a hang, never
// a measure.
template <typename Predicate>
bool waitFor(Predicate predicate)
{
    return QTest::qWaitFor(predicate, 20000);
}
