#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever is missing to build, run and test Finvora.
# qtkeychain loads libsecret-1.so.0 only when the program runs (no package depends on it): without
# it the mail password cannot reach the desktop's keyring (Secret Service).
set -euo pipefail
pacotes=(build-essential cmake ninja-build pkgconf qt6-base-dev libqt6opengl6-dev qt6-charts-dev
         qt6-translations-l10n libsqlcipher-dev sqlcipher libsodium-dev qtkeychain-qt6-dev
         libsecret-1-0 libcurl4-openssl-dev ca-certificates libgtest-dev libbenchmark-dev python3-aiosmtpd openssl
         poppler-utils fonts-liberation xvfb xauth libqt6svg6 tango-icon-theme qt6-base-private-dev)
faltando=()
for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltando+=("$p")
done
[ ${#faltando[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltando[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${faltando[@]}"
