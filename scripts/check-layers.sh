#!/usr/bin/env bash
# The floors of the sources, from the ground up: a file may include files of its own
# folder and of the floors below it, never of a floor above; nothing below files/
# includes Qt, nothing below the windows includes Qt Widgets. Prints every include that
# breaks a rule and fails when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# folder floor: what it holds
floors=(
    "core 0"        # the checked number type, number texts, context, traces, matrices, random
    "geodesy 1"     # angles, bearings, the solutions and their steps
    "accuracy 2"    # observations, the propagation of mean errors, the ellipse
    "tasks 3"       # the task catalogue, Compute, exercises, diagnostics, explanations
    "teaching 4"    # the protocol, the check, a class's exercises
    "planmodel 4"   # the plan, its sheet, the accuracy map and its bands
    "platform 5"    # the operating system's adapters: parts, files, streams, locale
    "files 6"       # the files the program reads and writes (QtCore)
    "render 7"      # drawing and documents (QtGui)
    "modules 8"     # the parts opened when first used (dxflib; printing, with its dialog)
    "platform/qt 9" # the Qt adapters of the windows (Widgets)
    "app 9" "plan 9"  # the windows
    "tools 10" "tests 10" "fuzz 10"
)
floor_of() {
    local path=$1 best="" bestlen=0 entry folder level
    for entry in "${floors[@]}"; do
        folder=${entry% *}
        level=${entry##* }
        if [[ $path == "$folder"/* ]] && ((${#folder} > bestlen)); then
            best=$level
            bestlen=${#folder}
        fi
    done
    echo "$best"
}
readonly files_floor=6 widgets_floor=8
# Qt Widgets' headers, as the program includes them.
readonly widgets='^(QtWidgets|QApplication|QWidget|QDialog|QMainWindow|QMessageBox|QLabel|QLineEdit|QMenu|QPushButton|QComboBox|QSpinBox|QDoubleSpinBox|QCheckBox|QTableWidget|QFileDialog|QPrintDialog|QTextBrowser|QScrollArea|QStyle)'
status=0
while IFS= read -r file; do
    from=$(floor_of "$file")
    if [ -z "$from" ]; then
        continue
    fi
    while IFS= read -r header; do
        if ((from < files_floor)); then
            echo "$file includes <$header>: no Qt below files/"
            status=1
        elif ((from < widgets_floor)) && [[ $header =~ $widgets ]]; then
            echo "$file includes <$header>: no Qt Widgets below the windows"
            status=1
        fi
    done < <(sed -n 's/^#include <\(Q[^>]*\)>.*/\1/p' "$file")
    while IFS= read -r included; do
        to=$(floor_of "$included")
        [ -n "$to" ] || continue
        if ((to > from)); then
            echo "$file includes $included: floor $to above its own $from"
            status=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.cpp' '*.h')
exit $status
