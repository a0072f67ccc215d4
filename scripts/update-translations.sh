#!/usr/bin/env bash
# Creates or refreshes the translation catalogs translation/<module>_<code>.ts
# from the C++ (tr, QT_TRANSLATE_NOOP, QCoreApplication::translate) and QML
# (qsTr, qsTranslate) sources. Existing translations are kept; texts that no
# longer occur in the sources are dropped.
#
#   scripts/update-translations.sh            every language of translation/info.json
#   scripts/update-translations.sh de fr      only these languages
#
# The three catalogs follow the application's libraries:
#   ruruvivodedu   the QML-facing helper library: the location page and log pane
#                  (qml/AstroBase), angle formatting and the polar-scope rows
#   zireruzirover  the base library: core services, astronomy, the mount link
#   app            everything else: the application's subsystems and its pages
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [[ -z "$lupdate" ]]; then
  for candidate in /usr/lib/qt6/bin/lupdate lupdate6 lupdate-qt6 lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then
      lupdate=$candidate
      break
    fi
  done
fi
[[ -n "$lupdate" ]] || { echo "lupdate (Qt 6) not found; set LUPDATE" >&2; exit 1; }

all_codes=$(sed -n 's/.*"languageCode"[[:space:]]*:[[:space:]]*"\([^"]*\)".*/\1/p' translation/info.json)
if [[ $# -gt 0 ]]; then
  codes=("$@")
  for code in "${codes[@]}"; do
    grep -qx -- "$code" <<<"$all_codes" || { echo "unknown language code: $code" >&2; exit 1; }
  done
else
  mapfile -t codes <<<"$all_codes"
fi

# Files of the helper library that live beside base-library code in src/astro.
helper_sources=(src/astro/format/QAstroFormat.h src/astro/format/QAstroFormat.cpp src/astro/polarscope/PolarScopeInfo.h src/astro/polarscope/PolarScopeInfo.cpp)

sources() {
  find "$@" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' -o -name '*.js' \) | LC_ALL=C sort
}
excluding_helpers() {
  grep -vxF -f <(printf '%s\n' "${helper_sources[@]}")
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ sources qml/AstroBase; printf '%s\n' "${helper_sources[@]}"; } >"$work/ruruvivodedu.lst"
sources src/core src/astro src/link | excluding_helpers >"$work/zireruzirover.lst"
{ sources src -not -path 'src/core/*' -not -path 'src/astro/*' -not -path 'src/link/*'
  sources qml -not -path 'qml/AstroBase/*'; } >"$work/app.lst"

for module in app zireruzirover ruruvivodedu; do
  ts_files=()
  for code in "${codes[@]}"; do
    ts_files+=("translation/${module}_${code}.ts")
  done
  # -locations none keeps the catalogs stable while code moves around; the
  # context (the QML file's name or a C++ context) says where a text is used.
  # The parser's notes on classes it cannot resolve across files are noise here.
  "$lupdate" -silent -no-obsolete -locations none -source-language en -I src \
    "@$work/$module.lst" -ts "${ts_files[@]}" 2> >(grep -v -e 'Ignoring definition of undeclared qualified class' >&2)
done

# lupdate leaves the target language open for new files; name it per file.
for ts in translation/*_*.ts; do
  code=${ts##*_}
  code=${code%.ts}
  grep -qx -- "$code" <<<"$all_codes" || continue
  sed -i "s/<TS version=\"2.1\"[^>]*>/<TS version=\"2.1\" language=\"$code\" sourcelanguage=\"en\">/" "$ts"
done
