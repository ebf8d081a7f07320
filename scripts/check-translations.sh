#!/usr/bin/env bash
# Fails when a text of the program has no Czech or no English translation: lupdate
# gathers the texts into copies of translations/*.ts, and every entry must be finished
# (no new, unfinished or vanished one). Run scripts/update-translations.sh and translate
# what it lists.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/translation-sources.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for lang in cs en; do
    cp "translations/suradnice_$lang.ts" "$work/"
    "$LUPDATE" "${lupdate_args[@]}" -ts "$work/suradnice_$lang.ts" >/dev/null 2>&1
    if ! grep -q "language=\"$lang" "$work/suradnice_$lang.ts"; then
        echo "translations/suradnice_$lang.ts: not the language $lang"
        status=1
    fi
    # Each untranslated entry with its source text.
    missing=$(/usr/bin/python3 - "$work/suradnice_$lang.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for m in context.iter("message"):
        t = m.find("translation")
        numerus = t.findall("numerusform") if t is not None else []
        empty = t is None or (not (t.text or "").strip() and not any((n.text or "").strip() for n in numerus))
        if t is None or t.get("type") in ("unfinished", "vanished", "obsolete") or empty:
            print(f"  {name}: {m.findtext('source')!r}")
PY
)
    if [ -n "$missing" ]; then
        echo "translations/suradnice_$lang.ts: texts without a translation:"
        echo "$missing"
        status=1
    fi
done
exit $status
