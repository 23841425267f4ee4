# fish completion for kalvor: options, the classes after --list, the
# materials after --material, every unit for FROM and, for TO, the units
# FROM converts to. The words come from the program (kalvor --complete), so
# they are always those of the catalogue installed; fish quotes them.

function __kalvor_complete
    set -l words (commandline -opc)
    set -l program $words[1]
    set -e words[1]
    set -l operands
    set -l ended 0
    set -l list 0
    set -l material 0
    set -l skip 0
    for word in $words
        if test $skip = 1
            set skip 0
            continue
        end
        if test $ended = 0
            switch $word
                case --
                    set ended 1
                    continue
                case --list
                    set list 1
                    continue
                case --material
                    set material 1
                    continue
                case --notation
                    set skip 1
                    continue
                case --complete - --batch -h --help --version
                    return
            end
            if string match -qr -- '^-[^0-9.]' $word
                continue
            end
        end
        set -a operands $word
    end

    set -l typed (commandline -ct)
    if test $ended = 0; and test "$words[-1]" = --notation
        printf '%s\n' e ten
    else if test $ended = 0; and string match -qr -- '^-([^0-9.]|$)' "$typed"
        $program --complete options 2>/dev/null
    else if test $list = 1
        $program --complete classes 2>/dev/null
    else if test $material = 1
        $program --complete materials 2>/dev/null
    else if test (count $operands) = 1
        $program --complete units 2>/dev/null
    else if test (count $operands) = 2
        $program --complete units $operands[2] 2>/dev/null
    end
end

complete -c kalvor -f -a '(__kalvor_complete)'
