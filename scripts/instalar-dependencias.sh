#!/usr/bin/env bash
# Installs the Debian packages the suite builds and tests with. Quick when all is there.
set -euo pipefail
pacotes=(qt6-base-dev libalglib-dev zlib1g-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
         ccache xvfb xauth cmake ninja-build pkg-config g++ lld clang-format pxlib-dev poppler-utils
         qt6-translations-l10n fonts-dejavu-core libxcb1-dev desktop-file-utils shared-mime-info python3)
faltam=()
for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltam[@]}"
fi
