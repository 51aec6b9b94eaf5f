#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into a temporary prefix and checks what lands there,
# validates the desktop entry and the AppStream metainfo, then builds the
# Debian package and checks its control fields and its contents against the
# installed tree.
#
#   check-install.sh BUILD_DIR APP_ID VERSION desktop|cli-only
#
# "desktop" expects the desktop program with its entry, icons and metainfo;
# "cli-only" expects tarnwick-scan and its manual page alone.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 BUILD_DIR APP_ID VERSION desktop|cli-only" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
app_id=$2
version=$3
flavour=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "ok       $*"; }
fail() { echo "FAILED   $*"; failures=$((failures + 1)); }
skip() { echo "skipped  $*"; }
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
has() { command -v "$1" >/dev/null 2>&1; }
contains() { grep -qF -- "$2" <<<"$1"; }
# The output of a command that must succeed; shown when it fails.
run_logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "--- $* failed:"
    cat "$log"
    return 1
  fi
}

# --- The installed tree -------------------------------------------------------
prefix=$work/prefix
if ! run_logged "$work/install.log" cmake --install "$build" --prefix "$prefix"; then
  fail "cmake --install $build"
  exit 1
fi
pass "cmake --install into a temporary prefix"

scan=$prefix/bin/tarnwick-scan
check "bin/tarnwick-scan is an executable program" test -x "$scan"
scan_version=$("$scan" --version 2>&1 || true)
check "installed tarnwick-scan runs: '$scan_version'" test "$scan_version" = "tarnwick-scan $version"

# check_manual_page PROGRAM: its page is installed compressed, carries the
# version, describes every option the program's --help lists, and formats
# without a warning.
check_manual_page() {
  local program=$1
  local page=share/man/man1/$program.1.gz
  if [ ! -f "$prefix/$page" ]; then
    fail "man page $page"
    return
  fi
  pass "man page $page"
  local man_page=$work/$program.1
  gzip -dc "$prefix/$page" >"$man_page"
  check "man page of $program carries version $version" grep -qF "Tarnwick $version" "$man_page"
  # Every option the program knows is described (the page writes - as \-).
  local help_text options option warnings
  help_text=$("$prefix/bin/$program" --help 2>&1 || true)
  options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help_text" | sort -u || true)
  if [ -z "$options" ]; then
    fail "$program --help lists its options"
  fi
  for option in $options; do
    check "man page of $program describes $option" grep -qF -- "${option//-/\\-}" "$man_page"
  done
  if has groff; then
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$man_page" 2>&1 || echo "groff failed")
    check "man page of $program formats without warnings${warnings:+: $warnings}" test -z "$warnings"
  else
    skip "man page formatting: groff is not installed"
  fi
}
check_manual_page tarnwick-scan

# The licence and the changelog, where Debian wants them.
doc=share/doc/tarnwick
check "$doc/copyright names the licence" grep -qx "License: GPL-3+" "$prefix/$doc/copyright"
if [ -f "$prefix/$doc/changelog.gz" ]; then
  newest=$(gzip -dc "$prefix/$doc/changelog.gz" | head -n 1)
  check "$doc/changelog.gz begins with $version ('$newest')" \
    test "$newest" = "tarnwick ($version) unstable; urgency=medium"
else
  fail "$doc/changelog.gz"
fi

bash_completion=$prefix/share/bash-completion/completions/tarnwick-scan
check "bash completion share/bash-completion/completions/tarnwick-scan" \
  grep -qF "complete -F _tarnwick_scan tarnwick-scan" "$bash_completion"
check "zsh completion share/zsh/vendor-completions/_tarnwick-scan" \
  grep -qx "#compdef tarnwick-scan" "$prefix/share/zsh/vendor-completions/_tarnwick-scan"
check "fish completion share/fish/vendor_completions.d/tarnwick-scan.fish" \
  grep -qF "complete -c tarnwick-scan -l undo" "$prefix/share/fish/vendor_completions.d/tarnwick-scan.fish"

desktop_file=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icons=(
  "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
  "$prefix/share/icons/hicolor/48x48/apps/$app_id.png"
  "$prefix/share/icons/hicolor/256x256/apps/$app_id.png"
)

if [ "$flavour" = desktop ]; then
  check "bin/tarnwick is an executable program" test -x "$prefix/bin/tarnwick"
  if has file; then
    check "bin/tarnwick is an ELF executable" contains "$(file -b "$prefix/bin/tarnwick")" "ELF"
  fi
  # It answers --version and --help without a display, as desktop programs do.
  program_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tarnwick" --version 2>&1 || true)
  check "installed tarnwick --version: '$program_version'" test "$program_version" = "Tarnwick $version"
  check_manual_page tarnwick

  # The translations, where the installed program looks for them.
  for language in ar es fr hi id pt_BR vi zh_CN; do
    check "translation share/tarnwick/translations/tarnwick_$language.qm" \
      test -s "$prefix/share/tarnwick/translations/tarnwick_$language.qm"
  done

  if [ -f "$desktop_file" ]; then
    pass "desktop entry share/applications/$app_id.desktop"
    if has desktop-file-validate; then
      validation=$(desktop-file-validate "$desktop_file" 2>&1) && status=0 || status=$?
      check "desktop-file-validate${validation:+: $validation}" test "$status" -eq 0 -a -z "$validation"
    else
      skip "desktop-file-validate: desktop-file-utils is not installed"
    fi
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_file")
    check "desktop entry starts an installed program ('$exec_program')" \
      test -n "$exec_program" -a -x "$prefix/bin/$exec_program"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop_file")
    check "desktop entry names the installed icon ('$icon_name')" test "$icon_name" = "$app_id"
  else
    fail "desktop entry share/applications/$app_id.desktop"
  fi

  for icon in "${icons[@]}"; do
    check "icon ${icon#"$prefix"/}" test -s "$icon"
  done
  if has file; then
    check "scalable icon is SVG" contains "$(file -b "${icons[0]}")" "SVG"
    for size in 48 256; do
      png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
      check "${size}px icon is a ${size}x${size} PNG with alpha" \
        contains "$(file -b "$png")" "PNG image data, $size x $size, 8-bit/color RGBA"
    done
  else
    skip "icon formats: file is not installed"
  fi
  check "SVG icon is drawn on a 256 unit square" grep -qF 'viewBox="0 0 256 256"' "${icons[0]}"

  if [ -f "$metainfo" ]; then
    pass "metainfo share/metainfo/$app_id.metainfo.xml"
    check "metainfo id is $app_id" grep -qF "<id>$app_id</id>" "$metainfo"
    check "metainfo launches $app_id.desktop" \
      grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
    check "metainfo names release $version" grep -qF "<release version=\"$version\"" "$metainfo"
    if has appstreamcli; then
      # Any finding fails, the pedantic ones too: a clean file says only that
      # the validation was successful.
      validation=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) && status=0 || status=$?
      findings=$(grep -E '^[EWIP]: ' <<<"$validation" || true)
      check "appstreamcli validate --pedantic --no-net${findings:+:$'\n'$findings}" \
        test "$status" -eq 0 -a -z "$findings"
    else
      skip "appstreamcli validate: appstream is not installed"
    fi
  else
    fail "metainfo share/metainfo/$app_id.metainfo.xml"
  fi
else
  for leftover in "$prefix/bin/tarnwick" "$desktop_file" "$metainfo" "${icons[@]}"; do
    check "no ${leftover#"$prefix"/} without the desktop program" test ! -e "$leftover"
  done
fi

# --- The Debian package ---------------------------------------------------------
if ! has dpkg-shlibdeps || ! has dpkg-deb; then
  skip "Debian package: dpkg-dev is not installed"
elif ! run_logged "$work/cpack.log" \
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package"; then
  fail "cpack -G DEB"
else
  debs=("$work"/package/tarnwick_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack -G DEB makes one tarnwick_*.deb"
  else
    deb=${debs[0]}
    pass "cpack -G DEB: $(basename "$deb")"
    field() { dpkg-deb -f "$deb" "$1"; }
    check "package name tarnwick" test "$(field Package)" = tarnwick
    check "package version $version" test "$(field Version)" = "$version"
    check "package section utils" test "$(field Section)" = utils
    check "package has a maintainer" test -n "$(field Maintainer)"
    description=$(field Description)
    synopsis=$(head -n 1 <<<"$description")
    check "package synopsis is one short line ('$synopsis')" test -n "$synopsis" -a "${#synopsis}" -lt 80
    check "package has a long description under the synopsis" test "$(wc -l <<<"$description")" -gt 1
    depends=$(field Depends)
    echo "         Depends: $depends"
    check "dependencies computed from the programs (libc6)" contains "$depends" "libc6"
    if [ "$flavour" = desktop ]; then
      check "dependencies include Qt Widgets" contains "$depends" "libqt6widgets6"
      check "dependencies include the Qt platform plugins" contains "$depends" "qt6-qpa-plugins"
      recommends=$(field Recommends)
      for package in qt6-translations-l10n fonts-noto-core fonts-noto-cjk; do
        check "recommends $package" contains "$recommends" "$package"
      done
    fi

    listing=$(dpkg-deb -c "$deb")
    strangers=$(awk '$2 != "root/root"' <<<"$listing")
    check "every packaged file belongs to root${strangers:+: $strangers}" test -z "$strangers"

    # The package holds exactly what cmake --install puts under its prefix.
    (cd "$prefix" && find . -type f -o -type l) | sed 's|^\./|./usr/|' | sort >"$work/installed.txt"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | { grep -v '/$' || true; } | sort >"$work/packaged.txt"
    if difference=$(diff "$work/installed.txt" "$work/packaged.txt"); then
      pass "package holds the installed tree under /usr"
    else
      fail "package holds the installed tree under /usr:"$'\n'"$difference"
    fi

    if has file; then
      mkdir "$work/unpacked"
      dpkg-deb -x "$deb" "$work/unpacked"
      for program in "$work"/unpacked/usr/bin/*; do
        description=$(file -b "$program")
        check "packaged $(basename "$program") is stripped" \
          bash -c '[[ $1 == *", stripped"* ]]' _ "$description"
        if has readelf; then
          sections=$(readelf -S -W "$program")
          check "packaged $(basename "$program") has no .comment section" \
            bash -c '! grep -qE "[[:space:]]\.comment[[:space:]]" <<<"$1"' _ "$sections"
        fi
      done
    fi

    # Debian's own judge of a package; every tag it shows fails, down to the
    # pedantic ones. Experimental tags and overrides are not shown.
    if has lintian; then
      lintian_report=$(lintian --display-level '>=pedantic' --fail-on error,warning,info,pedantic \
                         --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges is not recommended' \
                       ; exit "${PIPESTATUS[0]}") && status=0 || status=$?
      check "lintian${lintian_report:+:$'\n'$lintian_report}" test "$status" -eq 0 -a -z "$lintian_report"
    else
      skip "lintian: lintian is not installed"
    fi
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "packaging check: $failures failed"
  exit 1
fi
echo "packaging check: all passed"
