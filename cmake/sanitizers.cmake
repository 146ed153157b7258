# -DRS_SANITIZE=address,undefined builds everything with the sanitizers. Any report fails the
# test that caused it: undefined behaviour aborts instead of printing and going on, and leaks
# end the process with an error, except leaks inside the system libraries that
# cmake/lsan.supp lists.
set(RS_SANITIZE "" CACHE STRING "Sanitizers to enable, e.g. address,undefined")

set(RS_TEST_ENVIRONMENT "")
set(RS_WINDOW_TEST_ENVIRONMENT "")
if(RS_SANITIZE)
  add_compile_options(-fsanitize=${RS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${RS_SANITIZE})
  set(lsan "suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
  set(RS_TEST_ENVIRONMENT "LSAN_OPTIONS=${lsan}")
  # The window's system libraries are built without frame pointers: only the slow unwinder
  # sees through them to the library a leak comes from.
  set(RS_WINDOW_TEST_ENVIRONMENT "LSAN_OPTIONS=${lsan}:fast_unwind_on_malloc=0")
endif()
