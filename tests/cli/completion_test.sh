#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completions of tarnwick-scan: bash-completion's own machinery runs
# our function with COMP_WORDS set as bash sets them, and what it offers is
# checked; the zsh function must at least parse; the fish file must name every
# long option.
#
#   completion_test.sh TARNWICK_SCAN BASH_COMPLETION_FILE ZSH_COMPLETION_FILE FISH_COMPLETION_FILE
set -uo pipefail

scan=$1
bash_file=$2
zsh_file=$3
fish_file=$4
failures=0
pass() { echo "ok       $*"; }
fail() { echo "FAILED   $*"; failures=$((failures + 1)); }

framework=/usr/share/bash-completion/bash_completion
if [ ! -r "$framework" ]; then
  echo "SKIPPED: bash-completion is not installed ($framework)"
  exit 77
fi
# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$bash_file"
# compopt only works inside a completion that bash itself started.
compopt() { :; }

# The words bash-completion offers for LINE, the cursor at its end, sorted, one a line.
offered() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  # Split as readline does for the completion: words at blanks, and "=" apart.
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  if [[ ${COMP_WORDS[-1]} == --*=* ]]; then
    local last=${COMP_WORDS[-1]}
    unset 'COMP_WORDS[-1]'
    COMP_WORDS+=("${last%%=*}" "=" "${last#*=}")
  fi
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tarnwick_scan tarnwick-scan "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
  local line=$1
  shift
  local want got
  want=$(printf '%s\n' "$@" | sort)
  got=$(offered "$line")
  if [ "$got" = "$want" ]; then
    pass "'$line' offers: $(echo $want)"
  else
    fail "'$line' offers: $(echo $got); expected: $(echo $want)"
  fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-completion.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/alpha" "$work/alpine" "$work/-dash"
touch "$work/alphabet.txt"
cd "$work" || exit 1

expect "tarnwick-scan --exclude-s" --exclude-system
expect "tarnwick-scan --ex" --exclude-system --exclude-directories --exe-only
expect "tarnwick-scan --un" --unhide --undo
expect "tarnwick-scan --und" --undo
expect "tarnwick-scan --fi" --findings
expect "tarnwick-scan --form" --format=
expect "tarnwick-scan --format=" line path csv json
expect "tarnwick-scan --format=j" json
expect "tarnwick-scan --format c" csv
expect "tarnwick-scan -f " line path csv json
expect "tarnwick-scan --null --format=p" path
expect "tarnwick-scan --exclude-system=" 
# PATH: folders only.
expect "tarnwick-scan al" alpha alpine
expect "tarnwick-scan -s alp" alpha alpine
# After "--" a word that starts with a dash is a folder.
expect "tarnwick-scan -- -" -dash

# Every option of --help is offered, long and short.
help_options=$("$scan" --help | grep -oE -- '(^|[ ,])--?[a-zA-Z0-9][a-z-]*' | tr -d ' ,' | sort -u)
all=$(offered "tarnwick-scan -")
for option in $help_options; do
  if grep -qxE -- "$option=?" <<<"$all"; then
    pass "'-' offers $option"
  else
    fail "'-' does not offer $option, which --help names"
  fi
done

if command -v zsh >/dev/null 2>&1; then
  if zsh -n "$zsh_file" && head -1 "$zsh_file" | grep -qx '#compdef tarnwick-scan'; then
    pass "the zsh completion parses and names tarnwick-scan"
  else
    fail "the zsh completion does not parse"
  fi
  # Every long option of --help is in the zsh function as well.
  for option in $help_options; do
    [[ $option == --* ]] || continue
    if grep -qF -- "$option" "$zsh_file"; then pass "zsh knows $option"; else fail "zsh lacks $option"; fi
  done
else
  echo "skipped  zsh: not installed"
fi

# fish names each long option with -l NAME.
for option in $help_options; do
  [[ $option == --* ]] || continue
  if grep -qE -- "-l ${option#--}( |\$)" "$fish_file"; then
    pass "fish knows $option"
  else
    fail "fish lacks $option"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
