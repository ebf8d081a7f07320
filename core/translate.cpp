// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

#include <atomic>

namespace i18n {

namespace {
std::atomic<Translator> gTranslator{nullptr};
std::atomic<unsigned> gGeneration{0};
} // namespace

void setTranslator(Translator translator) {
    gTranslator.store(translator);
    // Raised after the store, so whoever sees the new number also gets the new translator.
    ++gGeneration;
}

unsigned generation() { return gGeneration.load(); }

const char* translate(const char* context, const char* text) {
    // One load: the pointer tested is the one called, even if it is replaced meanwhile.
    const Translator t = gTranslator.load();
    return t ? t(context, text) : text;
}

} // namespace i18n
