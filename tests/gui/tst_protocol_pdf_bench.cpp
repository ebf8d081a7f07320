// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol as a PDF, per worked example with accuracy on: the whole
// writing of one protocol's file (protocolwriter::bytes), and beside it Qt's own text
// layout of the same protocol as an HTML document printed on the same pages, the way it
// was written before, as the reference.
#include <QtTest>

#include <QDir>
#include <QPdfWriter>
#include <QTextDocument>

#include "files/exercisefile.h"
#include "render/pdfdocument.h"
#include "render/protocolwriter.h"
#include "tasks/exercise.h"
#include "teaching/protocol.h"

namespace {

protocol::Document protocolOf(const QString& name) {
    exercise::Exercise e =
        exercisefile::load(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/examples/" + name)
            .front();
    e.accuracy = true;
    const exercise::Computed c = exercise::compute(e);
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.program = "Súradnice";
    r.dateTime = "2027-01-01T12:00:00";
    r.fileName = name.toStdString();
    return protocol::build(r);
}

} // namespace

class TestProtocolPdfBench : public QObject {
    Q_OBJECT

private slots:
    void pdf_data();
    void pdf();
};

void TestProtocolPdfBench::pdf_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("html");
    const QDir dir(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/examples");
    for (const QString& name : dir.entryList({"*.sur"})) {
        QTest::newRow(qPrintable(name + " program")) << name << false;
        QTest::newRow(qPrintable(name + " Qt HTML layout")) << name << true;
    }
}

void TestProtocolPdfBench::pdf() {
    QFETCH(QString, file);
    QFETCH(bool, html);
    const protocol::Document d = protocolOf(file);
    QByteArray pdf;
    QBENCHMARK {
        if (html) {
            pdf = pdfdocument::bytes(QString::fromStdString(d.title), pdfdocument::a4Layout(),
                                     pdfdocument::kTextResolution, [&](QPdfWriter& w) {
                                         QTextDocument doc;
                                         doc.setHtml(QString::fromStdString(protocol::toHtml(d)));
                                         doc.print(&w);
                                     });
        } else {
            pdf = protocolwriter::bytes(d, protocolwriter::Format::Pdf);
        }
    }
    QVERIFY(pdf.startsWith("%PDF"));
}

QTEST_MAIN(TestProtocolPdfBench)
#include "tst_protocol_pdf_bench.moc"
