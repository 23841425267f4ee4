#!/usr/bin/env bash
# Builds Kalvor for release, installs it under a prefix and makes the Debian
# package; checks that both hold the program and its manual page.
#   scripts/package.sh [PREFIX]    default: a temporary directory
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" dpkg-dev file

build="$root/build-package"
prefix="${1:-$(mktemp -d)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKALVOR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" --prefix "$prefix"
test -x "$prefix/bin/kalvor"
test -f "$prefix/share/man/man1/kalvor.1.gz"
completions=(share/bash-completion/completions/kalvor share/zsh/vendor-completions/_kalvor
  share/fish/vendor_completions.d/kalvor.fish)
for file in "${completions[@]}"; do test -f "$prefix/$file"; done
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/kalvor_*.deb)"
contents="$(dpkg-deb --contents "$deb")"
grep -q './usr/bin/kalvor$' <<<"$contents"
grep -q './usr/share/man/man1/kalvor.1.gz$' <<<"$contents"
for file in "${completions[@]}"; do grep -q "./usr/$file\$" <<<"$contents"; done
# A static program needs no library; a dynamic one (-DKALVOR_STATIC=OFF) must
# name curses among its dependencies.
if grep -q 'dynamically linked' <<<"$(file "$build/src/kalvor")"; then
  grep -q libncursesw6 <<<"$(dpkg-deb --field "$deb" Depends)"
fi
echo "Installed under $prefix; package $deb"
