# bash completion for harunire-cli. The commands, their options and what
# each option takes are read from the program's own help, so they are those
# of the installed version: an entry of the help is a line "  NAME ARGS"
# (a command) or "  --name VALUE" (an option), see `harunire-cli --help`.

# Prints the commands (with no argument) or the options of a command, one
# "--name VALUE" or "--name" per line.
_harunire_cli_help() {
    local line
    if [ $# -eq 0 ]; then
        "$_harunire_cli_program" --help 2>/dev/null | while IFS= read -r line; do
            case $line in
                "  -"*) ;;
                "  "[a-z]*) line=${line#  }; printf '%s\n' "${line%% *}" ;;
            esac
        done
    else
        "$_harunire_cli_program" "$1" --help 2>/dev/null | while IFS= read -r line; do
            case $line in
                "  --"*) printf '%s\n' "${line#  }" ;;
            esac
        done
    fi
}

_harunire_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local _harunire_cli_program=${COMP_WORDS[0]}
    COMPREPLY=()
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$(_harunire_cli_help) help --help --version" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[1]} entry value="" i
    if [ "$command" = help ]; then
        [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$(_harunire_cli_help)" -- "$cur"))
        return
    fi
    # After "--" every word is an argument.
    for ((i = 2; i < COMP_CWORD; i++)); do
        [ "${COMP_WORDS[i]}" = -- ] && { COMPREPLY=($(compgen -f -- "$cur")); return; }
    done
    local entries
    entries=$(_harunire_cli_help "$command")
    # The value of an option: a file or a folder where the help says so.
    if [[ $prev == --* ]]; then
        while IFS= read -r entry; do
            [ "${entry%% *}" = "$prev" ] && [ "$entry" != "$prev" ] && value=${entry#* }
        done <<<"$entries"
        case $value in
            "") ;;
            FILE) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur")); return ;;
            DIR) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$cur")); return ;;
            *) return ;;
        esac
    fi
    if [[ $cur == -* ]]; then
        local names=""
        while IFS= read -r entry; do names="$names ${entry%% *}"; done <<<"$entries"
        COMPREPLY=($(compgen -W "$names --help" -- "$cur"))
        return
    fi
    # Station files, output files.
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _harunire_cli harunire-cli
