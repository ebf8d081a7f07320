// SPDX-License-Identifier: GPL-3.0-or-later
// The parts opened when first used: found along the run path, opened once, and a part or
// an entry that is not there ends in the loader's reason, never in a table.
#include <QtTest>

#include <cstring>

#include "files/dxfdrawing.h"
#include "platform/modules.h"

class TestModules : public QObject {
    Q_OBJECT

private slots:
    void opensTheDxfPartOnce();
    void missing_data();
    void missing();
};

void TestModules::opensTheDxfPartOnce() {
    const platform::ModuleEntry first =
        platform::openModule(dxfwriter::kModuleFile, dxfwriter::kModuleEntry);
    QVERIFY2(first.table, first.error.c_str());
    QVERIFY(first.error.empty());
    QVERIFY(static_cast<const dxfwriter::DrawingModule*>(first.table)->write);
    const platform::ModuleEntry again =
        platform::openModule(dxfwriter::kModuleFile, dxfwriter::kModuleEntry);
    QCOMPARE(again.table, first.table);
}

void TestModules::missing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("reason"); // a part of the loader's message
    QTest::newRow("no such part") << QByteArray("libsuradnice-none.so")
                                  << QByteArray("suradnice_none_module")
                                  << QByteArray("libsuradnice-none.so");
    QTest::newRow("no such entry")
        << QByteArray(dxfwriter::kModuleFile) << QByteArray("suradnice_print_module")
        << QByteArray("suradnice_print_module");
}

void TestModules::missing() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, reason);
    for (int call = 0; call < 2; ++call) { // the failure is kept, not retried differently
        const platform::ModuleEntry e = platform::openModule(file.constData(), entry.constData());
        QVERIFY(!e.table);
        QVERIFY2(std::strstr(e.error.c_str(), reason.constData()), e.error.c_str());
    }
}

QTEST_APPLESS_MAIN(TestModules)
#include "tst_modules.moc"
