// What the input and output network tests share beyond the pass runner.
#pragma once

#include "passrunner.h"

#include <QTest>

namespace anodyne::test {

// The columns both sides' realisability tables begin with: the entries as typed,
// the boxes the click shows ("caption | text") and the texts shown afterwards.
inline void realisabilityColumns()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<Expected>("expected");
}

} // namespace anodyne::test
