#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "// SPDX-License-Identifier: GPL-3.0-or-later" first in every
# tracked C++ file (or those under the folders given) that has none yet.
#   scripts/add-spdx.sh [folder...]
set -eu
cd "$(dirname "$0")/.."
line='// SPDX-License-Identifier: GPL-3.0-or-later'
git ls-files -- "${@:-.}" | grep -E '\.(cpp|h)$' | while read -r file; do
    if ! head -n 1 "$file" | grep -q 'SPDX-License-Identifier'; then
        { printf '%s\n' "$line"; cat "$file"; } > "$file.spdx" && mv "$file.spdx" "$file"
        echo "$file"
    fi
done
