# The compile settings that all of our code shares, and the precompiled header that is built with them.
add_library(Common INTERFACE)
target_include_directories(Common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(Common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(Common INTERFACE Boost::headers fmt::fmt glm::glm)
target_precompile_headers(Common INTERFACE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# velmarsk_library(<name> <folder>): a static library of every source file below <folder> but main.cpp.
function(velmarsk_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC Common)
endfunction()

# velmarsk_program(<name> <main file> <library>): a thin front on a library.
function(velmarsk_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library} CLI11::CLI11)
  set_target_properties(${name} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
endfunction()
