# The paste fuzzer takes the creator's paste checks (no routine in them), and a short run over the
# level seeds is a test of the fuzz build. New inputs land in the build folder, never among the
# seeds.
target_sources(creator_paste_fuzz PRIVATE "${CMAKE_SOURCE_DIR}/src/creator/pasted_text.cpp")
set(creator_paste_found "${CMAKE_CURRENT_BINARY_DIR}/creator_paste_found")
file(MAKE_DIRECTORY "${creator_paste_found}")
add_test(NAME creator_paste_fuzz_briefly
  COMMAND creator_paste_fuzz -runs=20000 -max_len=8192 "-dict=${CMAKE_CURRENT_SOURCE_DIR}/level.dict"
          "${creator_paste_found}" "${CMAKE_CURRENT_SOURCE_DIR}/corpus/level")
