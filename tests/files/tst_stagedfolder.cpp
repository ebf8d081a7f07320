// SPDX-License-Identifier: GPL-3.0-or-later
// Files written aside: until they are committed the folder keeps what it had, and the
// folders made for them go again when left empty; committed, they take the place of
// the folder's files of their names and the obsolete ones go.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/fileerror.h"
#include "files/stagedfolder.h"

namespace {

void put(const QString& path, const QByteArray& data) { files::saveAtomically(path, data); }

/// Every entry of a folder, hidden ones too, with the bytes of its files.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> out;
    const QDir d(folder);
    for (const QString& name :
         d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile f(d.filePath(name));
        out[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>");
    }
    return out;
}

} // namespace

class TestStagedFolder : public QObject {
    Q_OBJECT

private slots:
    void uncommittedLeavesTheFolder() {
        QTemporaryDir dir;
        put(QDir(dir.path()).filePath("kluc.sur"), "stary");
        const auto before = contentsOf(dir.path());
        {
            files::StagedFolder staged(dir.path());
            QVERIFY(staged.path().startsWith(dir.path()));
            put(QDir(staged.path()).filePath("kluc.sur"), "novy");
            put(QDir(staged.path()).filePath("kluc.txt"), "novy");
        }
        QCOMPARE(contentsOf(dir.path()), before);
        // Folders made for the files, two deep, go with them; the one above stays.
        const QString deep = QDir(dir.path()).filePath("a/b");
        {
            files::StagedFolder staged(deep);
            put(QDir(staged.path()).filePath("kluc.sur"), "novy");
        }
        QCOMPARE(contentsOf(dir.path()), before);
    }

    void commitReplacesAndRemoves() {
        QTemporaryDir dir;
        const QDir d(dir.path());
        put(d.filePath("kluc.sur"), "stary");
        put(d.filePath("cvicenie-03.sur"), "stary");
        put(d.filePath("poznamky.txt"), "moje");
        {
            files::StagedFolder staged(dir.path());
            put(QDir(staged.path()).filePath("kluc.sur"), "novy");
            put(QDir(staged.path()).filePath("cvicenie-01.sur"), "novy");
            staged.commit({"kluc.sur", "cvicenie-01.sur"}, {"cvicenie-03.sur"});
        }
        QCOMPARE(contentsOf(dir.path()),
                 (QMap<QString, QByteArray>{
                     {"cvicenie-01.sur", "novy"}, {"kluc.sur", "novy"}, {"poznamky.txt", "moje"}}));
        // A folder made for the files stays once they are in it.
        const QString made = d.filePath("nova");
        {
            files::StagedFolder staged(made);
            put(QDir(staged.path()).filePath("kluc.sur"), "novy");
            staged.commit({"kluc.sur"});
        }
        QCOMPARE(contentsOf(made), (QMap<QString, QByteArray>{{"kluc.sur", "novy"}}));
    }

    void folderThatCannotBeMade() {
        QTemporaryDir dir;
        put(QDir(dir.path()).filePath("subor"), "x");
        QVERIFY_THROWS_EXCEPTION(files::FileError,
                                 files::StagedFolder(QDir(dir.path()).filePath("subor/trieda")));
        QCOMPARE(contentsOf(dir.path()).keys(), QList<QString>{"subor"});
    }
};

QTEST_GUILESS_MAIN(TestStagedFolder)
#include "tst_stagedfolder.moc"
