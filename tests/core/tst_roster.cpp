// SPDX-License-Identifier: GPL-3.0-or-later
// A class's roster: the students of a text or CSV file in their order, with the forms a
// spreadsheet or an editor writes (a header, quotes, a tab, CRLF, a byte order mark),
// and each line that is no student refused with its line; a roster shares its students
// among the tasks in blocks, and counts that do not add up to it are a problem.
#include <QtTest>

#include "teaching/classwork.h"
#include "teaching/roster.h"

Q_DECLARE_METATYPE(std::string)

class TestRoster : public QObject {
    Q_OBJECT

private slots:
    void readsTheStudents_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QStringList>("students"); // "name|id"
        QTest::addRow("name and id, name alone") << std::string("Ján Novák;12345\nZuzana Malá\n")
                                                 << QStringList{"Ján Novák|12345", "Zuzana Malá|"};
        QTest::addRow("spreadsheet: BOM, header, CRLF, quotes")
            << std::string(
                   "\xEF\xBB\xBFMeno;ID\r\n\"Novák; Ján\";\"7\"\r\n\"Say \"\"Hi\"\"\";8\r\n")
            << QStringList{"Novák; Ján|7", "Say \"Hi\"|8"};
        QTest::addRow("tab, blanks, comments, spaces trimmed")
            << std::string("# trieda 2A\n\n  Eva  \t 1 \n\nPeter\n")
            << QStringList{"Eva|1", "Peter|"};
        QTest::addRow("one name twice with two ids")
            << std::string("Eva Nagy;1\nEva Nagy;2") << QStringList{"Eva Nagy|1", "Eva Nagy|2"};
        QTest::addRow("a header only on the first line")
            << std::string("Ján\nmeno") << QStringList{"Ján|", "meno|"};
    }
    void readsTheStudents() {
        QFETCH(std::string, text);
        QFETCH(QStringList, students);
        const std::vector<roster::Student> read = roster::parse(text);
        QStringList got;
        for (const roster::Student& s : read)
            got << QString::fromStdString(s.name + "|" + s.id);
        QCOMPARE(got, students);
    }

    void refusesWhatIsNoStudent_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("line");
        QTest::addRow("empty name") << std::string("Ján\n;12\n") << 2;
        QTest::addRow("a quoted blank name") << std::string("\"  \";12\n") << 1;
        QTest::addRow("quote that does not close") << std::string("\"Ján;1\n") << 1;
        QTest::addRow("text after a closing quote") << std::string("\"Ján\" x;1") << 1;
        QTest::addRow("three cells") << std::string("Ján;1;2a") << 1;
        QTest::addRow("the same student twice") << std::string("Ján;1\nEva\nJán;1") << 3;
        QTest::addRow("no UTF-8") << std::string("Ján\nN\xE1vrat\n") << 2;
        QTest::addRow("a control character") << std::string("J\x01n") << 1;
        QTest::addRow("a name too long") << std::string(roster::kMaxNameLength + 1, 'a') << 1;
        QTest::addRow("nothing but a header") << std::string("meno;id\n\n") << 0;
        QTest::addRow("empty") << std::string() << 0;
    }
    void refusesWhatIsNoStudent() {
        QFETCH(std::string, text);
        QFETCH(int, line);
        try {
            roster::parse(text);
            QFAIL("read");
        } catch (const roster::RosterError& e) {
            QCOMPARE(e.line(), line);
            if (line > 0)
                QVERIFY2(std::string(e.what()).find("Riadok " + std::to_string(line)) == 0,
                         e.what());
        }
    }

    void atMostAThousandStudents() {
        std::string text;
        for (int i = 0; i <= roster::kMaxStudents; ++i)
            text += "Študent " + std::to_string(i) + "\n";
        QVERIFY_THROWS_EXCEPTION(roster::RosterError, roster::parse(text));
        text.resize(text.rfind("Študent"));
        QCOMPARE(roster::parse(text).size(), std::size_t(roster::kMaxStudents));
    }

    // Seven students over three tasks: 3, 2, 2, in the tasks' order; counts that do not
    // add up to the roster give no class.
    void theRosterSharesTheClass() {
        const auto counts = classwork::countsForRoster({1, 5, 6}, 7);
        QCOMPARE(counts, (std::vector<std::pair<int, int>>{{1, 3}, {5, 2}, {6, 2}}));
        classwork::Settings s;
        s.roster = roster::parse("A\nB\nC\n");
        s.counts = {{1, 2}};
        QVERIFY(!classwork::problem(s).empty());
        s.counts = classwork::countsForRoster({1, 2}, 3);
        QVERIFY2(classwork::problem(s).empty(), classwork::problem(s).c_str());
        const std::vector<classwork::Generated> g = classwork::generate(s);
        QCOMPARE(g.size(), std::size_t(3));
        QCOMPARE(g[2].student.name, std::string("C"));
        QCOMPARE(g[2].exercise.assignment.student, std::string("C"));
        QCOMPARE(g[2].exercise.task, 2);
    }
};

QTEST_APPLESS_MAIN(TestRoster)
#include "tst_roster.moc"
