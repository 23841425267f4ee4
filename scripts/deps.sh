# Installs the Debian packages named as arguments that are missing; a first
# argument --no-install-recommends leaves their recommended packages out.
# Sourced by the build and test scripts.
install_missing() {
  local options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=("$1")
    shift
  fi
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${options[@]}" "${missing[@]}"
}

BUILD_PACKAGES=(g++ cmake make pkg-config libncurses-dev)
# acl, attr and libcap2-bin set what a store must keep on the program's file;
# util-linux runs it under a file-size limit (prlimit) and without /proc (unshare).
# bash-completion, zsh and fish run the shells' completion of the program.
TEST_PACKAGES=(libgtest-dev libvterm-dev acl attr libcap2-bin util-linux bash-completion zsh fish)
# The real Linux console check (scripts/console_check.sh): an emulated PC, a
# kernel to boot in it and a shell for its initramfs. The console's terminfo
# entry and the C.UTF-8 locale come from ncurses-base and libc-bin.
CONSOLE_PACKAGES=(qemu-system-x86 linux-image-amd64 busybox-static ncurses-base libc-bin)
