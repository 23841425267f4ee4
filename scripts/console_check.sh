#!/usr/bin/env bash
# The program on a real Linux console: boots the installed Debian kernel under
# QEMU (software emulation, VGA text mode) with an initramfs that holds the
# static program, presses keys through the QEMU monitor and reads the screen's
# pixels back with screendump. Checks that
#   - a ten-notation result (1 angstrom in astronomical units) is drawn with
#     the program's own glyphs for ⁻ and ², pixel for pixel;
#   - after Alt-X (exit status 0) and after SIGTERM the same characters,
#     printed by the shell, look exactly as they did before the program ran
#     (console font and Unicode map given back).
#
#   scripts/console_check.sh [BUILD_DIR]    default: build-release
#
# BUILD_DIR is a release build (static by default); the program and the
# glyph_bitmaps tool are built there. KALVOR_CONSOLE_ACCEL=kvm tries KVM
# before software emulation (off by default: on some hosts KVM fails on the
# CPU model or hangs the guest). A failed run keeps its screen dumps (PPM),
# serial log and monitor log in the directory it names; KALVOR_CONSOLE_KEEP=1
# keeps them after a passed run too.
set -euo pipefail
export LC_ALL=C.UTF-8
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing "${BUILD_PACKAGES[@]}"
install_missing --no-install-recommends "${CONSOLE_PACKAGES[@]}"

build="${1:-$root/build-release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKALVOR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kalvor glyph_bitmaps
program="$build/src/kalvor"
glyph_bitmaps="$build/tools/glyph_bitmaps"

# Seconds: the guest's start, one answer of the guest, the whole run.
boot_limit=120
answer_limit=90
run_limit=300
key_pause=0.3

work="$(mktemp -d /tmp/kalvor-console.XXXXXX)"
qemu_pid=""
monitor_in=""
reader_pids=()
passed=0

finish() {
  set +e
  trap - ERR
  [ -n "$qemu_pid" ] && kill "$qemu_pid" 2>/dev/null
  for pid in "${reader_pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  if [ "$passed" = 1 ] && [ -z "${KALVOR_CONSOLE_KEEP:-}" ]; then
    rm -rf "$work"
  elif [ "$passed" = 1 ]; then
    echo "console check: screen dumps, serial and monitor logs in $work"
  else
    echo "console check: screen dumps, serial and monitor logs kept in $work" >&2
  fi
}
trap finish EXIT

fail() {
  trap - ERR
  echo "console check FAILED: $*" >&2
  # The screen as it was left, for the diagnosis.
  if [ -n "$monitor_in" ] && kill -0 "$qemu_pid" 2>/dev/null; then
    printf 'screendump %s\n' "$work/failure.ppm" >&"$monitor_in"
    sleep 2
  fi
  if [ -s "$work/serial.log" ]; then
    echo "--- last lines on the serial port:" >&2
    tr -d '\r' <"$work/serial.log" | grep -v '^console-check: row' | tail -n 15 >&2
  fi
  exit 1
}

step() { echo "console check: $*"; }

# Any other command that fails ends the check loudly too.
set -E
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR

# --- The initramfs -----------------------------------------------------------

if readelf -l "$program" | grep INTERP >/dev/null; then
  fail "$program is linked dynamically; the initramfs needs the static program (-DKALVOR_STATIC=ON)"
fi
kernel="$(printf '%s\n' /boot/vmlinuz-*-amd64 | sort -V | tail -n 1)"
[ -f "$kernel" ] || fail "no Debian kernel in /boot (package linux-image-amd64)"
terminfo=""
for dir in /etc/terminfo /lib/terminfo /usr/share/terminfo; do
  [ -f "$dir/l/linux" ] && terminfo="$dir/l/linux" && break
done
[ -n "$terminfo" ] || fail "no terminfo entry for linux (package ncurses-base)"
[ -d /usr/lib/locale/C.utf8 ] || fail "no C.UTF-8 locale in /usr/lib/locale (package libc-bin)"

stage="$work/initramfs"
mkdir -p "$stage/bin" "$stage/dev" "$stage/proc" "$stage/sys" "$stage/root" \
  "$stage/$(dirname "$terminfo")" "$stage/usr/lib/locale"
cp /bin/busybox "$stage/bin/busybox"
cp "$program" "$stage/bin/kalvor"
cp "$terminfo" "$stage/$terminfo"
cp -r /usr/lib/locale/C.utf8 "$stage/usr/lib/locale/"

# The guest's init answers commands read from the serial port, each headed
# by a sequence number N: "console-check: answer N TEXT" where a command has
# something to tell, then "console-check: done N."
# The sample line is printed at the top left of tty1: ⁻ ² ² and then î é,
# which share the font positions of ⁻ and ² in the console's own font.
cat >"$stage/init" <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t devtmpfs devtmpfs /dev
mount -t proc proc /proc
mount -t sysfs sysfs /sys
exec </dev/console >/dev/console 2>&1
echo 1 >/proc/sys/kernel/printk
stty -echo
export TERM=linux LANG=C.UTF-8 HOME=/root PATH=/bin
sample='⁻²²îé'
say() { echo "console-check: $*"; }
answer() { say "answer $id $*"; }

# Polls tty1's text (font positions; ASCII is itself) for up to a minute.
screen_has() {
  tries=0
  while [ $tries -lt 300 ]; do
    if grep -aqF -- "$1" /dev/vcs1; then
      [ "$2" = yes ] && return 0
    else
      [ "$2" = no ] && return 0
    fi
    tries=$((tries + 1))
    sleep 0.2
  done
  return 1
}

say ready
pid=""
while read -r id command argument; do
  case "$command" in
    sample) printf '\033[0m\033[H\033[J\033[?25l%s' "$sample" >/dev/tty1 ;;
    overlay) printf '\033[0m\033[?25l\033[1;1H%s' "$sample" >/dev/tty1 ;;
    start) kalvor </dev/tty1 >/dev/tty1 2>&1 & pid=$! ;;
    waitfor) screen_has "$argument" yes && answer shown || answer missing ;;
    waitgone) screen_has "$argument" no && answer missing || answer shown ;;
    screen)
      set -- $(od -An -tu1 -N2 /dev/vcsa1)
      answer "$1 $2"
      od -An -v -tx4 -w$(($2 * 4)) /dev/vcsu1 | sed "s/^/console-check: row $id /"
      ;;
    term) kill -TERM "$pid" ;;
    status)
      wait "$pid"
      answer "$?"
      ;;
    off) poweroff -f ;;
  esac
  say "done $id."
done
INIT
chmod +x "$stage/init"
(cd "$stage" && find . | busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$work/initramfs.gz"

# --- QEMU --------------------------------------------------------------------

mkfifo "$work/serial.in" "$work/serial.out" "$work/monitor.in" "$work/monitor.out"
accel=(-accel tcg)
[ "${KALVOR_CONSOLE_ACCEL:-}" = kvm ] && [ -w /dev/kvm ] && accel=(-accel kvm -accel tcg)
timeout --kill-after=5 "$run_limit" qemu-system-x86_64 "${accel[@]}" \
  -nodefaults -no-user-config -no-reboot -m 256 -smp 1 \
  -vga std -display none \
  -kernel "$kernel" -initrd "$work/initramfs.gz" \
  -append "console=ttyS0 nomodeset consoleblank=0 panic=-1" \
  -chardev pipe,id=serial,path="$work/serial" -serial chardev:serial \
  -chardev pipe,id=monitor,path="$work/monitor" -mon chardev=monitor,mode=readline \
  >"$work/qemu.log" 2>&1 &
qemu_pid=$!
cat "$work/serial.out" >"$work/serial.log" &
reader_pids+=($!)
cat "$work/monitor.out" >"$work/monitor.log" &
reader_pids+=($!)
exec {serial_in}<>"$work/serial.in" {monitor_in}<>"$work/monitor.in"

# Waits for a line that holds `text` on the serial port.
wait_serial() {
  local text=$1 limit=$2 what=$3
  local end=$((SECONDS + limit))
  until grep -qF -- "$text" "$work/serial.log"; do
    kill -0 "$qemu_pid" 2>/dev/null || fail "QEMU ended while waiting for $what ($(tail -n 3 "$work/qemu.log"))"
    [ "$SECONDS" -lt "$end" ] || fail "no $what within ${limit}s"
    sleep 0.2
  done
}

# Runs one command of the guest's init and waits for its answer.
sequence=0
guest() {
  sequence=$((sequence + 1))
  printf '%d %s\n' "$sequence" "$*" >&"$serial_in"
  wait_serial "console-check: done $sequence." "$answer_limit" "answer to '$*'"
}

# The answer of the guest's init to the last command.
answer() {
  awk -v head="console-check: answer $sequence " '
    !found && index($0, head) == 1 { sub(/\r$/, ""); print substr($0, length(head) + 1); found = 1 }' \
    "$work/serial.log"
}

# The screen's text comes to hold `text` (ASCII), or loses it, within a minute.
expect_text() {
  guest waitfor "$1"
  [ "$(answer)" = shown ] || fail_on_screen "'$1' never showed on the screen"
}
expect_gone() {
  guest waitgone "$1"
  [ "$(answer)" = missing ] || fail_on_screen "'$1' stayed on the screen"
}
fail_on_screen() {
  read_screen failure
  cat "$work/failure.txt" >&2
  fail "$1"
}

press() {
  for key in "$@"; do
    printf 'sendkey %s\n' "$key" >&"$monitor_in"
    sleep "$key_pause"
  done
}

# Reads tty1's text into $work/NAME.txt, one screen row a line.
screen_rows=0
screen_cols=0
read_screen() {
  guest screen
  read -r screen_rows screen_cols <<<"$(answer)"
  tr -d '\r' <"$work/serial.log" | grep "^console-check: row $sequence " | while read -r _ _ _ words; do
    local format=""
    for word in $words; do
      [ "$word" = 00000000 ] && word=00000020
      format+="\\U$word"
    done
    printf "$format\n"
  done >"$work/$1.txt"
  [ "$(wc -l <"$work/$1.txt")" -eq "$screen_rows" ] || fail "the screen's text came back incomplete"
}

# Dumps the screen's pixels into $work/NAME.ppm and waits until it is whole.
ppm_width=0
ppm_height=0
ppm_header=0
dump_screen() {
  local file="$work/$1.ppm" end=$((SECONDS + answer_limit))
  printf 'screendump %s\n' "$file" >&"$monitor_in"
  while :; do
    [ "$SECONDS" -lt "$end" ] || fail "no screen dump $file within ${answer_limit}s"
    sleep 0.2
    [ -s "$file" ] || continue
    local magic="" size="" max=""
    { read -r magic && read -r size && read -r max; } <"$file" || continue
    [ "$magic" = P6 ] || fail "$file is not a PPM picture"
    read -r ppm_width ppm_height <<<"$size"
    ppm_header=$((${#magic} + ${#size} + ${#max} + 3))
    [ "$(stat -c %s "$file")" -eq $((ppm_header + ppm_width * ppm_height * 3)) ] && break
  done
}

# The pixels of the character cell at (row, col), counted from 0, of a dump:
# one line per scan line, one RRGGBB colour per pixel.
cell_w=0
cell_h=0
cell_pixels() {
  local file="$work/$1.ppm" row=$2 col=$3 y
  for ((y = 0; y < cell_h; y++)); do
    od -An -v -tx1 -j $((ppm_header + ((row * cell_h + y) * ppm_width + col * cell_w) * 3)) \
      -N $((cell_w * 3)) "$file" | tr -d ' \n' | sed 's/....../& /g'
    echo
  done
}

# Whether a cell's pixels show a glyph (lines of '#' and '.') in exactly two
# colours; columns past the glyph's eight (the ninth of VGA text) are '.'.
shows_glyph() {
  awk -v width="$cell_w" '
    NR == FNR { glyph[FNR] = $0; lines = FNR; next }
    {
      for (x = 1; x <= width; x++) {
        if (substr(glyph[FNR], x, 1) == "#") {
          if (fg == "") fg = $x; else if ($x != fg) bad = 1
        } else {
          if (bg == "") bg = $x; else if ($x != bg) bad = 1
        }
      }
      rows = FNR
    }
    END { exit !(rows == lines && !bad && fg != "" && bg != "" && fg != bg) }' "$1" "$2"
}

# A cell's pixels as '#' and '.', the most common colour being '.'.
picture() {
  awk '{ for (x = 1; x <= NF; x++) { c[FNR, x] = $x; n[$x]++ } w = NF; h = FNR }
    END { for (k in n) if (n[k] > best) { best = n[k]; bg = k }
      for (y = 1; y <= h; y++) { s = ""; for (x = 1; x <= w; x++) s = s (c[y, x] == bg ? "." : "#"); print s } }' "$1"
}

# Saves the cells of a dump, starting at (row, col), for the glyphs named.
save_cells() {
  local dump=$1 row=$2 col=$3 i=0
  shift 3
  for glyph in "$@"; do
    cell_pixels "$dump" "$row" $((col + i)) >"$work/$dump.cell$i"
    i=$((i + 1))
  done
}

expect_glyphs() {
  local dump=$1 what=$2 i=0
  shift 2
  for glyph in "$@"; do
    shows_glyph "$work/$glyph.glyph" "$work/$dump.cell$i" && { i=$((i + 1)); continue; }
    echo "cell $i of $what, on the screen and as the program draws $glyph:" >&2
    paste -d ' ' <(picture "$work/$dump.cell$i") "$work/$glyph.glyph" >&2
    fail "$what: cell $i is not drawn with the program's $glyph glyph (dump $work/$dump.ppm)"
  done
}

expect_as_before() {
  local dump=$1 what=$2 i
  for i in 0 1 2 3 4; do
    cmp -s "$work/baseline.cell$i" "$work/$dump.cell$i" && continue
    echo "cell $i of the sample line, before the program ran and $what:" >&2
    paste -d ' ' <(picture "$work/baseline.cell$i") <(picture "$work/$dump.cell$i") >&2
    fail "$what, the sample line's cell $i does not look as before the program ran (dump $work/$dump.ppm)"
  done
}

# --- The run -----------------------------------------------------------------

step "booting $(basename "$kernel") with the program in its initramfs"
wait_serial "console-check: ready" "$boot_limit" "start of the guest's init"

# Before the program ever ran: the sample line in the console's own font.
guest sample
read_screen baseline
dump_screen baseline
[ $((ppm_width % screen_cols)) -eq 0 ] && [ $((ppm_height % screen_rows)) -eq 0 ] ||
  fail "a ${ppm_width}x${ppm_height} dump holds no ${screen_cols}x${screen_rows} text screen"
cell_w=$((ppm_width / screen_cols))
cell_h=$((ppm_height / screen_rows))
step "VGA text screen ${screen_cols}x${screen_rows}, cells ${cell_w}x${cell_h}"
"$glyph_bitmaps" "$cell_h" 207B >"$work/minus.glyph"
"$glyph_bitmaps" "$cell_h" B2 >"$work/two.glyph"
sample_glyphs=(minus two two minus two)
save_cells baseline 0 0 "${sample_glyphs[@]}"
for i in 0 1 2 3 4; do
  ! shows_glyph "$work/${sample_glyphs[$i]}.glyph" "$work/baseline.cell$i" ||
    fail "the console's own font already draws sample cell $i as the program's glyph: nothing to tell apart"
done

step "first run: ten notation with F2, 1 angstrom to astronomical units, Alt-X"
guest start
expect_text "Alt-X"
expect_text "WORK"
press f2
expect_text "NOTATION"
press end ret
expect_gone "NOTATION"
press l e ret
expect_text "CONVERT FROM"
press a n g ret
expect_text "ENTER VALUE"
press 1 ret
expect_text "CONVERT TO"
press a s t ret
expect_text "6.68458581304 x 10"
read_screen result
dump_screen result
number="6.68458581304 x 10"
row=0
col=-1
while IFS= read -r line; do
  if [[ $line == *"$number⁻²²"* ]]; then
    prefix="${line%%"$number⁻²²"*}"
    col=$((${#prefix} + ${#number}))
    break
  fi
  row=$((row + 1))
done <"$work/result.txt"
[ "$col" -ge 0 ] || { cat "$work/result.txt" >&2; fail "no '${number}⁻²²' on the screen"; }
step "'${number}⁻²²' at row $((row + 1)); exponent cells at columns $((col + 1))-$((col + 3))"
save_cells result "$row" "$col" minus two two
expect_glyphs result "the exponent" minus two two
press alt-x
guest status
status="$(answer)"
[ "$status" = 0 ] || fail "the program's exit status after Alt-X is $status, not 0"
guest sample
dump_screen after-alt-x
save_cells after-alt-x 0 0 "${sample_glyphs[@]}"
expect_as_before after-alt-x "after Alt-X"

step "second run: glyphs loaded, then SIGTERM"
guest start
expect_text "Alt-X"
expect_text "WORK"
guest overlay
dump_screen loaded
save_cells loaded 0 0 minus two two
expect_glyphs loaded "the sample line while the program runs" minus two two
guest term
guest status
step "the program's exit status after SIGTERM: $(answer)"
guest sample
dump_screen after-sigterm
save_cells after-sigterm 0 0 "${sample_glyphs[@]}"
expect_as_before after-sigterm "after SIGTERM"

printf '%d off\n' $((sequence + 1)) >&"$serial_in"
for ((i = 0; i < 100; i++)); do
  kill -0 "$qemu_pid" 2>/dev/null || break
  sleep 0.2
done
passed=1
step "passed: the program's glyphs on a real console, the font given back after Alt-X and SIGTERM"
