# rs_link_whole(<target> <library>...): links our static libraries whole. Components register
# themselves from static initialisers, which a plain link would drop. The override makes the
# whole archive win where the same library also arrives plainly through another one. Names
# that are not targets (a library this build leaves out) are skipped. List every library before
# the ones it uses, the window backend included where it is linked, so that each is linked once.
function(rs_link_whole target)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endif()
  endforeach()
endfunction()
