#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and starts the game. Arguments go to the
# game: `tools/play.sh -platform wayland`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh play
cmake --preset play
cmake --build --preset play --target miracorte
exec build/play/app/miracorte "$@"
