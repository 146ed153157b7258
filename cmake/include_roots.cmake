# rs_include_root(<target> <folder>...): gives a library an include root of its own in the
# build tree, holding links to the folders of src/ it may use (docs/layers.md) and nothing
# else, so "#include \"core/...\"" in an engine file does not even find the file.
#
# The folders of src/ that are layers of their own. A folder's link leaves out the layers
# nested right inside it (the engine's backends) unless they are asked for too.
set(RS_LAYER_FOLDERS platform platform/headless platform/sdl native sdk_bridge service_client
  core ui endless creator app)

function(rs_include_root target)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(folder IN LISTS ARGN)
    set(source "${CMAKE_SOURCE_DIR}/src/${folder}")
    if(NOT IS_DIRECTORY "${source}")
      continue()
    endif()
    set(nested "")
    foreach(layer IN LISTS RS_LAYER_FOLDERS)
      string(FIND "${layer}" "${folder}/" at)
      if(at EQUAL 0)
        list(APPEND nested "${layer}")
      endif()
    endforeach()
    if(nested)
      # Link entry by entry; the glob reruns CMake when an entry comes or goes.
      file(MAKE_DIRECTORY "${root}/${folder}")
      file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
      foreach(entry IN LISTS entries)
        if(NOT "${folder}/${entry}" IN_LIST nested)
          file(CREATE_LINK "${source}/${entry}" "${root}/${folder}/${entry}" SYMBOLIC)
        endif()
      endforeach()
    else()
      get_filename_component(parent "${root}/${folder}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(CREATE_LINK "${source}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE "${root}")
endfunction()
