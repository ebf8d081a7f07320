# The folders whose texts are translated and lupdate's options, for
# scripts/update-translations.sh and scripts/check-translations.sh (sourced).
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
lupdate_args=(
    -silent -locations none -no-obsolete -source-language sk -extensions cpp,h,ui
    -tr-function-alias QT_TRANSLATE_NOOP+=SUR_TRANSLATE_NOOP
    core geodesy accuracy tasks teaching planmodel platform files render modules app plan
    tools/batch
)
