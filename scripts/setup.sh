#!/usr/bin/env bash
# Installs what building and testing the program needs on Debian 12, when it is missing, and
# generates the decimal-comma locales the tests run under.
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core xvfb xauth libx11-dev libxcb1-dev libxtst-dev locales
          clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The learners' locale and a second one with a decimal comma; `locale -a` spells them "ru_RU.utf8".
locales=(ru_RU.UTF-8 de_DE.UTF-8)
absent=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l%%.*}.utf-\?8" || absent+=("$l")
done
if ((${#absent[@]})); then
  echo "Generating locales: ${absent[*]}"
  for l in "${absent[@]}"; do
    # Enabled in /etc/locale.gen, so that a later locale-gen keeps it.
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      "${sudo[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo[@]}" locale-gen
fi
