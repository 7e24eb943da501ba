# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Libraries that must stay plain C++ (the page has no Qt, and their tests need no display) say so
# with reki_forbid_qt(target): the configure then fails when the target links a library of Qt,
# however indirectly.

# Fails the configure if TARGET links a library of Qt, directly or through another target.
function(reki_check_no_qt target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt[0-9]*::|(^|/)libQt[0-9]")
      message(FATAL_ERROR "${target} must not link Qt, but reaches ${current}")
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    set(libraries "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(NOT imported OR property STREQUAL "INTERFACE_LINK_LIBRARIES")
        get_target_property(more ${current} ${property})
        if(more)
          list(APPEND libraries ${more})
        endif()
      endif()
    endforeach()
    foreach(library IN LISTS libraries)
      # A private dependency of a static library shows as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
      list(APPEND pending ${library})
    endforeach()
  endwhile()
endfunction()

# Checked when the whole project is configured, so that a link added later in another folder
# counts too. A deferred call's arguments are read only when it runs, after this function's
# variables are gone, so the target's name is written into the call now.
function(reki_forbid_qt target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL reki_check_no_qt [[${target}]])")
endfunction()
