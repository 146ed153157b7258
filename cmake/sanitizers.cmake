# -DRS_SANITIZE=address,undefined builds everything with the sanitizers. Any report fails the
# test that caused it: undefined behaviour aborts instead of printing and going on, and leaks
# end the process with an error, except leaks inside the system libraries that
# cmake/lsan.supp lists.
set(RS_SANITIZE "" CACHE STRING "Sanitizers to enable, e.g. address,undefined")

set(RS_TEST_ENVIRONMENT "")
set(RS_WINDOW_TEST_PREFIX "")
if(RS_SANITIZE)
  add_compile_options(-fsanitize=${RS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${RS_SANITIZE})
  set(lsan "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
  set(RS_TEST_ENVIRONMENT "${lsan}")
  # The window tests (and the game they start) run as `env ... <test>`. Mesa unloads its
  # software GL driver when the window closes, before the leak check at exit: what the driver
  # still held from its globals then looks leaked, from frames no suppression can name. Loaded
  # ahead of the program, the driver stays, and the check sees its memory as reachable. The
  # sanitizer runtime then no longer comes first, which it only asks for as a check.
  find_file(RS_GL_DRIVER swrast_dri.so NO_DEFAULT_PATH
    PATHS "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri" /usr/lib64/dri /usr/lib/dri)
  set(RS_WINDOW_TEST_PREFIX env "${lsan}")
  if(RS_GL_DRIVER)
    list(APPEND RS_WINDOW_TEST_PREFIX "LD_PRELOAD=${RS_GL_DRIVER}" "ASAN_OPTIONS=verify_asan_link_order=0")
  endif()
endif()
