// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language. The texts of the core are written in
// Slovak, the program's own language; a window or a tool that knows a translation sets
// a translator here (files/language.h sets Qt's), and every text of the core that a
// user reads goes through i18n::translate, so that lupdate finds it with its context.
// Without a translator, or for a text without a translation, the text is the Slovak
// one, the same pointer.
//
// Nothing here knows about Qt.
#pragma once

namespace i18n {

/// Gives the text of `text` in `context` in the chosen language, or `text` itself; the
/// text it returns lives as long as the program.
using Translator = const char* (*)(const char* context, const char* text);

/// Sets the translator (nullptr: none, the Slovak texts).
void setTranslator(Translator translator);

/// The translation of a Slovak text of the program, UTF-8.
const char* translate(const char* context, const char* text);

/// Counts the translators set: what keeps translated texts knows from it whether they
/// are still in the language of translate().
unsigned generation();

} // namespace i18n

/// Marks a text for translation where it is defined; i18n::translate gives it later in
/// the same context.
#define SUR_TRANSLATE_NOOP(context, text) text
