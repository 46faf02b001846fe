#!/bin/sh
# Fails when a source of the computation library includes a Qt header. Window classes (form*, frm*),
# the platform layer and the program's main are the only places Qt may appear.
cd "$1" || exit 2
bad=$(find core fieldlength landing entry wb output -type f \( -name '*.cpp' -o -name '*.h' \) \
        ! -name 'form*' ! -name 'frm*' ! -path 'core/app/main.cpp' 2>/dev/null |
      xargs -r grep -l -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' 2>/dev/null)
if [ -n "$bad" ]; then
  echo "Qt included in the computation library:"; echo "$bad"; exit 1
fi
echo "1 passed, 0 failed"
