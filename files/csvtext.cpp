// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csvtext.h"

#include <QRegularExpression>

namespace csvtext {

namespace {

/// Whether a cell is a plain number, which a spreadsheet reads as a number and never as
/// a formula.
bool plainNumber(const QString& cell) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?([eE][+-]?[0-9]+)?$"));
    return number.match(cell).hasMatch();
}

} // namespace

QString cell(QString text, QChar separator, Formulas formulas) {
    static const QString formula = QStringLiteral("=+-@\t\r");
    if (formulas == Formulas::AsText && !text.isEmpty() && formula.contains(text.front()) &&
        !plainNumber(text))
        text.prepend(QLatin1Char('\''));
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace csvtext
