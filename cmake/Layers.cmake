# Sets `variable` to the source files below the current folder, or below the given subfolder.
function(vorlan_sources variable)
    cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${ARGN} OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        # A layer that has no code yet still makes a target that others can link.
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include "<folder>/..." of src/. No target has src/ itself on its
# include path, so a file that reaches into a layer it does not link fails to compile.
function(vorlan_expose target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Links pkg-config packages privately, which keeps their headers' folders from the target's users.
function(vorlan_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()
