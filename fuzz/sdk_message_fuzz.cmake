# The SDK message fuzzer is built from the SDK bridge's own sources (none holds a routine), and
# a short run over its seeds is a test of the fuzz build. New inputs land in the build folder,
# never among the seeds.
file(GLOB sdk_bridge_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/sdk_bridge/*.cpp")
target_sources(sdk_message_fuzz PRIVATE ${sdk_bridge_srcs})
set(sdk_message_found "${CMAKE_CURRENT_BINARY_DIR}/sdk_message_found")
file(MAKE_DIRECTORY "${sdk_message_found}")
add_test(NAME sdk_message_fuzz_briefly
  COMMAND sdk_message_fuzz -runs=20000 -max_len=4096 "-dict=${CMAKE_CURRENT_SOURCE_DIR}/sdk_message.dict"
          "${sdk_message_found}" "${CMAKE_CURRENT_SOURCE_DIR}/corpus/sdk_message")
