# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tarnwick-scan: its options, the values of --format, and
# folders for PATH (every word after "--" is a PATH).

_tarnwick_scan()
{
    local cur prev words cword split
    _init_completion -s || return

    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir -d
            return
        fi
    done

    case $prev in
        --format | -f)
            COMPREPLY=($(compgen -W 'line path csv json' -- "$cur"))
            return
            ;;
        --help | -h | --version | -V)
            return
            ;;
    esac
    # The other options take no value: nothing completes after "--option=".
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--exclude-system --exclude-directories --exe-only
            --all --unhide --findings --restore --restore-all --yes --undo --format= --null
            --drives --help --version -s -d -e -a -u -F -R -y -f -0 -D -h -V --' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir -d
} &&
    complete -F _tarnwick_scan tarnwick-scan
