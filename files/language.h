// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts: Slovak, the language its texts are written in,
// Czech or English, from the translations (suradnice_cs.qm, suradnice_en.qm) built from
// translations/*.ts. The choice is the window's setting "jazyk" or the batch tool's
// --language; without one, the user's locale. Any other language shows the Slovak
// texts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace language {

/// The languages the program has texts in, by their codes: "sk", "cs", "en".
const QStringList& codes();

/// The code of the language for a choice ("sk", "cs", "en"; empty or "system": that of
/// `locale`); "sk" for a language the program has no texts in. The choice may be any
/// locale name ("cs_CZ", "en-GB"), which stands for its language.
QString resolve(const QString& choice, const QLocale& locale = QLocale::system());

/// Whether `choice` names a language of codes(), or the user's ("system" or empty).
bool known(const QString& choice);

/// The folders searched for the translations: translations/ beside the executable,
/// then the data folder of the prefix it is installed in, then the configured one.
QStringList folders();

/// Installs the program's texts in the language `code` (of codes()) into the
/// application and the core (core/translate.h): Qt's tr() and i18n::translate give
/// them from then on. "sk" installs nothing (and removes the texts installed before).
/// False when the translation is not found; the texts stay as they were then. The task
/// catalogue takes its texts once, at its first use (tasks/tasks.h): the language is
/// installed before it.
bool install(const QString& code);

/// The language whose texts are installed ("sk" when none).
QString installed();

/// The choice kept in the settings ("jazyk"): "system" (the default), "sk", "cs", "en".
QString stored();
void store(const QString& choice);

} // namespace language
