// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's fields take from a paste: texts longer than Qt's default
// limit of 32 767 characters and texts with a NUL, all judged whole by Compute.
#include <QtTest>

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

class TestInputLimits : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFieldHoldsALongText();
    void computeJudgesThePastedText_data();
    void computeJudgesThePastedText();

private:
    QLineEdit* field(const char* name) const {
        auto* edit = win->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!edit)
            qFatal("no field %s", name);
        return edit;
    }

    QScopedPointer<THlavne> win;
    QStringList boxes;
};

void TestInputLimits::init() {
    numtext::setDecimalSeparator('.');
    platform::setPictureFolders(
        {qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures")});
    boxes.clear();
    platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
    win.reset(new THlavne);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win.data()));
    QVERIFY(boxes.isEmpty());
}

void TestInputLimits::cleanup() {
    win.reset();
    platform::setMessageInterceptor({});
}

void TestInputLimits::everyFieldHoldsALongText() {
    // Past Qt's default limit, with the one letter that makes it no number at the end.
    const QString text = QStringLiteral("0.") + QString(40000, QLatin1Char('0')) + 'x';
    const QList<QLineEdit*> fields = win->findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 32);
    for (QLineEdit* edit : fields) {
        edit->setText(text);
        QVERIFY2(edit->text() == text, qPrintable(edit->objectName()));
    }
}

void TestInputLimits::computeJudgesThePastedText_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message"); // empty: no box
    QTest::addColumn<double>("y1");
    const QString zeros(40000, QLatin1Char('0'));
    const QString longText = QStringLiteral("0.") + zeros + 'x';
    QTest::newRow("letter after 40 000 zeros")
        << longText << "'" + longText + "' is not a valid floating point value." << 0.0;
    // Cut at 32 767 characters this would be 0 without a word.
    QTest::newRow("digit after 40 000 zeros") << zeros + '5' << QString() << 5.0;
    QTest::newRow("NUL inside") << QStringLiteral("1") + QChar(0) + '2'
                                << QStringLiteral("'1\u24002' is not a valid floating point value.")
                                << 0.0;
}

void TestInputLimits::computeJudgesThePastedText() {
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(double, y1);
    // The polar point with a pasted Y of point 1, the first field Compute reads.
    field("Edit02")->setText(QStringLiteral("2000"));
    field("Edit11")->setText(QStringLiteral("1250"));
    field("Edit12")->setText(QStringLiteral("2300"));
    field("Edit31")->setText(QStringLiteral("123.45"));
    field("Edit41")->setText(QStringLiteral("85.4321"));
    QApplication::clipboard()->setText(pasted);
    QLineEdit* y = field("Edit01");
    y->selectAll();
    y->paste();
    QCOMPARE(y->text(), pasted);

    QTest::mouseClick(win->findChild<QPushButton*>(QStringLiteral("bt_rataj")), Qt::LeftButton);
    if (message.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
        QCOMPARE(win->taskState().Y1, y1);
        QVERIFY(!field("EditV11")->text().isEmpty());
    } else {
        QCOMPARE(boxes, QStringList{message});
        QVERIFY(field("EditV11")->text().isEmpty());
    }
}

QTEST_MAIN(TestInputLimits)
#include "tst_input_limits.moc"
