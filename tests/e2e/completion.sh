#!/usr/bin/env bash
# The bash completion in a real bash: packaging/orbitry.bash-completion
# loaded, each line split into COMP_WORDS as bash splits it (quotes kept in
# their word, = a word of its own), the completion function run and its
# COMPREPLY read, as compgen's callers read it.
set -u
ORBITRY="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=/dev/null
source "$here/../../packaging/orbitry.bash-completion" || exit 1
failures=0

# COMP_WORDS from a line, as bash splits it for completion.
split_line() {
    local line=$1 word="" quote="" ch i
    COMP_WORDS=()
    for ((i = 0; i < ${#line}; i++)); do
        ch=${line:i:1}
        if [[ -n $quote ]]; then
            word+=$ch
            [[ $ch == "$quote" ]] && quote=""
        elif [[ $ch == [\"\'] ]]; then
            word+=$ch
            quote=$ch
        elif [[ $ch == " " ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            word=""
        elif [[ $ch == = ]]; then
            [[ -n $word ]] && COMP_WORDS+=("$word")
            COMP_WORDS+=("=")
            word=""
        else
            word+=$ch
        fi
    done
    if [[ -n $word || $line == *" " ]]; then COMP_WORDS+=("$word"); fi
    COMP_WORDS[0]=$ORBITRY
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

# expect LINE WORD...: completing at the end of LINE offers exactly WORDs.
expect() {
    local line=$1
    shift
    COMP_LINE=$line
    COMP_POINT=${#line}
    split_line "$line"
    COMPREPLY=()
    _orbitry
    local got expected
    got=$(printf '[%s]' "${COMPREPLY[@]}")
    expected=$(printf '[%s]' "$@")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: '$line': $got, not $expected" >&2
        failures=$((failures + 1))
    fi
}

expect 'orbitry ' distance tax defense ship list help --help --version
expect 'orbitry d' distance defense
expect 'orbitry help ' distance tax defense ship list
expect 'orbitry list ' races hulls tech-levels beam-choices torpedo-choices governments native-races --format --help
expect 'orbitry list hulls evil' 'Evil\ Empire'
expect 'orbitry list --format ' text csv json
# Every field first, then the options every calculator takes.
expect 'orbitry distance ' --from --to --warp --accelerators --format --input --keep-going --quiet \
    --delimiter --columns --values --input-encoding --help
# No option twice, and none that those given refuse.
expect 'orbitry distance --warp 9 --format csv --' --from --to --accelerators --delimiter --columns --values
expect 'orbitry tax --input planets.csv --' --format --keep-going --quiet --delimiter --columns --values \
    --input-encoding
# Choices in any case, with their blanks escaped, after quoted words too.
expect 'orbitry tax --government MON' Monarchy
expect 'orbitry tax --race ' Humanoid Bovinoid Reptilian Avian Amorphous Insectoid Amphibian ghipsoidal Siliconoid
expect 'orbitry ship --race "Evil Empire" --hull mi' 'Mig\ Class\ Scout'
expect "orbitry ship --race 'Evil Empire' --hull Mi" 'Mig\ Class\ Scout'
expect 'orbitry ship --race=8 --engine-tech 1 --hull Mi' 'Mig\ Class\ Scout'
expect 'orbitry ship --race Evil\ Empire --hull "Mig' 'Mig Class Scout'
expect 'orbitry ship --beam-tech ' 1 2 3 4 5 6 7 8 9 10
# --option= and its value.
expect 'orbitry tax --format=' text csv json
expect 'orbitry tax --format=j' json
expect 'orbitry tax --delimiter ' '\,' '\;' tab  # escaped for the shell
# A value that is a number is not guessed.
expect 'orbitry tax --rate '

if ((failures > 0)); then exit 1; fi
echo "completion: ok"
