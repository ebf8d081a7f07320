// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

#include <atomic>

namespace i18n {

namespace {
std::atomic<Translator> gTranslator{nullptr};
}

void setTranslator(Translator translator) { gTranslator.store(translator); }

const char* translate(const char* context, const char* text) {
    const Translator t = gTranslator.load();
    return t ? t(context, text) : text;
}

} // namespace i18n
