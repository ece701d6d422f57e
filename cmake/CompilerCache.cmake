# Compiles through ccache when it is installed; nothing else depends on it being there.
#
# The cache is shared by every build of these sources on this machine, whatever folder the
# checkout sits in: paths under the source root are handed to the compiler relative to the build
# folder (base_dir), the working folder is not hashed (hash_dir) and the debug information does
# not name it (file prefix map), and precompiled headers may be reused (sloppiness). It lives in
# ccache's own folder (~/.cache/ccache unless CCACHE_DIR says otherwise), outside every
# checkout, and ccache keeps it within its max_size (5 GB unless the user's ccache settings say
# otherwise). VORNA_CCACHE=OFF builds without it.
option(VORNA_CCACHE "Compile through ccache when it is installed" ON)
find_program(VORNA_CCACHE_PROGRAM ccache)
if(VORNA_CCACHE AND VORNA_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(vorna_ccache_settings
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # Qt's test library hands every test source the absolute folders of its target, for
    # QFINDTESTDATA, which the tests do not use (tests/support/test_paths.h finds the folders).
    "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*")
  # The debug information and __FILE__ name the sources relative to the source root, so an
  # object taken from the cache holds no folder of another checkout. ccache leaves this option
  # out of what it hashes.
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
  set(CMAKE_C_COMPILER_LAUNCHER env ${vorna_ccache_settings} ${VORNA_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${vorna_ccache_settings} ${VORNA_CCACHE_PROGRAM})
endif()
