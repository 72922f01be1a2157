# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT

# `cmake --install` puts the game where desktops look for it: the program,
# its menu entry and its icon in the hicolor theme.
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/miracorte.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 32)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/miracorte-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME miracorte.png)
endforeach()

# Deferred to the end of the configure step, so the rule holds wherever the
# program target is defined.
function(mc_install_program)
  if(TARGET miracorte)
    install(TARGETS miracorte RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    message(WARNING "No miracorte target: the program itself will not be installed")
  endif()
endfunction()
cmake_language(DEFER CALL mc_install_program)
