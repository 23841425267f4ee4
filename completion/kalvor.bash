# bash completion for kalvor: options, the classes after --list, the
# materials after --material, every unit for FROM and, for TO, the units
# FROM converts to. The words come from the program (kalvor --complete), so
# they are always those of the catalogue installed.

# The word as the shell passes it: quotes and backslashes taken away. Sets
# REPLY, and _kalvor_open to the quote left open ('' when none).
_kalvor_dequote() {
  local word=$1 out='' quote='' c i
  for ((i = 0; i < ${#word}; i++)); do
    c=${word:i:1}
    if [[ $quote == "'" ]]; then
      if [[ $c == "'" ]]; then quote=''; else out+=$c; fi
    elif [[ $quote == '"' ]]; then
      if [[ $c == '"' ]]; then
        quote=''
      elif [[ $c == '\' && ${word:i+1:1} == [\"\\\$\`] ]]; then
        ((i++))
        out+=${word:i:1}
      else
        out+=$c
      fi
    elif [[ $c == "'" || $c == '"' ]]; then
      quote=$c
    elif [[ $c == '\' ]]; then
      ((i++))
      out+=${word:i:1}
    else
      out+=$c
    fi
  done
  REPLY=$out
  _kalvor_open=$quote
}

_kalvor() {
  local program=${COMP_WORDS[0]} cword=$COMP_CWORD
  local -a operands=() candidates=()
  local ended='' list='' material='' word i
  for ((i = 1; i < cword; i++)); do
    _kalvor_dequote "${COMP_WORDS[i]}"
    word=$REPLY
    if [[ -z $ended ]]; then
      case $word in
      --) ended=1 && continue ;;
      --list) list=1 && continue ;;
      --material) material=1 && continue ;;
      --notation) ((i++)) && continue ;;
      --complete | - | --batch | -h | --help | --version) return 0 ;;
      -[0-9.]*) ;;
      -*) continue ;;
      esac
    fi
    operands+=("$word")
  done

  _kalvor_dequote "${COMP_WORDS[cword]}"
  local typed=$REPLY open=$_kalvor_open kind=()
  if [[ -z $ended && ${COMP_WORDS[cword - 1]} == --notation ]]; then
    candidates=(e ten)
  elif [[ -z $ended && $typed == -* && $typed != -[0-9.]* ]]; then
    kind=(options)
  elif [[ -n $list ]]; then
    kind=(classes)
  elif [[ -n $material ]]; then
    kind=(materials)
  elif ((${#operands[@]} == 1)); then
    kind=(units)
  elif ((${#operands[@]} == 2)); then
    kind=(units "${operands[1]}")
  fi
  if ((${#kind[@]} > 0)); then
    local IFS=$'\n'
    candidates=($("$program" --complete "${kind[@]}" 2>/dev/null))
  fi

  # Inside an open quote the shell completes the text after it and closes
  # it; otherwise blanks and parentheses are escaped with backslashes.
  COMPREPLY=()
  local candidate quoted
  for candidate in "${candidates[@]}"; do
    [[ $candidate == "$typed"* ]] || continue
    if [[ -n $open ]]; then
      COMPREPLY+=("$candidate")
    else
      printf -v quoted '%q' "$candidate"
      COMPREPLY+=("$quoted")
    fi
  done
  return 0
}
complete -F _kalvor kalvor
