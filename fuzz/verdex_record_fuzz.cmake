# The record fuzzer is built from the service client's own sources (none holds a routine), and
# a short run over its seeds is a test of the fuzz build. New inputs land in the build folder,
# never among the seeds.
file(GLOB service_client_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/service_client/*.cpp")
target_sources(verdex_record_fuzz PRIVATE ${service_client_srcs})
set(verdex_record_found "${CMAKE_CURRENT_BINARY_DIR}/verdex_record_found")
file(MAKE_DIRECTORY "${verdex_record_found}")
add_test(NAME verdex_record_fuzz_briefly
  COMMAND verdex_record_fuzz -runs=50000 -max_len=4096 -rss_limit_mb=512 -malloc_limit_mb=64
          "${verdex_record_found}" "${CMAKE_CURRENT_SOURCE_DIR}/corpus/verdex_record")
