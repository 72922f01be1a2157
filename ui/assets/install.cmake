# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT

# `cmake --install` puts the menu entry and the icon where desktops look for
# them; the program's own rule stands beside its target.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/miracorte.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 32)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/miracorte-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME miracorte.png)
endforeach()
