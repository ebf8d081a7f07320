// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QTranslator>

#include <string>
#include <unordered_map>

#include "core/translate.h"

#ifndef SURADNICE_DATADIR
// Used when the build defines no data folder. A relative path is taken from the executable's
// folder in folders(); an absolute one stays as it is.
#define SURADNICE_DATADIR "../share/suradnice"
#endif
#ifndef SURADNICE_DATADIR_FROM_BIN
#define SURADNICE_DATADIR_FROM_BIN "../share/suradnice"
#endif

namespace language {

namespace {

// Changed only by install(), and part of the key in coreTranslation(), so texts kept for one
// language are not given out for another.
QString gInstalled = QStringLiteral("sk");

// The core's texts from Qt's translators, kept as UTF-8 for the life of the program, by
// language, context and text.
const char* coreTranslation(const char* context, const char* text) {
    static QMutex mutex;
    // The caller gets a bare pointer into this map. It stays valid because entries are neither
    // erased nor changed, and an unordered_map does not move its elements when it grows.
    static std::unordered_map<std::string, std::string> kept;
    const QString translated = QCoreApplication::translate(context, text);
    const QByteArray utf8 = translated.toUtf8();
    // An untranslated text goes back as the caller's own pointer and takes no place in the map.
    if (utf8 == text)
        return text;
    std::string key = gInstalled.toStdString();
    // The separator keeps the parts of the key apart: without it, context "ab" with text "c" and
    // context "a" with text "bc" would share one entry.
    key += '\x04';
    key += context;
    key += '\x04';
    key += text;
    const QMutexLocker lock(&mutex);
    auto it = kept.find(key);
    if (it == kept.end())
        it = kept.emplace(std::move(key), utf8.toStdString()).first;
    return it->second.c_str();
}

} // namespace

const QStringList& codes() {
    static const QStringList list{QStringLiteral("sk"), QStringLiteral("cs"), QStringLiteral("en")};
    return list;
}

bool known(const QString& choice) {
    return choice.isEmpty() || choice == QLatin1String("system") || codes().contains(choice);
}

QString resolve(const QString& choice, const QLocale& locale) {
    const QString name = choice.trimmed();
    // The user's language is the first of the locale's languages for messages.
    const QLocale chosen = name.isEmpty() || name == QLatin1String("system")
                               ? QLocale(locale.uiLanguages().value(0, locale.name()))
                               : QLocale(name);
    // A name QLocale does not know gives the C locale, whose code is left empty here. Thus "en-GB"
    // gives "en", while "de_DE" gives "de", which is not in codes() and ends as "sk".
    const QString code =
        chosen.language() == QLocale::C ? QString() : QLocale::languageToCode(chosen.language());
    return codes().contains(code) ? code : QStringLiteral("sk");
}

QStringList folders() {
    QStringList list;
    const QDir app(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {QStringLiteral("translations"),
          QDir(QString::fromUtf8(SURADNICE_DATADIR_FROM_BIN))
              .filePath(QStringLiteral("translations")),
          QDir(QString::fromUtf8(SURADNICE_DATADIR)).filePath(QStringLiteral("translations"))}) {
        // filePath() leaves an absolute folder unchanged, and cleanPath() resolves the "..", so
        // equal folders compare equal: from /usr/bin both defaults give
        // /usr/share/suradnice/translations, listed once.
        const QString path = QDir::cleanPath(app.filePath(folder));
        if (!list.contains(path))
            list << path;
    }
    return list;
}

bool install(const QString& code) {
    // The one translator installed at present, or null while the texts are the Slovak ones.
    static QTranslator* texts = nullptr;
    if (code == QLatin1String("sk")) {
        if (texts) {
            QCoreApplication::removeTranslator(texts);
            delete texts;
            texts = nullptr;
        }
        gInstalled = code;
        i18n::setTranslator(nullptr);
        return true;
    }
    if (!codes().contains(code))
        return false;
    // The new translation is loaded before the old one is touched, so a missing file leaves the
    // installed texts, gInstalled and the core's translator as they were.
    auto* next = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders()) {
        if (next->load(QStringLiteral("suradnice_") + code, folder)) {
            if (texts) {
                QCoreApplication::removeTranslator(texts);
                delete texts;
            }
            texts = next;
            QCoreApplication::installTranslator(texts);
            gInstalled = code;
            i18n::setTranslator(&coreTranslation);
            return true;
        }
    }
    delete next;
    return false;
}

QString installed() { return gInstalled; }

QString stored() {
    // A missing, empty or unknown value in the settings reads as "system", so callers get a choice
    // that resolve() understands.
    const QString choice = QSettings().value(QStringLiteral("jazyk")).toString();
    return known(choice) && !choice.isEmpty() ? choice : QStringLiteral("system");
}

void store(const QString& choice) { QSettings().setValue(QStringLiteral("jazyk"), choice); }

} // namespace language
