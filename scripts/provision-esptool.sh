#!/usr/bin/env bash
# Makes an esptool available to the installer and its tests, in this order:
#   1. an esptool already on PATH (not the one of this project) is used as it is;
#   2. where apt has an esptool package, it is installed, and a launcher is
#      written for it (Debian's package lacks the ESP32 flasher stub);
#   3. otherwise (Debian 12) the next Debian release's esptool package, which is
#      architecture-independent Python, is fetched through the mirror that apt
#      already uses, unpacked into third_party/esptool and run by a launcher.
# The launcher is third_party/esptool/bin/esptool; the run command puts that
# folder first on PATH.
#
# Usage: scripts/provision-esptool.sh [--unpack]
#   --unpack  skip step 1, so that the launcher exists even where another
#             esptool is on PATH (the tests that take esptool apart need it).
# Runs as root or through sudo; running it again does nothing once all is there.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dest=$root/third_party/esptool
launcher=$dest/bin/esptool
next_suite=trixie
python_deps=(python3-serial python3-bitstring python3-cryptography python3-ecdsa python3-intelhex python3-yaml)

unpack_always=no
for arg in "$@"; do
    case $arg in
    --unpack) unpack_always=yes ;;
    *) echo "usage: $0 [--unpack]" >&2; exit 2 ;;
    esac
done

say() { echo "provision-esptool: $*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

apt_updated=no
apt_update_once() {
    if [ $apt_updated = no ]; then
        as_root apt-get update -qq
        apt_updated=yes
    fi
}

install_python_deps() {
    local missing=()
    for p in "${python_deps[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        say "installing ${missing[*]}"
        apt_update_once
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The launcher runs esptool from the given dist-packages folder with Debian's
# own interpreter (a pyenv or virtualenv python on PATH lacks the Debian
# modules), and asks for the ROM loader when the package has no ESP32 stub.
write_launcher() {
    local packages=$1
    mkdir -p "$dest/bin"
    cat >"$launcher.new" <<EOF
#!/bin/sh
# Written by scripts/provision-esptool.sh: runs the esptool package in
# $packages with /usr/bin/python3.
packages='$packages'
EOF
    cat >>"$launcher.new" <<'EOF'
case $packages in
/*) ;;
*) packages=$(dirname "$(readlink -f "$0")")/$packages ;;
esac
# Debian builds esptool without the flasher stubs; without the ESP32 stub
# esptool stops with a missing-file error unless told to use the ROM loader.
# (esptool 4.7 names it stub_flasher_32.json, later versions 1/esp32.json.)
stub_found=no
for stub in "$packages"/esptool/targets/stub_flasher/stub_flasher_32.json \
    "$packages"/esptool/targets/stub_flasher/*/esp32.json; do
    [ -f "$stub" ] && stub_found=yes
done
if [ $stub_found = no ]; then
    set -- --no-stub "$@"
fi
exec /usr/bin/python3 -E -s -c '
import sys
sys.path.insert(0, sys.argv.pop(1))
sys.argv[0] = "esptool"
import esptool
esptool._main()
' "$packages" "$@"
EOF
    chmod 755 "$launcher.new"
    mv "$launcher.new" "$launcher"
}

# The URI of the configured Debian mirror for this release's main suite,
# from deb822 sources or one-line sources.
debian_mirror() {
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" '
            function flush() {
                if (uris != "" && (" " suites " ") ~ (" " suite " ")) { split(uris, u, " "); print u[1]; found = 1; exit }
                uris = ""; suites = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]*#/ { next }
            tolower($1) == "uris:" { $1 = ""; uris = $0 }
            tolower($1) == "suites:" { $1 = ""; suites = $0 }
            END { if (!found) flush() }
        ' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) { print $i; exit }
            }
        ' "$f"
    done
}

# Downloads the next release's esptool package with a private apt state, so
# that the machine's own sources and lists stay untouched.
download_next_release_package() {
    local workdir=$1 mirror=$2 trusted=$3
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    local options
    if [ "$trusted" = yes ]; then
        options="[trusted=yes]"
    else
        options="[signed-by=$keyring]"
    fi
    mkdir -p "$workdir/lists/partial" "$workdir/cache/archives/partial"
    echo "deb $options $mirror $next_suite main" >"$workdir/sources.list"
    local apt_opts=(
        -o "Dir::Etc::SourceList=$workdir/sources.list"
        -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$workdir/lists"
        -o "Dir::Cache=$workdir/cache"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
        -o Acquire::Languages=none
        -o APT::Sandbox::User=root
    )
    apt-get "${apt_opts[@]}" -qq update &&
        (cd "$workdir" && apt-get "${apt_opts[@]}" -qq download esptool)
}

unpacked_package() {
    [ -x "$launcher" ] && [ -d "$dest/usr/lib/python3/dist-packages/esptool" ]
}

# 1. An esptool on PATH other than this project's launcher is used as it is,
#    unless it is Debian's package, which needs the launcher's --no-stub.
if [ $unpack_always = no ]; then
    for name in esptool esptool.py; do
        found=$(command -v "$name" || true)
        [ -n "$found" ] || continue
        [ "$(readlink -f "$found")" != "$(readlink -f "$launcher" 2>/dev/null || true)" ] || continue
        if dpkg -S "$(readlink -f "$found")" 2>/dev/null | grep -q '^esptool:'; then
            break
        fi
        say "using $found"
        exit 0
    done
fi

if unpacked_package; then
    install_python_deps
    say "using $launcher"
    exit 0
fi

# 2. The distribution's own package, run through the launcher.
if [ $unpack_always = no ]; then
    [ -n "$(ls /var/lib/apt/lists/*Packages* 2>/dev/null)" ] || apt_update_once
    if apt-cache policy esptool 2>/dev/null | grep -q 'Candidate: [0-9]'; then
        if ! dpkg-query -W -f='${Status}' esptool 2>/dev/null | grep -q 'ok installed'; then
            say "installing the distribution's esptool"
            as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends esptool
        fi
        write_launcher /usr/lib/python3/dist-packages
        say "using $launcher"
        exit 0
    fi
fi

# 3. The next release's package, unpacked into the project.
mirror=$(debian_mirror | head -n 1)
if [ -z "$mirror" ]; then
    echo "provision-esptool: no Debian mirror found in apt's sources" >&2
    exit 1
fi
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
say "fetching esptool from $next_suite through $mirror"
if ! download_next_release_package "$workdir" "$mirror" no; then
    # An old keyring without the next release's key cannot check its index.
    say "warning: the $next_suite index could not be verified with this keyring; fetching it unverified"
    rm -rf "$workdir/lists" "$workdir/cache"
    download_next_release_package "$workdir" "$mirror" yes
fi
deb=$(ls "$workdir"/esptool_*_all.deb)
install_python_deps
rm -rf "$dest"
mkdir -p "$dest"
dpkg-deb -x "$deb" "$dest"
write_launcher ../usr/lib/python3/dist-packages
say "unpacked $(basename "$deb") into $dest"
"$launcher" version
