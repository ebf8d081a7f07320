#!/usr/bin/env bash
# Brings translations/suradnice_cs.ts and suradnice_en.ts up to the program's texts
# with lupdate (Debian's qt6-l10n-tools): the texts of the windows (tr(), the .ui forms)
# and of the core (i18n::translate, SUR_TRANSLATE_NOOP). New texts come in unfinished,
# for a translator to fill in (linguist, or any editor); scripts/check-translations.sh
# and the test `translations` fail until every one is translated.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/translation-sources.sh
"$LUPDATE" "${lupdate_args[@]}" -ts translations/suradnice_cs.ts translations/suradnice_en.ts
