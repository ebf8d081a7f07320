#!/usr/bin/env bash
# Checks that every tracked C++ source and header is formatted as .clang-format says;
# lists the places that are not and fails. `clang-format -i FILE` formats one in place.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The checkout may belong to another user than the one running the check (CI as root).
if ! files="$(git -c safe.directory="$PWD" ls-files '*.cpp' '*.h')"; then
    echo "check-format.sh needs a git checkout of the project" >&2
    exit 1
fi
if [ -z "$files" ]; then
    echo "check-format.sh: git lists no C++ sources" >&2
    exit 1
fi
clang-format --version
# File names have no spaces.
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "Formatted as .clang-format says: $(wc -l <<<"$files") files"
